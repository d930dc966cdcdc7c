#include "courts/EscritorSiger.h"

#include "SigerFixtureTest.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace courts;
using namespace Qt::StringLiterals;
using testing_support::ScriptedPrompt;

namespace {

QByteArray esperado(const QString &nome)
{
    return testing_support::readAll(testing_support::fixturePath(u"courts/siger/"_s + nome));
}

class SigerTeste : public ::testing::Test {
protected:
    platform::Database &db() { return banco.db(); }
    QString pasta() const { return QDir(root.path()).filePath(u"quarvo"_s); }
    QByteArray arquivo(const QString &nome) const { return testing_support::readAll(QDir(pasta()).filePath(nome)); }
    bool existe(const QString &nome) const { return QFile::exists(QDir(pasta()).filePath(nome)); }
    void gera(int unidade = 0)
    {
        ctx.CodigoUG = unidade;
        ctx.mostraEstagio = [this](const QString &t) { estagios << t; };
        GeraSiger(db(), ctx);
    }

    testing_support::TempRoot root;
    ScriptedPrompt prompt;
    testing_support::TempDatabase banco;
    ContextoSiger ctx;
    QStringList estagios;
};

}

TEST(SigerFormas, AmountsAndCodeMasks)
{
    const struct {
        const char *valor, *texto;
    } valores[] = {{"1234.5", "1234.50"}, {"-12.5", "-12.50"}, {"0", "0.00"}, {"1234567.891", "1234567.89"},
                   {"-0.005", "-0.01"}, {"0.0049", "0.00"}};
    for (const auto &v : valores)
        EXPECT_EQ(ValorTextoSiger(Currency::fromString(QString::fromLatin1(v.valor))), QString::fromLatin1(v.texto))
            << v.valor;

    const struct {
        const char *codigo;
        std::initializer_list<int> larguras;
        const char *mascara;
    } mascaras[] = {{"1112500199", {1, 1, 1, 1, 2, 1, 1}, "1.1.1.2.50.0.1"},
                    {"33903900", {1, 1, 2, 2, 2}, "3.3.90.39.00"},
                    // A short code keeps its parts, the missing ones empty.
                    {"339039", {1, 1, 2, 2, 2}, "3.3.90.39."}};
    for (const auto &m : mascaras)
        EXPECT_EQ(PosicoesSiger(QString::fromLatin1(m.codigo), m.larguras), QString::fromLatin1(m.mascara)) << m.codigo;
}

// The frame on its own: a null amount is 0.00, a null text empty, ties of the
// read-back's order keep the staging order, every line ends with CR LF.
TEST_F(SigerTeste, TheFrameStagesReadsBackAndWritesTheLines)
{
    EscritorSiger e;
    e.tabela = u"MA_D002A"_s;
    e.fonte = u"SELECT 'B' AS N, CAST('segundo' AS VARCHAR(20)) AS D, CAST(1234.5 AS NUMERIC(18,2)) AS V FROM RDB$DATABASE "
              "UNION ALL SELECT 'A', NULL, CAST(NULL AS NUMERIC(18,2)) FROM RDB$DATABASE "
              "UNION ALL SELECT 'B', 'primeiro', CAST(-12.5 AS NUMERIC(18,2)) FROM RDB$DATABASE"_s;
    e.colunas = {TextoSiger(u"NATUREZA"_s, u"N"_s), TextoSiger(u"DESCRICAO"_s, u"D"_s), ValorSiger(u"PREVISAO"_s, u"V"_s)};
    e.ordem = u"NATUREZA"_s;
    e.linha = {u"NATUREZA"_s, u"DESCRICAO"_s, u"PREVISAO"_s};
    e.arquivo = u"T.CSV"_s;
    ctx.Pasta = root.path();
    EscreveSiger(db(), ctx, e);
    EXPECT_EQ(testing_support::readAll(QDir(root.path()).filePath(u"T.CSV"_s)),
              QByteArray("A||0.00\r\nB|segundo|1234.50\r\nB|primeiro|-12.50\r\n"));
    // The rows stay staged for the connection after the writer.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM MA_D002A"_s).toInt(), 3);
}

TEST_F(SigerTeste, TheWholeEntityGivesTheFilesInOrder)
{
    siger_teste::entidade(db());
    gera();
    const QStringList nomes = ArquivosSiger().mid(0, 9);
    for (const QString &nome : nomes)
        EXPECT_EQ(arquivo(nome), esperado(nome)) << qPrintable(nome);
    EXPECT_EQ(estagios,
              (QStringList{u"Previsão da Receita"_s, u"Gerando BO01_BalanOrca_Quad_Pric_ReceiOrcam.CSV"_s,
                           u"Gerando BO02_Balan_Orc_Quad_Princ_Desp_Orc"_s, u"Restos a Pagar"_s,
                           u"Gerando BO03_Quadro_exec_RP_nao_process"_s, u"Restos a Pagar"_s,
                           u"Gerando BO04_Quadro_exec_RP_process"_s, u"Abertura de Crédito"_s,
                           u"Gerando CAM03_Demo_03_CredAdicional_Exercio"_s, u"Receita_Segu_Categ_Economica"_s,
                           u"Gerando D002A_Receita_Segu_Categ_Economica"_s,
                           u"Gerando D002B_Desp_Segu_Categ_Economica"_s, u"D006_Arq_Unico_Anex_6_7_8_9_Lei4320"_s,
                           u"D011_Comp_Desp_Autoriz_com_Realiz"_s}));
    EXPECT_EQ(prompt.texts(), QStringList{u"Arquivos Gerados na pasta "_s + QDir::toNativeSeparators(pasta())});

    // A second run gives the same bytes: each writer empties its table first.
    gera();
    for (const QString &nome : nomes)
        EXPECT_EQ(arquivo(nome), esperado(nome)) << qPrintable(nome);
}

TEST_F(SigerTeste, AManagingUnitKeepsItsOwnCodesAndRows)
{
    siger_teste::entidade(db());
    // Unit 1 is linked twice to its budget unit: its rows come once.
    gera(1);
    for (const QString &nome : ArquivosSiger().mid(0, 9))
        EXPECT_EQ(arquivo(nome), esperado(u"unidade1/"_s + nome)) << qPrintable(nome);
    // A unit without links gives empty files.
    gera(3);
    for (const QString &nome : ArquivosSiger().mid(0, 9)) {
        EXPECT_TRUE(existe(nome)) << qPrintable(nome);
        EXPECT_EQ(arquivo(nome), QByteArray()) << qPrintable(nome);
    }
}

TEST_F(SigerTeste, TheRunDeletesOnlyTheSigerNamesAndMakesTheFolder)
{
    // No folder yet, no rows: the folder is made and every file is empty.
    gera();
    for (const QString &nome : ArquivosSiger().mid(0, 9))
        EXPECT_EQ(QFileInfo(QDir(pasta()).filePath(nome)).size(), 0) << qPrintable(nome);

    for (const QString &nome : {u"sae.csv"_s, u"bo03_quadro_exec_rp_nao_process.CSV"_s, u"LD_LIVRO_DIARIO.csv"_s,
                                u"X.CSV"_s, u"Outro.txt"_s})
        root.write(u"quarvo/"_s + nome, "antigo");
    gera();
    EXPECT_FALSE(existe(u"sae.csv"_s));
    EXPECT_FALSE(existe(u"bo03_quadro_exec_rp_nao_process.CSV"_s));
    EXPECT_FALSE(existe(u"LD_LIVRO_DIARIO.csv"_s));
    EXPECT_EQ(arquivo(u"X.CSV"_s), QByteArray("antigo"));
    EXPECT_EQ(arquivo(u"Outro.txt"_s), QByteArray("antigo"));
    EXPECT_EQ(arquivo(u"BO03_Quadro_exec_RP_nao_process.csv"_s), QByteArray());
}

TEST_F(SigerTeste, AFailingWriterEndsTheRunKeepingTheEarlierFiles)
{
    siger_teste::entidade(db());
    db().execSchema(u"DROP TABLE MA_D006"_s);
    EXPECT_THROW(gera(), DatabaseError);
    const QStringList nomes = ArquivosSiger();
    for (const QString &nome : nomes.mid(0, 7))
        EXPECT_EQ(arquivo(nome), esperado(nome)) << qPrintable(nome);
    EXPECT_FALSE(existe(nomes[7]));
    EXPECT_FALSE(existe(nomes[8]));
    EXPECT_TRUE(prompt.texts().isEmpty());
}
