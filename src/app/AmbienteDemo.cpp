#include "AmbienteDemo.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/UserAccess.h"
#include "schema/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Creates the database file when absent, filled by preenche; built under a
// temporary name and renamed once complete, so a failed fill leaves no
// half-made database that the next start would keep. True when created.
bool CriaBancoDemo(const QString &banco, const PreencheBancoDemo &preenche)
{
    if (QFileInfo::exists(banco))
        return false;
    const QString provisorio = banco + QStringLiteral(".novo");
    QFile::remove(provisorio);
    {
        platform::Database db(QStringLiteral("demo"));
        try {
            schema::createDatabase(db, provisorio, schema::Content::WithDemoData, preenche);
        } catch (...) {
            db.close();
            QFile::remove(provisorio);
            throw;
        }
        db.close();
    }
    if (!QFile::rename(provisorio, banco))
        throw FileError(QStringLiteral("Não foi possível criar o banco de demonstração ") + banco);
    return true;
}

const QString PastaDadosDemo = QStringLiteral("c:\\quarvo\\contabilidade\\dados");

}

QString PreparaAmbienteDemo(const PreencheBancoDemo &preenche)
{
    const QString pasta = platform::mapFixedPath(PastaDadosDemo);
    const QString banco = pasta + QStringLiteral("/VARNEO.FDB");
    QStringList feito;
    QDir().mkpath(pasta);
    if (CriaBancoDemo(banco, preenche))
        feito << QStringLiteral("banco de demonstração %1").arg(banco);
    const QString arquivo = platform::settingsFilePath();
    if (!QFileInfo::exists(arquivo)) {
        platform::IniFile ini(arquivo);
        ini.setValue(QStringLiteral("EntidadeAtual"), QStringLiteral("Nome"),
                     QStringLiteral("PREFEITURA MUNICIPAL DE SERRA AZUL DO NORTE"));
        ini.setValue(QStringLiteral("EntidadeAtual"), QStringLiteral("Caminho"), banco);
        ini.setValue(QStringLiteral("varneoCon"), QStringLiteral("DriverName"), QStringLiteral("Interbase"));
        ini.setValue(QStringLiteral("varneoCon"), QStringLiteral("Database"), banco);
        ini.setValue(QStringLiteral("varneoCon"), QStringLiteral("User_Name"), QStringLiteral("SYSDBA"));
        ini.setValue(QStringLiteral("varneoCon"), QStringLiteral("Password"), QString());
        ini.save();
        feito << QStringLiteral("configuração %1").arg(arquivo);
    }
    // The demo's initial password of the administrator ADM: the user-access
    // layer takes it while the users table is empty (the first login creates ADM).
    platform::IniFile ini(arquivo);
    if (!ini.contains(platform::UserAccess::SettingsSection, platform::UserAccess::InitialPasswordKey)) {
        ini.setValue(platform::UserAccess::SettingsSection, platform::UserAccess::InitialPasswordKey,
                     SenhaInicialDemo);
        ini.save();
        feito << QStringLiteral("senha inicial do ADM da demonstração em %1").arg(arquivo);
    }
    return feito.isEmpty() ? QStringLiteral("Ambiente de demonstração já existe.")
                           : QStringLiteral("Criado: ") + feito.join(QStringLiteral("; "));
}

namespace {

// A database of another exercise under the demo's data folder; which one ("do
// exercício anterior") in the line returned.
QString PreparaOutroBancoDemo(const QString &arquivo, const QString &exercicio, const PreencheBancoDemo &preenche)
{
    const QString pasta = platform::mapFixedPath(PastaDadosDemo);
    QDir().mkpath(pasta);
    const QString banco = pasta + u'/' + arquivo;
    return CriaBancoDemo(banco, preenche) ? QStringLiteral("Criado: banco %1 %2").arg(exercicio, banco)
                                          : QStringLiteral("Banco %1 já existe.").arg(exercicio);
}

}

QString PreparaBancoAnteriorDemo(const QString &arquivo, const PreencheBancoDemo &preenche)
{
    return PreparaOutroBancoDemo(arquivo, QStringLiteral("do exercício anterior"), preenche);
}

QString PreparaBancoSeguinteDemo(const QString &arquivo, const PreencheBancoDemo &preenche)
{
    return PreparaOutroBancoDemo(arquivo, QStringLiteral("do exercício seguinte"), preenche);
}
