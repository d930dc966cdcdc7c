#pragma once
// The demo environment as VarneoDemo makes it for the court returns' tests:
// the demo database of the month generator and its court data under a
// temporary drive root, the settings file pointing at it, and a connection
// opened from those settings, as the program opens it.
#include "app/AmbienteDemo.h"
#include "demo/ChequeDemo.h"
#include "demo/DemoTribunais.h"
#include "demo/GeradorMesSim.h"
#include "platform/Database.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <map>
#include <memory>

#include <gtest/gtest.h>

namespace demo_tribunais {

// The files of a folder matching the name filters, each with its count of
// lines, or for an XML file of its rows (each opens with IDUNIDADEGESTORA).
inline std::map<QString, qsizetype> LinhasDosArquivos(const QString &pasta, const QStringList &filtros = {})
{
    std::map<QString, qsizetype> r;
    for (const QFileInfo &f : QDir(pasta).entryInfoList(filtros, QDir::Files, QDir::Name)) {
        const QByteArray dados = testing_support::readAll(f.filePath());
        r[f.fileName()] = f.suffix() == QLatin1String("xml") ? dados.count("<IDUNIDADEGESTORA>") : dados.count("\r\n");
    }
    return r;
}

class Ambiente {
public:
    Ambiente()
    {
        const QString pasta = platform::mapFixedPath(QStringLiteral("c:\\quarvo\\contabilidade\\dados"));
        QDir().mkpath(pasta);
        {
            testing_support::TempDatabase t(schema::Content::WithDemoData);
            GeraMesSim(t.db(), mes);
            PreparaChequeDemo(t.db());
            PreparaTribunaisDemo(t.db(), mes);
            t.db().close();
            if (!QFile::copy(t.path(), pasta + QStringLiteral("/VARNEO.FDB")))
                ADD_FAILURE() << "demo database not copied";
        }
        PreparaAmbienteDemo();
        db.configure(platform::ConnectionSettings::fromIni(platform::IniFile(platform::settingsFilePath())));
    }
    ~Ambiente() { db.close(); }

    QStringList linhas(const QString &sql) { return testing_support::linhasConsulta(db, sql); }
    // The module's findings, one line each, for a failure message.
    QString achados(const QString &modulo)
    {
        return linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CAMPO, ERRO, OCORRENCIA1, OCORRENCIA2 "
                                     "FROM SIM_ERROS WHERE MODULO = '%1' ROWS 60")
                          .arg(modulo))
            .join(u'\n');
    }

    testing_support::TempRoot raiz;
    const GeradorMesSim mes;
    platform::Database db{QStringLiteral("demo-tribunais")};
};

// A test suite's fixture whose tests share one demo environment, built once
// for the suite (Suite: the suite's own class, so each suite has its own).
template <class Suite>
class DemoDaSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ambiente = std::make_unique<Ambiente>(); }
    static void TearDownTestSuite() { ambiente.reset(); }

    Ambiente &demo() { return *ambiente; }

    static inline std::unique_ptr<Ambiente> ambiente;
};

}
