/*
 * Runs the three annex writers, rcl3Click, A15DPClick and CNV21Click, against a temporary database
 * seeded with SQL, then compares the fixed-width files they write with stored fixtures or with
 * amounts worked out from the seeded rows. Ambiente supplies the folder, the database and the
 * context that the writers share. The link between annexes is ctx.RclDozeMeses: annex 3 leaves its
 * twelve-month total there and annex 15 prints it as row 14, so tests that call A15DPClick
 * directly set the field first. The last two tests run the writers together through GeraSiai,
 * where that value has to pass from one annex to the other.
 */
#include "courts/SiaiReceitaPessoal.h"

#include "platform/Errors.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace courts;
using namespace Qt::StringLiterals;
using testing_support::ExecutaTeste;
using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

// Holds what one test needs. Members are built in declaration order, so root exists before the
// database and the context, and is destroyed after them. The defaults, exercise 2024 and bimester
// 2, give annex 3 the window from May 2023 to April 2024.
struct Ambiente {
    TempRoot root;
    TempDatabase t;
    ContextoSiai ctx;

    explicit Ambiente(int exercicio = 2024, int bimestre = 2)
    {
        // A fixed clock, like the fixed DataGeracao below, keeps the output the same from one run
        // to the next; the byte comparisons depend on it.
        ctx.relogio = [] { return QTime(10, 20, 30); };
        ctx.Exercicio = exercicio;
        ctx.Bimestre = bimestre;
        // Receives nothing but ctx, so the exercise and the bimester have to be in place before
        // this call.
        DefineBimestreSiai(ctx);
        ctx.DataGeracao = u"15/05/2024"_s;
        ctx.CodigoTcm = u"123"_s;
        ctx.NomeUnidadeGestora = u"Secretaria de Finanças"_s;
        // The code 123 appears here, in CodigoTcm and in pasta(). The three must agree, because
        // arquivo() looks for the result under pasta() while the writers only know the context.
        ctx.PastaSaida = PastaPadraoSiai(u"123"_s);
        ctx.UnidadeGestoraSiai = 7;
        ctx.TipoEntidadeSiai = u"1"_s;
        ctx.CnpjEntidade = u"12345678000195"_s;
        // Some tests put an earlier file in this folder before any writer has run, so it has to
        // exist from the start.
        QDir().mkpath(pasta());
    }
    platform::Database &db() { return t.db(); }
    QString pasta() const { return root.path() + u"/quarvo/siai/123"_s; }
    QString arquivo(const AnexoSiai &anexo) const { return pasta() + u'/' + anexo.arquivo; }
    // Runs the statements in list order. The literals are read as UTF-8 because the annex 21 rows
    // contain accented text.
    void insere(std::initializer_list<const char *> comandos)
    {
        for (const char *sql : comandos)
            ExecutaTeste(db(), QString::fromUtf8(sql));
    }
    // Calls one writer and reads its file back as decoded lines, so column positions count
    // characters and not bytes. The annex passed must be the one that writer produces, since it
    // alone decides which file is read.
    QStringList gera(void (*escritor)(ContextoSiai &, platform::Database &), const AnexoSiai &anexo)
    {
        escritor(ctx, db());
        return platform::readAnsiLines(arquivo(anexo));
    }
};

// Formats cents as the files do, in fourteen columns. A minus sign takes the first column and
// leaves thirteen digits: 50000 gives 00000000050000 and -60000 gives -0000000060000. The sign is
// split off first because padding the signed number would put zeros before the minus.
QString valor(qint64 centavos)
{
    return centavos < 0 ? u"-"_s + QString::number(-centavos).rightJustified(13, u'0')
                        : QString::number(centavos).rightJustified(14, u'0');
}

// --- Annex 3 -----------------------------------------------------------------------------

// The former exercises' history (two exercises of one code, an empty month,
// a code of no row), receipts of rows that share prefixes, a deduction of
// twelve characters, a receipt dated in the former year's April and one past
// the bimester, annulments, and postings only the first of which counts.
void receitasDoAnexo03(Ambiente &a)
{
    // With the default bimester these rows give the 1234919.44 expected below. History from May to
    // December gives 100.00 - 20.00 + 10.00 + 1234567.89 + 50.00 = 1234707.89, the 10.00 coming
    // from the 2022 row. January to April gives 80.00 + 300.00 + 5.00 - 123.45 for revenue, less
    // 40.00 - 15.00 for the deduction and less the 25.00 posting, which is 211.55. The 5.00 is the
    // receipt of April 2023, counted by its month. Codes starting with 2 or 0 add nothing.
    a.insere({
        "INSERT INTO NATUREZARECEITA (NATCOD) VALUES ('1112020000')",
        "INSERT INTO NATUREZARECEITA (NATCOD) VALUES ('9172201010')",
        "INSERT INTO NATUREZARECEITA (NATCOD) VALUES ('1722010100')",
        "INSERT INTO NATUREZARECEITA (NATCOD) VALUES ('2111000000')",
        "INSERT INTO HISTORICO_RECEITA (HISRECCOD, HISRECEXERCICIO, HISRECCODRECEITA, HISRECMES01, HISRECMES05, "
        "HISRECMES12) VALUES (1, '2023', '1112020000', 999.00, 100.00, 50.00)",
        "INSERT INTO HISTORICO_RECEITA (HISRECCOD, HISRECEXERCICIO, HISRECCODRECEITA, HISRECMES06) "
        "VALUES (1, '2022', '1112020000', 10.00)",
        "INSERT INTO HISTORICO_RECEITA (HISRECCOD, HISRECEXERCICIO, HISRECCODRECEITA, HISRECMES05) "
        "VALUES (2, '2023', '9172201010', 20.00)",
        "INSERT INTO HISTORICO_RECEITA (HISRECCOD, HISRECEXERCICIO, HISRECCODRECEITA, HISRECMES07, HISRECMES08) "
        "VALUES (3, '2023', '1722010100', 1234567.89, NULL)",
        "INSERT INTO HISTORICO_RECEITA (HISRECCOD, HISRECEXERCICIO, HISRECCODRECEITA, HISRECMES05) "
        "VALUES (4, '2023', '2111000000', 7.00)",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (1, '1112020000', 300.00, '2024-02-10')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (2, '1722010200', 80.00, '2024-01-31')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (3, '917220101001', 40.00, '2024-03-05')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (4, '1112020000', 500.00, '2024-05-02')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (5, '1112020000', 5.00, '2023-04-20')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (6, '000000000099', 12.34, '2024-04-01')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (7, '2111000000', 60.00, '2024-01-10')",
        "INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA) VALUES (1, 1, 123.45, '2024-03-15')",
        "INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA) VALUES (2, 3, 15.00, '2024-04-10')",
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBASUBTIPOLANC, MBACONTACREDITO, MBACODRECEITAORC) "
        "VALUES (1, 25.00, '2024-02-20', 'X', 1, 1)",
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBASUBTIPOLANC, MBACONTACREDITO, MBACODRECEITAORC) "
        "VALUES (2, 1000.00, '2024-02-21', 'X', NULL, 1)",
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBASUBTIPOLANC, MBACONTACREDITO, MBACODRECEITAORC) "
        "VALUES (3, 2000.00, '2024-02-22', 'X', 1, NULL)",
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBASUBTIPOLANC, MBACONTACREDITO, MBACODRECEITAORC) "
        "VALUES (4, 3000.00, '2024-02-23', 'X', 1, 999)",
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBASUBTIPOLANC, MBACONTACREDITO, MBACODRECEITAORC) "
        "VALUES (5, 4000.00, '2024-02-24', 'C', 1, 1)",
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBASUBTIPOLANC, MBACONTACREDITO, MBACODRECEITAORC) "
        "VALUES (6, 5000.00, '2024-06-01', 'X', 1, 2)",
    });
}

// The twelve lines of a row (the group after row 17 repeats its code: the
// second group of twelve is asked for with ocorrencia 1).
QStringList linhasDoCodigo(const QStringList &linhas, const QString &codigo, int ocorrencia = 0)
{
    // A detail line starts with "1 " and carries the row code left in columns 2 to 5. Trimming and
    // comparing the whole field keeps code 1 from also matching 11 or 111.
    QStringList achadas;
    for (const QString &l : linhas)
        if (l.startsWith(u"1 "_s) && l.mid(2, 4).trimmed() == codigo)
            achadas << l;
    // Skips whole groups of twelve. For a code without a second group, ocorrencia 1 gives an empty
    // list, so callers that index the result rely on the group being there.
    return achadas.mid(12 * ocorrencia, 12);
}

// Takes the amount, columns 25 to 38, from each of the twelve lines, first month of the window
// first. The text has the same form as the result of valor(), so the two compare directly.
QStringList valoresDoCodigo(const QStringList &linhas, const QString &codigo, int ocorrencia = 0)
{
    QStringList v;
    for (const QString &l : linhasDoCodigo(linhas, codigo, ocorrencia))
        v << l.mid(25, 14);
    return v;
}

// The 29 row codes in file order. The position matters: the months test derives each line's
// sequence number from it. Code 17 stands at indexes 17 and 18, and the second one has to be
// looked up as occurrence 1.
const QStringList CodigosAnexo03 = {u"1"_s,    u"11"_s,   u"111"_s,  u"112"_s,  u"113"_s,  u"114"_s,
                                    u"115"_s,  u"116"_s,  u"117"_s,  u"118"_s,  u"119"_s,  u"1191"_s,
                                    u"12"_s,   u"13"_s,   u"14"_s,   u"15"_s,   u"16"_s,   u"17"_s,
                                    u"17"_s,   u"1706"_s, u"1707"_s, u"1708"_s, u"1709"_s, u"1710"_s,
                                    u"1712"_s, u"1713"_s, u"18"_s,   u"2"_s,    u"3"_s};

}

// Compares the whole file with the fixture and checks what the writer leaves outside it: the total
// in the context and the texts sent to the screen. The step label and the count go into one list,
// so their order is checked as well.
TEST(SiaiAnexo03, WritesTheTwelveMonthsOfEveryRowByteForByte)
{
    Ambiente a;
    receitasDoAnexo03(a);
    QStringList rotulos;
    std::vector<int> barra;
    a.ctx.mostraEtapa = [&](const QString &t) { rotulos << t; };
    a.ctx.mostraContagem = [&](const QString &t) { rotulos << t; };
    a.ctx.mostraProgressoAnexo = [&](int p) { barra.push_back(p); };
    rcl3Click(a.ctx, a.db());
    EXPECT_EQ(testing_support::readAll(a.arquivo(Anexo03)),
              testing_support::readAll(testing_support::fixturePath(u"courts/A03BBAAS.TXT"_s)));
    EXPECT_EQ(a.ctx.RclDozeMeses, Currency::fromString(u"1234919.44"_s));
    EXPECT_EQ(rotulos, (QStringList{u"Anexo 03- Receita Corrente Liquida"_s, u"13 de 23:"_s}));
    // This writer does not report annex progress, unlike CNV21Click, whose percentages are checked
    // further down.
    EXPECT_TRUE(barra.empty());
}

TEST(SiaiAnexo03, TheMonthsRunFromAfterTheBimesterToItsLastMonth)
{
    // Builds month labels as MMYYYY, so meses(9, 12, "2023") gives 092023 to 122023. The padding
    // matters because the file field is six columns wide.
    const auto meses = [](int de, int ate, const char *ano) {
        QStringList m;
        for (int i = de; i <= ate; ++i)
            m << QString::number(i).rightJustified(2, u'0') + QString::fromLatin1(ano);
        return m;
    };
    // The window is twelve months ending with month 2 * bimestre of the exercise. Bimester 4 ends
    // in August, so it starts in September 2023 and takes four months from that year and eight
    // from 2024. Bimester 6 lies wholly within the exercise. Bimester 0 ends at month 0, which
    // leaves the twelve months of the former year.
    const struct {
        const char *caso;
        int exercicio;
        int bimestre;
        QStringList meses;
    } casos[] = {
        {"sexto bimestre", 2024, 6, meses(1, 12, "2024")},
        {"primeiro bimestre", 2015, 1, meses(3, 12, "2014") + meses(1, 2, "2015")},
        {"quarto bimestre", 2024, 4, meses(9, 12, "2023") + meses(1, 8, "2024")},
        {"sem bimestre", 2024, 0, meses(1, 12, "2023")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Ambiente a(c.exercicio, c.bimestre);
        // No revenue is inserted here, so this also checks that empty tables still give every row
        // and month.
        const QStringList linhas = a.gera(rcl3Click, Anexo03);
        // One header, 29 rows of twelve months and one trailer make 350 lines. This is an ASSERT
        // because the checks after it index into the list.
        ASSERT_EQ(linhas.size(), 1 + 29 * 12 + 1);
        // Without a bimester the period is empty and the header shorter.
        EXPECT_EQ(linhas.first().size(), c.bimestre ? 160 : 154);
        // The trailer carries its own sequence number, which equals the line count.
        EXPECT_EQ(linhas.last(), u"9"_s + QString(149, u' ') + u"0000000350"_s);
        for (int i = 0; i < CodigosAnexo03.size(); ++i) {
            const int ocorrencia = i == 18 ? 1 : 0;
            const QStringList grupo = linhasDoCodigo(linhas, CodigosAnexo03[i], ocorrencia);
            ASSERT_EQ(grupo.size(), 12) << CodigosAnexo03[i].toStdString();
            QStringList achados;
            for (int m = 0; m < 12; ++m) {
                EXPECT_EQ(grupo[m].size(), 190);
                // Sequence numbers count from the header, which is 1, so row i and month m get 2 +
                // 12 * i + m. The first detail line is 2 and the last, with i = 28 and m = 11, is
                // 349, just before the trailer's 350.
                EXPECT_EQ(grupo[m].mid(180), QString::number(2 + 12 * i + m).rightJustified(10, u'0'));
                achados << grupo[m].mid(6, 6);
            }
            EXPECT_EQ(achados, c.meses) << CodigosAnexo03[i].toStdString();
        }
    }
}

// Bimester 6 makes the window January to December 2024, so index m is month m + 1 and the history
// plays no part.
TEST(SiaiAnexo03, NetRevenueIsRowOneLessRowTwoAndSharedPrefixesRepeat)
{
    Ambiente a(2024, 6);
    receitasDoAnexo03(a);
    const QStringList l = a.gera(rcl3Click, Anexo03);
    Currency total;
    // Row 1 is the gross revenue, row 2 the deductions and row 3 the net. The amounts are read
    // from the file itself, so the subtraction is checked on what was written and not on the
    // seeded rows.
    const QStringList r1 = valoresDoCodigo(l, u"1"_s), r2 = valoresDoCodigo(l, u"2"_s), r3 = valoresDoCodigo(l, u"3"_s);
    for (int m = 0; m < 12; ++m) {
        const Currency esperado = Currency::fromInteger(r1[m].toLongLong()) - Currency::fromInteger(r2[m].toLongLong());
        EXPECT_EQ(Currency::fromInteger(r3[m].toLongLong()), esperado) << m + 1;
        total += Currency::fromInteger(r3[m].toLongLong());
    }
    // The lines are in cents.
    EXPECT_EQ(a.ctx.RclDozeMeses * 100, total);
    // May and June of the exercise: the receipt past the second bimester is in
    // now; the posting of June is not a deduction of 'X' of the ones refused.
    EXPECT_EQ(r1[4], valor(50000));
    // The 5000.00 posting of 2024-06-01 appears under June in row 2, although its receipt is dated
    // January: the posting's own date selects the month. It also shows that a posting is added to
    // the deductions and not taken from row 1.
    EXPECT_EQ(r2[5], valor(500000));
    // These pairs are rows with different codes, or the same code twice, that have to show the
    // same twelve amounts. One receipt therefore counts in more than one row, and adding up the
    // detail rows would not give row 1.
    EXPECT_EQ(valoresDoCodigo(l, u"112"_s), valoresDoCodigo(l, u"1707"_s));
    EXPECT_EQ(valoresDoCodigo(l, u"119"_s), valoresDoCodigo(l, u"1191"_s));
    EXPECT_EQ(valoresDoCodigo(l, u"17"_s), valoresDoCodigo(l, u"17"_s, 1));
    // A row that matches no receipt is written as twelve zero amounts and not left out.
    EXPECT_EQ(valoresDoCodigo(l, u"115"_s), QStringList(12, valor(0)));
}

TEST(SiaiAnexo03, AFailingReadLeavesTheEarlierFile)
{
    Ambiente a;
    platform::AnsiLines anterior;
    anterior << u"anterior"_s;
    platform::writeAnsiFile(a.arquivo(Anexo03), anterior);
    a.ctx.RclDozeMeses = Currency::fromInteger(5);
    // Without this column the query on the bank postings fails, which makes the writer throw
    // partway through its reading.
    ExecutaTeste(a.db(), u"ALTER TABLE MOV_BANCO DROP MBASUBTIPOLANC"_s);
    EXPECT_THROW(rcl3Click(a.ctx, a.db()), DatabaseError);
    // The old content survives only if the data is read before the file is replaced. Opening the
    // output first would leave an empty or partial file here.
    EXPECT_EQ(platform::readAnsiLines(a.arquivo(Anexo03)), QStringList{u"anterior"_s});
}

// --- Annex 15 ----------------------------------------------------------------------------

namespace {

// Natures of groups 1, 2, 3, 4, 7, 8, 0 and none; liquidations on both sides
// of the bimester's end and before the exercise, annulments by their own
// date (one above its group's spending), history of two exercises.
void pessoalDoAnexo15(Ambiente &a)
{
    // The dates are set around the end of the first bimester, 29 February 2024. Liquidation 2
    // falls on that day and liquidation 3 on the next. Annulment 2 is dated 15 February although
    // it belongs to liquidation 3, so it counts in bimester 1 while its liquidation does not.
    // Liquidation 4, of December 2023, still counts, because the spending has an upper date limit
    // and no lower one.
    a.insere({
        "INSERT INTO NATUREZADESPESA (NATCOD, NATGP) VALUES ('31901100', 1)",
        "INSERT INTO NATUREZADESPESA (NATCOD, NATGP) VALUES ('31901300', 2)",
        "INSERT INTO NATUREZADESPESA (NATCOD, NATGP) VALUES ('31900400', 3)",
        "INSERT INTO NATUREZADESPESA (NATCOD, NATGP) VALUES ('31909100', 4)",
        "INSERT INTO NATUREZADESPESA (NATCOD, NATGP) VALUES ('31909200', 7)",
        "INSERT INTO NATUREZADESPESA (NATCOD, NATGP) VALUES ('31909400', 8)",
        "INSERT INTO NATUREZADESPESA (NATCOD, NATGP) VALUES ('33903900', 0)",
        "INSERT INTO NATUREZADESPESA (NATCOD, NATGP) VALUES ('33903000', NULL)",
        "INSERT INTO EMPENHO (EMPCOD, EMPNATUREZA) VALUES (1, '31901100')",
        "INSERT INTO EMPENHO (EMPCOD, EMPNATUREZA) VALUES (2, '31901300')",
        "INSERT INTO EMPENHO (EMPCOD, EMPNATUREZA) VALUES (3, '31909100')",
        "INSERT INTO EMPENHO (EMPCOD, EMPNATUREZA) VALUES (4, '31909200')",
        "INSERT INTO EMPENHO (EMPCOD, EMPNATUREZA) VALUES (5, '31909400')",
        "INSERT INTO EMPENHO (EMPCOD, EMPNATUREZA) VALUES (6, '33903900')",
        "INSERT INTO EMPENHO (EMPCOD, EMPNATUREZA) VALUES (7, '33903000')",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (1, 1, '2024-01-15', 1000.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (2, 1, '2024-02-29', 500.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (3, 1, '2024-03-01', 9999.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (4, 2, '2023-12-20', 200.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (5, 3, '2024-02-10', 300.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (6, 4, '2024-02-10', 50.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (7, 5, '2024-01-05', 70.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (8, 6, '2024-01-05', 80.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (9, 7, '2024-01-05', 90.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (10, 2, '2024-01-10', 100.00)",
        "INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) VALUES (1, 1, '2024-02-01', 100.00)",
        "INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) VALUES (2, 3, '2024-02-15', 30.00)",
        "INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) VALUES (3, 1, '2024-03-05', 400.00)",
        "INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) VALUES (4, 4, '2024-02-20', 900.00)",
        "INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) VALUES (5, 8, '2024-02-20', 8.00)",
        "INSERT INTO HISTORICO_DESPESA (HISDESPCOD, HISDESPEXERCICIO, HISDESPCODDOT, HISDESPMES01, HISDESPMES03, "
        "HISDESPMES12) VALUES (1, '2023', '31901100', 11111.00, 10.00, 20.00)",
        "INSERT INTO HISTORICO_DESPESA (HISDESPCOD, HISDESPEXERCICIO, HISDESPCODDOT, HISDESPMES06) "
        "VALUES (1, '2022', '31901100', 5.00)",
        "INSERT INTO HISTORICO_DESPESA (HISDESPCOD, HISDESPEXERCICIO, HISDESPCODDOT, HISDESPMES04) "
        "VALUES (2, '2023', '31901300', 50.00)",
        "INSERT INTO HISTORICO_DESPESA (HISDESPCOD, HISDESPEXERCICIO, HISDESPCODDOT, HISDESPMES05) "
        "VALUES (3, '2023', '33903900', 1000.00)",
        "INSERT INTO HISTORICO_DESPESA (HISDESPCOD, HISDESPEXERCICIO, HISDESPCODDOT, HISDESPMES02, HISDESPMES11) "
        "VALUES (4, '2023', '31909200', 7.00, 3.00)",
    });
}

// Returns the amounts of the fourteen rows, columns 11 to 24, leaving out the header and the
// trailer. Index 0 is row 1.
QStringList valoresDoAnexo15(const QStringList &linhas)
{
    QStringList v;
    for (const QString &l : linhas.mid(1, 14))
        v << l.mid(11, 14);
    return v;
}

}

// The total is set by hand because annex 3 does not run here. It is the value that annex 3 gives
// for the default bimester.
TEST(SiaiAnexo15, WritesTheGroupsAndTheNetRevenueByteForByte)
{
    Ambiente a(2024, 1);
    pessoalDoAnexo15(a);
    a.ctx.RclDozeMeses = Currency::fromString(u"1234919.44"_s);
    QStringList rotulos;
    a.ctx.mostraEtapa = [&](const QString &t) { rotulos << t; };
    a.ctx.mostraContagem = [&](const QString &t) { rotulos << t; };
    A15DPClick(a.ctx, a.db());
    EXPECT_EQ(testing_support::readAll(a.arquivo(Anexo15)),
              testing_support::readAll(testing_support::fixturePath(u"courts/A15AAS.TXT"_s)));
    EXPECT_EQ(rotulos, (QStringList{u"Anexo 15- Despesa com Pessoal"_s, u"15 de 15:"_s}));
}

// Moves the end of the bimester over the same data. Liquidations and annulments count up to that
// day, and the history supplies the months of the former year that come after the same month.
TEST(SiaiAnexo15, TheBimesterBoundsTheSpendingAndTheHistory)
{
    const auto valores = [](std::initializer_list<qint64> centavos) {
        QStringList v;
        for (const qint64 c : centavos)
            v << valor(c);
        return v;
    };
    // For bimester 6, row 2 is 1000 + 500 + 9999 less annulments of 100, 30 and 400, so 10969.00.
    // Row 3 is 200 + 100 - 900 = -600.00, kept negative. Row 5 joins the 300.00 of row 6 and the
    // 50.00 of row 9. Row 1 adds 10969 - 600 + 350 and the 70.00 of group 8, giving 10789.00.
    // Bimester 2 adds history of 20.00 and 5.00 to row 2 and 3.00 to row 9, so row 1 becomes
    // 10817.00.
    const struct {
        const char *caso;
        int bimestre;
        bool semPessoal;
        QStringList valores;
    } casos[] = {
        // Up to 31/12, every liquidation and annulment; no history.
        {"sexto bimestre", 6, false,
         valores({1078900, 1096900, -60000, 0, 35000, 30000, 0, 0, 5000, 0, 0, 0, 0, 1234500})},
        // Up to 30/04: history months 05 to 12 only.
        {"segundo bimestre", 2, false,
         valores({1081700, 1099400, -60000, 0, 35300, 30000, 0, 0, 5300, 0, 0, 0, 0, 1234500})},
        {"sem naturezas de pessoal", 1, true, valores({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1234500})},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Ambiente a(2024, c.bimestre);
        pessoalDoAnexo15(a);
        // Clearing the groups above zero leaves natures with group 0 or NULL. Their liquidations
        // and history remain in the tables, so the zero rows show that neither kind counts as
        // personnel spending.
        if (c.semPessoal)
            ExecutaTeste(a.db(), u"UPDATE NATUREZADESPESA SET NATGP = NULL WHERE NATGP > 0"_s);
        a.ctx.RclDozeMeses = Currency::fromString(u"12345.00"_s);
        const QStringList linhas = a.gera(A15DPClick, Anexo15);
        ASSERT_EQ(linhas.size(), 16);
        EXPECT_EQ(valoresDoAnexo15(linhas), c.valores);
        // Row i stands on line i because the header takes index 0. Its sequence number is
        // therefore i + 1, and the trailer ends at 16.
        for (int i = 1; i <= 14; ++i) {
            EXPECT_EQ(linhas[i].size(), 153);
            EXPECT_EQ(linhas[i].mid(0, 11), u"1 "_s + QString::number(i).leftJustified(9));
            EXPECT_EQ(linhas[i].mid(143), QString::number(i + 1).rightJustified(10, u'0'));
        }
        EXPECT_EQ(linhas.last(), u"9"_s + QString(149, u' ') + u"0000000016"_s);
    }
}

// --- Annex 21 ----------------------------------------------------------------------------

namespace {

// Two budget units of the managing unit and one of another; agreements on
// both days of the third bimester and on the days outside it, one of a
// nature budgeted in both of the unit's budget units, one of the other
// unit's nature; a number of twelve characters, a description of sixty, an
// account that is not in CONTA, a negative transfer.
void conveniosDoAnexo21(Ambiente &a)
{
    // In bimester 3 agreements 1, 2 and 6 qualify. Agreement 2 gives two rows, because its nature
    // is budgeted in both 02/01 and 03/01, which belong to managing unit 7, so each reading has
    // four rows. Its account 99 has no row in CONTA, and the agreement is still written.
    a.insere({
        "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (7, '02', '01')",
        "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (7, '03', '01')",
        "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (8, '04', '01')",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE) VALUES (1, '1721010200', '02', '01')",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE) VALUES (2, '1721010200', '03', '01')",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE) VALUES (3, '1722010100', '02', '01')",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE) VALUES (4, '1911000000', '04', '01')",
        "INSERT INTO CONTA (CONCOD, CONNUMERO) VALUES (1, '12345-6')",
        "INSERT INTO CONVENIOS (CONCOD, CONNUMERO, CONDATA, CONDESCRICAO, CONCLASSIFICACAO, CONCONTA, CONINICIO, "
        "CONFINAL, CONREPASSE) VALUES (1, '2024/001', '2024-05-01', "
        "'Construção de unidades básicas de saúde nos distritos Várzea', '1722010100', 1, '2024-05-01', "
        "'2025-04-30', 15000.50)",
        "INSERT INTO CONVENIOS (CONCOD, CONNUMERO, CONDATA, CONDESCRICAO, CONCLASSIFICACAO, CONCONTA, CONINICIO, "
        "CONFINAL, CONREPASSE) VALUES (2, '123456789012', '2024-06-30', 'Merenda escolar', '1721010200', 99, "
        "'2024-06-30', '2024-12-31', -250.00)",
        "INSERT INTO CONVENIOS (CONCOD, CONNUMERO, CONDATA, CONDESCRICAO, CONCLASSIFICACAO, CONCONTA, CONINICIO, "
        "CONFINAL, CONREPASSE) VALUES (3, '7', '2024-04-30', 'Antes', '1722010100', 1, '2024-04-30', '2024-12-31', 1)",
        "INSERT INTO CONVENIOS (CONCOD, CONNUMERO, CONDATA, CONDESCRICAO, CONCLASSIFICACAO, CONCONTA, CONINICIO, "
        "CONFINAL, CONREPASSE) VALUES (4, '8', '2024-07-01', 'Depois', '1722010100', 1, '2024-07-01', '2024-12-31', 1)",
        "INSERT INTO CONVENIOS (CONCOD, CONNUMERO, CONDATA, CONDESCRICAO, CONCLASSIFICACAO, CONCONTA, CONINICIO, "
        "CONFINAL, CONREPASSE) VALUES (5, '9', '2024-05-20', 'Outra unidade', '1911000000', 1, '2024-05-20', "
        "'2024-12-31', 1)",
        "INSERT INTO CONVENIOS (CONCOD, CONNUMERO, CONDATA, CONDESCRICAO, CONCLASSIFICACAO, CONCONTA, CONINICIO, "
        "CONFINAL, CONREPASSE) VALUES (6, '0005', '2024-05-10', 'Reforma da praça', '1722010100', 1, '2024-05-10', "
        "'2024-11-10', 1000.00)",
    });
}

}

TEST(SiaiAnexo21, WritesTheBimestersAgreementsInBothReadingsByteForByte)
{
    Ambiente a(2024, 3);
    conveniosDoAnexo21(a);
    QStringList rotulos;
    std::vector<int> barra;
    a.ctx.mostraEtapa = [&](const QString &t) { rotulos << t; };
    a.ctx.mostraContagem = [&](const QString &t) { rotulos << t; };
    a.ctx.mostraProgressoAnexo = [&](int p) { barra.push_back(p); };
    CNV21Click(a.ctx, a.db());
    EXPECT_EQ(testing_support::readAll(a.arquivo(Anexo21)),
              testing_support::readAll(testing_support::fixturePath(u"courts/A21BBAA.TXT"_s)));
    EXPECT_EQ(rotulos, (QStringList{u"ANEXO 21 - Anexo 21- Convênios"_s, u"13 de 14:"_s}));
    // Four rows of six agreements, in each reading.
    EXPECT_EQ(barra, (std::vector<int>{16, 33, 50, 66, 16, 33, 50, 66}));
}

// Bimester 5 covers September and October, when no seeded agreement is dated. The result has to be
// no file at all, whether or not one was there before, so that an older bimester's agreements do
// not stay in the folder.
TEST(SiaiAnexo21, ABimesterWithoutAgreementsRemovesAnEarlierFile)
{
    for (const bool anterior : {false, true}) {
        SCOPED_TRACE(anterior);
        Ambiente a(2024, 5);
        conveniosDoAnexo21(a);
        if (anterior) {
            platform::AnsiLines linhas;
            linhas << u"0ANEXO21   202403"_s;
            platform::writeAnsiFile(a.arquivo(Anexo21), linhas);
        }
        CNV21Click(a.ctx, a.db());
        EXPECT_FALSE(QFile::exists(a.arquivo(Anexo21)));
    }
}

// --- The run -----------------------------------------------------------------------------

TEST(SiaiReceitaPessoal, ASecondRunInTheSameWindowGivesTheSameFilesAndTotal)
{
    Ambiente a(2024, 2);
    testing_support::ScriptedPrompt prompt;
    receitasDoAnexo03(a);
    pessoalDoAnexo15(a);
    conveniosDoAnexo21(a);
    // The seeded dates lie outside March and April, so the agreements are moved into bimester 2,
    // the one this run covers.
    ExecutaTeste(a.db(), u"UPDATE CONVENIOS SET CONDATA = '2024-03-10'"_s);
    const auto arquivos = [&a] {
        return std::vector<QByteArray>{testing_support::readAll(a.arquivo(Anexo03)),
                                       testing_support::readAll(a.arquivo(Anexo15)),
                                       testing_support::readAll(a.arquivo(Anexo21))};
    };
    EXPECT_EQ(GeraSiai(a.ctx, a.db(), EscritoresSiai(), [] {}), FimSiai::Concluida);
    const std::vector<QByteArray> primeira = arquivos();
    const Currency rcl = a.ctx.RclDozeMeses;
    EXPECT_EQ(rcl, Currency::fromString(u"1234919.44"_s));
    const QStringList linhas15 = platform::readAnsiLines(a.arquivo(Anexo15));
    ASSERT_EQ(linhas15.size(), 16);
    // Row 14 equals the total computed by annex 3 in the same run, in cents. Nothing here sets
    // RclDozeMeses beforehand, so annex 3 has to run before annex 15.
    EXPECT_EQ(linhas15[14].mid(11, 14), valor(123491944));
    // With one common date, agreements 1, 3, 4 and 6 give a row each and agreement 2 gives two,
    // while agreement 5 belongs to the other unit. Six rows in two readings, a header and a
    // trailer make 14 lines.
    EXPECT_EQ(platform::readAnsiLines(a.arquivo(Anexo21)).size(), 14);

    // Uses the same context again, with the first total still in it. A writer that added to
    // RclDozeMeses without clearing it would double the total here and change row 14 of annex 15.
    EXPECT_EQ(GeraSiai(a.ctx, a.db(), EscritoresSiai(), [] {}), FimSiai::Concluida);
    EXPECT_EQ(arquivos(), primeira);
    EXPECT_EQ(a.ctx.RclDozeMeses, rcl);
    // The names are the values of CAMPO under which errors of the three writers would be recorded.
    // A run can end as Concluida with errors on record, so the table is checked separately.
    for (const char *botao : {"rcl3", "CNV21", "A15DP"})
        EXPECT_EQ(a.db().scalar(u"SELECT COUNT(*) FROM SIM_ERROS WHERE CAMPO = :C"_s, {{u"C"_s, QString::fromLatin1(botao)}})
                      .toInt(),
                  0)
            << botao;
}

// Bimester 0 takes both annexes wholly from the history and ignores the receipts and liquidations
// of 2024. The first month column of the history, which the other annex 3 totals leave out, counts
// here.
TEST(SiaiReceitaPessoal, WithoutABimesterEveryMonthComesFromTheHistory)
{
    Ambiente a(2024, 0);
    testing_support::ScriptedPrompt prompt;
    receitasDoAnexo03(a);
    pessoalDoAnexo15(a);
    conveniosDoAnexo21(a);
    platform::AnsiLines anterior;
    anterior << u"anterior"_s;
    platform::writeAnsiFile(a.arquivo(Anexo21), anterior);
    EXPECT_EQ(GeraSiai(a.ctx, a.db(), EscritoresSiai(), [] {}), FimSiai::Concluida);
    // Row 3 of annex 3: the history of "1" less that of "9", months 01 to 12 of 2023.
    const QStringList l3 = platform::readAnsiLines(a.arquivo(Anexo03));
    // May is 100.00 less the 20.00 of the code starting with 9, so 80.00. The 7.00 of code
    // 2111000000 in the same month belongs to neither side. June holds the 10.00 of the 2022
    // history row, which counts by month along with those of 2023.
    EXPECT_EQ(valoresDoCodigo(l3, u"3"_s),
              (QStringList{valor(99900), valor(0), valor(0), valor(0), valor(8000), valor(1000), valor(123456789),
                           valor(0), valor(0), valor(0), valor(0), valor(5000)}));
    EXPECT_EQ(a.ctx.RclDozeMeses, Currency::fromString(u"1235706.89"_s));
    // Annex 15: no liquidation has a bimester's end; the history of all twelve months.
    const QStringList l15 = platform::readAnsiLines(a.arquivo(Anexo15));
    ASSERT_EQ(l15.size(), 16);
    // Row 2 is 11111 + 10 + 20 + 5 = 11146.00, row 3 is the 50.00 of April, and rows 5 and 9 are 7
    // + 3 = 10.00. Row 1 adds them to 11206.00, leaving out the 1000.00 of nature 33903900, whose
    // group is 0. Row 14 is the annex 3 total checked above, in cents.
    EXPECT_EQ(valoresDoAnexo15(l15), (QStringList{valor(1120600), valor(1114600), valor(5000), valor(0), valor(1000),
                                                  valor(0), valor(0), valor(0), valor(1000), valor(0), valor(0),
                                                  valor(0), valor(0), valor(123570689)}));
    // Without a bimester no agreement falls in the period, so the earlier file is removed in a
    // full run too.
    EXPECT_FALSE(QFile::exists(a.arquivo(Anexo21)));
}
