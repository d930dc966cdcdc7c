// The import window's one-off tools, run directly on a competence of
// hand-written SIM files.
#include "imports/FerramentasImportacaoSim.h"

#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Paths.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

class FerramentasImportacao : public ::testing::Test {
protected:
    FerramentasImportacao()
    {
        pasta = raiz.path() + QStringLiteral("/origem");
        QDir().mkpath(pasta);
        ctx.competencia = QStringLiteral("032023");
        ctx.pasta = pasta;
        ctx.codigoMunicipio = QStringLiteral("123");
        ctx.abreRelatorio = [this] { ++relatorios; };
        sql(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO, ENTGOVERNO) VALUES (1, 'PREFEITURA', 1, 1);"
                           "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('02', '01');"
                           "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('02', '02');"));
    }

    platform::Database &db() { return t.db(); }
    void sql(const QString &script) { t.db().runScript(script); }
    bool roda(void (*ferramenta)(ContextoHistoricoSim &, platform::Database &))
    {
        return platform::runHandler([&] { ferramenta(ctx, db()); });
    }

    // A source file of the chosen folder (or, by its Windows path, of a fixed
    // place); windows-1252, CR LF.
    void fonte(const QString &nome, const QStringList &linhas)
    {
        platform::writeAnsiLines(QDir(pasta).filePath(nome), linhas);
    }
    void fixo(const QString &caminhoWindows, const QStringList &linhas)
    {
        const QString caminho = platform::mapFixedFilePath(caminhoWindows);
        QDir().mkpath(QFileInfo(caminho).path());
        platform::writeAnsiLines(caminho, linhas);
    }

    QStringList linhas(const QString &consulta)
    {
        platform::Query q = t.db().query(consulta);
        q.exec();
        QStringList out;
        while (q.next()) {
            QStringList campos;
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i)
                campos << (q.isNull(r.fieldName(i)) ? QStringLiteral("-") : q.text(r.fieldName(i)));
            out << campos.join(u'|');
        }
        return out;
    }
    QStringList registro()
    {
        return linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, BLOCO, ORDEM, LINHAS, SOMATORIO, MESANO, GOVERNO "
                                     "FROM SIM_ARQUIVOS ORDER BY RDB$DB_KEY"));
    }

    testing_support::TempDatabase t;
    testing_support::TempRoot raiz;
    testing_support::ScriptedPrompt prompt;
    ContextoHistoricoSim ctx;
    QString pasta;
    int relatorios = 0;
};

const QString Gestor = QStringLiteral(
    "\"101\",\"123\",202300,1,\"02\",\"%1\",\"12345678901\",\"1\",\"2\",\"Portaria 1\",20230301,202303,\"JOSÉ\",0,"
    "\"01\",1");
const QString Ordenador = QStringLiteral(
    "\"109\",\"123\",202300,1,\"02\",\"01\",20230101,\"12345678901\",\"1\",\"2\",\"Portaria 2\",20230301,202303,"
    "\"MARIA\",0,\"01\"");

TEST_F(FerramentasImportacao, ManagersAndOrderersAreRegisteredAndASecondRunStopsAtTheFirstDuplicate)
{
    fonte(QStringLiteral("GE202303.BAS"), {Gestor.arg(QStringLiteral("01")), Gestor.arg(QStringLiteral("02")),
                                           QStringLiteral("\"9999\",\"FIM\"")});
    fonte(QStringLiteral("OD202303.BAS"), {Ordenador});
    ASSERT_TRUE(roda(BitBtn1ClickSim)) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT GE_CODIGO_UNIDADE, GE_NOME, GE_COMPETENCIA, TPENVIO, GOVERNO "
                                    "FROM SIM_GE101 ORDER BY 1")),
              (QStringList{"01|JOSÉ|032023|-|-", "02|JOSÉ|032023|-|-"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT OD_NOME, OD_COMPETENCIA, TPENVIO, GOVERNO FROM SIM_OD109")),
              QStringList{"MARIA|032023|-|-"});
    const QStringList registrados{"101|GE202303.BAS|GESTORES MUNICIPAIS|A|2|2|-|032023|-",
                                  "109|OD202303.BAS|ORDENADORES DE DESPESA|A|2|1|-|032023|-"};
    EXPECT_EQ(registro(), registrados);

    // Nothing is deleted first: the first line is refused and ends the tool,
    // which keeps nothing of its run.
    fonte(QStringLiteral("GE202303.BAS"), {Gestor.arg(QStringLiteral("03")), Gestor.arg(QStringLiteral("01"))});
    EXPECT_FALSE(roda(BitBtn1ClickSim));
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().front().contains(QStringLiteral("UNQ_SIM_GE101"))) << prompt.texts().front().toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_GE101")), QStringList{"2"});
    EXPECT_EQ(registro(), registrados);
}

TEST_F(FerramentasImportacao, CreditsRegisterTheirTotalsAndOnlyPartialTotalsAboveZero)
{
    const QString dotacao = QStringLiteral("\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"31900000\"");
    fonte(QStringLiteral("CA202303.CRD"),
          {QStringLiteral("\"701\",\"123\",2023,20230305,1,%1,\"1\",\"500000000\",202303,\"LEI1\",\"DEC1\",\"S\",\"0100\","
                          "1000.00,0.00,0.00,0.00").arg(dotacao),
           QStringLiteral("\"701\",\"123\",2023,20230305,2,%1,\"1\",\"500000000\",202303,\"LEI1\",\"DEC1\",\"S\",\"0100\","
                          "0.00,200.00,0.00,50.00").arg(dotacao)});
    fonte(QStringLiteral("FA202303.CRD"),
          {QStringLiteral("\"702\",\"123\",2023,20230305,1,%1,\"2\",\"600000000\",300.00,202303").arg(dotacao)});
    ASSERT_TRUE(roda(BitBtn3ClickSim));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CA_SEQ_DIA_ABERTURA, CA_VALOR_EXCESSO, CA_COMPETENCIA, GOVERNO FROM "
                                    "SIM_CA701 ORDER BY 1")),
              (QStringList{"1|0|032023|-", "2|200|032023|-"}));
    // No special credit: no "241Especial"; no financing operation either.
    EXPECT_EQ(registro(),
              (QStringList{"701|CA202303.CRD|ABERTURA DE CRÉDITOS ADICONAIS|B|24 Crédito Total|2|1.250,00|032023|-",
                           "-|-|-|B|240Suplementar|-|1.250,00|032023|-",
                           "-|-|-|B|242Superavit|-|1.000,00|032023|-",
                           "-|-|-|B|243Por Excesso|-|200,00|032023|-",
                           "-|-|-|B|245Por Anulação|-|50,00|032023|-",
                           "702|FA202303.CRD|FONTE PARA ABERTURA DE CRÉDITOS POR ANULAÇÃO|B|25|1|300,00|032023|-"}));
}

TEST_F(FerramentasImportacao, TendersOfTheOlderLineAreRegistered)
{
    fonte(QStringLiteral("LI202303.LCO"),
          {QStringLiteral("\"501\",\"123\",20230301,\"0001/2023\",\"09:00\",20230215,\"1\",\"2\",\"Compra de mesas\","
                          "1500.50,0.00,\"12345678901\",20230101,\"01\",\"98765432100\",\"JOAO HOMOLOGA\""),
           QStringLiteral("\"9999\"")});
    ASSERT_TRUE(roda(BitBtn2ClickSim));
    EXPECT_EQ(linhas(QStringLiteral("SELECT LI_NUMERO, LI_DATA_ABERTURA, LI_HORA, LI_DATA_EDITAL, LI_OBJETO, "
                                    "LI_VALOR_ESTIMADO, LI_SEQ_COMISSAO, LI_RESPON_HOMOLOGACAO, LI_COMPETENCIA, "
                                    "GOVERNO FROM SIM_LI501")),
              QStringList{"0001/2023|20230301|09:00|20230215|Compra de mesas|1500.5|01|JOAO HOMOLOGA|032023|0"});
    EXPECT_EQ(registro(), QStringList{"501|LI202303.LCO|LICITAÇÃO|B|23|1|-|032023|-"});
}

TEST_F(FerramentasImportacao, FixedPlacesTakeTheirKindsAndTheReceiptsEveryLine)
{
    const QString talao = QStringLiteral(
        "\"%1\",\"123\",2023,\"02\",\"01\",\"111100000000012\",\"1\",\"500000000\",\"%3\",20230310,202303,%2,"
        "\"RECEITA\",\"1\",\"12345678901\",\"FULANO\",\"001\",\"1234\",\"12345\",\"DOC\",20230310,1,\"000\"");
    fixo(QStringLiteral("C:\\SIM2019\\AAAA\\TR.DCR"),
         {talao.arg(QStringLiteral("401"), QStringLiteral("100.50"), QStringLiteral("T1")),
          talao.arg(QStringLiteral("40"), QStringLiteral("7.00"), QStringLiteral("T2"))});
    fixo(QStringLiteral("C:\\SIM FOLHA\\BB202303.BAL"),
         {QStringLiteral("\"306\",\"123\",2023,1,\"111110200\",\"001\",\"1234\",\"12345-6\",202303,\"D\",100.00,"
                         "50.1234,25.00,\"D\",125.1234"),
          QStringLiteral("9999")});
    ASSERT_TRUE(roda(SpeedButton6ClickSim));
    ASSERT_TRUE(roda(SpeedButton8ClickSim));
    // A missing file reads as one without lines.
    ASSERT_TRUE(roda(SpeedButton5ClickSim));
    EXPECT_EQ(prompt.texts(), (QStringList{"ok", "ok", "ok"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT TR_TIPO_DOCUMENTO, TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, TR_VALOR, "
                                    "TR_COMPETENCIA, TPENVIO, GOVERNO FROM SIM_TR401 ORDER BY TR_VALOR")),
              (QStringList{"40|111100000000|012|7|032023|M|-", "401|111100000000|012|100.5|032023|M|-"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT BB_CONTA, BB_SALDO_FINAL, BB_COMPETENCIA, TPENVIO, GOVERNO FROM SIM_BB306")),
              QStringList{"12345-6|125.1234|032023|M|-"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_NE601")), QStringList{"0"});
    EXPECT_TRUE(registro().isEmpty());
}

TEST_F(FerramentasImportacao, BudgetRepairsOnTheRegistry)
{
    sql(QStringLiteral(
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, "
        "DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO, DOTNUMIDENT, DOTVALOR) VALUES (1, '02', '01', '04', "
        "'122', '0001', '2', '001', '0000', '31900000', '2001', 500.25);"
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, "
        "DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO, DOTNUMIDENT, DOTVALOR) VALUES (2, '02', '01', '10', "
        "'301', '0002', '1', '002', '0000', '44900000', '1002', 0);"
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDOTACAO, EMPFUNCAO, EMPSUBFUNCAO, EMPPROGRAMA, EMPPA) "
        "VALUES (1, '0001', 2, 'XX', 'XXX', 'XXXX', 'XXXX');"
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDOTACAO, EMPFUNCAO, EMPSUBFUNCAO, EMPPROGRAMA, EMPPA) "
        "VALUES (2, '0002', 9, 'XX', 'XXX', 'XXXX', 'XXXX');"));
    ASSERT_TRUE(roda(BitBtn6ClickSim));
    EXPECT_EQ(linhas(QStringLiteral("SELECT EP_TIPO_DOCUMENTO, EP_CODIGO_MUNICIPIO, EP_EXERCICIO, EP_CODIGO_ORGAO, "
                                    "EP_CODIGO_FUNCAO, EP_NUMERO_PA, EP_ELEMENTO, EP_VALOR, EP_COMPETENCIA, GOVERNO "
                                    "FROM SIM_EP2004")),
              QStringList{"204|123|201300|02|04|001|31900000|500.25|002013|-"});
    ASSERT_TRUE(roda(BitBtn7ClickSim));
    // The one without its appropriation stays as it was.
    EXPECT_EQ(linhas(QStringLiteral("SELECT EMPFUNCAO, EMPSUBFUNCAO, EMPPROGRAMA, EMPPA FROM EMPENHO ORDER BY EMPCOD")),
              (QStringList{"10|301|0002|1002", "XX|XXX|XXXX|XXXX"}));
    ASSERT_TRUE(roda(BitBtn5ClickSim));
    EXPECT_EQ(linhas(QStringLiteral("SELECT DOTDATAABERTURA FROM DOTACOES UNION ALL SELECT UNDDATAABERTURA FROM UNIDADEORCAMENTARIA")),
              (QStringList{"2023-01-01", "2023-01-01", "2023-01-01", "2023-01-01"}));
    EXPECT_TRUE(prompt.texts().isEmpty());
}

} // namespace
