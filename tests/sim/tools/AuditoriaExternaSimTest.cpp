#include "sim/tools/AuditoriaExternaSim.h"

#include "TestSupport.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Report.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/SimContexto.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Exercise 2017, competence 052017: one budget classification of unit 02.01
// with 80.00 received in the accounting. The stand-in for the outside
// program runs until the file "fim" appears in its folder.
class AuditoriaExterna : public ::testing::Test {
protected:
    AuditoriaExterna()
    {
        pasta = QDir(raiz.path()).filePath(QStringLiteral("auditoria"));
        QDir().mkpath(pasta);
        configura(QStringLiteral(PROGRAMA_AUDITORIA_EXTERNA));
        sql("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTEXERCICIO) VALUES (1, 'Prefeitura de Aurora', 2017)");
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDTIPOUNIDADEADM) VALUES ('02', '01', '01')");
        sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01')");
        sql("INSERT INTO SIM_RE201 (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_CD_RUBRICA_COM, "
            "RE_DESCRICAO, RE_COMPETENCIA) VALUES ('02', '01', '111250010000', '001', 'IPTU', '002017')");
        sql("INSERT INTO RECEITA_ORC (REOCOD, REOORGAO, REOUNIDADE, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
            "VALUES (1, '02', '01', '111250010000001', 80, '2017-03-01')");
        // The SIM history holds other receipts, which page 2 must not read.
        sql("INSERT INTO SIM_TR401 (TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, "
            "TR_VALOR, TR_COMPETENCIA) VALUES ('02', '01', '111250010000', '001', 999, '032017')");
        ctx.CodigoMunicipio = QStringLiteral("012");
        ctx.Competencia = QStringLiteral("052017");
        ctx.Exercicio = 2017;
        ctx.PorGoverno = false;
        ctx.TipoEntidadeSim = 1;
        ctx.NomeEntidadeSim = QStringLiteral("PREFEITURA DE AURORA");
        ctx.NomeMunicipio = QStringLiteral("Aurora");
        platform::report::setPreview([this](const platform::report::PreparedReport &p) {
            paginas.clear();
            for (const auto &pagina : p.pages)
                paginas.push_back(pagina.lines());
            modoNaPrevia = ctx.ModoBalanceteSim;
            eventos << QStringLiteral("prévia");
        });
    }
    ~AuditoriaExterna() override { platform::report::setPreview({}); }

    void configura(const QString &programa)
    {
        raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"),
                   ("[AuditoriaExterna]\r\nPrograma=" + programa + "\r\nPasta=" + pasta + "\r\n").toUtf8());
    }
    platform::Database &db() { return t.db(); }
    void sql(const char *s) { db().exec(QString::fromUtf8(s)); }

    // What the outside program leaves: the comparison rows and the court's receipts.
    void tabelasDoPrograma()
    {
        sql("CREATE TABLE SIM_API (OCOR VARCHAR(86), OREDEM INTEGER, VLAPI VARCHAR(15), VLSIM VARCHAR(15), "
            "VLBASE VARCHAR(15))");
        sql("CREATE TABLE SIM_TR (TR_CODIGO_ORGAO VARCHAR(2), TR_CODIGO_UNIDADE VARCHAR(2), TR_CODIGO_RUBRICA "
            "VARCHAR(12), TR_CD_RUBRICA_COM VARCHAR(3), TR_VALOR NUMERIC(15,2), TR_COMPETENCIA VARCHAR(6))");
        sql("CREATE TABLE SIM_AT (AT_CODIGO_ORGAO VARCHAR(2), AT_CODIGO_UNIDADE VARCHAR(2), AT_CODIGO_RUBRICA "
            "VARCHAR(12), AT_CD_RUBRICA_COM VARCHAR(3), AT_VALOR_ANULADO NUMERIC(15,2), AT_COMPETENCIA VARCHAR(6))");
        sql("INSERT INTO SIM_API (OCOR, OREDEM, VLAPI, VLSIM, VLBASE) VALUES ('Total', 1, '90,00', '85,00', '80,00')");
        sql("INSERT INTO SIM_API (OCOR, OREDEM) VALUES ('O R Ç A M E N T O   I N I C I A L', 0)");
        sql("INSERT INTO SIM_TR (TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, TR_VALOR, "
            "TR_COMPETENCIA) VALUES ('02', '01', '111250010000', '001', 90, '042017')");
        sql("INSERT INTO SIM_AT (AT_CODIGO_ORGAO, AT_CODIGO_UNIDADE, AT_CODIGO_RUBRICA, AT_CD_RUBRICA_COM, "
            "AT_VALOR_ANULADO, AT_COMPETENCIA) VALUES ('02', '01', '111250010000', '001', 5, '042017')");
    }
    bool existe(const char *tabela) { return db().tableExists(QLatin1String(tabela)); }

    testing_support::TempRoot raiz;
    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
    QString pasta;
    SimContexto ctx;
    std::vector<QStringList> paginas;
    int modoNaPrevia = -1;
    QStringList eventos;
};

TEST_F(AuditoriaExterna, WaitsForTheProgramThenShowsBothPagesAndDropsItsTables)
{
    // While the command waits, the window's events run: the program's work
    // is done from a timer, and the program told to end.
    QTimer::singleShot(0, [this] {
        eventos << QStringLiteral("programa");
        tabelasDoPrograma();
        QFile fim(QDir(pasta).filePath(QStringLiteral("fim")));
        ASSERT_TRUE(fim.open(QIODevice::WriteOnly));
    });
    const EscritorSim *comando = EscritoresSim().procura(QStringLiteral("Button46"), JanelaSimAntiga);
    ASSERT_NE(comando, nullptr);
    (*comando)(ctx, db());

    EXPECT_EQ(eventos, (QStringList{QStringLiteral("programa"), QStringLiteral("prévia")}));
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].mid(0, 5),
              (QStringList{QStringLiteral("Comparativo Informações do SIM"),
                           QStringLiteral("PREFEITURA DE AURORA 05/2017"),
                           QStringLiteral("Unidade Orçamentária API TCE Varneo SIM Varneo Banco"),
                           QStringLiteral("O R Ç A M E N T O   I N I C I A L"),
                           QStringLiteral("Total 90,00 85,00 80,00")}));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("SIM - Sistema de Informações Municipais - Versão 2022.07.28.1 1/2")))
        << paginas[0].join(u'\n').toStdString();
    // Page 2: side A from the program's tables, side B from the accounting.
    EXPECT_TRUE(paginas[1].contains(
        QStringLiteral(" Comparativo Balancete da Receita SIM - Balancete da Receita Contábil")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("02 01 111250010000001 IPTU 90,00 5,00 85,00 80,00 0,00 80,00 5,00")))
        << paginas[1].join(u'\n').toStdString();
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("SIM - Sistema de Informações Municipais - Versão "
                                                   "2018.05.10.1Versão 2018.06.21.1 2 / 2")))
        << paginas[1].join(u'\n').toStdString();
    EXPECT_EQ(modoNaPrevia, 1);
    EXPECT_EQ(ctx.ModoBalanceteSim, 0);
    for (const char *tabela : {"SIM_AT", "SIM_TR", "SIM_API"})
        EXPECT_FALSE(existe(tabela)) << tabela;
    EXPECT_TRUE(existe("SIM_BR"));
}

TEST_F(AuditoriaExterna, ProgramThatCannotStartEndsTheWaitAtOnce)
{
    configura(QDir(pasta).filePath(QStringLiteral("nao_existe")));
    tabelasDoPrograma();
    AuditoriaExternaSim(ctx, db());
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_FALSE(existe("SIM_API"));
}

TEST_F(AuditoriaExterna, MissingComparisonTableEndsBeforeAnythingChanges)
{
    configura(QString());
    tabelasDoPrograma();
    sql("DROP TABLE SIM_API");
    EXPECT_THROW(AuditoriaExternaSim(ctx, db()), DatabaseError);
    EXPECT_TRUE(paginas.empty());
    EXPECT_EQ(ctx.ModoBalanceteSim, 0);
    EXPECT_TRUE(existe("SIM_TR"));
    EXPECT_TRUE(existe("SIM_AT"));
}

TEST_F(AuditoriaExterna, FailedBalanceLeavesTheModeAtZeroAndTheTables)
{
    configura(QString());
    tabelasDoPrograma();
    sql("DROP TABLE SIM_AT");
    EXPECT_THROW(AuditoriaExternaSim(ctx, db()), DatabaseError);
    EXPECT_TRUE(paginas.empty());
    EXPECT_EQ(ctx.ModoBalanceteSim, 0);
    EXPECT_TRUE(existe("SIM_API"));
    EXPECT_TRUE(existe("SIM_TR"));
}

}
