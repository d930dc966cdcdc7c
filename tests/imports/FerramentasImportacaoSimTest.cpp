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
#include <tuple>

namespace {

// Fixture of the tool tests. GoogleTest builds a new one for each test, so every test starts with
// its own database, folder and message list. Within one test they are shared: a second run of a
// tool finds the rows, files and messages the first one left.
class FerramentasImportacao : public ::testing::Test {
protected:
    FerramentasImportacao()
    {
        pasta = raiz.path() + QStringLiteral("/origem");
        QDir().mkpath(pasta);
        ctx.competencia = QStringLiteral("032023");
        ctx.pasta = pasta;
        ctx.codigoMunicipio = QStringLiteral("123");
        // Stands in for the opening of the report: it only counts the calls, so a test can tell
        // whether a tool asked for the report without a window coming up.
        ctx.abreRelatorio = [this] { ++relatorios; };
        // Two budget units, 02/01 and 02/02, are there from the start. Tests that read the whole
        // of UNIDADEORCAMENTARIA must reckon with them.
        sql(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO, ENTGOVERNO) VALUES (1, 'PREFEITURA', 1, 1);"
                           "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('02', '01');"
                           "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('02', '02');"));
    }

    platform::Database &db() { return t.db(); }
    void sql(const QString &script) { t.db().runScript(script); }
    // Runs one tool as a button's handler would. False means that the tool was stopped by an
    // error, whose text is then found in the prompt; true does not mean that every line was taken,
    // as some tools pass over refused rows.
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
        // The folder of the mapped path must exist first, because opening a file for writing does
        // not create missing folders.
        QDir().mkpath(QFileInfo(caminho).path());
        platform::writeAnsiLines(caminho, linhas);
    }

    // Gives one string per row, its columns joined by "|". A column without a value reads "-", as
    // NATNIVEL does for a nature inserted without one, and numbers lose their trailing zeros:
    // 1500.50 reads 1500.5.
    QStringList linhas(const QString &consulta)
    {
        return testing_support::linhasTextoConsulta(t.db(), consulta);
    }
    QStringList registro()
    {
        // RDB$DB_KEY is Firebird's physical row key. In a newly filled table it follows the order
        // of insertion, so the expected lists also check the order in which a tool registers its
        // files.
        return linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, BLOCO, ORDEM, LINHAS, SOMATORIO, MESANO, GOVERNO "
                                     "FROM SIM_ARQUIVOS ORDER BY RDB$DB_KEY"));
    }

    testing_support::TempDatabase t;
    testing_support::TempRoot raiz;
    // The messages shown since the last call.
    QStringList mensagens()
    {
        // The new messages are cut out before the count moves on; the other way round the result
        // would be empty. With one message seen and three held, mid(1) gives the last two and the
        // count becomes 3.
        const QStringList novas = prompt.texts().mid(m_vistas);
        m_vistas = int(prompt.texts().size());
        return novas;
    }

    testing_support::ScriptedPrompt prompt;
    int m_vistas = 0;
    // Handed to the tools by reference and kept between runs, so a field set in the middle of a
    // test holds for all its later runs.
    ContextoHistoricoSim ctx;
    QString pasta;
    int relatorios = 0;
};

// A manager's line of sixteen fields, the sixth being the unit (%1). Changing the unit alone is
// enough to make another key, which lets one test build both accepted and duplicate lines. The
// accent in the name checks the windows-1252 reading.
const QString Gestor = QStringLiteral(
    "\"101\",\"123\",202300,1,\"02\",\"%1\",\"12345678901\",\"1\",\"2\",\"Portaria 1\",20230301,202303,\"JOSÉ\",0,"
    "\"01\",1");
const QString Ordenador = QStringLiteral(
    "\"109\",\"123\",202300,1,\"02\",\"01\",20230101,\"12345678901\",\"1\",\"2\",\"Portaria 2\",20230301,202303,"
    "\"MARIA\",0,\"01\"");

TEST_F(FerramentasImportacao, ManagersAndOrderersAreRegisteredAndASecondRunStopsAtTheFirstDuplicate)
{
    // Two managers and a closing line of kind 9999. The closing line must be neither stored nor
    // counted: the registry below shows 2 lines for this file.
    fonte(QStringLiteral("GE202303.BAS"), {Gestor.arg(QStringLiteral("01")), Gestor.arg(QStringLiteral("02")),
                                           QStringLiteral("\"9999\",\"FIM\",,,,,,,,,,,,,,")});
    fonte(QStringLiteral("OD202303.BAS"), {Ordenador});
    ASSERT_TRUE(roda(BitBtn1ClickSim)) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT GE_CODIGO_UNIDADE, GE_NOME, GE_COMPETENCIA, TPENVIO, GOVERNO "
                                    "FROM SIM_GE101 ORDER BY 1")),
              (QStringList{"01|JOSÉ|032023|-|-", "02|JOSÉ|032023|-|-"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT OD_NOME, OD_COMPETENCIA, TPENVIO, GOVERNO FROM SIM_OD109")),
              QStringList{"MARIA|032023|-|-"});
    // One registry row per file, with its number of lines. The total stays without a value, since
    // these two kinds have nothing to add up.
    const QStringList registrados{"101|GE202303.BAS|GESTORES MUNICIPAIS|A|2|2|-|032023|-",
                                  "109|OD202303.BAS|ORDENADORES DE DESPESA|A|2|1|-|032023|-"};
    EXPECT_EQ(registro(), registrados);

    // Nothing is deleted first: the first line is refused and ends the tool,
    // which keeps nothing of its run.
    fonte(QStringLiteral("GE202303.BAS"), {Gestor.arg(QStringLiteral("03")), Gestor.arg(QStringLiteral("01"))});
    // Unit 03 is new and comes before the duplicate 01, so it would have gone in by itself. The
    // count that stays at 2 below shows that it was undone together with the refused line.
    EXPECT_FALSE(roda(BitBtn1ClickSim));
    // An ASSERT, because front() on an empty list is undefined: without a message the test has to
    // end here.
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().front().contains(QStringLiteral("UNQ_SIM_GE101"))) << prompt.texts().front().toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_GE101")), QStringList{"2"});
    // The registry too is as the first run left it, with no second row for either file.
    EXPECT_EQ(registro(), registrados);
}

TEST_F(FerramentasImportacao, CreditsRegisterTheirTotalsAndOnlyPartialTotalsAboveZero)
{
    // The nine fields that name the appropriation, shared by the lines of both files so that
    // credit and source speak of the same one.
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

// A damaged file of a hidden tool is refused whole, naming its file and
// line; nothing of the tool's run stays.
TEST_F(FerramentasImportacao, ADamagedFileIsRefusedWholeNamingItsLine)
{
    const QString dotacao = QStringLiteral("\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"31900000\"");
    // The credits' file is sound and, as the registry order of the test before shows, is handled
    // ahead of the sources' file. The refusal must therefore come from FA202303.CRD, after
    // CA202303.CRD has been worked on.
    fonte(QStringLiteral("CA202303.CRD"),
          {QStringLiteral("\"701\",\"123\",2023,20230305,1,%1,\"1\",\"500000000\",202303,\"LEI1\",\"DEC1\",\"S\",\"0100\","
                          "1000.00,0.00,0.00,0.00").arg(dotacao)});
    // The helper gets the path, a good line and the start of the message to expect. The callback
    // runs the tool and hands back what it said.
    testing_support::confereArquivosDanificados(
        db(), QDir(pasta).filePath(QStringLiteral("FA202303.CRD")),
        QStringLiteral("\"702\",\"123\",2023,20230305,1,%1,\"2\",\"600000000\",300.00,202303").arg(dotacao), 17,
        QStringLiteral("Arquivo FA202303.CRD, linha 1, campo "), [&](const std::string &) {
            const bool feito = roda(BitBtn3ClickSim);
            // Read on success as well, so that the messages of one run are not taken for those of
            // the next.
            const QStringList ditas = mensagens();
            // A run that goes through gives an empty text, which cannot match the expected
            // message, so an accepted damaged file fails the test. value() also copes with an
            // empty list, where index -1 gives an empty string.
            return feito ? QString() : ditas.value(ditas.size() - 1);
        });
}

TEST_F(FerramentasImportacao, TendersOfTheOlderLineAreRegistered)
{
    // One tender and a closing 9999 line, which again does not count: the registry shows 1 line.
    fonte(QStringLiteral("LI202303.LCO"),
          {QStringLiteral("\"501\",\"123\",20230301,\"0001/2023\",\"09:00\",20230215,\"1\",\"2\",\"Compra de mesas\","
                          "1500.50,0.00,\"12345678901\",20230101,\"01\",\"98765432100\",\"JOAO HOMOLOGA\""),
           QStringLiteral("\"9999\",,,,,,,,,,,,,,,")});
    ASSERT_TRUE(roda(BitBtn2ClickSim));
    // GOVERNO is 0 in this table, while the other tools leave it without a value.
    EXPECT_EQ(linhas(QStringLiteral("SELECT LI_NUMERO, LI_DATA_ABERTURA, LI_HORA, LI_DATA_EDITAL, LI_OBJETO, "
                                    "LI_VALOR_ESTIMADO, LI_SEQ_COMISSAO, LI_RESPON_HOMOLOGACAO, LI_COMPETENCIA, "
                                    "GOVERNO FROM SIM_LI501")),
              QStringList{"0001/2023|20230301|09:00|20230215|Compra de mesas|1500.5|01|JOAO HOMOLOGA|032023|0"});
    // The estimated value of 1500.50 is stored with the tender but not added up in the registry,
    // whose total has no value.
    EXPECT_EQ(registro(), QStringList{"501|LI202303.LCO|LICITAÇÃO|B|23|1|-|032023|-"});
}

TEST_F(FerramentasImportacao, FixedPlacesTakeTheirKindsAndTheReceiptsEveryLine)
{
    // arg() fills the lowest marker first, not the leftmost: the three calls give kind, amount and
    // receipt number, although %3 stands before %2 in the line.
    const QString talao = QStringLiteral(
        "\"%1\",\"123\",2023,\"02\",\"01\",\"111100000000012\",\"1\",\"500000000\",\"%3\",20230310,202303,%2,"
        "\"RECEITA\",\"1\",\"12345678901\",\"FULANO\",\"001\",\"1234\",\"12345\",\"DOC\",20230310,1,\"000\"");
    // The second line has the kind 40 instead of 401 and must go in all the same.
    fixo(QStringLiteral("C:\\SIM2019\\AAAA\\TR.DCR"),
         {talao.arg(QStringLiteral("401"), QStringLiteral("100.50"), QStringLiteral("T1")),
          talao.arg(QStringLiteral("40"), QStringLiteral("7.00"), QStringLiteral("T2"))});
    // The figures agree with one another, 100 + 50.1234 - 25 = 125.1234, and the four decimals
    // must survive the import. The closing line is written without quotes here and is dropped too.
    fixo(QStringLiteral("C:\\SIM FOLHA\\BB202303.BAL"),
         {QStringLiteral("\"306\",\"123\",2023,1,\"111110200\",\"001\",\"1234\",\"12345-6\",202303,\"D\",100.00,"
                         "50.1234,25.00,\"D\",125.1234"),
          QStringLiteral("9999,,,,,,,,,,,,,,")});
    ASSERT_TRUE(roda(SpeedButton6ClickSim));
    ASSERT_TRUE(roda(SpeedButton8ClickSim));
    // A missing file reads as one without lines.
    ASSERT_TRUE(roda(SpeedButton5ClickSim));
    EXPECT_EQ(prompt.texts(), (QStringList{"ok", "ok", "ok"}));
    // The rubric of fifteen digits is split into its first twelve and last three: 111100000000012
    // gives 111100000000 and 012. The order is numeric, 7 before 100.5; as text it would be the
    // reverse.
    EXPECT_EQ(linhas(QStringLiteral("SELECT TR_TIPO_DOCUMENTO, TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, TR_VALOR, "
                                    "TR_COMPETENCIA, TPENVIO, GOVERNO FROM SIM_TR401 ORDER BY TR_VALOR")),
              (QStringList{"40|111100000000|012|7|032023|M|-", "401|111100000000|012|100.5|032023|M|-"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT BB_CONTA, BB_SALDO_FINAL, BB_COMPETENCIA, TPENVIO, GOVERNO FROM SIM_BB306")),
              QStringList{"12345-6|125.1234|032023|M|-"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_NE601")), QStringList{"0"});
    // These tools fill their history tables, with TPENVIO at M, but leave no row in the file
    // registry.
    EXPECT_TRUE(registro().isEmpty());
}

TEST_F(FerramentasImportacao, BudgetRepairsOnTheRegistry)
{
    // Appropriation 1 has a value and appropriation 2 has none. Commitment 1 points to
    // appropriation 2, commitment 2 to number 9, which does not exist.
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
    // Only the appropriation with a value above zero gets a row. Its year and competence are
    // 201300 and 002013 although the chosen competence is 032023, so they do not come from the
    // context.
    EXPECT_EQ(linhas(QStringLiteral("SELECT EP_TIPO_DOCUMENTO, EP_CODIGO_MUNICIPIO, EP_EXERCICIO, EP_CODIGO_ORGAO, "
                                    "EP_CODIGO_FUNCAO, EP_NUMERO_PA, EP_ELEMENTO, EP_VALOR, EP_COMPETENCIA, GOVERNO "
                                    "FROM SIM_EP2004")),
              QStringList{"204|123|201300|02|04|001|31900000|500.25|002013|-"});
    ASSERT_TRUE(roda(BitBtn7ClickSim));
    // The one without its appropriation stays as it was.
    EXPECT_EQ(linhas(QStringLiteral("SELECT EMPFUNCAO, EMPSUBFUNCAO, EMPPROGRAMA, EMPPA FROM EMPENHO ORDER BY EMPCOD")),
              (QStringList{"10|301|0002|1002", "XX|XXX|XXXX|XXXX"}));
    ASSERT_TRUE(roda(BitBtn5ClickSim));
    // The opening date is the first of January of the competence's year: 032023 gives 2023-01-01.
    // UNION ALL keeps the four equal dates apart, two appropriations and the two units of the
    // fixture; UNION would fold them into one.
    EXPECT_EQ(linhas(QStringLiteral("SELECT DOTDATAABERTURA FROM DOTACOES UNION ALL SELECT UNDDATAABERTURA FROM UNIDADEORCAMENTARIA")),
              (QStringList{"2023-01-01", "2023-01-01", "2023-01-01", "2023-01-01"}));
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_F(FerramentasImportacao, ARefusedAppropriationKeyNamesItsRowAndTheOthersGoIn)
{
    // A key the history does not have here, to see its refusal told.
    sql(QStringLiteral("ALTER TABLE SIM_EP2004 ADD CONSTRAINT UNQ_TESTE_EP2004 UNIQUE (EP_ELEMENTO, EP_COMPETENCIA)"));
    // Rows 1 and 2 share the element 31900000 and get the same competence, so the second breaks
    // the added key. Row 3 has another element and comes after the refusal, to show that the run
    // goes on.
    for (const auto &[reduzido, identificacao, elemento] :
         {std::tuple{1, "2001", "31900000"}, std::tuple{2, "2002", "31900000"}, std::tuple{3, "2003", "33903000"}})
        db().exec(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTNUMIDENT, DOTELEMENTO, DOTVALOR) "
                                 "VALUES (:R, '02', :I, :E, 10)"),
                  {{QStringLiteral("R"), reduzido},
                   {QStringLiteral("I"), QString::fromLatin1(identificacao)},
                   {QStringLiteral("E"), QString::fromLatin1(elemento)}});
    // True in spite of the refused row: here a refusal is told and passed over, while the
    // managers' tool ends at it.
    ASSERT_TRUE(roda(BitBtn6ClickSim));
    // The message is made of the row's DOTNUMIDENT and DOTELEMENTO.
    EXPECT_EQ(prompt.texts(), QStringList{"2002-31900000"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT EP_ELEMENTO FROM SIM_EP2004 ORDER BY 1")),
              (QStringList{"31900000", "33903000"}));
}

TEST_F(FerramentasImportacao, TheRevenueForecastFileFeedsTheHistoryAndTheRegistry)
{
    // No file has been written yet. The tool must stop with its message and not go on with an
    // empty import.
    ASSERT_FALSE(roda(SpeedButton3ClickSim));
    EXPECT_EQ(mensagens(),
              QStringList{"Arquivo 201_PREVISAO_DA_RECEITA.SIG não localizado ou sem Infomações! "});

    // What the lines are matched with: a nature whose first six digits are 111250, and a single
    // source, group 1 with specification 500000000.
    sql(QStringLiteral("UPDATE ENTIDADE SET ENTEXERCICIO = 2023;"
                       "INSERT INTO NATUREZARECEITA (NATCOD, NATNOME) VALUES ('111250000000', 'IMPOSTOS');"
                       "INSERT INTO FONTERECURSO (FONCOD, FONNOME, FONVINCULACAO, FONESPECIFICACAO) "
                       "VALUES ('1500', 'ORDINARIOS', '1', '500000000');"));
    ctx.inserirBanco = true;
    ctx.unidadeArrecadadora = QStringLiteral("0201");
    // Fields are parted by semicolons and carry no quotes. The third line has the municipality
    // 1234 instead of 123 and must leave no trace: its 9.00 appears in no table below.
    fixo(QStringLiteral("C:\\201_PREVISAO_DA_RECEITA.SIG"),
         {QStringLiteral("201;123;2023;02;01;111250000012000;IPTU;1500.50;1;500000000"),
          // The collecting organ takes the centralising unit; an unknown source is a finding.
          QStringLiteral("201;123;2023;AA;01;111250000012000;IPTU;-0.50;2;999999999"),
          QStringLiteral("201;1234;2023;02;01;111250000012000;IPTU;9.00;1;500000000")});
    mensagens();
    ASSERT_TRUE(roda(SpeedButton3ClickSim));
    EXPECT_EQ(mensagens(), QStringList{"FIM"});
    // The history keeps the organ as the file has it, AA included, and also the line with the
    // unknown source. The rubric is split twelve and three, as with the receipts.
    EXPECT_EQ(linhas(QStringLiteral("SELECT RE_TIPO_DOCUMENTO, RE_CODIGO_ORGAO, RE_CODIGO_RUBRICA, RE_CD_RUBRICA_COM, "
                                    "RE_PREVISAO, RE_GRUPO_FONTE, RE_COMPETENCIA, GOVERNO FROM SIM_RE201 "
                                    "ORDER BY RE_PREVISAO")),
              (QStringList{"201|AA|111250000012|000|-0.5|2|032023|-", "201|02|111250000012|000|1500.5|1|032023|-"}));
    // A nature of a known group of six comes in; the revenue row is one, summed.
    EXPECT_EQ(linhas(QStringLiteral("SELECT NATCOD, NATNOME, NATNIVEL FROM NATUREZARECEITA ORDER BY 1")),
              (QStringList{"111250000000|IMPOSTOS|-", "111250000012|IPTU|7"}));
    // One row for both lines: 1500.50 - 0.50 = 1500. Its unit is the collecting unit of the
    // context, 0201.
    EXPECT_EQ(linhas(QStringLiteral("SELECT ORCCOD, ORCPREVISAO, ORCORGAOUNIDADE, ORCDATABERTURA FROM ORCAMENTORECEITA")),
              QStringList{"1|1500|0201|2023-01-01"});
    // Only the line with a known source counts here, so the value is 1500.5 and not the 1500 of
    // the revenue row.
    EXPECT_EQ(linhas(QStringLiteral("SELECT PREFONTERECURSO, PREVALOR, PREORGAUNIDADE FROM PREVISAOFONTERECEITA")),
              QStringList{"1500|1500.5|0201"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, ERRO, OCORRENCIA1 FROM SIM_ERROS")),
              QStringList{"Erro|Grupo e especificação de fonte não localizados na tabela de Fontes|2-999999999"});
}

TEST_F(FerramentasImportacao, AppropriationsBySourceReplaceTheOldOnesOnlyWhenTheFileHasLines)
{
    // Something old in both tables, to see when the tool clears them.
    sql(QStringLiteral("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFVALOR) VALUES (90, 1, 10);"
                       "INSERT INTO SIM_ERROS (OCORRENCIA3, ERRO) VALUES ('Aviso', 'anterior');"));
    ASSERT_FALSE(roda(SpeedButton4ClickSim));
    EXPECT_EQ(mensagens(), QStringList{"Arquivo 204_DOTACOES.SIG não localizado ou sem Infomações! "});
    // The run stopped before any deletion: the old appropriation and the old finding are both
    // still there.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM DOTACOESPORFONTE")), QStringList{"1"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS")), QStringList{"1"});

    // The project number joins the file's fields from function to subproject: 04, 122, 0001, 2,
    // 001 and 0000 make 04122000120010000. With element, organ and unit it leads to the
    // appropriation 7.
    sql(QStringLiteral("INSERT INTO FONTERECURSO (FONCOD, FONNOME, FONVINCULACAO, FONESPECIFICACAO) "
                       "VALUES ('1500', 'ORDINARIOS', '1', '500000000');"
                       "INSERT INTO DOTACOES (DOTREDUZIDO, DOTNUMEROPROJETO, DOTELEMENTO, DOTCODORGAO, DOTCODUNIDADE) "
                       "VALUES (7, '04122000120010000', '31900000', '02', '01');"));
    ctx.inserirBanco = true;
    ctx.unidade = QStringLiteral("02/01");
    const QString linha = QStringLiteral("204;123;202300;%1;01;04;122;0001;2;001;0000;31900000;0;%2;1;500000000");
    fonte(QStringLiteral("204_DOTACOES.SIG"),
          {linha.arg(QStringLiteral("02"), QStringLiteral("500.25")),
           // Another organ than the unit box's: not taken.
           linha.arg(QStringLiteral("03"), QStringLiteral("1.00"))});
    mensagens();
    ASSERT_TRUE(roda(SpeedButton4ClickSim));
    EXPECT_EQ(mensagens(), QStringList{"Fontes Importadas com Sucesso! "});
    // The old row of 10 is gone. The new one takes the source's code and name from FONTERECURSO
    // and the number 7 from DOTACOES; 2001 is the type 2 followed by the project 001.
    EXPECT_EQ(linhas(QStringLiteral("SELECT DPFNUMEROPROJETO, DPFELEMENTO, DPFCODFONTE, DPFFONTE, DPFVALOR, DPFREDUZIDO, "
                                    "DPFNUMIDENT FROM DOTACOESPORFONTE")),
              QStringList{"04122000120010000|31900000|1500|ORDINARIOS|500.25|7|2001"});
    // The finding left from before has been cleared as well, so only those of the present run can
    // call for the report.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS")), QStringList{"0"});
    EXPECT_EQ(relatorios, 0);

    // An unknown source: a finding, and the report instead of the message.
    fonte(QStringLiteral("204_DOTACOES.SIG"), {linha.arg(QStringLiteral("02"), QStringLiteral("5.00")).replace(
                                                   QStringLiteral(";1;500000000"), QStringLiteral(";9;000000000"))});
    mensagens();
    ASSERT_TRUE(roda(SpeedButton4ClickSim));
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_EQ(relatorios, 1);
    // The file had a line, so the rows of the run before were deleted, and the line with the
    // unknown source put nothing in their place.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM DOTACOESPORFONTE")), QStringList{"0"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, ERRO, OCORRENCIA1 FROM SIM_ERROS")),
              QStringList{"Erro|Grupo e especificação de fonte não localizados na tabela de Fontes|9-000000000"});
}

TEST_F(FerramentasImportacao, ProjectsOfThePaFileTakeOnlyLinesOfATwoCharacterOrgan)
{
    // Function 04 and subfunction 122 are registered; 999 is not, which the third line below
    // relies on.
    testing_support::CadastraEstrutura(db(), {{"04"}, {"122"}, {}, {}});
    sql(QStringLiteral("INSERT INTO SIM_PG205 (PG_CODIGO, PG_NOME) VALUES ('0001', 'GESTAO');"));
    const QString linha = QStringLiteral(
        "\"00000000000000001\",\"00000000000000002\",\"203\",\"123\",\"201300\",\"%1\",\"01\",\"04\",\"%2\",\"0001\","
        "\"2\",\"001\",\"0000\",\"F\",\"MANUTENCAO DA ADMINISTRACAO GERAL\",\"DESCRICAO\",1234.5");
    // The first line is good in all respects. The second differs only in its organ of three
    // characters, 002. The third has the unknown subfunction 999 and its own project number, 002,
    // to be told apart in the history.
    fonte(QStringLiteral("PA.TXT"), {linha.arg(QStringLiteral("02"), QStringLiteral("122")),
                                     linha.arg(QStringLiteral("002"), QStringLiteral("122")),
                                     linha.arg(QStringLiteral("02"), QStringLiteral("999")).replace(
                                         QStringLiteral("\"001\",\"0000\""), QStringLiteral("\"002\",\"0000\""))});
    ctx.inserirBanco = true;
    ASSERT_TRUE(roda(BitBtn4ClickSim));
    // The unknown subfunction does not keep the third line out of the history, only out of the
    // projects checked below. The competence is 002013, not the chosen 032023.
    EXPECT_EQ(linhas(QStringLiteral("SELECT PA_CODIGO_ORGAO, PA_CODIGO_SUBFUNCAO, PA_NUMERO_PA, PA_NOME_PA, PA_VALOR, "
                                    "PA_COMPETENCIA, GOVERNO FROM SIM_PA203 ORDER BY PA_NUMERO_PA")),
              (QStringList{"02|122|001|MANUTENCAO DA ADMINISTRACAO GERAL|1234.5|002013|-",
                           "02|999|002|MANUTENCAO DA ADMINISTRACAO GERAL|1234.5|002013|-"}));
    // The program's name comes from the SIM_PG205 row inserted above, as the file has only the
    // code 0001.
    EXPECT_EQ(linhas(QStringLiteral("SELECT PROCODIGO, PRONOME, PROTIPOOPRCAMENTO FROM PROGRAMAS")),
              QStringList{"0001|GESTAO|1"});
    // The short name is cut at twenty characters, "MANUTENCAO DA ADMINI". 2001 joins type 2 and
    // project 001, and 0201 joins organ and unit.
    EXPECT_EQ(linhas(QStringLiteral("SELECT PRJNUMERO, PRJABREV, PRJNUMIDENT, PRJORGAOUNIDADE FROM PROJETOSATIVIDADES")),
              QStringList{"00000000000000001|MANUTENCAO DA ADMINI|2001|0201"});
    // The unknown subfunction is told by its code.
    EXPECT_EQ(mensagens(), QStringList{"Subfunção não cadastrada 999"});
}

} // namespace

// The liquidations' 2010 line from LQ.DCD of the chosen folder: each line
// stored with the competence, a refused one passed over.
TEST_F(FerramentasImportacao, LiquidationsOfThe2010LineFromTheChosenFolder)
{
    const QString liquidacao = QStringLiteral(R"("612","123",2010,"02","01",20100105,"%1",20100110,201001,)"
                                              R"("33333333333","%2","001",100.00,0,"",0,0)");
    // The line to be refused comes first, so that the second one, when stored, proves that the run
    // went on after the refusal.
    fonte(QStringLiteral("LQ.DCD"), {liquidacao.arg(QStringLiteral("00000001"), QStringLiteral("RECUSADO")),
                                     liquidacao.arg(QStringLiteral("00000002"), QStringLiteral("MARIA LIQUIDANTE"))});
    // A check made for this test gives the database a reason to refuse one line by its name, while
    // the line itself stays well formed.
    db().exec(QStringLiteral("ALTER TABLE SIM_LQ612 ADD CONSTRAINT CK_TESTE_LQ CHECK (LQ_LIQUIDANTE <> 'RECUSADO')"));
    ASSERT_TRUE(roda(SpeedButton1ClickSim));
    // The reference 201001 is the file's own, whereas the competence 032023 is the chosen one.
    EXPECT_EQ(linhas(QStringLiteral("SELECT LQ_EMPENHO, LQ_DATA_REFERENCIA, LQ_CPF_LIQUIDANTE, LQ_LIQUIDANTE, "
                                    "LQ_VALOR_LIQUIDADO, LQ_COMPETENCIA FROM SIM_LQ612")),
              QStringList{"00000002|201001|33333333333|MARIA LIQUIDANTE|100|032023"});
    // Unlike the refused appropriation keys, a refused liquidation is not told at all.
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'\n').toStdString();
}
