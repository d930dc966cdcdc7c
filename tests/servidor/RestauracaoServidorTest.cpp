// A restore onto a database served over TCP: the old database kept as its
// dated copy, the checked backup in the target's place, no temporary
// database left; a restore that cannot replace the target leaves it as it was.
#include "Estacoes.h"

#include "app/BackupDados.h"
#include "platform/DatabaseServices.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace servidor_testes;

namespace {

QString nomeDoBanco(const platform::ConnectionSettings &conexao)
{
    platform::Database db(QStringLiteral("restauracaoLeitura"));
    db.configure(conexao);
    const QString nome = db.scalar(QStringLiteral("SELECT BANNOME FROM BANCO WHERE BANCOD = 41")).toString();
    db.close();
    return nome;
}

// The target with its row "ANTIGO" and a backup of it taken when the row read "NOVO".
struct Restauracao {
    Restauracao()
    {
        banco.db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (41, 'NOVO')"));
        banco.db().close();
        platform::backupDatabase(banco.db().settings(), copia);
        banco.db().exec(QStringLiteral("UPDATE BANCO SET BANNOME = 'ANTIGO' WHERE BANCOD = 41"));
        banco.db().close();
        datada = NomeCopiaDatada(banco.caminho(), dia);
    }
    ~Restauracao() { QFile::remove(datada); }

    BancoServido banco{schema::Content::Structure};
    QTemporaryDir pasta;
    const QString copia = pasta.filePath(QStringLiteral("COPIA.FBK"));
    const QDate dia{2026, 3, 9};
    QString datada;
};

}

TEST(RestauracaoNoServidor, MantemOBancoAnteriorDatadoEApagaOTemporario)
{
    Restauracao r;
    QStringList linhas;
    ExecutaRestauracao(r.copia, r.banco.db().settings(), r.dia, [&](const QString &l) { linhas << l; });
    EXPECT_EQ(nomeDoBanco(r.banco.db().settings()), QStringLiteral("NOVO"));
    ASSERT_TRUE(QFileInfo::exists(r.datada)) << linhas.join(u'\n').toStdString();
    EXPECT_EQ(nomeDoBanco(servidor().conexao(r.datada)), QStringLiteral("ANTIGO"));
    EXPECT_FALSE(QFileInfo::exists(r.banco.caminho() + QStringLiteral(".restauracao")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Banco de dados anterior mantido em %1")
                                    .arg(servidor().endereco(r.datada))));
    EXPECT_EQ(linhas.back(), QStringLiteral("A restauração foi realizada com sucesso!"));
}

// A connection left open on the target: the server refuses to replace it, so
// the restore fails at its last step and the old database stays in place.
TEST(RestauracaoNoServidor, UmaFalhaAoSubstituirDeixaOBancoAnterior)
{
    Restauracao r;
    platform::Database aberta(QStringLiteral("restauracaoAberta"));
    aberta.configure(r.banco.db().settings());
    aberta.scalar(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    EXPECT_THROW(ExecutaRestauracao(r.copia, r.banco.db().settings(), r.dia, {}), VarneoError);
    EXPECT_EQ(aberta.scalar(QStringLiteral("SELECT BANNOME FROM BANCO WHERE BANCOD = 41")).toString(),
              QStringLiteral("ANTIGO"));
    aberta.close();
    EXPECT_EQ(nomeDoBanco(r.banco.db().settings()), QStringLiteral("ANTIGO"));
    EXPECT_FALSE(QFileInfo::exists(r.banco.caminho() + QStringLiteral(".restauracao")));
    // It failed at the replacement: the dated copy had been kept.
    EXPECT_EQ(nomeDoBanco(servidor().conexao(r.datada)), QStringLiteral("ANTIGO"));
}
