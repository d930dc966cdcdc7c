/*
 * Runs the import routines for the accounting statements (trial balance, financial balance, cash
 * flow) against two temporary databases and compares what they leave behind. The fixture seeds
 * budget units in the source and their mapping in the target. A test then adds work rows to the
 * source, runs a routine through executa and reads the history tables back as one text per row.
 * Two channels show how the source was used: the call log in NBCASP_CHAMADAS and an observer of
 * the SQL sent. Work rows must be in place before the routine runs, and the log must be emptied
 * between runs that are compared separately.
 */
#include "histimport/HistoricoDemonstracoes.h"

#include "TestSupport.h"
#include "platform/Database.h"
#include "platform/Handler.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace histimport;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;

namespace {

// One row of a table, its columns named.
void insere(platform::Database &db, const QString &tabela, const platform::Params &linha)
{
    // The map's key serves twice, as the column name and, with a colon in front, as the
    // placeholder, so the same map can be handed on as the bound values. A column left out of the
    // map is left out of the statement too.
    QStringList colunas, parametros;
    for (const auto &[coluna, valor] : linha) {
        colunas << coluna;
        parametros << u':' + coluna;
    }
    // Names are pasted into the text while values are bound, so accented texts, dates, numbers and
    // nulls need no quoting here.
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(tabela, colunas.join(QStringLiteral(", ")), parametros.join(QStringLiteral(", "))),
            linha);
}

// Reads the first column of the result and nothing else, which is why the queries below join their
// columns into one text. In SQL a null operand makes the whole concatenation null, and that would
// arrive here as an empty string, so columns that may be null are wrapped in COALESCE by the
// caller.
QStringList linhas(platform::Database &db, const QString &sql)
{
    QStringList r;
    platform::Query q = db.query(sql);
    q.exec();
    while (q.next())
        r << q.value(0).toString();
    return r;
}

// Turns a column name into the QString key that Params takes; Latin-1 is enough because the names
// are plain ASCII.
QString p(const char *coluna)
{
    return QString::fromLatin1(coluna);
}

// The source's three budget units: 02.01 and 02.02 mapped to 05.01 and 05.02
// of the current exercise, 03.01 without a mapping.
class Demonstracoes : public testing::Test {
protected:
    // Runs before each test on fresh databases, so a test may delete or alter what is seeded here
    // without touching the next one.
    void SetUp() override
    {
        // The four digits are organ and unit run together: "0201" gives organ "02" by left(2) and
        // unit "01" by mid(2). The unit filter of the routines is written in the same form.
        for (const char *u : {"0201", "0202", "0301"})
            insere(fonte.db(), QStringLiteral("UNIDADEORCAMENTARIA"),
                   {{p("UNDCODORGAO"), QString::fromLatin1(u).left(2)},
                    {p("UNDCODIGO"), QString::fromLatin1(u).mid(2)},
                    {p("UNDNOME"), QStringLiteral("U") + QString::fromLatin1(u)}});
        // Both mapped units move to organ 05 and keep their unit number, so 02.02 becomes 05.02.
        // No row is written for 03.01, and the tests rely on that gap for the case of empty
        // current codes.
        for (const char *u : {"0201", "0202"})
            insere(destino.db(), QStringLiteral("RPUNIDADE"),
                   {{p("RPUORGAO"), QString::fromLatin1(u).left(2)},
                    {p("RPUUNIDADE"), QString::fromLatin1(u).mid(2)},
                    {p("RPUEXERCICIO"), QStringLiteral("2022")},
                    {p("RPUORGAOATUAL"), QStringLiteral("05")},
                    {p("RPUUNIDADEATUAL"), QString::fromLatin1(u).mid(2)}});
    }

    // Runs one routine directly, without the surrounding Importar, inside a transaction on the
    // target. The tests read true as a run that completed and false as one that an error ended. An
    // empty unidade means no unit filter.
    bool executa(void (*rotina)(ContextoImportacao &), const QString &exercicio = QStringLiteral("2022"),
                 const QString &unidade = {})
    {
        // The context is built anew for each call and lives until the handler returns, so
        // capturing it by reference in the lambdas is sound. The last argument is the progress
        // receiver, which these tests do without.
        ContextoImportacao c{exercicio, fonte.path(), unidade, QStringLiteral("Todos"), principal,
                             destino.db(), fonte.db(), nullptr};
        return platform::runHandler([&] { platform::inTransaction(destino.db(), [&] { rotina(c); }); });
    }

    // Renders the call log in SEQ order as "name(arguments)". Arguments a procedure doesn't take
    // are null in the log, and the null swallows the separator joined to it before COALESCE turns
    // both into nothing: without DATAINI the text starts at DATAFIM, as in
    // "SP_NBCASP_BALANCETE_CONTABIL(2022-12-31, 0, 02, 01, 2, 0)".
    QStringList chamadas()
    {
        return linhas(fonte.db(),
                      QStringLiteral("SELECT TRIM(PROCEDIMENTO) || '(' || COALESCE(DATAINI || ', ', '') || DATAFIM "
                                     "|| ', ' || UG || ', ' || ORGAO || ', ' || UNIDADE || COALESCE(', ' || TIPO || "
                                     "', ' || GOVERNO, '') || ')' FROM NBCASP_CHAMADAS ORDER BY SEQ"));
    }

    TempDatabase destino, fonte;
    // Left as constructed, since the routines run through executa are tested without an entity;
    // the test that goes through Importar reads its own from the target.
    ContextoPrincipal principal;
};

// Checks both which procedures run and how they are invoked: the log proves order and arguments,
// the observed SQL proves the calling form.
TEST_F(Demonstracoes, EachUnitsProceduresAreCalledInOrderInTheFormTheSourceDeclares)
{
    QStringList statements;
    // The filter on SP_NBCASP keeps the routine's other reads out of the list, so its size equals
    // the number of procedure calls.
    fonte.db().observeStatements([&](const QString &sql) {
        if (sql.contains(QStringLiteral("SP_NBCASP")))
            statements << sql;
    });
    ASSERT_TRUE(executa(importa_balancete_contabil));
    // Three units with two procedures make six calls, and within a unit the processing comes
    // before the trial balance. The arguments are the source's own codes, not the mapped ones, so
    // the unmapped 03.01 is called like the others.
    EXPECT_EQ(chamadas(),
              (QStringList{QStringLiteral("SP_NBCASP_PROCESSAMENTO(2022-01-01, 2022-12-31, 0, 02, 01)"),
                           QStringLiteral("SP_NBCASP_BALANCETE_CONTABIL(2022-12-31, 0, 02, 01, 2, 0)"),
                           QStringLiteral("SP_NBCASP_PROCESSAMENTO(2022-01-01, 2022-12-31, 0, 02, 02)"),
                           QStringLiteral("SP_NBCASP_BALANCETE_CONTABIL(2022-12-31, 0, 02, 02, 2, 0)"),
                           QStringLiteral("SP_NBCASP_PROCESSAMENTO(2022-01-01, 2022-12-31, 0, 03, 01)"),
                           QStringLiteral("SP_NBCASP_BALANCETE_CONTABIL(2022-12-31, 0, 03, 01, 2, 0)")}));
    // Both are executable procedures; the statement is the same for every unit.
    ASSERT_EQ(statements.size(), 6);
    // The size was asserted just before, so the indexes exist. Comparing the beginning of the text
    // leaves the way the arguments are written open.
    EXPECT_TRUE(statements[0].startsWith(QStringLiteral("EXECUTE PROCEDURE \"SP_NBCASP_PROCESSAMENTO\"(")));
    EXPECT_TRUE(statements[1].startsWith(QStringLiteral("EXECUTE PROCEDURE \"SP_NBCASP_BALANCETE_CONTABIL\"(")));

    // Log and statement list are emptied together; otherwise the six calls above would be counted
    // again below.
    fonte.db().exec(QStringLiteral("DELETE FROM NBCASP_CHAMADAS"));
    statements.clear();
    ASSERT_TRUE(executa(brenvik_balancete_financeiro, QStringLiteral("2022"), QStringLiteral("0202")));
    // The filter "0202" narrows the run to one unit and hence one call, this time with a start
    // date in front of the end date.
    EXPECT_EQ(chamadas(),
              QStringList{QStringLiteral("SP_NBCASP_BALANCO_FINANCEIRO(2022-01-01, 2022-12-31, 0, 02, 02)")});
    ASSERT_EQ(statements.size(), 1);
    // This procedure returns a result set in the source, so it is read with SELECT instead of
    // being executed.
    EXPECT_TRUE(statements[0].startsWith(QStringLiteral("SELECT * FROM \"SP_NBCASP_BALANCO_FINANCEIRO\"(")));
    // The observer holds a reference to the local list, and the fixture's database outlives this
    // body, so it is detached before the list goes away.
    fonte.db().observeStatements({});
}

// Pins the exercise at which the procedure changes, with one year on each side of the boundary and
// the boundary itself.
TEST_F(Demonstracoes, TheCashFlowOfTheExercisesUpTo2017CallsItsOwnProcedure)
{
    // 2017 still belongs to the older procedure; 2018 is the first exercise that uses the one
    // without a year in its name.
    const struct {
        const char *exercicio;
        const char *procedimento;
    } casos[] = {{"2016", "SP_NBCASP_FLUXO_DE_CAIXA_2017"},
                 {"2017", "SP_NBCASP_FLUXO_DE_CAIXA_2017"},
                 {"2018", "SP_NBCASP_FLUXO_DE_CAIXA"}};
    for (const auto &caso : casos) {
        // Without this the second turn would find two log rows, and the query below has no ORDER
        // BY to tell them apart.
        fonte.db().exec(QStringLiteral("DELETE FROM NBCASP_CHAMADAS"));
        // Filtering by one unit yields one log row per turn. It is the unmapped 03.01, so the
        // choice of procedure is shown not to depend on a mapping.
        ASSERT_TRUE(executa(brenvik_fluxo_caixa, QString::fromLatin1(caso.exercicio), QStringLiteral("0301")));
        // The start date follows the exercise of the run: for 2016 the expected text is
        // "SP_NBCASP_FLUXO_DE_CAIXA_2017 2016-01-01". The year in the procedure's name and the
        // year in the date are independent.
        EXPECT_EQ(linhas(fonte.db(), QStringLiteral("SELECT TRIM(PROCEDIMENTO) || ' ' || DATAINI FROM NBCASP_CHAMADAS")),
                  QStringList{QString::fromLatin1(caso.procedimento) + u' ' + QString::fromLatin1(caso.exercicio) +
                              QStringLiteral("-01-01")})
            << caso.exercicio;
    }
}

// The work rows of each unit become history rows under the exercise and the
// current codes (empty for a unit without mapping); nulls stay null, an empty
// fund-source name is stored null, a description is cut to 120 characters.
TEST_F(Demonstracoes, TheWorkRowsBecomeHistoryRowsUnderTheCurrentCodes)
{
    // One character more than the 120 that are kept, so the cut must drop exactly one.
    const QString longa = QString(121, u'D');
    // Four decimals survive the copy, and shorter values come back padded to four: -10.5 is read
    // as -10.5000.
    insere(fonte.db(), QStringLiteral("NBCASP_BALANCO_FINANCEIRO_PREP"),
           {{p("ORGAO"), QStringLiteral("02")}, {p("UNIDADE"), QStringLiteral("01")},
            {p("FONNOME"), QStringLiteral("Recursos Ordinários")}, {p("RECEITAORCATUAL"), QStringLiteral("1234.5678")},
            {p("RECEITAORCANT"), QStringLiteral("-10.5")}, {p("CONNOMECLATURA"), QStringLiteral("Caixa")}});
    // A null name here and an empty one in the next row must both read back as null. The two rows
    // of 03.01 are told apart by SALDODATAFIMANT in this one and TFUO in the other.
    insere(fonte.db(), QStringLiteral("NBCASP_BALANCO_FINANCEIRO_PREP"),
           {{p("ORGAO"), QStringLiteral("03")}, {p("UNIDADE"), QStringLiteral("01")}, {p("FONNOME"), QString()},
            {p("SALDODATAFIMANT"), QStringLiteral("7")}});
    insere(fonte.db(), QStringLiteral("NBCASP_BALANCO_FINANCEIRO_PREP"),
           {{p("ORGAO"), QStringLiteral("03")}, {p("UNIDADE"), QStringLiteral("01")},
            {p("FONNOME"), QStringLiteral("")}, {p("TFUO"), QStringLiteral("T")}});
    ASSERT_TRUE(executa(brenvik_balancete_financeiro));
    // Empty codes sort before "05", so the unmapped unit's rows come first. Between those two,
    // TFUO decides, and NULLS FIRST puts the row with the balance of 7 ahead of the one marked T.
    EXPECT_EQ(linhas(destino.db(),
                     QStringLiteral("SELECT EXERCICIO || '|' || ORGAO || UNIDADE || '|' || COALESCE(FONNOME, 'null') "
                                    "|| '|' || COALESCE(RECEITAORCATUAL, 'null') || '|' || COALESCE(RECEITAORCANT, "
                                    "'null') || '|' || COALESCE(TFUO, 'null') || '|' || COALESCE(CONNOMECLATURA, "
                                    "'null') || '|' || COALESCE(SALDODATAFIMANT, 'null') FROM "
                                    "HISTORICO_BALANCETE_FINANCEIRO ORDER BY ORGAO, UNIDADE, TFUO NULLS FIRST")),
              (QStringList{QStringLiteral("2022||null|null|null|null|null|7.0000"),
                           QStringLiteral("2022||null|null|null|T|null|null"),
                           QStringLiteral("2022|0501|Recursos Ordinários|1234.5678|-10.5000|null|Caixa|null")}));

    // Unit 02.02 is used this time, so the expected row must carry 0502. REOORCANT is left out and
    // must remain null rather than become zero.
    insere(fonte.db(), QStringLiteral("NBCASP_FLUXO_DE_CAIXA_PREP"),
           {{p("ORGAO"), QStringLiteral("02")}, {p("UNIDADE"), QStringLiteral("02")}, {p("NATCOD"), QStringLiteral("11125001")},
            {p("NATNOME"), QStringLiteral("IPTU")}, {p("REOORCATU"), QStringLiteral("99.99")},
            {p("GRUPODESPESA"), QStringLiteral("3")}});
    ASSERT_TRUE(executa(brenvik_fluxo_caixa));
    EXPECT_EQ(linhas(destino.db(), QStringLiteral("SELECT EXERCICIO || ORGAO || UNIDADE || '|' || NATCOD || '|' || "
                                                  "NATNOME || '|' || REOORCATU || '|' || COALESCE(REOORCANT, 'null') || "
                                                  "'|' || GRUPODESPESA FROM HISTORICO_FLUXO_DE_CAIXA")),
              QStringList{QStringLiteral("20220502|11125001|IPTU|99.9900|null|3")});

    // VALOR_ATE and REFERENCIAL are left out on purpose, to be read back as null beside the filled
    // VALOR_NO.
    insere(fonte.db(), QStringLiteral("NBCASP_PROCESSADA_PREP"),
           {{p("ORGAO"), QStringLiteral("02")}, {p("UNIDADE"), QStringLiteral("01")}, {p("CONTA"), QStringLiteral("111110100")},
            {p("DESCRICAO"), longa}, {p("LANCAMENTO"), 1}, {p("VALOR_NO"), QStringLiteral("50")},
            {p("TRANSFERENCIAUO"), 3}, {p("FONTEDERECURSO"), QStringLiteral("1500")}});
    // This row meets both conditions of the copy, UG 0 and the last day of the exercise; the two
    // rows that follow each miss one of them.
    insere(fonte.db(), QStringLiteral("NBCASP_BALANCETE_PREPARADO"),
           {{p("UG"), 0}, {p("DATAFIM"), QDate(2022, 12, 31)}, {p("ORGAO"), QStringLiteral("02")},
            {p("UNIDADE"), QStringLiteral("01")}, {p("CODIGO"), QStringLiteral("111110100")},
            {p("TITULO"), QStringLiteral("Caixa")}, {p("NIVEL"), 9}, {p("SALDOINICIAL_ATE"), QStringLiteral("1")},
            {p("SALDOINICIAL_EXER_TIPO"), QStringLiteral("D")}, {p("DEBITO_ATE"), QStringLiteral("2")},
            {p("CREDITO_ATE"), QStringLiteral("3")}, {p("SALDOFINAL"), QStringLiteral("4")},
            {p("SALDOFINAL_TIPO"), QStringLiteral("D")}});
    // Another month's and a managing unit's rows are not the unit's exercise.
    insere(fonte.db(), QStringLiteral("NBCASP_BALANCETE_PREPARADO"),
           {{p("UG"), 0}, {p("DATAFIM"), QDate(2022, 11, 30)}, {p("ORGAO"), QStringLiteral("02")},
            {p("UNIDADE"), QStringLiteral("01")}, {p("CODIGO"), QStringLiteral("NOVEMBRO")}});
    // The date is right and the UG is not, whereas the row before has the right UG and the wrong
    // date. Each condition is thus proved on its own.
    insere(fonte.db(), QStringLiteral("NBCASP_BALANCETE_PREPARADO"),
           {{p("UG"), 1}, {p("DATAFIM"), QDate(2022, 12, 31)}, {p("ORGAO"), QStringLiteral("02")},
            {p("UNIDADE"), QStringLiteral("01")}, {p("CODIGO"), QStringLiteral("GESTORA")}});
    ASSERT_TRUE(executa(importa_balancete_contabil));
    // The expected description is 120 times D. Columns joined without COALESCE must not be null,
    // or the whole text would be lost and the comparison fail.
    EXPECT_EQ(linhas(destino.db(), QStringLiteral("SELECT EXERCICIO || ORGAO || UNIDADE || '|' || CONTA || '|' || "
                                                  "DESCRICAO || '|' || LANCAMENTO || '|' || COALESCE(VALOR_ATE, 'null') "
                                                  "|| '|' || VALOR_NO || '|' || COALESCE(REFERENCIAL, 'null') || '|' || "
                                                  "TRANSFERENCIAUO || '|' || FONTEDERECURSO FROM HISTORICO_PROCESSADA")),
              QStringList{QStringLiteral("20220501|111110100|") + QString(120, u'D') +
                          QStringLiteral("|1|null|50.0000|null|3|1500")});
    // A single row is expected, so a copied NOVEMBRO or GESTORA row would show up as an extra
    // entry.
    EXPECT_EQ(linhas(destino.db(),
                     QStringLiteral("SELECT EXERCICIO || ORGAO || UNIDADE || '|' || CODIGO || '|' || TITULO || '|' || "
                                    "NIVEL || '|' || SALDOINICIAL_ATE || SALDOINICIAL_EXER_TIPO || '|' || "
                                    "COALESCE(SALDOINICIAL_NO, 'null') || '|' || DEBITO_ATE || '|' || CREDITO_ATE || "
                                    "'|' || SALDOFINAL || SALDOFINAL_TIPO || '|' || COALESCE(FONTEDERECURSO, 'null') "
                                    "FROM HISTORICO_BALANCETE_CONTABIL")),
              QStringList{QStringLiteral("20220501|111110100|Caixa|9|1.0000D|null|2.0000|3.0000|4.0000D|null")});
}

// A trial-balance row the history refuses is shown by its account and passed
// over; the rows after it are still copied.
TEST_F(Demonstracoes, ARefusedTrialBalanceRowIsShownAndTheNextRowsCopied)
{
    // A check constraint on the target is a simple way to have the database refuse a chosen row
    // while its neighbours are accepted.
    destino.db().exec(QStringLiteral("ALTER TABLE HISTORICO_PROCESSADA ADD CONSTRAINT CK_TESTE_LANCAMENTO CHECK "
                                     "(LANCAMENTO IN (1, 2))"));
    destino.db().exec(QStringLiteral("ALTER TABLE HISTORICO_BALANCETE_CONTABIL ADD CONSTRAINT CK_TESTE_NIVEL CHECK "
                                     "(NIVEL > 0)"));
    // The refused row, with entry type 9, stands between two good ones, so the run must both keep
    // what came before and go on afterwards.
    const struct {
        const char *conta;
        int lancamento;
    } processadas[] = {{"111", 1}, {"218810101", 9}, {"113", 2}};
    for (const auto &r : processadas)
        insere(fonte.db(), QStringLiteral("NBCASP_PROCESSADA_PREP"),
               {{p("ORGAO"), QStringLiteral("02")}, {p("UNIDADE"), QStringLiteral("02")},
                {p("CONTA"), QString::fromLatin1(r.conta)}, {p("LANCAMENTO"), r.lancamento}});
    // The same arrangement for the second table: level 0 breaks NIVEL > 0 in the middle row.
    const struct {
        const char *codigo;
        int nivel;
    } balancete[] = {{"1", 1}, {"2", 0}, {"3", 3}};
    for (const auto &r : balancete)
        insere(fonte.db(), QStringLiteral("NBCASP_BALANCETE_PREPARADO"),
               {{p("UG"), 0}, {p("DATAFIM"), QDate(2022, 12, 31)}, {p("ORGAO"), QStringLiteral("02")},
                {p("UNIDADE"), QStringLiteral("02")}, {p("CODIGO"), QString::fromLatin1(r.codigo)},
                {p("NIVEL"), r.nivel}});
    // Must exist before the run, because it collects the messages that the routine shows.
    ScriptedPrompt prompt;
    // The run counts as successful although two rows were refused.
    ASSERT_TRUE(executa(importa_balancete_contabil));
    // The number in the message tells the two copies apart, 1 for the processed rows and 2 for the
    // prepared trial balance, and the text after the dash is the account of the refused row.
    EXPECT_EQ(prompt.texts(), (QStringList{QStringLiteral("Erro Código 1 - 218810101"),
                                           QStringLiteral("Erro Código 2 - 2")}));
    EXPECT_EQ(linhas(destino.db(), QStringLiteral("SELECT CONTA FROM HISTORICO_PROCESSADA ORDER BY CONTA")),
              (QStringList{QStringLiteral("111"), QStringLiteral("113")}));
    EXPECT_EQ(linhas(destino.db(), QStringLiteral("SELECT CODIGO FROM HISTORICO_BALANCETE_CONTABIL ORDER BY CODIGO")),
              (QStringList{QStringLiteral("1"), QStringLiteral("3")}));

    // The other two statements end the run at a refused row.
    destino.db().exec(QStringLiteral("ALTER TABLE HISTORICO_FLUXO_DE_CAIXA ADD CONSTRAINT CK_TESTE_NAT CHECK "
                                     "(NATCOD <> 'X')"));
    insere(fonte.db(), QStringLiteral("NBCASP_FLUXO_DE_CAIXA_PREP"),
           {{p("ORGAO"), QStringLiteral("02")}, {p("UNIDADE"), QStringLiteral("01")}, {p("NATCOD"), QStringLiteral("X")}});
    // Same kind of refusal, different outcome: the cash flow copy doesn't pass over the row, and
    // the handler reports failure.
    EXPECT_FALSE(executa(brenvik_fluxo_caixa));
}

// The exercise's rows go before the copy: with a unit filter only those under
// the unit's current codes; other exercises' rows stay.
TEST_F(Demonstracoes, TheExercisesRowsAreReplacedWithinTheFilter)
{
    for (const char *linha : {"2022|05|01", "2022|05|02", "2021|05|01", "2022||"}) {
        // split keeps empty parts, so "2022||" still yields three entries and l[1] and l[2] are
        // empty codes, as stored for a unit without mapping.
        const QStringList l = QString::fromLatin1(linha).split(u'|');
        insere(destino.db(), QStringLiteral("HISTORICO_FLUXO_DE_CAIXA"),
               {{p("EXERCICIO"), l[0]}, {p("ORGAO"), l[1]}, {p("UNIDADE"), l[2]}, {p("NATCOD"), QStringLiteral("OLD")}});
    }
    // Both mapped units get a new row, although the first run is filtered to 02.01. If the filter
    // were ignored, 0502 would show NEW.
    insere(fonte.db(), QStringLiteral("NBCASP_FLUXO_DE_CAIXA_PREP"),
           {{p("ORGAO"), QStringLiteral("02")}, {p("UNIDADE"), QStringLiteral("01")}, {p("NATCOD"), QStringLiteral("NEW")}});
    insere(fonte.db(), QStringLiteral("NBCASP_FLUXO_DE_CAIXA_PREP"),
           {{p("ORGAO"), QStringLiteral("02")}, {p("UNIDADE"), QStringLiteral("02")}, {p("NATCOD"), QStringLiteral("NEW")}});
    // Sorting goes by the whole text. The separator '|' comes after the digits, so the row without
    // codes stands last within 2022.
    const auto historico = [&] {
        return linhas(destino.db(), QStringLiteral("SELECT EXERCICIO || '|' || ORGAO || UNIDADE || '|' || NATCOD "
                                                   "FROM HISTORICO_FLUXO_DE_CAIXA ORDER BY 1"));
    };
    ASSERT_TRUE(executa(brenvik_fluxo_caixa, QStringLiteral("2022"), QStringLiteral("0201")));
    // Filter 0201 maps to 0501, and that row alone changes from OLD to NEW.
    EXPECT_EQ(historico(), (QStringList{QStringLiteral("2021|0501|OLD"), QStringLiteral("2022|0501|NEW"),
                                        QStringLiteral("2022|0502|OLD"), QStringLiteral("2022||OLD")}));

    // A unit without mapping: its rows are those of empty codes.
    ASSERT_TRUE(executa(brenvik_fluxo_caixa, QStringLiteral("2022"), QStringLiteral("0301")));
    // The row with empty codes is deleted and nothing replaces it, because the source holds no
    // work rows for 03.01.
    EXPECT_EQ(historico(), (QStringList{QStringLiteral("2021|0501|OLD"), QStringLiteral("2022|0501|NEW"),
                                        QStringLiteral("2022|0502|OLD")}));

    // A source without budget units: the exercise's rows go, none come.
    fonte.db().exec(QStringLiteral("DELETE FROM UNIDADEORCAMENTARIA"));
    // Taken before the run so that an unchanged log proves no procedure was called when there are
    // no units.
    const QStringList antes = chamadas();
    ASSERT_TRUE(executa(brenvik_fluxo_caixa));
    // Without a filter the deletion covers the whole exercise 2022, including rows whose unit the
    // source no longer lists; 2021 is untouched.
    EXPECT_EQ(historico(), QStringList{QStringLiteral("2021|0501|OLD")});
    EXPECT_EQ(chamadas(), antes);
}

// A source without the older exercises' cash-flow procedure: the database's
// error ends the run and the import leaves the target as it was.
TEST_F(Demonstracoes, ASourceWithoutTheProcedureEndsTheRunWithTheTargetUnchanged)
{
    // Both databases get an entity row with the same name and city, differing in the exercise:
    // 2024 in the target, 2017 in the source. Comparing the pointer tells which database the loop
    // is at.
    for (platform::Database *db : {&destino.db(), &fonte.db()})
        insere(*db, QStringLiteral("ENTIDADE"),
               {{p("ENTCOD"), 1}, {p("ENTNOME"), QStringLiteral("PREFEITURA")}, {p("ENTCIDADE"), QStringLiteral("Açude")},
                {p("ENTEXERCICIO"), db == &destino.db() ? 2024 : 2017}, {p("ENTTIPO"), 1}});
    // Lies in the exercise being imported, so an import that had deleted it and kept that deletion
    // would be noticed.
    insere(destino.db(), QStringLiteral("HISTORICO_FLUXO_DE_CAIXA"),
           {{p("EXERCICIO"), QStringLiteral("2017")}, {p("ORGAO"), QStringLiteral("05")},
            {p("UNIDADE"), QStringLiteral("01")}, {p("NATCOD"), QStringLiteral("OLD")}});
    fonte.db().exec(QStringLiteral("DROP PROCEDURE SP_NBCASP_FLUXO_DE_CAIXA_2017"));
    // Read after the entity row was inserted, since that row is in the database it reads from.
    const ContextoPrincipal lido = LeContextoPrincipal(destino.db());
    // A connection object of its own, handed to Importar together with the path of the source file
    // in the context.
    platform::Database origem(QStringLiteral("SQLConnectionPlus"));
    ContextoImportacao c{QStringLiteral("2017"), fonte.path(), QString(), QStringLiteral("Fluxo"), lido,
                         destino.db(), origem, nullptr};
    ScriptedPrompt prompt;
    // No transaction is opened here, unlike in executa, so leaving the target unchanged is up to
    // Importar itself.
    EXPECT_FALSE(platform::runHandler([&] { Importar(c); }));
    // Asserted rather than expected because front() on an empty list below would be invalid.
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_EQ(prompt.texts().front(),
              QStringLiteral("O banco de origem %1 não tem o procedimento SP_NBCASP_FLUXO_DE_CAIXA_2017").arg(fonte.path()));
    EXPECT_EQ(prompt.entries().front().icon, platform::PromptIcon::Warning);
    EXPECT_EQ(linhas(destino.db(), QStringLiteral("SELECT EXERCICIO || ORGAO || UNIDADE || NATCOD FROM "
                                                  "HISTORICO_FLUXO_DE_CAIXA")),
              QStringList{QStringLiteral("20170501OLD")});
}

}
