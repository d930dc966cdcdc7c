/*
 * Runs the monthly SIM history import and the autarchy import end to end: small text files are
 * written to a temporary folder, the import reads them into a temporary database, and stored rows,
 * message texts and register rows are compared with literal lists. The fixture seeds a minimal
 * registry, copies the sample files of 03/2023 and fills the context; a test then alters files,
 * rows or context fields before calling importa(). Answers to questions must be queued before the
 * run that asks them. A finished monthly run leaves a lock row, so a later run of the same month
 * in one test meets stored history. The plain layout tests use no fixture and compare the derived
 * field definitions with expected strings.
 */
#include "imports/ImportacaoHistoricoSim.h"

#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "sim/blocks/balancetes/ArquivoBD302Sim.h"
#include "sim/blocks/balancetes/SaldosReceitaExtraSim.h"
#include "sim/blocks/cadastro/CadastroSim.h"
#include "sim/blocks/cadastro/ContasSim.h"
#include "sim/core/SimContexto.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

using testing_support::ScriptedPrompt;
using B = platform::PromptButton;

// The tables that estado() photographs and that the replace test empties between passes. A table
// missing here can change without the "nothing changed" checks noticing, which is why tests about
// SIM_OR103, UNIDADEORCAMENTARIA or FERIADO query those tables on their own. SIM_ERROS is in the
// list although a refused run may write to it, so the test on damaged files takes it out of both
// snapshots.
const QStringList TabelasMensais{"SIM_GE101", "SIM_CB106", "SIM_CX107", "SIM_UG108", "SIM_OD109",
                                 "SIM_BR301", "SIM_BD302", "SIM_RX303", "SIM_DX304", "SIM_ARQUIVOS", "SIM_ERROS"};

// Googletest builds a new object of this class for each test, so each starts with its own
// database, folder, prompt and context. The members are initialised before the constructor body
// runs, which the body relies on when it uses the database and the temporary root.
class ImportacaoHistorico : public ::testing::Test {
protected:
    // Leaves a state in which a plain importa() succeeds without a question: one entity, two
    // units, a folder with the month's files and a context for competence 032023 and governo 1.
    // Tests express their case as a difference from this state.
    ImportacaoHistorico()
    {
        // The two units carry no UNDNOME. Later checks depend on that: a query with UNDNOME IS NOT
        // NULL sees just the unit added by an import, and a count of 2 means the wipe did not
        // touch the seeded rows. ENTTIPO 1 is the value one test later changes to 3 to change what
        // gets registered.
        sql(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO, ENTGOVERNO) VALUES (1, 'PREFEITURA', 1, 1);"
                           "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('02', '01');"
                           "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('02', '02');"));
        // The helpers write to pasta while the import reads ctx.pasta. They hold the same path
        // from here on, and a test that moves one must move the other, or it would prepare files
        // the run never reads.
        pasta = raiz.path() + QStringLiteral("/origem");
        QDir().mkpath(pasta);
        const QDir fonte(testing_support::fixturePath(QStringLiteral("imports/historico032023")));
        // The sample files are copied rather than read in place, since tests overwrite, rename and
        // delete them. QFile::copy does not replace an existing target, which is harmless in a new
        // folder but matters wherever a test copies again.
        for (const QString &f : fonte.entryList(QDir::Files))
            QFile::copy(fonte.filePath(f), QDir(pasta).filePath(f));
        ctx.competencia = QStringLiteral("032023");
        ctx.pasta = pasta;
        ctx.codigoGoverno = QStringLiteral("1");
        // Counts the openings of the findings report instead of showing it. The runs over damaged
        // files expect exactly 1, the successful ones that check it expect 0. Capturing this is
        // sound because ctx is a member and cannot outlive the fixture.
        ctx.abreRelatorio = [this] { ++relatorios; };
    }

    platform::Database &db() { return t.db(); }
    void sql(const QString &script) { t.db().runScript(script); }
    // The result is what runHandler reports for the run: true when the import went through to its
    // end, false when it was stopped by a refusal or an error. True does not mean that data was
    // stored: a budget run whose wipe is answered "No" and one that closes "com Erros" both return
    // true.
    bool importa() { return platform::runHandler([&] { ImportaHistoricoSim(ctx, db()); }); }
    // The same wrapper for another entry point; the autarchy tests pass a lambda that calls
    // ImportaAutarquiaSim, so their refusals end up in the result and in the prompt as those of
    // the monthly import do.
    bool importa(const std::function<void()> &run) { return platform::runHandler(run); }

    // Replaces (or with no lines removes) a source file; windows-1252, CR LF.
    void fonte(const QString &nome, const QStringList &linhas)
    {
        // Removing first makes the empty list mean "no such file", which differs from an empty
        // file. The name is used exactly as given, so a file stored under another case of the name
        // would stay beside the new one.
        const QString caminho = QDir(pasta).filePath(nome);
        QFile::remove(caminho);
        if (!linhas.isEmpty())
            platform::writeAnsiLines(caminho, linhas);
    }
    // Writes the content untouched, with neither encoding nor line ends added. The damaged cases
    // need that: a text in UTF-8, and a last line that stops in the middle without CR LF. The
    // ASSERT leaves only this helper when the file cannot be opened; the calling test goes on with
    // its failure recorded.
    void bytes(const QString &nome, const QByteArray &conteudo)
    {
        QFile f(QDir(pasta).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
    }

    // Each row becomes one string with its columns joined by "|". A null shows as "-" and an empty
    // text as nothing, so "a||b" and "a|-|b" are different results, and the expected lists use the
    // difference on purpose. Trailing zeros of amounts do not appear: a stored 1500.50 reads
    // "1500.5".
    QStringList linhas(const QString &consulta)
    {
        return testing_support::linhasTextoConsulta(t.db(), consulta);
    }
    // Firebird's RDB$DB_KEY is the physical position of a row. Sorting by it shows the register in
    // the order in which the import stored its rows, so the expected lists fix that order as well
    // as the content. Rows continuing a kind have no CODARQ of their own and are recognisable only
    // by their place after it.
    QStringList registro()
    {
        return linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, BLOCO, ORDEM, LINHAS, SOMATORIO, MESANO, GOVERNO "
                                     "FROM SIM_ARQUIVOS ORDER BY RDB$DB_KEY"));
    }
    // A snapshot of the tables in TabelasMensais, compared before and after a run that must change
    // nothing. Sorting by the first five columns keeps the physical order out of the comparison;
    // it also means a table added to the list needs at least five columns, or the query itself
    // fails.
    std::map<QString, QStringList> estado()
    {
        std::map<QString, QStringList> e;
        for (const QString &tabela : TabelasMensais)
            e[tabela] = linhas(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3, 4, 5").arg(tabela));
        return e;
    }

    testing_support::TempDatabase t;
    testing_support::TempRoot raiz;
    // Plays the user. Answers are queued with press() or answer() before the run, and the shown
    // texts pile up over all runs of a test. That is why tests with several runs look at
    // texts().mid(n) or remember the size before the next run.
    ScriptedPrompt prompt;
    ContextoHistoricoSim ctx;
    QString pasta;
    int relatorios = 0;
};

// The space at the end belongs to the message; comparisons are exact, so trimming it here would
// break the tests that expect this text.
const QString Sucesso = QStringLiteral("Arquivos do Sim Importados com Sucesso! ");

// A Part's field definition: name, type ('$' text, '%' integer, '&' decimal,
// ' ' any text) and width.
struct CampoDefinido {
    QString nome;
    QChar tipo;
    // Filled for '$' fields alone; the other types keep 0 because their definitions name no width.
    int largura = 0;
};
// Turns a definition string into comparable parts, so that widths can be compared as numbers and
// not as text. "C1:$3,C3:%,C9" gives {C1, '$', 3}, {C3, '%', 0} and {C9, ' ', 0}. A part without a
// colon is a field of any text; a '$' without digits would give width 0.
std::vector<CampoDefinido> definicao(const QString &texto)
{
    std::vector<CampoDefinido> r;
    for (const QString &parte : texto.split(u',')) {
        const QString nome = parte.section(u':', 0, 0), formato = parte.section(u':', 1);
        if (formato.isEmpty())
            r.push_back({nome, u' ', 0});
        else if (formato.startsWith(u'$'))
            r.push_back({nome, u'$', formato.mid(1).toInt()});
        else
            r.push_back({nome, formato.at(0), 0});
    }
    return r;
}

} // namespace

// The data sets of the monthly cadastral and balance kinds, as the import
// window declares them, against the layouts derived from the writers' column
// tables. A text column of the history is at least as wide as the court's
// field (a wider one cuts nothing the file may hold); BD's line of the 2015
// layout adds the four source-change amounts after C37.
TEST(LayoutLeituraSimTest, DerivedLayoutsMatchTheImportDataSets)
{
    // A plain TEST has no fixture, so it needs its own database: the kinds are built from a
    // connection and a competence. Each kind brings the profile its field list has to be read
    // with.
    testing_support::TempDatabase t;
    const std::vector<TipoHistoricoSim> tipos = TiposCadastroBalancoHistoricoSim(t.db(), QStringLiteral("032023"));
    // Keyed by file prefix. Fields are compared by position, so GF and EF, which have no number of
    // their own, must stand where the line has them. A prefix that is not a key makes at() throw,
    // which fails the test rather than skipping the kind.
    const std::map<QString, QString> esperadas{
        {"GE", "C1:$3,C2:$3,C3:%,C4:&,C5:$2,C6:$2,C7:$11,C8:$1,C9:$1,C10:$10,C11:%,C12:%,C13:$40,C14:%,C15:$2,C16:%"},
        {"CB", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$4,C7:$6,C8:$10,C9:%,C10:%,C11:&,C12:%,C13:$2,C14:$510"},
        {"XC", "C1:$3,C2:$3,C3:%,C4:%,C5:%,C6:$60,C7:&"},
        {"UG", "C1:$3,C2:$3,C3:%,C4:%,C5:$2,C6:$2,C7:%,C8:%,C9,C10:%,C11:$10"},
        {"OD", "C1:$3,C2:$3,C3:%,C4:%,C5:$2,C6:$2,C7:%,C8:$11,C9:$1,C10:$1,C11:$10,C12:%,C13:%,C14:$40,C15:%,C16:$2"},
        {"BR", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$12,GF:$1,EF:$2,C7:%,C8:$1,C9:&,C10:&,C11:&,C12:&,C13:&"},
        {"BD", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$2,C7:$3,C8:$4,C9:$1,C10:$3,C11:$4,C12:$8,GF:$1,EF:$9,C13:%,C14:$1,"
               "C15:&,C16:&,C17:&,C18:&,C19:&,C20:&,C21:&,C22:&,C23:&,C24:&,C25:&,C26:&,C27:&,C28:&,C29:&,C30:&,C31:&,"
               "C32:&,C33:&,C34:&,C35:&,C36:&,C37:&,C38:&,C39:&,C40:&,C41:&"},
        {"RX", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:%,C8:$1,C9:&,C10:&,C11:&,C12:&"},
        {"DX", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:%,C8:$1,C9:&,C10:&,C11:&,C12:&"}};
    ASSERT_EQ(tipos.size(), esperadas.size());
    for (const TipoHistoricoSim &tipo : tipos) {
        SCOPED_TRACE(tipo.tipo.prefixo.toStdString());
        const auto esperada = definicao(esperadas.at(tipo.tipo.prefixo));
        const auto derivada = definicao(DefinicaoCamposSim(tipo.tipo.campos, tipo.perfil));
        // ASSERT and not EXPECT, because the loop below indexes the derived fields with the
        // expected count and would read past the end of a shorter list.
        ASSERT_EQ(derivada.size(), esperada.size());
        for (std::size_t i = 0; i < esperada.size(); ++i) {
            SCOPED_TRACE(esperada[i].nome.toStdString());
            EXPECT_EQ(derivada[i].nome, esperada[i].nome);
            const bool textoEsperado = esperada[i].tipo == u'$' || esperada[i].tipo == u' ';
            // '$' and ' ' both stand for text, so either is accepted where text is expected. The
            // width is compared only when the expected field states one: C9 of UG has none. For
            // '$' a wider derived field passes and a narrower one fails, since it would cut data.
            if (textoEsperado) {
                EXPECT_TRUE(derivada[i].tipo == u'$' || derivada[i].tipo == u' ');
                if (esperada[i].tipo == u'$') {
                    EXPECT_GE(derivada[i].largura, esperada[i].largura);
                }
            } else {
                EXPECT_EQ(derivada[i].tipo, esperada[i].tipo);
            }
            // In these nine kinds no field may be read into nothing. The layout tests of the other
            // kinds allow named exceptions at this point.
            EXPECT_FALSE(tipo.tipo.campos[i].coluna.isEmpty());
        }
    }
}

TEST_F(ImportacaoHistorico, ImportsTheNineKindsAndRegistersTheirFiles)
{
    // Another governo's revenue of the competence counts in the control total.
    sql(QStringLiteral("INSERT INTO SIM_BR301 (BR_CODIGO_ORGAO, BR_CODIGO_UNIDADE, BR_CODIGO_RUBRICA, BR_GRUPO_FONTE, "
                       "BR_ESPECIFICA_FONTE, BR_ARECADADO_MES, BR_COMPETENCIA, GOVERNO) "
                       "VALUES ('03', '01', '111250000', '1', '00', 100.25, '032023', 2)"));
    // The run asks nothing although a row of the competence is stored, since that row belongs to
    // governo 2 and the context imports for governo 1.
    ASSERT_TRUE(importa());
    EXPECT_EQ(prompt.texts(), QStringList{Sucesso});
    EXPECT_EQ(relatorios, 0);

    // The repeated GE line is refused by the table's key and still counted;
    // the "9999" trailer is not a record.
    EXPECT_EQ(linhas(QStringLiteral("SELECT GE_TIPO_DOCUEMNTO, GE_CODIGO_MUNICIPIO, GE_EXERCICIO, GE_CODIGO_UNI_GESTORA, "
                                    "GE_CODIGO_UNIDADE, GE_CPF, GE_EXP_NOMEACAO, GE_DATA_INICIO_GESTAO, GE_NOME, "
                                    "GE_DATA_FIM_GESTAO, GE_ORDENADOR, GE_COMPETENCIA, TPENVIO, GOVERNO FROM SIM_GE101 "
                                    "ORDER BY GE_CODIGO_UNIDADE")),
              (QStringList{"101|123|202300|1|01|12345678901|Portaria 1|20230301|JOSÉ DA SILVA|0|1|032023|I|1",
                           "101|123|202300|1|02|98765432100|Portaria 3|20230302|ANA|20230331|0|032023|I|1"}));
    // The two columns after the 2 come out empty and not as "-": an empty quoted text in the file
    // is stored as an empty text, not as null. CB_COMPETENCIA holds the run's competence 032023.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CB_CONTA, CB_DATA_ABERTURA, CB_VALOR_ABERTURA, CB_VINCULA, CB_FUNCAO_VINCULA, "
                                    "CB_OBJETO_VINCULA, CB_COMPETENCIA, TPENVIO, GOVERNO FROM SIM_CB106")),
              QStringList{"12345-6|20230301|1500.5|2|||032023|I|1"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT CX_TIPO_DOCUMENTO, CB_CODIGO_MUNICIPIO, CX_CODIGO, CX_DESCRICAO, "
                                    "CX_SITUACAO_PATRIMONIAL, CX_COMPETENCIA, TPENVIO, GOVERNO FROM SIM_CX107")),
              QStringList{"107|123|101|ISS RETIDO|0|032023|I|1"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT UG_NOME, UG_DATA_CRIACAO, UG_LEI, TPENVIO, GOVERNO FROM SIM_UG108")),
              QStringList{"PREFEITURA MUNICIPAL|20230103|LEI 1|I|1"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT OD_CPF, OD_NOME, OD_TIPO_CARGO, OD_COMPETENCIA, TPENVIO, GOVERNO FROM SIM_OD109")),
              QStringList{"12345678901|MARIA|01|032023|I|1"});
    // The query keeps to GOVERNO = 1 to leave out the row inserted above. BR_DATA_REFERENCIA shows
    // 202303 as year and month, while competences are written month first. Balances get send type
    // "M", where the cadastral kinds above got "I".
    EXPECT_EQ(linhas(QStringLiteral("SELECT BR_CODIGO_RUBRICA, BR_GRUPO_FONTE, BR_ESPECIFICA_FONTE, BR_DATA_REFERENCIA, "
                                    "BR_PREVISAO, BR_ARECADADO_MES, TPENVIO, GOVERNO FROM SIM_BR301 WHERE GOVERNO = 1 "
                                    "ORDER BY BR_CODIGO_RUBRICA")),
              (QStringList{"111250000|1|00|202303|1000|250.75|M|1", "111250001|1|00|202303|2000|1000|M|1"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT BD_ELEMENTO, BD_GRUPO_FONTE, BD_ESPECIFICA_FONTE, BD_VALOR_FIXADO, "
                                    "BD_EMPENHADO_MES, BD_LIQUIDADO_MES, BD_FOTE_MENOS_ATEMES, TPENVIO, GOVERNO "
                                    "FROM SIM_BD302")),
              QStringList{"33903000|1|001|10000|1000|800|0|M|1"});
    // The extra-budget balances carry no send type.
    EXPECT_EQ(linhas(QStringLiteral("SELECT RX_CODIGO_CONTA, RX_ARRECADA_MES, RX_ARRECADA_ATE_MES, TPENVIO, GOVERNO "
                                    "FROM SIM_RX303")),
              QStringList{"101|10|20|-|1"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT DX_CODIGO_CONTA, DX_PAGO_MES, TPENVIO, GOVERNO FROM SIM_DX304")),
              QStringList{"101|5|-|1"});

    // One row per file, then the lock row "000", which is the only one with a governo. GE shows 3
    // lines although two rows were stored. The sum of BR is 100.25 of governo 2 plus 250.75 and
    // 1000 of the file, 1.351,00. BD spreads over three rows, of which only the first names code
    // and file; an amount of zero paid shows as null, not as 0,00.
    EXPECT_EQ(registro(),
              (QStringList{"101|GE202303.BAS|GESTORES MUNICIPAIS|A|2|3|-|032023|-",
                           "106|CB202303.BAS|CONTAS BANCARIAS|A|2|1|-|032023|-",
                           "107|XC202303.BAS|CONTAS EXTRA|A|2|1|-|032023|-",
                           "108|UG202303.BAS|UNIDADES GESTORAS|A|2|1|-|032023|-",
                           "109|OD202303.BAS|ORDENADORES DE DESPESA|A|2|1|-|032023|-",
                           "301|BR202303.BAL|BALANCETE DAS RECEITAS ORÇAMENTÁRIAS|B|14|2|1.351,00|032023|-",
                           "302|BD202303.BAL|BALANCETE DE DESPESAS ORÇAMENTÁRIAS|B|15 Empenhado|1|1.000,00|032023|-",
                           "-|-|-|B|16 Liquidado|-|800,00|032023|-",
                           "-|-|-|B|17 Pago|-|-|032023|-",
                           "303|RX202303.BAL|BALANCETE DAS RECEITAS EXTRA-ORÇAMENTÁRIAS|B|21|1|10,00|032023|-",
                           "304|DX202303.BAL|BALANCETE DE DESPESAS EXTRA-ORÇAMENTÁRIAS|B|22|1|5,00|032023|-",
                           "000|||-|S|0|-|032023|1"}));
}

TEST_F(ImportacaoHistorico, BudgetExpenseRegistersSupplementsAndAnnulmentsOnlyAboveZero)
{
    // The 27 amounts stand for C15 to C41, so index 0 is C15, index 1 is C16 and index 3 is C18.
    // With the 16 fields before them the line has the 43 fields a BD line must have; a shorter
    // list would turn the line into a finding.
    QStringList valores(27, QStringLiteral("0.00"));
    valores[1] = QStringLiteral("300.00");   // C16, supplemented in the month
    valores[3] = QStringLiteral("40.00");    // C18, annulled in the month
    fonte(QStringLiteral("BD202303.BAL"),
          {QStringLiteral("\"302\",\"123\",202300,\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\","
                          "\"33903000\",\"1\",\"001\",202303,\"C\",")
           + valores.join(u',')});
    ASSERT_TRUE(importa());
    // The rows following the first BD row have no CODARQ, so they are picked up with IS NULL. The
    // three rows 15 to 17 are written even with nothing to total, each with a null sum, while rows
    // 18 and 19 are there because 300.00 and 40.00 are above zero.
    EXPECT_EQ(linhas(QStringLiteral("SELECT ORDEM, SOMATORIO FROM SIM_ARQUIVOS WHERE BLOCO = 'B' AND (CODARQ = '302' "
                                    "OR CODARQ IS NULL) ORDER BY RDB$DB_KEY")),
              (QStringList{"15 Empenhado|-", "16 Liquidado|-", "17 Pago|-", "18 Suplementado|300,00",
                           "19 Dot. Anulada|40,00"}));
}

TEST_F(ImportacaoHistorico, FilesWithoutTakenLinesRegisterNothing)
{
    // The trailer is filled up to the full 43 fields: two texts and 41 further commas. A line of
    // another code is passed over only when it is whole, so a bare "9999" would be reported as
    // cut. The effect tested is that of a file present but without a line taken.
    fonte(QStringLiteral("BD202303.BAL"), {QStringLiteral("\"9999\",\"FIM\"") + QString(41, u',')});
    // The empty list removes the GE file, the other way of having no lines. Neither a missing file
    // nor one with only a trailer stops the run or adds a register row, and CB is still imported.
    fonte(QStringLiteral("GE202303.BAS"), {});
    ASSERT_TRUE(importa());
    EXPECT_EQ(linhas(QStringLiteral("SELECT ORDEM FROM SIM_ARQUIVOS WHERE CODARQ IN ('101', '302') OR CODARQ IS NULL")),
              QStringList{});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_CB106")), QStringList{"1"});
}

// Each damaged file is one finding naming file, line and field; every fault of
// the run is listed, the report opens and nothing else is stored.
TEST_F(ImportacaoHistorico, FaultyFilesAreFindingsAndChangeNothing)
{
    // A GE line that stops after its 15th field. The finding names the first field that is
    // missing, C16.
    const QString ge15 = QStringLiteral("\"101\",\"123\",202300,1,\"02\",\"01\",\"12345678901\",\"1\",\"2\","
                                        "\"Portaria 1\",20230301,202303,\"JOSÉ\",0,\"01\"");
    // This line has 18 fields, yet the expected finding names C17 as the missing one. Field names
    // and positions drift apart after GF and EF, which take positions 13 and 14 without a number:
    // C13 is the 15th field and C17 the 19th, the first one lacking here.
    const QByteArray bdCortado =
        platform::toAnsi(QStringLiteral("\"302\",\"123\",202300,\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\","
                                        "\"0000\",\"33903000\",\"1\",\"001\",202303,\"C\",10000.00,0.00"));
    // Complete in its 16 fields, so that the encoding is its only fault. The name in C14 holds the
    // first non-ASCII letters of the line, which is why the finding points to that field.
    const QByteArray odUtf8 = QStringLiteral("\"109\",\"123\",202300,1,\"02\",\"01\",20230101,\"12345678901\",\"1\","
                                             "\"2\",\"Portaria 2\",20230301,202303,\"CONCEIÇÃO\",0,\"01\"\r\n")
                                  .toUtf8();
    // The letter sits in the ninth value, whose name is C7 because GF and EF come before it
    // without a number. The finding quotes the value as it was read.
    const QString brLetra = QStringLiteral("\"301\",\"123\",202300,\"02\",\"01\",\"111250000\",\"1\",\"00\",2023A3,\"C\","
                                           "1000.00,0.00,0.00,250.75,500.00");
    // One way of damaging the folder and the findings it must give. The callback reads pasta at
    // the moment it is called and not when the list is built, so the same cases work on a copy
    // first and on the source folder at the end.
    struct Caso {
        const char *nome;
        std::function<void()> estraga;
        QStringList achados;
    };
    const std::vector<Caso> casos{
        {"GE de 15 campos", [&] { fonte(QStringLiteral("GE202303.BAS"), {ge15}); },
         {"GE202303.BAS|1|C16|16 campos; a linha termina no campo 15|Erro"}},
        // A line of another code is skipped only when it is whole.
        {"BD cortado na última linha",
         [&] {
             // Two faults in one file, on different lines: the trailer has a single field and is
             // itself cut, and the last line ends early. Both are expected, so reading goes on
             // after the first fault of a file.
             bytes(QStringLiteral("BD202303.BAL"),
                   platform::toAnsi(QStringLiteral("\"9999\"\r\n")) + bdCortado);
         },
         {"BD202303.BAL|1|C2|43 campos; a linha termina no campo 1|Erro",
          "BD202303.BAL|2|C17|43 campos; a linha termina no campo 18|Erro"}},
        {"OD em UTF-8", [&] { bytes(QStringLiteral("OD202303.BAS"), odUtf8); },
         {"OD202303.BAS|1|C14|texto UTF-8; o arquivo deve estar em windows-1252|Erro"}},
        {"letra no C7 do BR", [&] { fonte(QStringLiteral("BR202303.BAL"), {brLetra}); },
         {"BR202303.BAL|1|C7|\"2023A3\" não é um número inteiro|Erro"}},
        // The first field's closing quote lost: the next field's quote closes
        // it; the line is refused, not passed over as another code.
        {"aspas do primeiro campo do XC abertas",
         [&] { fonte(QStringLiteral("XC202303.BAS"), {QStringLiteral("\"107,\"123\",202300,101,202303,\"ISS RETIDO\",0.00")}); },
         {"XC202303.BAS|1|C1|texto depois das aspas que fecham o campo|Erro"}},
        {"linha de outro código cortada no UG",
         [&] {
             // The first line is complete; only the second, of another code, is cut. "1080" also
             // shows that codes are compared whole: taking it as 108 for its first three
             // characters would treat the line as a record.
             fonte(QStringLiteral("UG202303.BAS"),
                   {QStringLiteral("\"108\",\"123\",202300,1,\"02\",\"01\",20230101,202303,\"PREFEITURA MUNICIPAL\","
                                   "20230103,\"LEI 1\""),
                    QStringLiteral("\"1080\",\"123\",202300")});
         },
         {"UG202303.BAS|2|C4|11 campos; a linha termina no campo 3|Erro"}},
    };
    // Reads the findings as file, line, field, message and severity, the form in which the cases
    // list them. Sorting by file name makes the result independent of the order in which the kinds
    // are read.
    const auto achados = [&] {
        return linhas(QStringLiteral("SELECT TABELA, LINHA, CAMPO, ERRO, OCORRENCIA3 FROM SIM_ERROS ORDER BY TABELA"));
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Findings of the case before would otherwise be counted with those of this one, as the
        // database is the same through the whole loop.
        sql(QStringLiteral("DELETE FROM SIM_ERROS"));
        const QString copia = raiz.path() + QStringLiteral("/caso");
        // The copy is built anew for each case. QFile::copy does not overwrite, so without the
        // removal the damaged file of the previous case would stay and add its findings to the
        // next one.
        QDir(copia).removeRecursively();
        QDir().mkpath(copia);
        for (const QString &f : QDir(pasta).entryList(QDir::Files))
            QFile::copy(QDir(pasta).filePath(f), QDir(copia).filePath(f));
        const QString original = pasta;
        // Both paths move together: the helper that damages writes to pasta, the import reads
        // ctx.pasta.
        pasta = copia;
        ctx.pasta = copia;
        caso.estraga();
        relatorios = 0;
        // Findings are the one thing a failed run may leave behind, so SIM_ERROS is taken out of
        // both snapshots. The rest must be equal, including the tables of kinds whose files had no
        // fault.
        auto antes = estado();
        antes.erase(QStringLiteral("SIM_ERROS"));
        EXPECT_FALSE(importa());
        EXPECT_EQ(achados(), caso.achados);
        EXPECT_EQ(relatorios, 1);
        auto depois = estado();
        depois.erase(QStringLiteral("SIM_ERROS"));
        EXPECT_EQ(depois, antes);
        // Back to the undamaged folder, from which the next case makes its copy.
        pasta = original;
        ctx.pasta = original;
    }
    // All at once: every fault is listed.
    sql(QStringLiteral("DELETE FROM SIM_ERROS"));
    // Now the damage goes straight into the source folder, one case on top of the other. They
    // touch six different files, so none hides another, and one run has to report all seven
    // findings.
    for (const Caso &caso : casos)
        caso.estraga();
    EXPECT_FALSE(importa());
    QStringList todos;
    for (const Caso &caso : casos)
        todos += caso.achados;
    // The cases are listed in an order of their own, while achados() reads by file name. Sorting
    // the strings, which begin with the file name and then the line, brings both into the same
    // order.
    todos.sort();
    EXPECT_EQ(achados(), todos);
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_GE101")), QStringList{"0"});
}

TEST_F(ImportacaoHistorico, OneNameInTwoCasesIsAFinding)
{
    // Both spellings must be able to exist side by side, which takes a file system that
    // distinguishes case. Their content is identical, and the run is refused all the same: the
    // import does not choose between them.
    QFile::copy(QDir(pasta).filePath(QStringLiteral("CB202303.BAS")), QDir(pasta).filePath(QStringLiteral("cb202303.bas")));
    EXPECT_FALSE(importa());
    EXPECT_EQ(linhas(QStringLiteral("SELECT TABELA, ERRO FROM SIM_ERROS")),
              QStringList{"CB202303.BAS|Arquivos CB202303.BAS e cb202303.bas: um arquivo em duas grafias"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_GE101")), QStringList{"0"});
}

TEST_F(ImportacaoHistorico, FindsAFileWhateverTheCaseOfItsName)
{
    // With a single file the spelling does not matter. The counterpart of the test above: a name
    // found in another case is accepted, and only the doubled one is a finding.
    QFile::rename(QDir(pasta).filePath(QStringLiteral("CB202303.BAS")), QDir(pasta).filePath(QStringLiteral("cb202303.bas")));
    ASSERT_TRUE(importa());
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_CB106")), QStringList{"1"});
}

// The checks before the first step, in their order, each with its text; each
// refusal leaves the database as it was.
struct CasoVerificacao {
    const char *nome;
    // Takes the base fixture because the struct comes before the class that is parameterised with
    // it. Called at the start of the test body, before the snapshot is taken.
    std::function<void(ImportacaoHistorico &)> prepara;
    QStringList textos;
};

// The using-declarations make members public that are protected in the base, so that the lambdas
// in the case list and the free helpers below can reach them. It adds no behaviour.
class VerificacoesHistorico : public ImportacaoHistorico, public ::testing::WithParamInterface<CasoVerificacao> {
public:
    using ImportacaoHistorico::ctx;
    using ImportacaoHistorico::fonte;
    using ImportacaoHistorico::prompt;
    using ImportacaoHistorico::sql;
};

// Asked when the month already has history of the governo. The tests give it four answers: Yes
// replaces, OK adds, No cancels, and Cancel, from the title bar, goes on without deleting.
const QString Pergunta = QStringLiteral(
    "Existem dados para esta competência . Substitui Arquivos existentes, Cancela ou Adiciona Arquivos");
const QString Bloqueada = QStringLiteral("Operação rejeitada. Arquivos do SIM Já Gerados e o Sistema encontra-se "
                                         "bloqueado para a compet~encia selecionada.");
// Makes a competence look already imported with a single expense balance row of governo 1. With
// bloqueada set, it adds the register row "000" with ORDEM "S", the mark that makes both replacing
// and adding refused.
void historico(ImportacaoHistorico &f, const char *competencia, bool bloqueada = false)
{
    static_cast<VerificacoesHistorico &>(f).sql(
        QStringLiteral("INSERT INTO SIM_BD302 (BD_COMPETENCIA, GOVERNO) VALUES ('%1', 1)").arg(QLatin1String(competencia)));
    if (bloqueada)
        static_cast<VerificacoesHistorico &>(f).sql(
            QStringLiteral("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, GOVERNO) VALUES ('%1', '000', 'S', 1)")
                .arg(QLatin1String(competencia)));
}
// The cast holds only for objects created by tests of VerificacoesHistorico, which is the case for
// the parameters below. Passing a fixture of another test class would be undefined behaviour.
VerificacoesHistorico &v(ImportacaoHistorico &f)
{
    return static_cast<VerificacoesHistorico &>(f);
}

TEST_P(VerificacoesHistorico, RefusesBeforeAnyChange)
{
    GetParam().prepara(*this);
    // Taken after the preparation, so the rows it inserted count as the starting state and must
    // survive the refusal too.
    const auto antes = estado();
    EXPECT_FALSE(importa());
    EXPECT_EQ(prompt.texts(), GetParam().textos);
    EXPECT_EQ(estado(), antes);
    // Fails when a queued answer was left over, which would mean the run was refused before it
    // came to the question.
    EXPECT_TRUE(prompt.allAnswered());
}

// Each case breaks one condition and expects the texts shown, in order. The pair of later
// competences matters together: 052023 is later by month, while 012024 is later only by its year.
// Compared as plain text, "012024" sorts before "032023" and would be let through, so year has to
// weigh more than month.
INSTANTIATE_TEST_SUITE_P(
    Casos, VerificacoesHistorico,
    ::testing::Values(
        CasoVerificacao{"sem governo", [](ImportacaoHistorico &f) { v(f).ctx.codigoGoverno.clear(); },
                        {"Governo não informado"}},
        CasoVerificacao{"tag 1 sem histórico padrão", [](ImportacaoHistorico &f) { v(f).ctx.tag = 1; },
                        {"Tabela HISTORICOPADRAO sem registros"}},
        CasoVerificacao{"receita AA sem unidade arrecadadora",
                        [](ImportacaoHistorico &f) {
                            v(f).fonte(QStringLiteral("RE202303.ORC"),
                                       {QStringLiteral("\"201\",\"123\",202300,\"02\",\"01\",\"111250000\""),
                                        QStringLiteral("\"201\",\"123\",202300,\"AA\",\"AA\",\"111250000\"")});
                        },
                        {"Informe a Unidade Arrecadadora para as Receitas da Unidade AAAA"}},
        CasoVerificacao{"competência posterior", [](ImportacaoHistorico &f) { historico(f, "052023"); },
                        {"052023 - Há Histórico de Competencias Posteriores! "}},
        CasoVerificacao{"ano posterior de mês menor", [](ImportacaoHistorico &f) { historico(f, "012024"); },
                        {"012024 - Há Histórico de Competencias Posteriores! "}},
        CasoVerificacao{"cancelar",
                        [](ImportacaoHistorico &f) {
                            historico(f, "032023");
                            v(f).prompt.press(B::No);
                        },
                        {Pergunta, "Importação Cancelada"}},
        CasoVerificacao{"substituir bloqueada",
                        [](ImportacaoHistorico &f) {
                            historico(f, "032023", true);
                            v(f).prompt.press(B::Yes);
                        },
                        {Pergunta, Bloqueada}},
        CasoVerificacao{"adicionar bloqueada",
                        [](ImportacaoHistorico &f) {
                            historico(f, "032023", true);
                            v(f).prompt.press(B::OK);
                        },
                        {Pergunta, Bloqueada}},
        CasoVerificacao{"banco desatualizado",
                        [](ImportacaoHistorico &f) {
                            v(f).sql(QStringLiteral("ALTER TABLE SIM_RE201 DROP RE_GRUPO_FONTE"));
                        },
                        {"Banco de dados desatualizado. Atualize o banco de dados com os novos campos do SIM "
                         "Orçamento e importe novamente"}}),
    [](const ::testing::TestParamInfo<CasoVerificacao> &info) {
        // Googletest accepts only ASCII letters, digits and underscores in these names and needs
        // them to be different from one another. Everything else is dropped, so "competência
        // posterior" becomes "competnciaposterior"; two cases differing only in accents or spaces
        // would collide.
        QString nome = QString::fromUtf8(info.param.nome);
        QString r;
        for (const QChar c : nome)
            if (c.isLetterOrNumber() && c.unicode() < 128)
                r += c;
        return r.toStdString();
    });

TEST_F(ImportacaoHistorico, AStoredCompetenceOfTheYearBeforeLetsTheRunPass)
{
    // Two rows that must not stop the run, each for its own reason. 122022 is the governo's own
    // but earlier, although its text sorts after "032023"; 052023 is later but belongs to governo
    // 2.
    sql(QStringLiteral("INSERT INTO SIM_BD302 (BD_COMPETENCIA, GOVERNO) VALUES ('122022', 1);"
                       "INSERT INTO SIM_BD302 (BD_COMPETENCIA, GOVERNO) VALUES ('052023', 2)"));
    ASSERT_TRUE(importa());
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_GE101")), QStringList{"2"});
}

TEST_F(ImportacaoHistorico, AddingKeepsTheStoredRowsAndReplacingClearsTheCompetence)
{
    // The first run finds no history, asks nothing and leaves one text, the rows and the lock of
    // the month.
    ASSERT_TRUE(importa());
    // A locked month takes no addition.
    prompt.press(B::OK);
    // Run two adds the question and the refusal, which brings the recorded texts to three. The
    // offsets 3 and 6 used further down count on exactly this number of messages per run.
    EXPECT_FALSE(importa());
    EXPECT_TRUE(prompt.texts().last().startsWith(QStringLiteral("Operação rejeitada."))) << prompt.texts().last().toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_GE101")), QStringList{"2"});
    // Enter on the question once the lock is released: the lines are
    // inserted beside the stored ones.
    sql(QStringLiteral("DELETE FROM SIM_ARQUIVOS WHERE CODARQ = '000'"));
    prompt.press(B::OK);
    ASSERT_TRUE(importa());
    EXPECT_EQ(prompt.texts().mid(3), (QStringList{Pergunta, "Importação Complementar", Sucesso}));
    // Adding gives GE a second register row, one for each run, while the table still has two rows:
    // the lines are the same as those stored, and the key refuses them.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE CODARQ = '101'")), QStringList{"2"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_GE101")), QStringList{"2"});

    // "Substituir": the competence's history of the governo goes (the
    // cadastral rows imported with TPENVIO "I" stay, as the clearing keeps
    // them), then the files come in again.
    sql(QStringLiteral("DELETE FROM SIM_ARQUIVOS WHERE CODARQ = '000';"
                       "INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, GOVERNO) VALUES ('032023', '000', '3', 1)"));
    // The revenue file shrinks from two lines to one. If replacing left the stored rows alone, the
    // count below would stay at 2; a result of 1 shows that the month was cleared before the file
    // was read.
    fonte(QStringLiteral("BR202303.BAL"),
          {QStringLiteral("\"301\",\"123\",202300,\"02\",\"01\",\"111250000\",\"1\",\"00\",202303,\"C\","
                          "1000.00,0.00,0.00,250.75,500.00")});
    prompt.press(B::Yes);
    ASSERT_TRUE(importa());
    EXPECT_EQ(prompt.texts().mid(6), (QStringList{Pergunta, "Importar Novamente", Sucesso}));
    // The register agrees with this: further down, code 301 has a single row with 1 line, so the
    // rows written by the two earlier runs are gone as well.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_BR301")), QStringList{"1"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_GE101")), QStringList{"2"});
    // The governo's lock rows went with the competence; the close wrote its own.
    EXPECT_EQ(linhas(QStringLiteral("SELECT ORDEM, GOVERNO FROM SIM_ARQUIVOS WHERE CODARQ = '000'")),
              QStringList{"S|1"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT LINHAS FROM SIM_ARQUIVOS WHERE CODARQ = '301'")), QStringList{"1"});
}

// "Substituir" with a corrected bank account and managers file: the old
// cadastral rows of the governo go whatever window opened the import, the
// corrected lines are stored and counted; an autarchy's rows (no governo) stay.
TEST_F(ImportacaoHistorico, ReplacingStoresTheCorrectedCadastralRowsWhateverWindowOpenedTheImport)
{
    // A context as the SIM window would hand it over. The outcome must not depend on it, so the
    // loop runs the same steps with a null pointer, standing for the main menu, and with this
    // object.
    SimContexto janelaSim;
    janelaSim.TipoGovernoSim = 1;
    janelaSim.Exercicio = 2023;
    janelaSim.PastaSaida = raiz.path() + QStringLiteral("/saida");
    for (const SimContexto *sim : std::initializer_list<const SimContexto *>{nullptr, &janelaSim}) {
        SCOPED_TRACE(sim ? "SIM window" : "main menu");
        // The second pass has to start as empty as the first. This clears stored rows, register
        // and findings of the previous pass, and with the register its lock.
        for (auto tabela = TabelasMensais.crbegin(); tabela != TabelasMensais.crend(); ++tabela)
            sql(QStringLiteral("DELETE FROM %1").arg(*tabela));
        // FERIADO is emptied too, as the close of a run writes its second mark there. The two
        // inserted rows have no GOVERNO, which makes them the autarchy's; they share competence
        // and send type "I" with the governo's rows, so only the missing governo protects them.
        sql(QStringLiteral("DELETE FROM FERIADO;"
                           "INSERT INTO SIM_CB106 (CB_CONTA, CB_VALOR_ABERTURA, CB_COMPETENCIA, TPENVIO) "
                           "VALUES ('777-7', 10, '032023', 'I');"
                           "INSERT INTO SIM_GE101 (GE_CODIGO_UNIDADE, GE_CPF, GE_NOME, GE_COMPETENCIA, TPENVIO) "
                           "VALUES ('09', '11122233344', 'AUTARQUIA', '032023', 'I')"));
        // The previous pass left its changed files here, and QFile::copy does not overwrite, so
        // each file is removed before the sample is copied back.
        QFile::remove(QDir(pasta).filePath(QStringLiteral("GE202303.BAS")));
        QFile::copy(testing_support::fixturePath(QStringLiteral("imports/historico032023/GE202303.BAS")),
                    QDir(pasta).filePath(QStringLiteral("GE202303.BAS")));
        QFile::remove(QDir(pasta).filePath(QStringLiteral("CB202303.BAS")));
        QFile::copy(testing_support::fixturePath(QStringLiteral("imports/historico032023/CB202303.BAS")),
                    QDir(pasta).filePath(QStringLiteral("CB202303.BAS")));
        ctx.sim = sim;
        ASSERT_TRUE(importa());
        // The month unlocked, the corrected files replace it.
        sql(QStringLiteral("DELETE FROM SIM_ARQUIVOS WHERE CODARQ = '000'; DELETE FROM FERIADO"));
        // The same account as in the sample, with 1600.00 in place of 1500.50. A row left from the
        // first import would show as the old amount, so the value proves that the old row went and
        // the new one was stored.
        fonte(QStringLiteral("CB202303.BAS"),
              {QStringLiteral("\"106\",\"123\",202300,\"02\",\"01\",\"001\",\"1234-5\",\"12345-6\",202303,20230301,"
                              "1600.00,2,\"\",\"\"")});
        fonte(QStringLiteral("GE202303.BAS"),
              {QStringLiteral("\"101\",\"123\",202300,1,\"02\",\"01\",\"12345678901\",\"1\",\"2\",\"Portaria 1\","
                              "20230301,202303,\"JOSÉ DA SILVA SANTOS\",0,\"01\",1")});
        // The texts of both passes are kept in one list; remembering the size isolates those of
        // the run that follows.
        const int antes = int(prompt.texts().size());
        prompt.press(B::Yes);
        ASSERT_TRUE(importa());
        EXPECT_EQ(prompt.texts().mid(antes), (QStringList{Pergunta, "Importar Novamente", Sucesso}));
        // Account 777-7 is still there with a null governo. The replaced account appears once,
        // with the new amount.
        EXPECT_EQ(linhas(QStringLiteral("SELECT CB_CONTA, CB_VALOR_ABERTURA, TPENVIO, GOVERNO FROM SIM_CB106 "
                                        "ORDER BY CB_CONTA")),
                  (QStringList{"12345-6|1600|I|1", "777-7|10|I|-"}));
        EXPECT_EQ(linhas(QStringLiteral("SELECT GE_CODIGO_UNIDADE, GE_NOME, GOVERNO FROM SIM_GE101 ORDER BY 1")),
                  (QStringList{"01|JOSÉ DA SILVA SANTOS|1", "09|AUTARQUIA|-"}));
        EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, LINHAS FROM SIM_ARQUIVOS WHERE CODARQ IN ('101', '106') "
                                        "ORDER BY 1")),
                  (QStringList{"101|1", "106|1"}));
    }
}

TEST_F(ImportacaoHistorico, TheTitleBarClosingTheQuestionGoesOnWithoutDeleting)
{
    ASSERT_TRUE(importa());
    prompt.press(B::Cancel);
    ASSERT_TRUE(importa());
    // There is no "Importar Novamente" or "Importação Complementar" between question and success,
    // and no refusal, although the lock of the first run is still in place when this answer is
    // given. The row count stays at 1 because the repeated line is refused by the key.
    EXPECT_EQ(prompt.texts(), (QStringList{Sucesso, Pergunta, Sucesso}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_CB106")), QStringList{"1"});
}

// Budget mode's wipe of the nine SIM tables and, with the registry option,
// the fifteen registry and budget tables.
TEST_F(ImportacaoHistorico, BudgetWipe)
{
    // The SIM tables a confirmed wipe must leave empty. The registry tables below are emptied only
    // when inserirBanco is set as well.
    const QStringList sim{"SIM_ARQUIVOS", "SIM_EP2004", "SIM_PA203", "SIM_PG205", "SIM_DE202",
                          "SIM_RE201",    "SIM_UO104",  "SIM_OR103", "SIM_ERROS"};
    const QStringList registro{"DOTACOESPORFONTE", "DOTACOES", "PROJETOSATIVIDADES", "PROGRAMAS", "SUBELEMENTODESPESA",
                               "PREVISAOFONTERECEITA", "ORCAMENTORECEITA", "PESSOA", "RPPROJETOATIVIDADE", "RPUNIDADE",
                               "UND_ORC_ORD", "UND_ORC_UND_GES", "UNIDADEGESTORA", "UNIDADEORCAMENTARIA", "ORGAO"};
    // Goes into the keys of the registry rows, so each filling adds rows different from earlier
    // ones: "01" and 2001 the first time, "02" and 2002 the second. That is needed because a wipe
    // without the registry option leaves the earlier rows in place.
    int vez = 0;
    const auto preenche = [&] {
        ++vez;
        sql(QStringLiteral("INSERT INTO SIM_OR103 (OR_CODIGO_ORGAO, OR_COMPETENCIA) VALUES ('02', '002023');"
                           "INSERT INTO SIM_ERROS (TABELA, ERRO) VALUES ('X', 'Y');"
                           "INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ) VALUES ('002023', '103');"
                           "INSERT INTO SUBELEMENTODESPESA (SUECODIGO) VALUES ('0%1');"
                           "INSERT INTO RPUNIDADE (RPUORGAO, RPUUNIDADE, RPUEXERCICIO) VALUES ('01', '01', '200%1')")
                .arg(vez));
    };
    // Returns the names of the tables that still hold rows, so the expected value is an empty list
    // and a failure tells which tables were not cleared.
    const auto vazias = [&](const QStringList &tabelas) {
        QStringList cheias;
        for (const QString &t : tabelas)
            if (linhas(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)) != QStringList{"0"})
                cheias << t;
        return cheias;
    };
    ctx.orcamento = true;
    // An empty SIM_OR103 asks nothing; the close says it went well.
    ASSERT_TRUE(importa());
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Arquivos do Sim Orçamento com Sucesso! ")});

    preenche();
    prompt.answer(true);
    ASSERT_TRUE(importa());
    EXPECT_EQ(vazias(sim), QStringList{});
    // Without the registry option the seeded units and the RPUNIDADE row survive; just the SIM
    // side is cleared.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM UNIDADEORCAMENTARIA")), QStringList{"2"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM RPUNIDADE")), QStringList{"1"});

    preenche();
    // From here on a "Yes" reaches the registry too, including rows the import did not create,
    // such as the two units seeded by the fixture.
    ctx.inserirBanco = true;
    prompt.answer(true);
    ASSERT_TRUE(importa());
    EXPECT_EQ(vazias(sim + registro), QStringList{});

    // No: nothing deleted.
    preenche();
    prompt.answer(false);
    // Declining the wipe is not a failure: the run still counts as finished, and the stored row
    // remains.
    ASSERT_TRUE(importa());
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_OR103")), QStringList{"1"});
}

TEST_F(ImportacaoHistorico, TheWipeAsksAgainForMonthlyRegisterRowsAndNoChangesNothing)
{
    // The second row is what triggers a second question: the register holds a month, 022023, and
    // not only the budget's own 002023. The first answer agrees to the wipe, the second declines.
    sql(QStringLiteral("INSERT INTO SIM_OR103 (OR_CODIGO_ORGAO, OR_COMPETENCIA) VALUES ('02', '002023');"
                       "INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, GOVERNO) VALUES ('022023', '000', 'S', 1)"));
    ctx.orcamento = true;
    prompt.answer(true);
    prompt.answer(false);
    // The snapshot does not include SIM_OR103, so that table gets its own check at the end. Both
    // are needed to show that the "Yes" to the first question has deleted nothing by the time the
    // second is refused.
    const auto antes = estado();
    EXPECT_FALSE(importa());
    EXPECT_EQ(prompt.entries().size(), 2u);
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_OR103")), QStringList{"1"});
}

TEST_F(ImportacaoHistorico, AnOutdatedDatabaseUndoesAConfirmedWipe)
{
    // The dropped column makes the database count as outdated. The wipe has already been confirmed
    // by then, with the registry option on, so the two counts at the end show that its deletions
    // are taken back together with the failed run.
    sql(QStringLiteral("INSERT INTO SIM_OR103 (OR_CODIGO_ORGAO, OR_COMPETENCIA) VALUES ('02', '002023');"
                       "ALTER TABLE SIM_RE201 DROP RE_GRUPO_FONTE"));
    ctx.orcamento = true;
    ctx.inserirBanco = true;
    prompt.answer(true);
    EXPECT_FALSE(importa());
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("Banco de dados desatualizado. Atualize o banco de dados com os "
                                                    "novos campos do SIM Orçamento e importe novamente"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_OR103")), QStringList{"1"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM UNIDADEORCAMENTARIA")), QStringList{"2"});
}

// One prepared statement per kind, whatever the number of lines.
TEST_F(ImportacaoHistorico, PreparesTheSameStatementsForTenLinesAsForAThousand)
{
    // The unit code runs from "00" to "99" and then repeats, so a thousand lines hold only 100
    // different rows. With 1.00 each this gives the figures checked at the end: 1000 lines
    // counted, 100,00 summed, because the refused repeats are counted as lines but are not in the
    // table.
    const auto comLinhas = [&](int n) {
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << QStringLiteral("\"303\",\"123\",202300,\"02\",\"%1\",101,202303,\"C\",0.00,0.00,1.00,1.00")
                     .arg(i % 100, 2, 10, QChar(u'0'));
        return l;
    };
    // Clearing the register also removes the lock and the month's history, so the second
    // measurement meets no question. The counter is read after the cleaning and the writing of the
    // file, so that only the statements of the import itself are in the difference.
    const auto preparadas = [&](int n) {
        sql(QStringLiteral("DELETE FROM SIM_RX303; DELETE FROM SIM_ARQUIVOS; DELETE FROM SIM_GE101; "
                           "DELETE FROM SIM_CB106; DELETE FROM SIM_UG108; DELETE FROM SIM_OD109; DELETE FROM SIM_BR301; "
                           "DELETE FROM SIM_BD302; DELETE FROM SIM_DX304; DELETE FROM SIM_CX107"));
        fonte(QStringLiteral("RX202303.BAL"), comLinhas(n));
        const qint64 antes = db().statementsPrepared();
        EXPECT_TRUE(importa());
        return db().statementsPrepared() - antes;
    };
    const qint64 dez = preparadas(10);
    const qint64 mil = preparadas(1000);
    // Equality is the point, not the number itself: a statement prepared for each line would make
    // the second figure larger by about 990.
    EXPECT_EQ(mil, dez);
    EXPECT_EQ(linhas(QStringLiteral("SELECT LINHAS, SOMATORIO FROM SIM_ARQUIVOS WHERE CODARQ = '303'")),
              QStringList{"1000|100,00"});
}

// The rows imported are those the writers read back: each kind's file written
// again from the history is the file that was imported, line for line (less
// the lines not taken and the one the table refused).
TEST_F(ImportacaoHistorico, TheWritersRewriteTheImportedFilesByteForByte)
{
    ASSERT_TRUE(importa());
    // The context the writers need to produce the same month. Code 123 and year 2023 match the
    // sample files, and PorGoverno with GovernoAtual 1 selects the rows the import stored under
    // governo 1.
    SimContexto sim;
    sim.Competencia = QStringLiteral("032023");
    sim.Exercicio = 2023;
    sim.PorGoverno = true;
    sim.GovernoAtual = 1;
    sim.TipoEntidadeSim = 1;
    sim.CodigoMunicipio = QStringLiteral("123");
    sim.TipoEnvioSim = QStringLiteral("M");
    // A folder apart from the source, so the comparison reads what was written and cannot pick up
    // the imported file by mistake.
    sim.PastaSaida = raiz.path() + QStringLiteral("/saida");
    QDir().mkpath(sim.PastaSaida);
    const PerfilSim perfil{2023, true};
    // Each file name goes with the writer's description of that kind, wrapped by ReescritaSim. The
    // first five take the layout profile and the balances take the context, but both speak of
    // 2023; a different year in one of them could give another layout.
    const std::vector<std::pair<QString, DescricaoRegistroSim>> escritores{
        {"GE202303.BAS", ReescritaSim(DescricaoGestoresGE101(perfil))},
        {"CB202303.BAS", ReescritaSim(DescricaoContasBancariasCB106(perfil))},
        {"XC202303.BAS", ReescritaSim(DescricaoContasExtrasXC107(perfil))},
        {"UG202303.BAS", ReescritaSim(DescricaoUnidadesGestorasUG108(perfil))},
        {"OD202303.BAS", ReescritaSim(DescricaoOrdenadoresOD109(perfil))},
        {"BR202303.BAL", ReescritaSim(DescricaoBalanceteReceitaBR301(sim))},
        {"BD202303.BAL", ReescritaSim(DescricaoArquivoBD302(sim))},
        {"DX202303.BAL", ReescritaSim(DescricaoBalanceteDespesaExtraDX304(sim))}};
    for (const auto &[arquivo, escritor] : escritores) {
        SCOPED_TRACE(arquivo.toStdString());
        ExecutaRegistroSim(escritor, sim, db());
        QByteArray esperado = testing_support::readAll(
            testing_support::fixturePath(QStringLiteral("imports/historico032023/") + arquivo));
        if (arquivo.startsWith(QLatin1String("GE"))) {
            // The repeated line and the trailer.
            QList<QByteArray> l = esperado.split('\n');
            esperado = l[0] + '\n' + l[2] + '\n';
        }
        // Compared as bytes, without decoding, so encoding, quoting, decimals and line ends all
        // have to agree.
        EXPECT_EQ(testing_support::readAll(QDir(sim.PastaSaida).filePath(arquivo)), esperado);
    }
}


namespace {

// The budget files of 03/2023, hand-written as the court's (the budget lines
// end with a field the import does not read; some here lack it).
void arquivosOrcamento(ImportacaoHistorico &t, const std::function<void(const QString &, const QStringList &)> &fonte)
{
    (void)t;
    // The callback is passed in because the fixture's own writer is protected and cannot be called
    // from a free function; each test wraps it in a lambda. Organs 02 and 03 are both taken by an
    // unfiltered run, and the last line is a trailer.
    fonte(QStringLiteral("OR202303.BAS"),
          {QStringLiteral("\"103\",\"123\",2023,\"02\",\"01\",\"SECRETARIA\",\"12345678000199\",\"RUA A\",\"62000000\","
                          "\"08512345678\",\"08512345679\",\"a@b.c\",\"000001\""),
           QStringLiteral("\"103\",\"123\",2023,\"03\",\"01\",\"FUNDO\",\"\",\"\",\"\",\"\",\"\",\"\""),
           QStringLiteral("9999,,,,,,,,,,,")});
    // Three units of organ 02. The third has code 105 and not 104, which this kind takes all the
    // same. Units 01 and 02 also exist in the fixture's registry, while 03 does not.
    fonte(QStringLiteral("UO202303.BAS"),
          {QStringLiteral("\"104\",\"123\",2023,\"02\",\"01\",\"01\",\"SECRETARIA DE ADMINISTRAÇÃO\",\"D\",\"000002\""),
           QStringLiteral("\"104\",\"123\",2023,\"02\",\"02\",\"01\",\"SECRETARIA DE OBRAS\",\"I\""),
           QStringLiteral("\"105\",\"123\",2023,\"02\",\"03\",\"01\",\"OUTRO CÓDIGO\",\"I\"")});
    // Each rubric has 15 digits and is stored in two parts: "111250000000123" becomes
    // "111250000000" and "123". The line of organ "AA" makes the run depend on
    // unidadeArrecadadora, so tests using these files set it to 0301; without it the import is
    // refused.
    fonte(QStringLiteral("RE202303.ORC"),
          {QStringLiteral("\"201\",\"123\",2023,\"02\",\"01\",\"111250000000123\",\"1\",\"000000000\",\"IPTU\",1000.50,"
                          "\"000003\""),
           QStringLiteral("\"201\",\"123\",2023,\"AA\",\"01\",\"111250010000000\",\"1\",\"000000000\",\"ISS\",10.00"),
           QStringLiteral("\"201\",\"123\",2023,\"02\",\"02\",\"111250020000000\",\"2\",\"000000000\",\"ITBI\",7.25")});
    fonte(QStringLiteral("DE202303.ORC"),
          {QStringLiteral("\"202\",\"123\",202300,\"02\",\"01\",\"33903000\",\"MATERIAL DE CONSUMO\",500.00,\"000004\"")});
    fonte(QStringLiteral("PG202303.ORC"),
          {QStringLiteral("\"205\",\"123\",2023,\"0001\",\"GESTÃO\""),
           QStringLiteral("\"205\",\"123\",2023,\"0002\",\"OBRAS\",\"000005\"")});
    fonte(QStringLiteral("PA202303.ORC"),
          {QStringLiteral("\"203\",\"123\",2023,\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"F\","
                          "\"MANUTENÇÃO DA SECRETARIA\",\"DESCRIÇÃO\",1000.00")});
    // Two lines for the same appropriation, differing only in source, with 700.00 and 300.00. The
    // history keeps both, while the registry joins them.
    fonte(QStringLiteral("EP202303.ORC"),
          {QStringLiteral("\"204\",\"123\",2023,\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"33903000\","
                          "\"1\",\"001\",700.00,\"000006\""),
           QStringLiteral("\"204\",\"123\",2023,\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"33903000\","
                          "\"2\",\"001\",300.00")});
}

} // namespace

TEST_F(ImportacaoHistorico, BudgetModeStoresTheBudgetKindsUnderTheYearAndClosesTheRegistry)
{
    arquivosOrcamento(*this, [this](const QString &n, const QStringList &l) { fonte(n, l); });
    // Two rows that come from no file, to show that the opening date is also set on registry rows
    // that were there before the run.
    sql(QStringLiteral("INSERT INTO ORGAO (ORGCODIGO, ORGNOME) VALUES ('09', 'X');"
                       "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE) VALUES (250, '02', '01')"));
    // GEN_ID with a step of 0 reads a Firebird generator without moving it, so taking the reading
    // does not disturb the count that is checked later.
    const auto gerador = [this](const char *nome) {
        return linhas(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(QLatin1String(nome))).value(0);
    };
    const QString receita0 = gerador("GEN_ORCAMENTORECEITA_ID"), dotacao0 = gerador("GEN_DOTACOES_ID");
    ctx.orcamento = true;
    ctx.unidadeArrecadadora = QStringLiteral("0301");
    ASSERT_TRUE(importa()) << linhas(QStringLiteral("SELECT TABELA, LINHA, CAMPO, ERRO FROM SIM_ERROS")).join(u'\n').toStdString();
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Arquivos do Sim Orçamento com Sucesso! ")});

    // The budget is stored under 002023, a month "00" with the year of the run, and without
    // governo. Email and phone of organ 03 were empty texts in the file and stay empty, unlike the
    // null governo.
    EXPECT_EQ(linhas(QStringLiteral("SELECT OR_CODIGO_ORGAO, OR_NOME, OR_FONE, OR_EMAIL, OR_COMPETENCIA, GOVERNO "
                                    "FROM SIM_OR103 ORDER BY 1")),
              (QStringList{"02|SECRETARIA|08512345678|a@b.c|002023|-", "03|FUNDO|||002023|-"}));
    // UO takes a line whatever its first field (cut to its column); the
    // trailer is no record.
    EXPECT_EQ(linhas(QStringLiteral("SELECT UO_TIPO_DOCUMENTO, UO_CODIGO_UNIDADE, UO_NOME, UO_TIPO_ADM, UO_COMPETENCIA "
                                    "FROM SIM_UO104 ORDER BY 1, 2")),
              (QStringList{"104|01|SECRETARIA DE ADMINISTRAÇÃO|D|002023", "104|02|SECRETARIA DE OBRAS|I|002023",
                           "105|03|OUTRO CÓDIGO|I|002023"}));
    // The rubric and its complement split; "AA" kept.
    EXPECT_EQ(linhas(QStringLiteral("SELECT RE_CODIGO_ORGAO, RE_CODIGO_RUBRICA, RE_CD_RUBRICA_COM, RE_GRUPO_FONTE, "
                                    "RE_ESPECIFICA_FONTE, RE_PREVISAO, RE_COMPETENCIA, GOVERNO FROM SIM_RE201 "
                                    "ORDER BY 2")),
              (QStringList{"02|111250000000|123|1|000000000|1000.5|002023|-",
                           "AA|111250010000|000|1|000000000|10|002023|-",
                           "02|111250020000|000|2|000000000|7.25|002023|-"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT DE_EXERCICIO, DE_CLASSIFICACAO, DE_ELEMENTO, DE_FIXADO, DE_COMPETENCIA "
                                    "FROM SIM_DE202")),
              QStringList{"202300|33903000|MATERIAL DE CONSUMO|500|002023"});
    // Both lines are stored, whether or not they carry the extra last field, which has no
    // influence on the result.
    EXPECT_EQ(linhas(QStringLiteral("SELECT PG_CODIGO, PG_NOME, PG_COMPETENCIA FROM SIM_PG205 ORDER BY 1")),
              (QStringList{"0001|GESTÃO|002023", "0002|OBRAS|002023"}));
    // The name of a project keeps 12 characters.
    EXPECT_EQ(linhas(QStringLiteral("SELECT PA_NOME_PA, PA_DESCRICAO_PA, PA_VALOR, PA_COMPETENCIA FROM SIM_PA203")),
              QStringList{"MANUTENÇÃO D|DESCRIÇÃO|1000|002023"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT EP_ELEMENTO, EP_GRUPO_FONTE, EP_ESPECIFICA_FONTE, EP_VALOR, EP_COMPETENCIA "
                                    "FROM SIM_EP2004 ORDER BY 2")),
              (QStringList{"33903000|1|001|700|002023", "33903000|2|001|300|002023"}));

    // No register row, no registry row; each key procedure once per taken line.
    EXPECT_EQ(registro(), QStringList{});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM ORCAMENTORECEITA")), QStringList{"0"});
    // The generators moved by three for the three revenue lines and by two for the two
    // appropriation lines, although no registry row was created. A number is drawn for each line
    // taken, even in a run without inserirBanco.
    EXPECT_EQ(gerador("GEN_ORCAMENTORECEITA_ID").toInt(), receita0.toInt() + 3);
    EXPECT_EQ(gerador("GEN_DOTACOES_ID").toInt(), dotacao0.toInt() + 2);
    // The budget registry opens on 1 January.
    EXPECT_EQ(linhas(QStringLiteral("SELECT ORGDATAABERTURA FROM ORGAO")), QStringList{"2023-01-01"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT DOTDATAABERTURA FROM DOTACOES")), QStringList{"2023-01-01"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT DISTINCT UNDDATAABERTURA FROM UNIDADEORCAMENTARIA")),
              QStringList{"2023-01-01"});
    EXPECT_EQ(relatorios, 0);
}

TEST_F(ImportacaoHistorico, TheUnitFilterTakesItsOrganAndUnitAndProgrammesWhole)
{
    arquivosOrcamento(*this, [this](const QString &n, const QStringList &l) { fonte(n, l); });
    ctx.orcamento = true;
    ctx.unidadeArrecadadora = QStringLiteral("0301");
    // The separator divides organ from unit. OR has a line for organ 02 whose unit is 01 and still
    // takes it, as this kind is filtered by organ alone. UO and RE keep only unit 02, EP has none
    // there, and PG names no unit, so its two lines pass.
    ctx.unidade = QStringLiteral("02/02");
    ASSERT_TRUE(importa());
    EXPECT_EQ(linhas(QStringLiteral("SELECT OR_CODIGO_ORGAO FROM SIM_OR103")), QStringList{"02"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT UO_CODIGO_UNIDADE FROM SIM_UO104")), QStringList{"02"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT RE_CODIGO_RUBRICA FROM SIM_RE201")), QStringList{"111250020000"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_EP2004")), QStringList{"0"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_PG205")), QStringList{"2"});

    // An organ alone: OR takes its lines, the unit kinds none.
    ctx.unidade = QStringLiteral("02/  ");
    prompt.answer(true);   // the wipe of the stored budget history
    ASSERT_TRUE(importa());
    EXPECT_EQ(linhas(QStringLiteral("SELECT OR_CODIGO_ORGAO FROM SIM_OR103")), QStringList{"02"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_UO104")), QStringList{"0"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_PG205")), QStringList{"2"});
}

TEST_F(ImportacaoHistorico, ARefusedRevenueHistoryRowIsAFindingAndTheRunGoesOn)
{
    arquivosOrcamento(*this, [this](const QString &n, const QStringList &l) { fonte(n, l); });
    // An artificial key over organ and competence, without the rubric. The lines are of organs 02,
    // AA and 02, so the third collides with the first and nothing else does.
    sql(QStringLiteral("ALTER TABLE SIM_RE201 ADD CONSTRAINT PK_SIM_RE201_TESTE UNIQUE (RE_CODIGO_ORGAO, RE_COMPETENCIA)"));
    ctx.orcamento = true;
    ctx.unidadeArrecadadora = QStringLiteral("0301");
    ASSERT_TRUE(importa());
    // The third line (organ 02 again) is refused by the key.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_RE201")), QStringList{"2"});
    const QStringList erros = linhas(QStringLiteral("SELECT TABELA, RELACAO, CAMPO, LINHA, OCORRENCIA1, OCORRENCIA2, "
                                                    "OCORRENCIA3, ERRO FROM SIM_ERROS"));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith(QStringLiteral("Orç. Receita|Orç. Receita|-|3|111250020000|111250020000|")))
        << erros[0].toStdString();
    // Shows that the run went on: EP is stored in full after the refusal in RE.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_EP2004")), QStringList{"2"});
}

TEST_F(ImportacaoHistorico, MonthlyModeReadsTheBudgetKindsAndTheLedgerBalancesWithoutRegisterRows)
{
    arquivosOrcamento(*this, [this](const QString &n, const QStringList &l) { fonte(n, l); });
    ctx.unidadeArrecadadora = QStringLiteral("0301");
    // The final balance is consistent with its parts, 100.00 plus 50.1234 minus 25.00 gives
    // 125.1234. The second line is a trailer filled with commas to a full line.
    fonte(QStringLiteral("BB202303.BAL"),
          {QStringLiteral("\"306\",\"123\",2023,1,\"111110200\",\"001\",\"1234\",\"12345-6\",202303,\"D\",100.00,"
                          "50.1234,25.00,\"D\",125.1234"),
           QStringLiteral("9999,,,,,,,,,,,,,,")});
    // Seven digits before the point and four after it: 0.1000 plus 1234567.8912 minus 0.0100 is
    // 1234567.9812. A value rounded to two places, or passed through a type of single precision,
    // would not come out equal below.
    fonte(QStringLiteral("BC202303.BAL"),
          {QStringLiteral("\"305\",\"123\",2023,1,\"111110200\",\"N\",\"1\",\"001\",\"0000\",202303,\"N\",\"0\",\"D\","
                          "0.1000,1234567.8912,0.0100,\"D\",1234567.9812,1.00,2.00,3.00,4.00")});
    ASSERT_TRUE(importa());
    EXPECT_EQ(prompt.texts(), QStringList{Sucesso});
    // The same files as in budget mode, but stored under the month, 032023, and not under 002023.
    EXPECT_EQ(linhas(QStringLiteral("SELECT OR_COMPETENCIA FROM SIM_OR103 ORDER BY 1")),
              (QStringList{"032023", "032023"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT BB_CONTA, BB_DEBITOS, BB_SALDO_FINAL, BB_COMPETENCIA, TPENVIO, GOVERNO "
                                    "FROM SIM_BB306")),
              QStringList{"12345-6|50.1234|125.1234|032023|M|1"});
    // Exact to the fourth decimal place.
    EXPECT_EQ(linhas(QStringLiteral("SELECT BC_GRUPO_FONTE, BC_COMP_FONTE, BC_SALDO_INICIAL, BC_DEBITOS, BC_CREDITO, "
                                    "BC_NAT_SALDO_FINAL, BC_SALDO_FINAL, BC_COMPETENCIA, TPENVIO, GOVERNO "
                                    "FROM SIM_BC305")),
              QStringList{"1|0000|0.1|1234567.8912|0.01|D|1234567.9812|032023|M|1"});
    // The cadastral kinds still register their files; these kinds do not.
    for (const QString &r : registro())
        EXPECT_FALSE(r.startsWith(QStringLiteral("305")) || r.startsWith(QStringLiteral("306"))
                     || r.startsWith(QStringLiteral("103")) || r.startsWith(QStringLiteral("201")))
            << r.toStdString();
    // Without this, the loop above would also pass on an empty register, having checked nothing.
    EXPECT_FALSE(registro().isEmpty());
}

TEST_F(ImportacaoHistorico, TickedTheBudgetLinesBuildTheRegistry)
{
    arquivosOrcamento(*this, [this](const QString &n, const QStringList &l) { fonte(n, l); });
    // The registry needs function 04 and subfunction 122 before a programme or project can refer
    // to them; the budget files name these codes but do not create them.
    testing_support::CadastraEstrutura(
        db(), {.funcoes = {QStringLiteral("04")}, .subfuncoes = {QStringLiteral("122")}, .unidades = {}, .programas = {}});
    // Replaces the shared OR file so that one organ is "AA". The ORGAO check further down finds
    // only organ 02: the collecting code is not registered as an organ.
    fonte(QStringLiteral("OR202303.BAS"),
          {QStringLiteral("\"103\",\"123\",2023,\"02\",\"01\",\"SECRETARIA\",\"12345678000199\",\"RUA A\",\"62000000\","
                          "\"08512345678\",\"08512345679\",\"a@b.c\",\"000001\""),
           QStringLiteral("\"103\",\"123\",2023,\"AA\",\"01\",\"ARRECADAÇÃO\",\"\",\"\",\"\",\"\",\"\",\"\"")});
    // The first two lines share nature and unit and differ in source, so they become one revenue
    // of 1000.50 + 20.25 = 1020.75 with two source rows. The third belongs to "AA" and moves to
    // the collecting unit 0301, keeping its own unit "07" as abbreviation.
    fonte(QStringLiteral("RE202303.ORC"),
          {QStringLiteral("\"201\",\"123\",2023,\"02\",\"01\",\"111250000000123\",\"1\",\"000000000\",\"IPTU\",1000.50"),
           QStringLiteral("\"201\",\"123\",2023,\"02\",\"01\",\"111250000000123\",\"2\",\"000000000\",\"IPTU\",20.25"),
           QStringLiteral("\"201\",\"123\",2023,\"AA\",\"07\",\"111250010000000\",\"1\",\"000000000\",\"ISS\",10.00")});
    // The name is left empty on purpose: it has to come from the expense element "30", the fifth
    // and sixth digits of 33903000, which is registered below.
    fonte(QStringLiteral("DE202303.ORC"),
          {QStringLiteral("\"202\",\"123\",202300,\"02\",\"01\",\"33903000\",\"\",500.00")});
    // Three sources of one appropriation, 700.00, 300.00 and 0.25, chosen so that the sum of
    // 1000.25 can only come from all three.
    fonte(QStringLiteral("EP202303.ORC"),
          {QStringLiteral("\"204\",\"123\",2023,\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"33903000\","
                          "\"1\",\"001\",700.00"),
           QStringLiteral("\"204\",\"123\",2023,\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"33903000\","
                          "\"2\",\"001\",300.00"),
           QStringLiteral("\"204\",\"123\",2023,\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"33903000\","
                          "\"3\",\"001\",0.25")});
    // Only the source starting with 1 has a registered name, so the other one falls back to the
    // fixed description. The appropriation with reduced code 250 sets the starting point for the
    // next number, 251.
    sql(QStringLiteral("INSERT INTO ELEMENTODESPESA (ELECODIGO, ELENOME) VALUES ('30', 'MATERIAL DE CONSUMO');"
                       "INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1000000000', 'RECURSOS ORDINÁRIOS');"
                       "INSERT INTO DOTACOES (DOTREDUZIDO, DOTNUMEROPROJETO, DOTELEMENTO, DOTCODORGAO, DOTCODUNIDADE) "
                       "VALUES (250, '0', '0', '09', '09')"));
    ctx.orcamento = true;
    ctx.inserirBanco = true;
    ctx.unidadeArrecadadora = QStringLiteral("0301");
    // Collects the lines a run sends to its editor for refused registry rows. It must stay empty
    // here, which tells that no row was refused.
    QStringList editor;
    ctx.linhaEditor = [&](const QString &l) { editor << l; };
    ASSERT_TRUE(importa());
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Arquivos do Sim Orçamento com Sucesso! ")});
    EXPECT_EQ(editor, QStringList{});

    // Phone and fax lose their leading zero on the way, from 08512345678 to 8512345678. The seeded
    // registry had no organ, so the one row comes from the file.
    EXPECT_EQ(linhas(QStringLiteral("SELECT ORGCODIGO, ORGNOME, ORGABREV, ORGTIPOUNIDADEADM, ORGFONE, ORGFAX, "
                                    "ORGDATAABERTURA FROM ORGAO")),
              QStringList{"02|SECRETARIA|SECRETARIA|01|8512345678|8512345679|2023-01-01"});
    // Only the unit added by the run has a name; units 01 and 02 were registered before and keep
    // their null, even though the file names them. Type "I" becomes 2, and the unified code joins
    // organ and unit.
    EXPECT_EQ(linhas(QStringLiteral("SELECT UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOADM, UNDUNIFICADO FROM "
                                    "UNIDADEORCAMENTARIA WHERE UNDNOME IS NOT NULL ORDER BY 2")),
              (QStringList{"02|03|OUTRO CÓDIGO|2|0203"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT NATCOD, NATNOME, NATTIPO, NATNIVEL FROM NATUREZARECEITA ORDER BY 1")),
              (QStringList{"111250000000123|IPTU|1|7", "111250010000000|ISS|1|7"}));
    // One revenue row per nature and unit with the sum; "AA" on the
    // collecting unit, its abbreviation the line's own unit.
    EXPECT_EQ(linhas(QStringLiteral("SELECT ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAO, ORCUNIDADE, "
                                    "ORCORGAOUNIDADE, ORCABREVIACAO, ORCDATABERTURA FROM ORCAMENTORECEITA ORDER BY 1")),
              (QStringList{"1|111250000000123|1020.75|02|01|0201|01|2023-01-01",
                           "2|111250010000000|10|03|01|0301|07|2023-01-01"}));
    // The source code is the group digit followed by the nine digits of the detail, "1" and
    // "000000000". The first column points to the revenue rows above, two for revenue 1 and one
    // for revenue 2.
    EXPECT_EQ(linhas(QStringLiteral("SELECT PREORCAMENTORECEITA, PREFONTERECURSO, PREVALOR, PREORGAUNIDADE, PREDESCFONTE "
                                    "FROM PREVISAOFONTERECEITA ORDER BY PREVALOR")),
              (QStringList{"2|1000000000|10|0301|RECURSOS ORDINÁRIOS", "1|2000000000|20.25|0201|Recursos Próprios ou Ordinários",
                           "1|1000000000|1000.5|0201|RECURSOS ORDINÁRIOS"}));
    // A new nature without a name takes its element's.
    EXPECT_EQ(linhas(QStringLiteral("SELECT NATCOD, NATNOME, NATNIVEL FROM NATUREZADESPESA")),
              QStringList{"33903000|MATERIAL DE CONSUMO|5"});
    // Only programme 0001 is there although the PG file also has 0002. A programme takes its
    // function and subfunction from a project line, and no project refers to 0002.
    EXPECT_EQ(linhas(QStringLiteral("SELECT PROCODIGO, PRONOME, PROCODFUNCAO, PROCODSUBFUNCAO, PROTIPOOPRCAMENTO "
                                    "FROM PROGRAMAS")),
              QStringList{"0001|GESTÃO|04|122|1"});
    // The number joins the codes of the line: 04, 122, 0001, 2, 001 and 0000 give
    // 04122000120010000, and the identifier 2001 is the type 2 with the number 001. The
    // abbreviation is the name cut to 20 characters.
    EXPECT_EQ(linhas(QStringLiteral("SELECT PRJNOME, PRJABREV, PRJNUMERO, PRJORGAOUNIDADE, PRJNUMIDENT, "
                                    "PRJTIPOORCAMENTO FROM PROJETOSATIVIDADES")),
              QStringList{"MANUTENÇÃO DA SECRETARIA|MANUTENÇÃO DA SECRET|04122000120010000|0201|2001|1"});
    // Three lines of one appropriation: one row with the sum, after the
    // highest reduced code.
    EXPECT_EQ(linhas(QStringLiteral("SELECT DOTREDUZIDO, DOTNUMEROPROJETO, DOTVALOR, DOTNUMIDENT FROM DOTACOES "
                                    "WHERE DOTREDUZIDO > 250")),
              QStringList{"251|04122000120010000|1000.25|2001"});
    // One row for each line of the file, all pointing to the appropriation 251. DPFCODFONTE is the
    // group digit and the detail, "1" and "001".
    EXPECT_EQ(linhas(QStringLiteral("SELECT DPFREDUZIDO, DPFCODFONTE, DPFVALOR, DPFFONTE FROM DOTACOESPORFONTE "
                                    "ORDER BY DPFCODFONTE")),
              (QStringList{"251|1001|700|Recursos Próprios ou Ordinários", "251|2001|300|Recursos Próprios ou Ordinários",
                           "251|3001|0.25|Recursos Próprios ou Ordinários"}));
}

TEST_F(ImportacaoHistorico, ARefusedRevenueRowIsAnEditorLineAndTheCloseSaysErrors)
{
    arquivosOrcamento(*this, [this](const QString &n, const QStringList &l) { fonte(n, l); });
    testing_support::CadastraEstrutura(
        db(), {.funcoes = {QStringLiteral("04")}, .subfuncoes = {QStringLiteral("122")}, .unidades = {}, .programas = {}});
    // The revenue already stored has key 5, so the next one must get 6. The added constraint makes
    // names unique, which lets the second line below be refused, since it has another unit and
    // nature but the same name.
    sql(QStringLiteral("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAOUNIDADE) VALUES (5, 'X', 'Y');"
                       "ALTER TABLE ORCAMENTORECEITA ADD CONSTRAINT UQ_TESTE_NOME UNIQUE (ORCNOME)"));
    fonte(QStringLiteral("RE202303.ORC"),
          {QStringLiteral("\"201\",\"123\",2023,\"02\",\"01\",\"111250000000123\",\"1\",\"000000000\",\"IPTU\",1.00"),
           QStringLiteral("\"201\",\"123\",2023,\"02\",\"02\",\"111250000000124\",\"1\",\"000000000\",\"IPTU\",2.00")});
    ctx.orcamento = true;
    ctx.inserirBanco = true;
    QStringList editor;
    // The editor must be shown once at the end of the run and not once for each refused row or for
    // a run without errors.
    int mostrado = 0;
    ctx.linhaEditor = [&](const QString &l) { editor << l; };
    ctx.mostraEditor = [&] { ++mostrado; };
    ASSERT_TRUE(importa());
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Arquivos do Sim Orçamento com Erros! ")});
    EXPECT_EQ(mostrado, 1);
    // The line begins with the complete nature code of the refused row; what follows the dash is
    // left open.
    ASSERT_EQ(editor.size(), 1);
    EXPECT_TRUE(editor[0].startsWith(QStringLiteral("111250000000124 - "))) << editor[0].toStdString();
    // The first new row takes the highest key plus one.
    EXPECT_EQ(linhas(QStringLiteral("SELECT ORCCOD FROM ORCAMENTORECEITA ORDER BY 1")), (QStringList{"5", "6"}));
    // The other steps ran.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM DOTACOES")), QStringList{"1"});
}

TEST_F(ImportacaoHistorico, AnAutarchysFilesReplaceItsEarlierImportOnly)
{
    arquivosOrcamento(*this, [this](const QString &n, const QStringList &l) { fonte(n, l); });
    // Must equal the municipality code in the second field of the files, 123; an autarchy import
    // with another code is refused.
    ctx.codigoMunicipio = QStringLiteral("123");
    ctx.unidadeArrecadadora = QStringLiteral("0301");
    ctx.inserirBanco = true;
    // Receives the overall progress, which must arrive as four equal steps ending at 100.
    std::vector<int> geral;
    ctx.progressoGeral = [&](int p) { geral.push_back(p); };
    // One row for each treatment. M1 has send type "M" and stays. I1 ("I") and N1 (null) are
    // cleared before the files are read. The revenue row under 002023 is not of the imported month
    // and stays, as does the register row, which is not a lock.
    sql(QStringLiteral("INSERT INTO SIM_GE101 (GE_CPF, GE_COMPETENCIA, TPENVIO) VALUES ('M1', '032023', 'M');"
                       "INSERT INTO SIM_GE101 (GE_CPF, GE_COMPETENCIA, TPENVIO) VALUES ('I1', '032023', 'I');"
                       "INSERT INTO SIM_GE101 (GE_CPF, GE_COMPETENCIA) VALUES ('N1', '032023');"
                       "INSERT INTO SIM_RE201 (RE_CODIGO_RUBRICA, RE_COMPETENCIA, TPENVIO) VALUES ('ORC', '002023', 'I');"
                       "INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('032023', '958', '3')"));
    ASSERT_TRUE(importa([&] { ImportaAutarquiaSim(ctx, db()); }));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Importação Concluída")});
    EXPECT_EQ(geral, (std::vector<int>{25, 50, 75, 100}));
    // The two managers of the sample file replace I1 and N1. They have send type "I" and no
    // governo, although the context still names governo 1.
    EXPECT_EQ(linhas(QStringLiteral("SELECT GE_CPF, TPENVIO, GOVERNO FROM SIM_GE101 ORDER BY 1")),
              (QStringList{"12345678901|I|-", "98765432100|I|-", "M1|M|-"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT RE_CODIGO_RUBRICA, RE_COMPETENCIA, TPENVIO, GOVERNO FROM SIM_RE201 "
                                    "ORDER BY 1")),
              (QStringList{"111250000000|032023|I|-", "111250010000|032023|I|-", "111250020000|032023|I|-",
                           "ORC|002023|I|-"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_CX107 WHERE TPENVIO = 'I'")), QStringList{"1"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_UG108 WHERE TPENVIO = 'I'")), QStringList{"1"});
    // The fixed source and its name; no register row.
    EXPECT_EQ(linhas(QStringLiteral("SELECT DISTINCT PREFONTERECURSO, PREDESCFONTE FROM PREVISAOFONTERECEITA")),
              QStringList{"0101|Recursos Próprios ou Ordinários"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT ORCORGAOUNIDADE FROM ORCAMENTORECEITA ORDER BY 1")),
              (QStringList{"0201", "0202", "0301"}));
    EXPECT_EQ(registro(), QStringList{"958|-|-|-|3|-|-|032023|-"});

    // A second import: the same rows again, "M" kept.
    prompt.texts().clear();
    ASSERT_TRUE(importa([&] { ImportaAutarquiaSim(ctx, db()); }));
    // Two managers from the file and the kept M1. A repeated import therefore neither doubles its
    // rows nor asks a question.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_GE101")), QStringList{"3"});
}

TEST_F(ImportacaoHistorico, AnAutarchyImportStopsWithoutChanges)
{
    // The three refusals follow one another in a single test, and each adds exactly one text. The
    // positions 0, 1 and 2 read from the list depend on that; value() gives an empty string
    // instead of failing hard when a text is missing.
    ctx.codigoMunicipio = QStringLiteral("123");
    sql(QStringLiteral("INSERT INTO SIM_GE101 (GE_CPF, GE_COMPETENCIA, TPENVIO) VALUES ('I1', '032023', 'I')"));
    const auto antes = estado();
    // Another municipality.
    ctx.codigoMunicipio = QStringLiteral("999");
    EXPECT_FALSE(importa([&] { ImportaAutarquiaSim(ctx, db()); }));
    EXPECT_EQ(prompt.texts().value(0), QStringLiteral("Código do Município Inválido"));
    EXPECT_EQ(estado(), antes);

    // A generated competence.
    ctx.codigoMunicipio = QStringLiteral("123");
    sql(QStringLiteral("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('032023', '000', 'S')"));
    EXPECT_FALSE(importa([&] { ImportaAutarquiaSim(ctx, db()); }));
    EXPECT_EQ(prompt.texts().value(1), QStringLiteral("Sim desta competência já gerado!!!"));
    // Removes the lock so that the January check can be reached. That month has no files in the
    // folder, as all of them are named for 202303.
    sql(QStringLiteral("DELETE FROM SIM_ARQUIVOS"));

    // January without taken GE lines.
    ctx.competencia = QStringLiteral("012023");
    EXPECT_FALSE(importa([&] { ImportaAutarquiaSim(ctx, db()); }));
    EXPECT_EQ(prompt.texts().value(2), QStringLiteral("Arquivo Obrigatório Não Encontrado - GESTORES"));
    // The stored row I1 has outlived all three refusals, including the last one, where the run was
    // stopped for a missing file.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_GE101")), QStringList{"1"});
}

TEST_F(ImportacaoHistorico, ARevenueHistoryRowRefusedByItsKindOfKeySaysWhichInTheFindings)
{
    arquivosOrcamento(*this, [this](const QString &n, const QStringList &l) { fonte(n, l); });
    ctx.orcamento = true;
    ctx.unidadeArrecadadora = QStringLiteral("0301");
    const QString consulta = QStringLiteral("SELECT LINHA, OCORRENCIA3, ERRO FROM SIM_ERROS ORDER BY LINHA");
    // A rubric not among the natures: its foreign key.
    sql(QStringLiteral("INSERT INTO NATUREZARECEITA (NATCOD) VALUES ('111250000000');"
                       "ALTER TABLE SIM_RE201 ADD CONSTRAINT FK_TESTE_NATUREZA FOREIGN KEY (RE_CODIGO_RUBRICA) "
                       "REFERENCES NATUREZARECEITA (NATCOD)"));
    ASSERT_TRUE(importa());
    EXPECT_EQ(linhas(consulta),
              (QStringList{"2|Erro|Código da conta não localizado na tabela de Natureza",
                           "3|Erro|Código da conta não localizado na tabela de Natureza"}));
}

TEST_F(ImportacaoHistorico, ARevenueHistoryRowRefusedByAPrimaryKeyIsAWarning)
{
    arquivosOrcamento(*this, [this](const QString &n, const QStringList &l) { fonte(n, l); });
    ctx.orcamento = true;
    ctx.unidadeArrecadadora = QStringLiteral("0301");
    // A primary key needs its column to be NOT NULL, so existing nulls are emptied and the column
    // is changed in scripts of their own before the key is added.
    sql(QStringLiteral("UPDATE SIM_RE201 SET RE_CODIGO_RUBRICA = '' WHERE RE_CODIGO_RUBRICA IS NULL;"
                       "ALTER TABLE SIM_RE201 ALTER RE_CODIGO_RUBRICA SET NOT NULL;"));
    sql(QStringLiteral("ALTER TABLE SIM_RE201 ADD CONSTRAINT PK_TESTE_RE PRIMARY KEY (RE_CODIGO_RUBRICA)"));
    sql(QStringLiteral("INSERT INTO SIM_RE201 (RE_CODIGO_RUBRICA, RE_COMPETENCIA) VALUES ('111250010000', '002022')"));
    ASSERT_TRUE(importa());
    EXPECT_EQ(linhas(QStringLiteral("SELECT TABELA, LINHA, OCORRENCIA1, OCORRENCIA3, ERRO FROM SIM_ERROS")),
              QStringList{"Orç. Receita|2|111250010000|Aviso|Registro já Existe no Banco"});
}

TEST_F(ImportacaoHistorico, AnAutarchysJanuaryNeedsItsExtraAccountsAndOrderers)
{
    ctx.codigoMunicipio = QStringLiteral("123");
    ctx.competencia = QStringLiteral("012023");
    const QDir origem(pasta);
    // The month is part of the file name, so renaming is enough to present the sample files as
    // January's; only the four kinds this test deals with are moved.
    for (const char *k : {"GE", "XC", "OD", "UG"})
        QFile::rename(origem.filePath(QLatin1String(k) + QStringLiteral("202303.BAS")),
                      origem.filePath(QLatin1String(k) + QStringLiteral("202301.BAS")));
    // The file exists but has just a trailer. It counts as missing, because the requirement is
    // about lines taken and not about the file. GE has been accepted by then and its rows are
    // still absent afterwards, so the refusal undoes them.
    fonte(QStringLiteral("XC202301.BAS"), {QStringLiteral("9999,,,,,,")});
    EXPECT_FALSE(importa([&] { ImportaAutarquiaSim(ctx, db()); }));
    EXPECT_EQ(prompt.texts().value(0), QStringLiteral("Arquivo Obrigatório Não Encontrado - CONTAS EXTRA"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_GE101")), QStringList{"0"});
    fonte(QStringLiteral("XC202301.BAS"), {QStringLiteral("\"107\",\"123\",2023,101,0,\"ISS RETIDO\",0.00")});
    // With XC satisfied the next requirement is reached, the orderers, this time with the file
    // removed.
    fonte(QStringLiteral("OD202301.BAS"), {});
    EXPECT_FALSE(importa([&] { ImportaAutarquiaSim(ctx, db()); }));
    EXPECT_EQ(prompt.texts().value(1), QStringLiteral("Arquivo Obrigatório Não Encontrado - ORDENADORES"));
    // UG has no such test.
    fonte(QStringLiteral("OD202303.BAS"), {});
    QFile::copy(testing_support::fixturePath(QStringLiteral("imports/historico032023/OD202303.BAS")),
                origem.filePath(QStringLiteral("OD202301.BAS")));
    // UG is removed as well and the run succeeds, which fixes that this kind is not compulsory in
    // January.
    fonte(QStringLiteral("UG202301.BAS"), {});
    EXPECT_TRUE(importa([&] { ImportaAutarquiaSim(ctx, db()); }));
    EXPECT_EQ(prompt.texts().value(2), QStringLiteral("Importação Concluída"));
}

namespace {

// A programme or project line the registry's keys refuse, and the message
// that names the missing parent with the line's code.
struct CasoChave {
    const char *nome;
    // Four characters that the test splits in two: "0207" gives organ "02" and unit "07".
    const char *unidade;     // C4 and C5
    const char *funcao;      // C6
    const char *subfuncao;   // C7
    const char *preparo;     // statements run before the import
    // In the order in which they appear, before the closing message. An entry that occurs twice
    // means that programme and project were refused for the same reason.
    std::vector<const char *> mensagens;
};

// Lets googletest print a case by its name in failure messages; without an operator of its own it
// would print the bytes of the struct.
std::ostream &operator<<(std::ostream &os, const CasoChave &c) { return os << c.nome; }

class ChavesDoCadastro : public ImportacaoHistorico, public ::testing::WithParamInterface<CasoChave> {};

// With this row in place programme 0001 already exists, so the run has only the project to refuse.
// The cases using it expect one message where the others expect two.
const char *const ProgramaCadastrado =
    "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME, PROCODFUNCAO, PROCODSUBFUNCAO) VALUES ('0001', 'GESTAO', '04', '122')";

} // namespace

TEST_P(ChavesDoCadastro, EachKeyNamesItsMessageWithTheLinesCode)
{
    const CasoChave &c = GetParam();
    testing_support::CadastraEstrutura(
        db(), {.funcoes = {QStringLiteral("04")}, .subfuncoes = {QStringLiteral("122")}, .unidades = {}, .programas = {}});
    // An empty string means there is no script to run for the case.
    if (*c.preparo)
        sql(QString::fromLatin1(c.preparo));
    const QString unidade = QString::fromLatin1(c.unidade);
    // The shared budget files are not used here: one programme and one project that refers to it
    // are enough, and no other line can add a message.
    fonte(QStringLiteral("PG202303.ORC"), {QStringLiteral("\"205\",\"123\",2023,\"0001\",\"GESTÃO\"")});
    fonte(QStringLiteral("PA202303.ORC"),
          {QStringLiteral("\"203\",\"123\",2023,\"%1\",\"%2\",\"%3\",\"%4\",\"0001\",\"2\",\"001\",\"0000\",\"F\","
                          "\"MANUTENÇÃO\",\"DESCRIÇÃO\",1000.00")
               .arg(unidade.left(2), unidade.mid(2), QLatin1String(c.funcao), QLatin1String(c.subfuncao))});
    ctx.orcamento = true;
    ctx.inserirBanco = true;
    // The run finishes, and closes with the text for success, although registry rows were refused:
    // these refusals are told by their own messages.
    ASSERT_TRUE(importa());
    QStringList esperadas;
    for (const char *m : c.mensagens)
        esperadas << QString::fromUtf8(m);
    esperadas << QStringLiteral("Arquivos do Sim Orçamento com Sucesso! ");
    EXPECT_EQ(prompt.texts(), esperadas);
    // In no case is the project registered, not even where the programme was already there and
    // only the project's own key failed.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM PROJETOSATIVIDADES")), QStringList{"0"});
    // The history keeps the line whatever the registry refused.
    EXPECT_EQ(linhas(QStringLiteral("SELECT PA_CODIGO_FUNCAO, PA_CODIGO_SUBFUNCAO FROM SIM_PA203")),
              QStringList{QStringLiteral("%1|%2").arg(QLatin1String(c.funcao), QLatin1String(c.subfuncao))});
}

// A code unknown to the registry shows twice when the programme has to be created too: function 98
// refuses the programme and then the project. In the unit case the message writes "0207" as
// "02-07".
INSTANTIATE_TEST_SUITE_P(
    Chaves, ChavesDoCadastro,
    ::testing::Values(
        CasoChave{"programa_funcao", "0201", "98", "122", "",
                  {"Função não cadastrada 98", "Função não cadastrada 98"}},
        CasoChave{"programa_subfuncao", "0201", "04", "998", "",
                  {"Subfunção não cadastrada 998", "Subfunção não cadastrada 998"}},
        CasoChave{"projeto_funcao", "0201", "98", "122", ProgramaCadastrado, {"Função não cadastrada 98"}},
        CasoChave{"projeto_subfuncao", "0201", "04", "998", ProgramaCadastrado, {"Subfunção não cadastrada 998"}},
        CasoChave{"projeto_unidade", "0207", "04", "122", ProgramaCadastrado, {"Unidade 02-07"}},
        // A programme refused for a reason no guard names passes silently;
        // its project then lacks it.
        CasoChave{"projeto_programa", "0201", "04", "122",
                  "ALTER TABLE PROGRAMAS ADD CONSTRAINT CK_TESTE_PROGRAMA CHECK (PROCODIGO <> '0001')",
                  {"Programa 0001"}}),
    [](const ::testing::TestParamInfo<CasoChave> &i) { return std::string(i.param.nome); });

TEST_F(ImportacaoHistorico, TheCloseLocksTheMonthInBothMarksReplacingOnlyItsOwnCalendarRow)
{
    // The generator is set to 40 so the new calendar row has a known key, 41, which cannot be
    // confused with the three inserted ones.
    sql(QStringLiteral(
        "SET GENERATOR GEN_FERIADO_ID TO 40;"
        // The month's earlier mark of origin "1", the bookkeeping's own closing
        // row of the month (origin "2") and February's lock.
        "INSERT INTO FERIADO (FERCODIGO, FERDATA, FERDESCRICAO, FERTIPO, FERSITUACAO, FERORIGEM, FERDATAFINAL) "
        "VALUES (7, '2023-01-01', 'Sim Em Processamento', 99, '2', '1', '2023-03-31');"
        "INSERT INTO FERIADO (FERCODIGO, FERDATA, FERDESCRICAO, FERTIPO, FERSITUACAO, FERORIGEM, FERDATAFINAL) "
        "VALUES (8, '2023-03-01', 'Mes encerrado', 99, '2', '2', '2023-03-31');"
        "INSERT INTO FERIADO (FERCODIGO, FERDATA, FERDESCRICAO, FERTIPO, FERSITUACAO, FERORIGEM, FERDATAFINAL) "
        "VALUES (9, '2023-01-01', 'Sim para esta data já Gerado', 99, '2', '1', '2023-02-28')"));
    ASSERT_TRUE(importa());
    EXPECT_EQ(prompt.texts(), QStringList{Sucesso});
    // Row 7 is gone and 41 has taken its place, since it had origin "1" and the same final date.
    // Row 8 ends on the same day but has origin "2", and row 9 has origin "1" but ends in
    // February. The new mark runs from 1 January to the last day of the month, and its
    // FERUNIDADEORC is empty where the inserted rows have null.
    EXPECT_EQ(linhas(QStringLiteral("SELECT FERCODIGO, FERDATA, FERDESCRICAO, FERTIPO, FERSITUACAO, FERORIGEM, "
                                    "FERDATAFINAL, FERUNIDADEORC FROM FERIADO ORDER BY FERCODIGO")),
              (QStringList{"8|2023-03-01|Mes encerrado|99|2|2|2023-03-31|-",
                           "9|2023-01-01|Sim para esta data já Gerado|99|2|1|2023-02-28|-",
                           "41|2023-01-01|Sim para esta data já Gerado|99|2|1|2023-03-31|"}));
    // The register's mark has 0 lines, empty texts for file and name, a null sum and block, and
    // ORDEM "S", which is what a later run recognises as locked.
    EXPECT_EQ(linhas(QStringLiteral("SELECT LINHAS, ARQUIVO, NOME, SOMATORIO, BLOCO, MESANO, ORDEM, GOVERNO FROM "
                                    "SIM_ARQUIVOS WHERE CODARQ = '000'")),
              QStringList{"0|||-|-|032023|S|1"});
}

TEST_F(ImportacaoHistorico, AFolderWithoutAFileOfTheMonthLocksNothing)
{
    const QDir origem(pasta);
    for (const QString &f : origem.entryList(QDir::Files))
        QFile::remove(origem.filePath(f));
    // A file of another month is not the month's.
    fonte(QStringLiteral("GE202302.BAS"), {QStringLiteral("\"101\",\"123\",202300,1,\"01\",\"12345678901\"")});
    EXPECT_FALSE(importa());
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Nenhum arquivo do SIM da competência foi importado")});
    // A run that imported nothing must not close the month: neither of the two marks is written,
    // so the files can still be imported later.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS")), QStringList{"0"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM FERIADO")), QStringList{"0"});
}

// The expense-document data sets of the import window against the layouts
// derived from the writers' column tables. The landed writers' lines of NE,
// NF and XD end with fields of the current layout the data sets predate
// (NE's four partnership and source fields, NF's issuer document, XD's
// principal and interest): those are read too. XD's C17 is read into no
// column.
TEST(LayoutLeituraSimTest, DocumentKindsMatchTheImportDataSetsAndReadTheirNewerFieldsToo)
{
    testing_support::TempDatabase t;
    const std::vector<TipoHistoricoSim> tipos = TiposDocumentosHistoricoSim(t.db(), QStringLiteral("032023"));
    // The definition lists the fields that are compared one by one; acrescimos is how many more
    // the derived layout has after them.
    struct Esperada {
        const char *definicao;
        int acrescimos;
    };
    const std::map<QString, Esperada> esperadas{
        {"NE", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:%,C9:$2,C10:$3,C11:$4,C12:$1,C13:$3,C14:$4,C15:$8,GF:$1,"
                "EF:$9,TF:$15,C16:$1,C17:$510,C18:&,C19:&,C20:&,C21:$11,C22:$15,C23:%,C24:$15,C25:%,C26:$1,C27:$1,"
                "C28:$25,C29:$60,C30:$255,C31:$11,C32:$8,C33:$30,C34:$2,C35:%,C36:$1,C37:$4,C38:$11", 4}},
        {"LQ", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:%,C9:%,C10:$11,C11:$40,C12:$3,C13:&,C14:%,C15:$2,C16:%,"
                "C17:&", 0}},
        {"NF", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:%,C9:$1,C10:$15,C11:%,C12:$2,C13:$10,C14:$10,C15:$255,"
                "C16:%,C17:$16,C18:$2,C19:%,C20:&,C21:&,C22:&,C23:&,C24:&,C25:%,C26:$15,C27:$44,C28:$50", 1}},
        {"IF", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:%,C9:$1,C10:$15,C11:$4,C12:$510,C13:$10,C14:&,C15:&,"
                "C16:&,C17:$8", 0}},
        {"NP", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:$3,C9:$8,C10:%,C11:$8,C12:%,C13:&,C14:&,C15:$11,C16:$40",
                0}},
        {"PF", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:$3,C9:$8,C10:%,C11:$2,C12:%,C13:&,C14:&", 0}},
        {"CP", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:$3,C9:$8,C10:$4,C11:$6,C12:$10,C13:$20,C14:%,C15:%,C16:&,"
                "C17:%", 0}},
        {"AE", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:$8,C9:%,C10:%,C11:$1,C12:$255,C13:&,C14:&,C15:&", 0}},
        {"DP", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:$3,C9:$8,C10:%,C11:%,C12:&,C13:$1", 0}},
        {"EL", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:%,C9:%,C10:%,C11:$40,C12:$255", 0}},
        {"EG", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:$3,C9:$8,C10:%,C11:%,C12:$40,C13:$255", 0}},
        {"XD", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$4,C8:$6,C9:$10,C10:$20,C11:%,C12:$8,C13:%,C14:&,C15:&,C16:%,"
                "C17,C18:$6", 2}},
        {"XE", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$4,C8:$6,C9:$10,C10:$20,C11:%,C12:%,C13:$40,C14:$255", 0}}};
    ASSERT_EQ(tipos.size(), esperadas.size());
    for (const TipoHistoricoSim &tipo : tipos) {
        SCOPED_TRACE(tipo.tipo.prefixo.toStdString());
        const Esperada &e = esperadas.at(tipo.tipo.prefixo);
        const auto esperada = definicao(QString::fromLatin1(e.definicao));
        const auto derivada = definicao(DefinicaoCamposSim(tipo.tipo.campos, tipo.perfil));
        // The extra fields are covered only by this count. The loop below stops at the expected
        // ones, so a new field at the end shows up here and one in the middle shows up as a wrong
        // name.
        ASSERT_EQ(derivada.size(), esperada.size() + std::size_t(e.acrescimos));
        for (std::size_t i = 0; i < esperada.size(); ++i) {
            SCOPED_TRACE(esperada[i].nome.toStdString());
            EXPECT_EQ(derivada[i].nome, esperada[i].nome);
            const bool naoLido = tipo.tipo.prefixo == QLatin1String("XD") && esperada[i].nome == QLatin1String("C17");
            // Compared in both directions: a field expected to be read must have a column, and the
            // one marked as unread must have none.
            EXPECT_EQ(tipo.tipo.campos[i].coluna.isEmpty(), naoLido);
            if (naoLido)
                continue;
            // XD's competence of the SIM and PF's reference date are read
            // as the whole numbers their columns take.
            if ((tipo.tipo.prefixo == QLatin1String("XD") && esperada[i].nome == QLatin1String("C18"))
                || (tipo.tipo.prefixo == QLatin1String("PF") && esperada[i].nome == QLatin1String("C13"))) {
                EXPECT_EQ(derivada[i].tipo, u'%');
                continue;
            }
            if (esperada[i].tipo == u'$') {
                // Stricter than the test of the first nine kinds: here a '$' field has to be
                // derived as '$', and ' ' is not accepted in its place.
                EXPECT_EQ(derivada[i].tipo, u'$');
                // NE's creditor document (a CPF or CNPJ, at most 14 digits)
                // keeps its column's 20 characters.
                if (tipo.tipo.prefixo == QLatin1String("NE") && esperada[i].nome == QLatin1String("C28"))
                    EXPECT_EQ(derivada[i].largura, 20);
                else
                    EXPECT_GE(derivada[i].largura, esperada[i].largura);
            } else {
                EXPECT_EQ(derivada[i].tipo, esperada[i].tipo);
            }
        }
    }
}

// A month of expense documents: each kind's rows under the competence and
// governo, XE's send type, IF's sequence of three characters, XD's creditor
// left unread; the register rows of the kinds' table, the refused rows
// counted, LQ's payroll total beside its own.
TEST_F(ImportacaoHistorico, TheExpenseDocumentsComeInWithTheirRegisterRows)
{
    // The sample files are removed so that the register holds the document kinds and the lock
    // alone, in the order checked at the end.
    const QDir origem(pasta);
    for (const QString &f : origem.entryList(QDir::Files))
        QFile::remove(origem.filePath(f));
    // Another governo's settlement of the competence counts in the totals.
    sql(QStringLiteral("INSERT INTO SIM_LQ612 (LQ_TIPO_DOCUMENTO, LQ_CODIGO_MUNICIPIO, LQ_EXERCICIO, LQ_CODIGO_ORGAO, "
                       "LQ_CODIGO_UNIDADE, LQ_EMPENHO, LQ_DATA_LIQUIDACAO, LQ_VALOR_LIQUIDADO, LQ_VALOR_FOLHA, "
                       "LQ_COMPETENCIA, GOVERNO) VALUES ('612', '123', 2023, '03', '01', '0000000009', 20230302, "
                       "1000.00, 0.50, '032023', 2)"));
    // The second line has code "6120" and is passed over as another code, so it adds neither a row
    // nor 9.99 to the total. It has all its 17 fields; if it were cut, it would be a finding.
    fonte(QStringLiteral("LQ202303.DCD"),
          {QStringLiteral("\"612\",\"123\",2023,\"02\",\"01\",20230301,\"0000000001\",20230305,202303,\"12345678901\","
                          "\"FULANO DE TAL\",\"0000000001\",150.25,202303,\"01\",20230310,100.00"),
           QStringLiteral("\"6120\",\"123\",2023,\"02\",\"01\",20230301,\"0000000002\",20230305,202303,\"\",\"\",\"\","
                          "9.99,0,\"\",0,0.00")});
    // The same item twice. The second is refused by the table, so the register shows 2 lines but
    // only one row's 25,00. The sequence "0001" is stored as "001", its last three characters.
    fonte(QStringLiteral("IF202303.DCD"),
          {QStringLiteral("\"603\",\"123\",2023,\"02\",\"01\",20230301,\"0000000001\",20230305,\"1\",\"123\",\"0001\","
                          "\"CANETA AZUL\",\"UN\",10.0000,2.50,25.00,\"96081000\""),
           QStringLiteral("\"603\",\"123\",2023,\"02\",\"01\",20230301,\"0000000001\",20230305,\"1\",\"123\",\"0001\","
                          "\"CANETA AZUL\",\"UN\",10.0000,2.50,25.00,\"96081000\"")});
    // The creditor is in the line and is nevertheless null in the table, as no column is assigned
    // to that field. The reference month 202303 and the run's competence are two separate columns.
    fonte(QStringLiteral("XD202303.DCD"),
          {QStringLiteral("\"614\",\"123\",2023,\"02\",\"01\",101,\"001\",\"1234\",\"12345-6\",\"DOC1\",202303,\"CX1\","
                          "20230310,500.00,0.00,1,\"CREDOR QUALQUER\",202303,500.00,0.00")});
    fonte(QStringLiteral("XE202303.DCD"),
          {QStringLiteral("\"615\",\"123\",2023,\"02\",\"01\",101,\"001\",\"1234\",\"12345-6\",\"DOC1\",20230315,202303,"
                          "\"JOAO\",\"LANCADO EM DUPLICIDADE\"")});
    ASSERT_TRUE(importa());
    EXPECT_EQ(prompt.texts(), QStringList{Sucesso});
    EXPECT_EQ(linhas(QStringLiteral("SELECT LQ_EMPENHO, LQ_CPF_LIQUIDANTE, LQ_LIQUIDANTE, LQ_VALOR_LIQUIDADO, "
                                    "LQ_VALOR_FOLHA, LQ_COMPETENCIA, TPENVIO, GOVERNO FROM SIM_LQ612 WHERE GOVERNO = 1")),
              QStringList{"0000000001|12345678901|FULANO DE TAL|150.25|100|032023|-|1"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT IF_SEQ_ITEM, IF_ITEM, IF_QUANTIDADE_COMPRADA, IF_VALOR_UNITARIO, "
                                    "IF_VALOR_TOTAL, IF_COD_NCM, IF_COMPETENCIA, GOVERNO FROM SIM_IF603")),
              QStringList{"001|CANETA AZUL|10|2.5|25|96081000|032023|1"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT XD_CONTAEXTRA, XD_VALOR_DESPESA, XD_CREDOR, XD_COMPET_SIM, XD_COMPETENCIA, "
                                    "TPENVIO, GOVERNO FROM SIM_XD614")),
              QStringList{"101|500|-|202303|032023|-|1"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT XE_CONTADOR, XE_JUSTIFICATIVA, XE_COMPETENCIA, TPENVIO, GOVERNO "
                                    "FROM SIM_XE615")),
              QStringList{"JOAO|LANCADO EM DUPLICIDADE|032023|M|1"});
    // The rows stand in the order in which the kinds are imported, with 612 before 603, and not in
    // the order of their codes. The second row belongs to LQ and therefore has no code or file of
    // its own.
    EXPECT_EQ(registro(), (QStringList{"612|LQ202303.DCD|LIQUIDAÇÕES|B|23 Total|1|1.150,25|032023|-",
                                       "-|-|-|B|231Folha|-|100,50|032023|-",
                                       "603|IF202303.DCD|ITENS DE NOTAS FISCAIS|B|23|2|25,00|032023|-",
                                       "614|XD202303.DCD|DESPESAS ESTRA-RÇAMENTÁRIAS|B|23|1|500,00|032023|-",
                                       "615|XE202303.DCD|EXTORNO DESPESAS ESTRA-RÇAMENTÁRIAS|B|23|1|-|032023|-",
                                       "000|||-|S|0|-|032023|1"}));
}

// The payment notes and payroll payments carry their reference month in the
// line; the run's competence goes to the kinds' competence column beside it,
// so that no row is refused and none is left out.
TEST_F(ImportacaoHistorico, PaymentNotesKeepTheirReferenceMonthAndTakeTheRunsCompetence)
{
    const QDir origem(pasta);
    for (const QString &f : origem.entryList(QDir::Files))
        QFile::remove(origem.filePath(f));
    // Here the month in the line and the run's month agree; the payroll line below is the one that
    // tells the two apart.
    fonte(QStringLiteral("NP202303.DCD"),
          {QStringLiteral("\"604\",\"123\",2023,\"02\",\"01\",20230301,\"00000001\",\"001\",\"00000007\",202303,"
                          "\"CX000001\",20230310,150.25,0.00,\"12345678901\",\"FULANO DE TAL\"")});
    // The payroll is of 202302 and was paid in 202303. Both months are kept as the line has them,
    // and PF_COMPETENCIA takes 032023 from the run; were it filled from the payroll month, the row
    // would belong to February's import.
    fonte(QStringLiteral("PF202303.DCD"),
          {QStringLiteral("\"613\",\"123\",2023,\"02\",\"01\",20230301,\"00000002\",\"001\",\"00000008\",202302,"
                          "\"01\",20230305,202303,980.10")});
    ASSERT_TRUE(importa());
    EXPECT_EQ(prompt.texts(), QStringList{Sucesso});
    EXPECT_EQ(linhas(QStringLiteral("SELECT NP_NOTA, NP_DATA_REFERENCIA, NP_VALOR_NOTA, NP_COMPETENCIA, GOVERNO "
                                    "FROM SIM_NP604")),
              QStringList{"00000007|202303|150.25|032023|1"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT PF_NOTA, PF_DATA_COMPET_FOLHA, PF_DATA_REFERNECIA, PF_VALOR_FOLHA, "
                                    "PF_COMPETENCIA, GOVERNO FROM SIM_PF613")),
              QStringList{"00000008|202302|202303|980.1|032023|1"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT TABELA, LINHA, ERRO FROM SIM_ERROS")), QStringList{});
}

// The revenue, procurement, credit, transfer, works, payroll and patrimony
// data sets of the import window against the layouts the import derives:
// each field's name, place and type; a text at least as wide as the court's
// field. Fields of the newer lines that follow the data set's last are counted
// apart.
TEST(LayoutLeituraSimTest, RevenueCreditPayrollAndPatrimonyKindsMatchTheImportDataSets)
{
    testing_support::TempDatabase t;
    // Two functions deliver these kinds; their lists are joined so that one count and one loop
    // cover both, and a kind missing from either shows in the size comparison.
    std::vector<TipoHistoricoSim> tipos = TiposReceitaLicitacaoHistoricoSim(t.db(), QStringLiteral("032023"));
    for (TipoHistoricoSim &k : TiposCreditoFolhaPatrimonioHistoricoSim(t.db(), QStringLiteral("032023")))
        tipos.push_back(std::move(k));
    struct Esperada {
        const char *definicao;
        int acrescimos;
    };
    const std::map<QString, Esperada> esperadas{
        {"TR", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$15,GF:$1,EF:$9,C7:$8,C8:%,C9:%,C10:&,C11:$255,C12:$1,C13:$25,"
                "C14:$60,C15:$4,C16:$6,C17:$10,C18:$20,C19:%,C20:%", 0}},
        {"AT", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$15,GF:$1,EF:$9,C7:$8,C8:%,C9:%,C10:%,C11:$1,C12:&,C13:$255", 0}},
        {"TX", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:%,C9:%,C10:&,C11:$255,C12:$1,C13:$25,C14:$60,C15:$4,"
                "C16:$6,C17:$10,C18:$20,C19:%,C20:$1", 0}},
        {"AX", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:%,C9:%,C10:%,C11:$1,C12:&,C13:$255", 0}},
        {"CL", {"C1:$3,C2:$3,C3:$11,C4:%,C5:$2,C6:$15,C7:$1,C8:%,C9:$15", 1}},
        {"MC", {"C1:$3,C2:$3,C3:$11,C4:%,C5:$2,C6:$11,C7:$60,C8:$255,C9:$11,C10:$1,C11:%,C12:%", 1}},
        {"LI", {"C1:$3,C2:$3,C3:%,C4:$15,C5:$1,C6:$512,C7:&,C8:$11,C9:$40,C10:$11,C11:%,C12:$2,C13:$11,C14:$40,"
                "C15:%,C16:$5,C17:%,C18:$1,C19:$1,C20:&,C21:$510,C22:$510,C23:$255,C24:$255,C25:%", 0}},
        {"CA", {"C1:$3,C2:$3,C3:%,C4:%,C5:%,C6:$2,C7:$2,C8:$2,C9:$3,C10:$4,C11:$1,C12:$3,C13:$4,C14:$8,GF:$1,EF:$9,"
                "C15:%,C16:$10,C17:$10,C18:$1,C19:$4,C20:&,C21:&,C22:&,C23:&", 0}},
        {"FA", {"C1:$3,C2:$3,C3:%,C4:%,C5:%,C6:$2,C7:$2,C8:$2,C9:$3,C10:$4,C11:$1,C12:$3,C13:$4,C14:$8,GF:$1,EF:$9,"
                "C15:&,C16:%", 0}},
        {"RT", {"C1:$3,C2:$3,C3:%,C4:%,C5:%,C6:$2,C7:$2,C8:$2,C9:$3,C10:$4,C11:$1,C12:$3,C13:$4,C14:$8,C15:%,C16:$10,"
                "C17:$1,C18:&", 0}},
        {"DT", {"C1:$3,C2:$3,C3:%,C4:%,C5:%,C6:$2,C7:$2,C8:$2,C9:$3,C10:$4,C11:$1,C12:$3,C13:$4,C14:$8,C15:%,C16:&",
                0}},
        {"CF", {"C1:$3,C2:$3,C3:%,C4:%,C5:%,C6:$60,C7:$15,C8:$255,C9:%,C10:%,C11:&,C12:$4,C13:$6,C14:$10,C15:&", 0}},
        {"DA", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$11,C7:$10,C8:%,C9:%,C10:$255,C11:$40,C12:$2,C13:%,C14:%,C15:&,"
                "C16:&,C17:&,C18:%,C19:$8,C20:$3,C21:$8", 0}},
        {"MF", {"C1:$3,C2:$3,C3:%,C4:%,C5:%,TMOD:$1,C6:$2,C7:$2,C8:$2,C9:$3,C10:$4,C11:$1,C12:$3,C13:$4,C14:$8,GFO:$1,"
                "EFO:$9,GFD:$1,EFD:$9,C15:&,C16:%", 0}},
        {"OS", {"C1:$3,C2:$3,C3:%,C4:$1,C5:$4,C6:%,C7:$2,C8:$2,C9:$510,C10:$9,C11:$1,C12:%,C13:&,C14:$25,C15:$15,"
                "C16:$40,C17:$11,C18:%,C19:$25,C20:$60,C21:$25,C22:$11,C23:$255,C24:$8,C25:$30,C26:$2,C27:$20,C28:$20,"
                "C29:$12,C30,C31:%,C32:$12", 0}},
        {"AP", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$11,C7:$1,C8:$1,C9:$10,C10:$1,C11:%,C12:$1,C13:$10,C14:%,C15:%,C16:%,"
                "C17:$15,C18:$1,C19:$1,C20:$1,C21:$6,C22:$2,C23:%,C38:%,C39:$11,C24:$13,C25:$10,C26:$15,C27:$1,"
                "C28:$1,C29:$1,C30:$40,C31:$40,C32:$40,C33:$255,C34:$11,C35:%,C36:%,C37:%", 0}},
        {"FP", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$1,C8:%,C9:%,C10:&,C11:&,C12:&", 0}},
        {"IR", {"C1:$3,C2:$3,C3:%,C4:$1,C5:$150,C6:$1,C7:$10,C8:%,C9:%,C10:$10,C11:%,C12,C13:$1,C14:%", 0}},
        {"CR", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$11,C7:$1,C8:$1,C9:$10,C10:%,C11:$10,C12:$1,C13:%,C14:%,C15:%", 0}},
        {"AF", {"C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$2,C8:%,C9:$11,C10:$1,C11:$1,C12:$10,C13:%,C14:&,C15:$1", 2}},
        {"BP", {"C1:$3,C2:$3,C3:$20,C4:%,C5:%,C6:$510,C7:%,C8:%,C9:%,C10:$2,C11:$2,C12:$11,C13:$1,C14:$1,C15:$10,"
                "C16:&", 11}},
        {"BN", {"C1:$3,C2:$3,C3:$20,C4:%,C5:$2,C6:$2,C7:%,C8:$8,C9:%", 0}},
        {"BO", {"C1:$3,C2:$3,C3:$20,C4:%,C5:%,C6:%,C7:$2,C8:$2,C9:$11,C10:$1,C11:$1,C12:$10", 0}},
        {"RB", {"C1:$3,C2:$3,C3:$20,C4:%,C5:%,C6:%,C7:$2,C8:$2,C9:$11,C10:$1,C11:$1,C12:$10,C13:$1,C14:&,C15:$255",
                3}}};
    ASSERT_EQ(tipos.size(), esperadas.size());
    for (const TipoHistoricoSim &tipo : tipos) {
        SCOPED_TRACE(tipo.tipo.prefixo.toStdString());
        const Esperada &e = esperadas.at(tipo.tipo.prefixo);
        const auto esperada = definicao(QString::fromLatin1(e.definicao));
        const QString derivadaTexto = DefinicaoCamposSim(tipo.tipo.campos, tipo.perfil);
        SCOPED_TRACE(derivadaTexto.toStdString());
        const auto derivada = definicao(derivadaTexto);
        ASSERT_EQ(derivada.size(), esperada.size() + std::size_t(e.acrescimos));
        for (std::size_t i = 0; i < esperada.size(); ++i) {
            SCOPED_TRACE(esperada[i].nome.toStdString());
            EXPECT_EQ(derivada[i].nome, esperada[i].nome);
            // Every field has its column but MF's month of the file (C16).
            const bool naoLido = tipo.tipo.prefixo == QLatin1String("MF") && esperada[i].nome == QLatin1String("C16");
            // Exactly one field of all these kinds has no column. Any other without one fails
            // here, and so would a column given to MF's C16.
            EXPECT_EQ(tipo.tipo.campos[i].coluna.isEmpty(), naoLido);
            // Texts the columns take as whole numbers: TX's credit document
            // type, IR's norm publication date, RB's situation (a key).
            const QString campo = tipo.tipo.prefixo + u'.' + esperada[i].nome;
            if (campo == QLatin1String("TX.C20") || campo == QLatin1String("IR.C12")
                || campo == QLatin1String("RB.C13")) {
                EXPECT_EQ(derivada[i].tipo, u'%');
                continue;
            }
            if (esperada[i].tipo == u'$' || esperada[i].tipo == u' ') {
                EXPECT_EQ(derivada[i].tipo, u'$');
                // A field of any text has an expected width of 0, so this comparison passes for it
                // and sets a limit only for those with a stated width.
                EXPECT_GE(derivada[i].largura, esperada[i].largura);
            } else {
                EXPECT_EQ(derivada[i].tipo, esperada[i].tipo);
            }
        }
    }
}

namespace {

// Takes all files out of the folder, so that a test sees rows and register entries of its own
// files only.
void esvazia(const QString &pasta)
{
    const QDir origem(pasta);
    for (const QString &f : origem.entryList(QDir::Files))
        QFile::remove(origem.filePath(f));
}

// A receipt line of the 2023 layout: organ, unit, receipt, day, value; the
// source complement last is not read.
QString talao(const char *codigo, const char *orgao, const char *numero, int dia, const char *valor)
{
    // The first call fills %1 to %3 together. The next fills the lowest marker left, %4, in both
    // places where the line has a date, and the last one %5. The order of the calls therefore
    // matters: with day and value exchanged, the amount would land in the date fields.
    return QStringLiteral("\"%1\",\"123\",2023,\"%2\",\"01\",\"111100000000000\",\"1\",\"500000000\",\"%3\",%4,202303,"
                          "%5,\"RECEITA\",\"1\",\"12345678901\",\"FULANO\",\"001\",\"1234\",\"12345\",\"DOC\",%4,1,"
                          "\"000\"")
        .arg(QLatin1String(codigo), QLatin1String(orgao), QLatin1String(numero))
        .arg(dia)
        .arg(QLatin1String(valor));
}

QString anulacao(const char *orgao, const char *numero)
{
    // Unit, rubric and source are the same as in talao(), so the annulment matches the receipt of
    // that number. Only organ and receipt number vary; the amount is 20.00 in every line.
    return QStringLiteral("\"402\",\"123\",2023,\"%1\",\"01\",\"111100000000000\",\"1\",\"500000000\",\"%2\",20230310,"
                          "20230315,202303,\"T\",20.00,\"ANULADO\",\"000\"")
        .arg(QLatin1String(orgao), QLatin1String(numero));
}

} // namespace

// Receipts: every line taken whatever its C1 (a C1 of four characters keeps
// three), C6 split into rubric and complement, "M"; the rows of organ "AA"
// take the organ and unit of the revenue entry of their receipt dated in the
// month (the lowest code), one without an entry and the rows of another
// governo or competence keep theirs. The annulment of organ "AA" takes the
// corrected receipt's codes, "I". Totals over the competence, every governo.
TEST_F(ImportacaoHistorico, ReceiptsOfTheCollectingOrganTakeTheirEntrysCodesAndTheirAnnulmentsFollow)
{
    esvazia(pasta);
    // Three entries for receipt T1 leave one candidate. Code 2 is the lowest but dated in
    // February; of the two dated in March, 5 is lower than 7 although it was inserted later, so
    // 03/02 must win. The receipts of governo 2 and of 022023 have the same number and organ "AA"
    // to show that they stay untouched.
    sql(QStringLiteral(
        "INSERT INTO RECEITA_ORC (REOCOD, REOTALAO, REOORGAO, REOUNIDADE, REODATARECEITA) VALUES (2, 'T1', '09', '09', "
        "'2023-02-15');"
        "INSERT INTO RECEITA_ORC (REOCOD, REOTALAO, REOORGAO, REOUNIDADE, REODATARECEITA) VALUES (7, 'T1', '04', '04', "
        "'2023-03-20');"
        "INSERT INTO RECEITA_ORC (REOCOD, REOTALAO, REOORGAO, REOUNIDADE, REODATARECEITA) VALUES (5, 'T1', '03', '02', "
        "'2023-03-10');"
        "INSERT INTO SIM_TR401 (TR_TIPO_DOCUMENTO, TR_CODIGO_MUNICIPIO, TR_EXERCICIO, TR_CODIGO_ORGAO, "
        "TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, TR_GRUPO_FONTE, TR_ESPECIFICA_FONTE, TR_NUMERO_TALAO, "
        "TR_DATA_TALAO, TR_VALOR, TR_COMPETENCIA, GOVERNO) VALUES ('401', '123', '2023', 'AA', '01', '111100000000', "
        "'000', '1', '500000000', 'T1', 20230301, 1000.00, '032023', 2);"
        "INSERT INTO SIM_TR401 (TR_TIPO_DOCUMENTO, TR_CODIGO_MUNICIPIO, TR_EXERCICIO, TR_CODIGO_ORGAO, "
        "TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, TR_GRUPO_FONTE, TR_ESPECIFICA_FONTE, TR_NUMERO_TALAO, "
        "TR_DATA_TALAO, TR_VALOR, TR_COMPETENCIA, GOVERNO) VALUES ('401', '123', '2023', 'AA', '01', '111100000000', "
        "'000', '1', '500000000', 'T1', 20230201, 7.00, '022023', 1)"));
    // T1 has an entry to take its codes from, T2 is of organ 02 and keeps its own, and T9 is of
    // organ "AA" but has no entry, so it remains "AA". The second line's code 410 is stored as it
    // is.
    fonte(QStringLiteral("TR202303.DCR"), {talao("401", "AA", "T1", 20230310, "100.50"),
                                           talao("410", "02", "T2", 20230311, "50.00"),
                                           talao("401", "AA", "T9", 20230312, "10.00")});
    fonte(QStringLiteral("AT202303.DCR"), {anulacao("AA", "T1")});
    ASSERT_TRUE(importa());
    EXPECT_EQ(prompt.texts(), QStringList{Sucesso});
    EXPECT_EQ(linhas(QStringLiteral("SELECT TR_TIPO_DOCUMENTO, TR_NUMERO_TALAO, TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, "
                                    "TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, TR_VALOR, TR_COMPETENCIA, TPENVIO, GOVERNO "
                                    "FROM SIM_TR401 ORDER BY TR_COMPETENCIA, GOVERNO, TR_NUMERO_TALAO")),
              (QStringList{"401|T1|AA|01|111100000000|000|7|022023|-|1",
                           "401|T1|03|02|111100000000|000|100.5|032023|M|1",
                           "410|T2|02|01|111100000000|000|50|032023|M|1",
                           "401|T9|AA|01|111100000000|000|10|032023|M|1",
                           "401|T1|AA|01|111100000000|000|1000|032023|-|2"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT AT_NUMERO_TALAO_ANULADO, AT_CODIGO_ORGAO, AT_CODIGO_UNIDADE, "
                                    "AT_CODIGO_RUBRICA, AT_CD_RUBRICA_COM, AT_VALOR_ANULADO, TPENVIO, GOVERNO "
                                    "FROM SIM_AT402")),
              QStringList{"T1|03|02|111100000000|000|20|I|1"});
    // The receipts add up to 1000 of governo 2 plus 100.50, 50.00 and 10.00, which is 1.160,50.
    // The 7.00 of 022023 is outside the competence.
    EXPECT_EQ(registro(),
              (QStringList{"401|TR202303.DCR|TALÕES DE RECEITA ORÇAMENTÁRIA|B|23|3|1.160,50|032023|-",
                           "402|AT202303.DCR|ANUALAÇÃO DE TALÕES DE RECEITA ORÇAMENTÁRIA|B|23|1|20,00|032023|-",
                           "000|||-|S|0|-|032023|1"}));
}

// Without a line of organ "AA" neither table is corrected: a receipt file
// without one leaves its rows as read, and an annulment file without one is
// not corrected even after the receipts' correction.
TEST_F(ImportacaoHistorico, WithoutALineOfTheCollectingOrganNothingIsCorrected)
{
    esvazia(pasta);
    // An entry that would change the receipt to 03/02 if a correction ran. The receipt is of organ
    // 02, so it must stay at 02/01, and the annulment of organ "AA" then takes those codes from
    // it.
    sql(QStringLiteral("INSERT INTO RECEITA_ORC (REOCOD, REOTALAO, REOORGAO, REOUNIDADE, REODATARECEITA) VALUES (5, "
                       "'T1', '03', '02', '2023-03-10')"));
    fonte(QStringLiteral("TR202303.DCR"), {talao("401", "02", "T1", 20230310, "100.50")});
    fonte(QStringLiteral("AT202303.DCR"), {anulacao("AA", "T1")});
    ASSERT_TRUE(importa());
    EXPECT_EQ(linhas(QStringLiteral("SELECT TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE FROM SIM_TR401")), QStringList{"02|01"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT AT_CODIGO_ORGAO, AT_CODIGO_UNIDADE FROM SIM_AT402")), QStringList{"02|01"});

    // A second month: the receipts are corrected, the annulments are not.
    ctx.competencia = QStringLiteral("042023");
    sql(QStringLiteral("INSERT INTO RECEITA_ORC (REOCOD, REOTALAO, REOORGAO, REOUNIDADE, REODATARECEITA) VALUES (6, "
                       "'T4', '03', '02', '2023-04-10')"));
    // The helpers write 202303 into the line. In this receipt only the reference month contains
    // it, as the dates are given as 20230410. In the annulment the replacement also moves both
    // dates, from 20230310 and 20230315 into April.
    fonte(QStringLiteral("TR202304.DCR"), {talao("401", "AA", "T4", 20230410, "1.00").replace(QStringLiteral("202303"), QStringLiteral("202304"))});
    fonte(QStringLiteral("AT202304.DCR"), {anulacao("02", "T4").replace(QStringLiteral("202303"), QStringLiteral("202304"))});
    ASSERT_TRUE(importa());
    EXPECT_EQ(linhas(QStringLiteral("SELECT TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE FROM SIM_TR401 WHERE TR_COMPETENCIA = "
                                    "'042023'")),
              QStringList{"03|02"});
    // The receipt is now 03/02 and its annulment still 02/01: the line itself has to be of organ
    // "AA" for the correction to reach it.
    EXPECT_EQ(linhas(QStringLiteral("SELECT AT_CODIGO_ORGAO, AT_CODIGO_UNIDADE FROM SIM_AT402 WHERE AT_COMPETENCIA = "
                                    "'042023'")),
              QStringList{"02|01"});
}

// The credit, payroll and patrimony kinds of a month: CA's sources as its
// 15th and 16th fields and its totals (surplus credits only: the total, the
// supplementary and the surplus rows), FA imported and never registered, DT's
// last field its amount, FP's zero total formatted, IR's stored item and the
// file's repeat kept out but counted, AF's refused row counted with its value,
// BP and RB with their sums, BN and BO with none; the payroll and patrimony
// titles as they stand.
TEST_F(ImportacaoHistorico, CreditPayrollAndPatrimonyKindsRegisterAsTheirStepsDo)
{
    esvazia(pasta);
    // Stored under another month and another governo, and still enough to keep item 7 of the file
    // out. Its old description in the check below shows that the stored row is not overwritten
    // either.
    sql(QStringLiteral("INSERT INTO SIM_IR954 (IR_TIPO_DOCUMENTO, IR_CODIGO_MUNICIPIO, IR_ITEM, IR_DESCRICAO, "
                       "IR_COMPETENCIA, GOVERNO) VALUES ('954', '123', 7, 'ANTIGO', '022023', 2)"));
    // The nine fields from C6 to C14, shared by the credit kinds. The text contains no % sign, so
    // inserting it with arg() leaves the remaining markers alone.
    const QString dotacao = QStringLiteral("\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"31900000\"");
    // Two surplus credits of 1000.00 and 250.00. The same sum of 1.250,00 appears in three
    // register rows: the total, the supplementary one and the surplus one. No row is written for
    // the kinds of credit that are absent.
    fonte(QStringLiteral("CA202303.CRD"),
          {QStringLiteral("\"701\",\"123\",2023,20230305,1,%1,\"1\",\"500000000\",202303,\"LEI1\",\"DEC1\",\"S\",\"0100\","
                          "1000.00,0.00,0.00,0.00").arg(dotacao),
           QStringLiteral("\"701\",\"123\",2023,20230305,2,%1,\"1\",\"500000000\",202303,\"LEI1\",\"DEC1\",\"S\",\"0100\","
                          "250.00,0.00,0.00,0.00").arg(dotacao)});
    fonte(QStringLiteral("FA202303.CRD"),
          {QStringLiteral("\"702\",\"123\",2023,20230305,1,%1,\"2\",\"600000000\",300.00,202303").arg(dotacao)});
    fonte(QStringLiteral("DT202303.CRD"),
          {QStringLiteral("\"704\",\"123\",2023,20230305,1,%1,202303,75.25").arg(dotacao)});
    fonte(QStringLiteral("FP202303.CPF"),
          {QStringLiteral("\"958\",\"123\",2023,\"02\",\"01\",202303,\"1\",20230330,202303,0.00,0.00,0.00")});
    const QString item = QStringLiteral("\"954\",\"123\",%1,\"1\",\"SALARIO\",\"1\",\"LEI1\",20230101,20230102,"
                                        "\"NORMA1\",20230101,20230102,\"1\",202303");
    // Of three lines only the first item 8 is stored: item 7 exists already and the last line
    // repeats 8. The register still counts 3 lines.
    fonte(QStringLiteral("IR202303.CPF"), {item.arg(7), item.arg(8), item.arg(8)});
    // No servant of its key: refused.
    fonte(QStringLiteral("AF202303.CPF"),
          {QStringLiteral("\"959\",\"123\",2023,\"02\",\"01\",202303,\"1\",20230330,\"12345678901\",\"1\",\"1\","
                          "\"EXP1\",8,250.00,\"1\",202303,40")});
    fonte(QStringLiteral("BP202303.PAT"),
          {QStringLiteral("\"980\",\"123\",\"TOMBO1\",202303,20230310,\"MESA\",123456789,1,2023,\"02\",\"01\","
                          "\"12345678901\",\"1\",\"1\",\"EXP1\",999.90,0.00,999.90,10,\"\",\"\",\"\",\"\",\"\",\"\","
                          "\"\",0.00")});
    fonte(QStringLiteral("BN202303.PAT"),
          {QStringLiteral("\"983\",\"123\",\"TOMBO1\",2023,\"02\",\"01\",20230301,\"00000001\",202303")});
    fonte(QStringLiteral("BO202303.PAT"),
          {QStringLiteral("\"981\",\"123\",\"TOMBO1\",20230310,202303,2023,\"02\",\"01\",\"12345678901\",\"1\",\"1\","
                          "\"EXP1\"")});
    fonte(QStringLiteral("RB202303.PAT"),
          {QStringLiteral("\"982\",\"123\",\"TOMBO1\",20230320,202303,2023,\"02\",\"01\",\"12345678901\",\"1\",\"1\","
                          "\"EXP1\",1,100.00,\"REAVALIACAO\",0.00,0.00,\"10\"")});
    ASSERT_TRUE(importa());
    EXPECT_EQ(prompt.texts(), QStringList{Sucesso});
    EXPECT_EQ(linhas(QStringLiteral("SELECT CA_SEQ_DIA_ABERTURA, CA_GRUPO_FONTE, CA_ESPECIFICA_FONTE, CA_TIPO_CREDITO, "
                                    "CA_VALOR_SUPERAVITE, CA_COMPETENCIA FROM SIM_CA701 ORDER BY 1")),
              (QStringList{"1|1|500000000|S|1000|032023", "2|1|500000000|S|250|032023"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT FA_GRUPO_FONTE, FA_ESPECIFICA_FONTE, FA_VALOR_ANULACAO, FA_DATA_REFERENCIA, "
                                    "FA_COMPETENCIA FROM SIM_FA702")),
              QStringList{"2|600000000|300|202303|032023"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT DT_VALOR_REMANEJADO, DT_COMPETENCIA FROM SIM_DT704")),
              QStringList{"75.25|032023"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT IR_ITEM, IR_DESCRICAO, IR_COMPETENCIA, GOVERNO FROM SIM_IR954 ORDER BY 1")),
              (QStringList{"7|ANTIGO|022023|2", "8|SALARIO|032023|1"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_AF959")), QStringList{"0"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT BP_REG_TOMBO, BP_CLASSIFICACAO, BP_VALOR_BEM, BP_COMPETENCIA, GOVERNO "
                                    "FROM SIM_BP980")),
              QStringList{"TOMBO1|123456789|999.9|032023|1"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT RB_SITUACAO, RB_VALOR_BEM, RB_MOTIVO, RB_COMPETENCIA, GOVERNO FROM "
                                    "SIM_RB982")),
              QStringList{"1|100|REAVALIACAO|032023|1"});
    // The sum column distinguishes three cases: DT shows a null, FP a formatted 0,00 because a
    // total was taken and came to zero, and IR, BN and BO an empty text. AF shows 250,00 although
    // its table is empty. FA was imported and has no row at all.
    EXPECT_EQ(registro(),
              (QStringList{"701|CA202303.CRD|ABERTURA DE CRÉDITOS ADICONAIS|B|24 Crédito Total|2|1.250,00|032023|-",
                           "-|-|-|B|240Suplementar|-|1.250,00|032023|-",
                           "-|-|-|B|242Superavit|-|1.250,00|032023|-",
                           "704|DT202303.CRD|DESTINO DE REMANEJAMENTO, TRANSPOSIÇÃO E REMANEJAMENTO|B|23|1|-|032023|-",
                           "958|FP202303.CPF|FOLHAS DE PAGAMNETO|B|3|1|0,00|032023|-",
                           "954|IR202303.CPF|ÍTENS REMUNERATORIOS|B|3|3||032023|-",
                           "959|AF202303.CPF|AGENTES DA FOLHA DE PAGAMNETO|B|3|1|250,00|032023|-",
                           "980|BP202303.PAT|BENS PATRIMONIAS|B|4|1|999,90|032023|-",
                           "983|BN202303.PAT|BENS POR NOTAS DE EMPENHO|B|4|1||032023|-",
                           "981|BO202303.PAT|Bens por Unidade Orçamentária|B|4|1||032023|-",
                           "982|RB202303.PAT|Baixas de Bens Incorporados|B|4|1|100,00|032023|-",
                           "000|||-|S|0|-|032023|1"}));

    // The same IR file again, in the next month, of an autarchy (type 3):
    // nothing inserted, no IR row registered.
    sql(QStringLiteral("UPDATE ENTIDADE SET ENTTIPO = 3"));
    esvazia(pasta);
    ctx.competencia = QStringLiteral("042023");
    fonte(QStringLiteral("IR202304.CPF"), {item.arg(8)});
    fonte(QStringLiteral("FP202304.CPF"),
          {QStringLiteral("\"958\",\"123\",2023,\"02\",\"01\",202304,\"1\",20230430,202304,10.00,0.00,0.00")});
    ASSERT_TRUE(importa());
    EXPECT_EQ(prompt.texts(), (QStringList{Sucesso, Sucesso}));
    // Still items 7 and 8; the line presented again in April added nothing.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_IR954")), QStringList{"2"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ FROM SIM_ARQUIVOS WHERE MESANO = '042023' ORDER BY RDB$DB_KEY")),
              (QStringList{"958", "000"}));
}

// A refused works row ends the run with the database's message naming file
// and line: nothing of the run stays, the month is not locked.
TEST_F(ImportacaoHistorico, ARefusedMovementOfSourcesEndsTheRunAndChangesNothing)
{
    esvazia(pasta);
    const QString dotacao = QStringLiteral("\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"31900000\"");
    // A credit without fault in the same run. Its table must be empty at the end, which shows that
    // the refusal in the MF file also undoes kinds that were stored without trouble.
    fonte(QStringLiteral("CA202303.CRD"),
          {QStringLiteral("\"701\",\"123\",2023,20230305,1,%1,\"1\",\"500000000\",202303,\"LEI1\",\"DEC1\",\"S\",\"0100\","
                          "1000.00,0.00,0.00,0.00").arg(dotacao)});
    // The first marker is the sequence number, the second the block of appropriation fields. They
    // are filled one after the other, in that order.
    const QString movimento = QStringLiteral("\"705\",\"123\",2023,20230305,%1,\"1\",%2,\"1\",\"500000000\",\"1\","
                                             "\"600000000\",100.00,202303");
    // The second line has 99999999999 as its sequence, beyond the 2147483647 a 32-bit integer can
    // hold. It is still a whole number to the reader of the file, so it makes no finding and is
    // refused only when the row is stored.
    fonte(QStringLiteral("MF202303.CRD"), {movimento.arg(1).arg(dotacao), movimento.arg(QStringLiteral("99999999999")).arg(dotacao)});
    EXPECT_FALSE(importa());
    ASSERT_EQ(prompt.texts().size(), 1);
    // Only the beginning is fixed, with file and line; the database's own text follows it and is
    // not compared.
    EXPECT_TRUE(prompt.texts().first().startsWith(QStringLiteral("Arquivo MF202303.CRD, linha 2: ")))
        << prompt.texts().first().toStdString();
    // Besides the two kinds, neither the register nor the calendar may have a row, so the month
    // remains open for another import.
    for (const char *tabela : {"SIM_CA701", "SIM_MF705", "SIM_ARQUIVOS", "FERIADO"})
        EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))), QStringList{"0"})
            << tabela;
}

// A refused tender row shows the database's message, one box per row, and
// the run goes on; an annulment refused by its key shows nothing. Both stay
// counted.
TEST_F(ImportacaoHistorico, ARefusedTenderShowsItsMessageAndAKeyRefusedAnnulmentNone)
{
    esvazia(pasta);
    const QString licitacao = QStringLiteral(
        "\"501\",\"123\",20230301,\"%1\",\"1\",\"OBJETO\",1000.00,\"12345678901\",\"PARECERISTA\",\"12345678901\","
        "20230101,\"001\",\"12345678901\",\"HOMOLOGADOR\",20230310,\"10:00\",20230305,\"1\",\"1\",0.00,\"JUST\","
        "\"ESCOLHA\",\"FUND\",\"ORGAO\",202303");
    // The second line repeats the number of the first and is refused, and the third shows that the
    // rows after it are still stored.
    fonte(QStringLiteral("LI202303.LCO"), {licitacao.arg(QStringLiteral("LIC001")), licitacao.arg(QStringLiteral("LIC001")),
                                           licitacao.arg(QStringLiteral("LIC002"))});
    // The same annulment twice. Its key refuses the second one too, but silently, which is why the
    // texts below number two and not three.
    fonte(QStringLiteral("AT202303.DCR"), {anulacao("02", "T1"), anulacao("02", "T1")});
    ASSERT_TRUE(importa());
    ASSERT_EQ(prompt.texts().size(), 2);
    // The message has to contain the name of the violated key, which tells it apart from a general
    // error text.
    EXPECT_TRUE(prompt.texts().first().contains(QLatin1String("UNQ_SIM_LI501"))) << prompt.texts().first().toStdString();
    EXPECT_EQ(prompt.texts().last(), Sucesso);
    EXPECT_EQ(linhas(QStringLiteral("SELECT LI_NUMERO, LI_COMPETENCIA, GOVERNO FROM SIM_LI501 ORDER BY 1")),
              (QStringList{"LIC001|032023|1", "LIC002|032023|1"}));
    // Lines refused are counted: 2 for the annulments with the value of the one stored, and 3 for
    // the tenders.
    EXPECT_EQ(registro(), (QStringList{"402|AT202303.DCR|ANUALAÇÃO DE TALÕES DE RECEITA ORÇAMENTÁRIA|B|23|2|20,00|032023|-",
                                       "501|LI202303.LCO|LICITAÇÃO|B|23|3|-|032023|-", "000|||-|S|0|-|032023|1"}));
}
