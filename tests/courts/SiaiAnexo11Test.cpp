/*
 * Checks the text file that MDE11Click writes, from the form of a single number up to rows
 * computed out of other rows. A test that needs the file builds an Ambiente11, inserts its data,
 * calls gera and compares the cut columns with strings built from cents. The inserts must come
 * first, because the file shows the database as it stood at that call. The expectations lean on
 * each other: row 42 adds rows 1 and 32, row 65 is row 62 less row 54, and row 100 divides row 99
 * by row 42, so one changed sum can fail several tests.
 */
#include "courts/SiaiAnexo11.h"

#include "AmbienteSiai.h"

#include "platform/CurrencyQuotient.h"
#include "platform/Errors.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace courts;
using namespace Qt::StringLiterals;
using testing_support::ExecutaTeste;

namespace {

// The third bimester of 2024: 01/05 to 30/06.
struct Ambiente11 : AmbienteSiai {
    Ambiente11() : AmbienteSiai(3) {}
    QString arquivo() const { return pasta() + u"/A11BBAAS.TXT"_s; }
    // Calls the step directly, so the entity type rule and the folder creation of GeraSiai take no
    // part. The result is read back from disk, which means the expectations apply to the written
    // bytes after decoding and not to values held in memory.
    QStringList gera()
    {
        MDE11Click(ctx, db());
        return platform::readAnsiLines(arquivo());
    }
};

// The lines of a row (a row written twice has two).
QStringList linhasDaLinha(const QStringList &linhas, int linha)
{
    // The nine characters after the row start are trimmed and compared as a whole, so asking for
    // row 6 does not also bring rows 65 and 66. The trailer begins with "9" and drops out at the
    // first condition. A row that was not written gives an empty list.
    QStringList achadas;
    for (const QString &l : linhas)
        if (l.startsWith(u"1 "_s) && l.mid(2, 9).trimmed() == QString::number(linha))
            achadas << l;
    return achadas;
}

// Value columns 1 to 6 of a row's line.
QStringList colunas(const QStringList &linhas, int linha)
{
    const QStringList achadas = linhasDaLinha(linhas, linha);
    // An absent row gives no columns at all. That differs from the six strings of any expected
    // row, so a missing line shows up as a failed comparison instead of an access past the end of
    // the list.
    if (achadas.isEmpty())
        return {};
    QStringList valores;
    // Column i starts at 11 + 14 * i, behind the two characters of the row start and the nine of
    // the row number: the first at 11, the sixth at 81. For a row with two lines the first one is
    // read, so equality of the two has to be checked separately.
    for (int i = 0; i < 6; ++i)
        valores << achadas.first().mid(11 + 14 * i, 14);
    return valores;
}

// Six value columns as the file writes them, from amounts in cents.
QStringList esperado(std::initializer_list<qint64> centavos)
{
    QStringList v;
    // The minus takes the first of the fourteen places and the zeros follow it: -20000 gives
    // "-0000000020000", while 20000 gives "00000000020000". Zero has no sign.
    for (const qint64 c : centavos)
        v << (c < 0 ? u"-"_s + QString::number(-c).rightJustified(13, u'0') : QString::number(c).rightJustified(14, u'0'));
    return v;
}

// The revenue of the bimester: natures of the rows of sums, longer codes, a
// negative forecast, receipts at both ends of the bimester and past it.
void receitas(Ambiente11 &a)
{
    // Several entries exist to stay out of a sum. The annulment of 50.00 falls on the last day,
    // yet receipt 1 is expected in full: row 2 shows 105.00, which is 100.00 plus 5.00. Nature
    // 2112020000 has "11" only after its first digit and must not reach row 1, whereas the short
    // 119999 does, through its first two digits. Class 3 and the nature without a class must not
    // add to rows 61 to 64.
    a.insere({
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO) VALUES (1, '111202000001', 1000.00)",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO) VALUES (2, '1112020000', 500.00)",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO) VALUES (3, '1113050000', -200.00)",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO) VALUES (4, '1721010200', 3000.00)",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO) VALUES (5, '1722010100', 1000.00)",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO) VALUES (6, '1721360000', 500.00)",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO) VALUES (7, '1722010400', 100.00)",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO) VALUES (8, '1721010500', 50.00)",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO) VALUES (9, '1722010200', 10.00)",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO) VALUES (10, '1721350100', 800.00)",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO) VALUES (11, '1721359900', 200.00)",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO) VALUES (12, '119999', 7.02)",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO) VALUES (13, '2112020000', 9.00)",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (1, '111202000001', 100.00, '2024-06-30')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (2, '1112020000', 40.00, '2024-04-30')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (3, '1112020000', 25.00, '2024-07-01')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (4, '1112020000', 5.00, '2024-05-01')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (5, '1113050000', 60.00, '2024-05-15')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (6, '1721010200', 1200.00, '2024-06-10')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (7, '1722010100', 400.00, '2024-03-10')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (8, '1721350100', 300.00, '2024-05-20')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (9, '1721359900', 100.00, '2024-05-20')",
        "INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA) VALUES (1, 1, 50.00, '2024-06-30')",
        "INSERT INTO NATUREZARECEITA (NATCOD, NATRCF) VALUES ('1721350100', 1)",
        "INSERT INTO NATUREZARECEITA (NATCOD, NATRCF) VALUES ('1721359900', 1)",
        "INSERT INTO NATUREZARECEITA (NATCOD, NATRCF) VALUES ('1721010200', 2)",
        "INSERT INTO NATUREZARECEITA (NATCOD, NATRCF) VALUES ('1722010100', 4)",
        "INSERT INTO NATUREZARECEITA (NATCOD, NATRCF) VALUES ('1113050000', 3)",
        "INSERT INTO NATUREZARECEITA (NATCOD) VALUES ('111202000001')",
    });
}

// Appropriations, credits and liquidations of subfunctions 361 and 365 and of
// another, element "11" and others, commitments of the fund (1), of flag 2
// and without a flag; a decree after the bimester and a liquidation past it.
void despesas(Ambiente11 &a)
{
    // A credit of type S raises its appropriation and one of type A lowers it: for element "11",
    // 365 goes from 1000.00 to 1100.00 and 361 from 2000.00 to 1950.00. The 9999.00 under
    // subfunction 122 and the 999.00 liquidated on 1 July belong to no expected amount, and their
    // size makes them easy to spot in a sum they have wrongly entered.
    a.insere({
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODSUBFUNCAO, DOTELEMENTO, DOTVALOR) VALUES (1, '365', '3190110100', 1000.00)",
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODSUBFUNCAO, DOTELEMENTO, DOTVALOR) VALUES (2, '361', '3190110100', 2000.00)",
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODSUBFUNCAO, DOTELEMENTO, DOTVALOR) VALUES (3, '365', '3390300000', 400.00)",
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODSUBFUNCAO, DOTELEMENTO, DOTVALOR) VALUES (4, '361', '3390390000', 600.00)",
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODSUBFUNCAO, DOTELEMENTO, DOTVALOR) VALUES (5, '122', '3190110100', 9999.00)",
        "INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO) VALUES (1, '2024-06-10')",
        "INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO) VALUES (2, '2024-07-15')",
        "INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR) "
        "VALUES (1, 1, 1, 'S', 100.00)",
        "INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR) "
        "VALUES (2, 1, 2, 'A', 50.00)",
        "INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR) "
        "VALUES (3, 2, 3, 'S', 70.00)",
        "INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR) "
        "VALUES (4, 2, 4, 'S', 30.00)",
        "INSERT INTO EMPENHO (EMPCOD, EMPSUBFUNCAO, EMPNATUREZA, EMPFUNDEB) VALUES (1, '365', '3190110100', 1)",
        "INSERT INTO EMPENHO (EMPCOD, EMPSUBFUNCAO, EMPNATUREZA, EMPFUNDEB) VALUES (2, '361', '3390390000', 1)",
        "INSERT INTO EMPENHO (EMPCOD, EMPSUBFUNCAO, EMPNATUREZA, EMPFUNDEB) VALUES (3, '365', '3390300000', NULL)",
        "INSERT INTO EMPENHO (EMPCOD, EMPSUBFUNCAO, EMPNATUREZA, EMPFUNDEB) VALUES (4, '361', '3190110100', 2)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (1, 1, '2024-05-15', 300.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (2, 1, '2024-02-10', 100.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (3, 2, '2024-06-20', 200.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (4, 3, '2024-06-20', 80.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (5, 4, '2024-06-01', 500.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (6, 2, '2024-07-01', 999.00)",
    });
}

}

// --- The value form --------------------------------------------------------------

TEST(SiaiAnexo11, ValueColumnsPercentagesAndTheRowStart)
{
    // Amounts are written in cents without a separator, so 45.6789 is first rounded to 45.68 and
    // becomes 4568. The text "20" is only filled with zeros and not scaled to 2000. For the
    // ratios, 145 of 1500 is 9.6667 percent and then 9.67; two negative amounts give a positive
    // percentage, and a zero divisor gives zero instead of an error.
    const struct {
        CampoFixo campo;
        const char *texto;
    } casos[] = {
        {ValorSiai(Currency::fromString(u"1234567.89"_s)), "00000123456789"},
        {ValorSiai(Currency::fromString(u"-1234.56"_s)), "-0000000123456"},
        {ValorSiai(Currency()), "00000000000000"},
        {TextoValorSiai(u"20"_s), "00000000000020"},
        {ValorSiai(Currency::fromString(u"45.6789"_s)), "00000000004568"},
        // Ratios: four decimals with a half to the even neighbour, then cents.
        {ValorSiai(PercentualSiai(Currency::fromString(u"145"_s), Currency::fromString(u"1500"_s))), "00000000000967"},
        {ValorSiai(PercentualSiai(Currency::fromString(u"-80"_s), Currency::fromString(u"-150"_s))), "00000000005333"},
        {ValorSiai(PercentualSiai(Currency::fromString(u"80"_s), Currency::fromString(u"-150"_s))), "-0000000005333"},
        {ValorSiai(PercentualSiai(Currency::fromString(u"5"_s), Currency())), "00000000000000"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TextoDoCampo(c.campo), QString::fromLatin1(c.texto));
    }
    // The ties of the fifth decimal.
    EXPECT_EQ(PercentualSiai(Currency::fromString(u"0.0001"_s), Currency::fromInteger(200)).units(), 0);
    // units() counts steps of 0.0001. 0.0003 over 200 is 0.00015 percent, halfway between one and
    // two steps, and goes to the even two; 0.0001 over 200 lies halfway between zero and one and
    // goes to zero.
    EXPECT_EQ(PercentualSiai(Currency::fromString(u"0.0003"_s), Currency::fromInteger(200)).units(), 2);
    EXPECT_EQ(PercentualSiai(Currency::fromString(u"-0.0003"_s), Currency::fromInteger(200)).units(), -2);
    // Rounded once to cents, a half away from zero.
    EXPECT_EQ(quotient(Currency::fromString(u"0.02"_s), 25, Currency::fromInteger(100), QuotientRounding::CentsHalfUp),
              Currency::fromString(u"0.01"_s));
    EXPECT_EQ(quotient(Currency::fromString(u"-0.02"_s), 25, Currency::fromInteger(100), QuotientRounding::CentsHalfUp),
              Currency::fromString(u"-0.01"_s));
    // 0.0249 * 2 / 10 is 0.00498, which is below half a cent and gives zero. Rounding to four
    // decimals first would make it 0.0050 and then 0.01, so this case fails if the quotient is
    // ever rounded in two stages.
    EXPECT_EQ(quotient(Currency::fromString(u"0.0249"_s), 2, Currency::fromInteger(10), QuotientRounding::CentsHalfUp),
              Currency());

    // The line is the row start (2), the row number padded to 9, the values at 14 each, the
    // requested 55 blanks and a sequence number of ten digits. With one value that makes 90
    // characters; with the six of the annex it makes the 160 expected of the file's lines.
    const QString linha = LinhaDemonstrativoSiai(4, {ValorSiai(Currency())}, 55, 5);
    EXPECT_TRUE(linha.startsWith(u"1 4        00000000000000"_s));
    EXPECT_EQ(linha.size(), 2 + 9 + 14 + 55 + 10);
    EXPECT_TRUE(linha.endsWith(QString(55, u' ') + u"0000000005"_s));
}

// --- The file ------------------------------------------------------------------------

TEST(SiaiAnexo11, AnEmptyDatabaseWritesEveryRowByteForByte)
{
    Ambiente11 a;
    QStringList rotulos;
    std::vector<int> barra;
    // Both label callbacks feed one list, so the test also fixes their order: the stage name comes
    // before the count.
    a.ctx.mostraEtapa = [&](const QString &t) { rotulos << t; };
    a.ctx.mostraContagem = [&](const QString &t) { rotulos << t; };
    a.ctx.mostraProgressoAnexo = [&](int p) { barra.push_back(p); };
    const QStringList linhas = a.gera();
    EXPECT_EQ(testing_support::readAll(a.arquivo()),
              testing_support::readAll(testing_support::fixturePath(u"courts/A11BBAAS_vazio.TXT"_s)));
    // Blank data does not shorten the file: rows without any amount are still written. The count
    // covers the header, the trailer and the repeated lines, so it is not the number of distinct
    // rows.
    ASSERT_EQ(linhas.size(), 108);
    for (const QString &l : linhas)
        EXPECT_EQ(l.size(), 160);
    // These row numbers are passed over in the file. A line for one of them would shift the ones
    // that follow, even if it held nothing but zeros.
    for (const int semLinha : {73, 74, 75, 76, 77, 78, 81, 82, 84, 85})
        EXPECT_TRUE(linhasDaLinha(linhas, semLinha).isEmpty()) << semLinha;
    // The whole lines are compared, including the sequence number in their last ten characters, so
    // the second copy must not take a number of its own.
    for (const int duas : {65, 68, 71, 72}) {
        const QStringList l = linhasDaLinha(linhas, duas);
        ASSERT_EQ(l.size(), 2) << duas;
        EXPECT_EQ(l[0], l[1]);
    }
    EXPECT_EQ(rotulos, (QStringList{u"ANEXO 11 - Demonstrativo MDE"_s, u"14 de 14:"_s}));
    // This step leaves the per-row bar alone; it reports through the two labels.
    EXPECT_TRUE(barra.empty());
}

// Code and name are padded to 4 and 100 characters but not cut. Here they take 5 and 120, so the
// header grows from 160 to 36 + 125 + 10 + 10 = 181 characters, and what follows the name moves to
// the right.
TEST(SiaiAnexo11, ALongCodeOrNameLengthensTheHeaderOnly)
{
    Ambiente11 a;
    a.ctx.CodigoTcm = u"12345"_s;
    a.ctx.NomeUnidadeGestora = QString(120, u'N');
    const QStringList linhas = a.gera();
    ASSERT_EQ(linhas.size(), 108);
    EXPECT_EQ(linhas.first().size(), 181);
    EXPECT_EQ(linhas.first().mid(36, 125), u"12345"_s + QString(120, u'N'));
    EXPECT_TRUE(linhas.first().endsWith(QString(10, u' ') + u"0000000001"_s));
    // The trailer's number is 82 although the file has 108 lines: the sequence number does not
    // advance with each line, so it cannot be checked against the line count.
    EXPECT_EQ(linhas.last(), u"9"_s + QString(149, u' ') + u"0000000082"_s);
    EXPECT_EQ(linhas.at(1).size(), 160);
}

// Dropping a column that the fund rows depend on makes a statement fail in the middle of the work.
// The file of a former run must still be whole afterwards, so the old content may not be truncated
// before the statements have succeeded.
TEST(SiaiAnexo11, AFailingStatementLeavesTheEarlierFile)
{
    Ambiente11 a;
    platform::AnsiLines anterior;
    anterior << u"anterior"_s;
    platform::writeAnsiFile(a.arquivo(), anterior);
    ExecutaTeste(a.db(), u"ALTER TABLE EMPENHO DROP EMPFUNDEB"_s);
    EXPECT_THROW(MDE11Click(a.ctx, a.db()), DatabaseError);
    EXPECT_EQ(platform::readAnsiLines(a.arquivo()), QStringList{u"anterior"_s});
}

TEST(SiaiAnexo11, TheRunWritesTheAnnexForAPrefeituraOnly)
{
    // Type 1 gets the file and type 2 does not. The count of findings is zero in both cases for
    // different reasons: the first has a registered writer, and for the second the step is skipped
    // without being logged as missing.
    for (const char *tipo : {"1", "2"}) {
        SCOPED_TRACE(tipo);
        Ambiente11 a;
        testing_support::ScriptedPrompt prompt;
        a.ctx.TipoEntidadeSiai = QString::fromLatin1(tipo);
        GeraSiai(a.ctx, a.db(), EscritoresSiai(), [] {});
        EXPECT_EQ(QFile::exists(a.arquivo()), a.ctx.TipoEntidadeSiai == u"1"_s);
        EXPECT_EQ(a.db().scalar(u"SELECT COUNT(*) FROM SIM_ERROS WHERE CAMPO = 'MDE11'"_s).toInt(), 0);
    }
}

// --- Rows of sums and computed rows --------------------------------------------------

TEST(SiaiAnexo11, RowsOfSumsTakeTheirNaturesAndTheBimesterWindow)
{
    Ambiente11 a;
    receitas(a);
    const QStringList l = a.gera();
    // Every nature beginning "11"; the receipt after the bimester in no column.
    EXPECT_EQ(colunas(l, 1), esperado({130702, 130702, 16500, 20500, 0, 1568}));
    // The receipt on the last day in 3 and 4, the one before the first day in 4 only, longer codes included.
    EXPECT_EQ(colunas(l, 2), esperado({150000, 150000, 10500, 14500, 0, 967}));
    // Row 3 repeats row 2 with the same natures, 1112020000 and the longer 111202000001, because
    // the code is matched by its beginning.
    EXPECT_EQ(colunas(l, 3), colunas(l, 2));
    EXPECT_EQ(colunas(l, 4), esperado({0, 0, 0, 0, 20, 0}));
    // A negative forecast: its sign first, no percentage; "20" in rows 9, 14 and 20.
    EXPECT_EQ(colunas(l, 15), esperado({-20000, -20000, 6000, 6000, 0, 0}));
    // Row 14 has the amounts of row 15 but the fixed text "20" in the sixth column, where other
    // rows have their percentage. Row 4 has the same text in the fifth column instead.
    EXPECT_EQ(colunas(l, 14), esperado({-20000, -20000, 6000, 6000, 0, 20}));
    EXPECT_EQ(colunas(l, 9), esperado({0, 0, 0, 0, 0, 20}));
    EXPECT_EQ(colunas(l, 20), esperado({0, 0, 0, 0, 0, 20}));
    // The forecast of 4660.00 is 3000.00 + 1000.00 + 500.00 + 100.00 + 50.00 + 10.00. The natures
    // beginning 172135, 1000.00 in all, are left out and appear in rows 44 to 46. Column 6 is
    // 1600.00 over 4660.00, or 34.33 percent.
    EXPECT_EQ(colunas(l, 32), esperado({466000, 466000, 120000, 160000, 0, 3433}));
    EXPECT_EQ(colunas(l, 34), esperado({300000, 300000, 120000, 120000, 0, 4000}));
    // The 400.00 received on 10 March lies before the bimester, so it counts in column 4 and in
    // the percentage but not in column 3.
    EXPECT_EQ(colunas(l, 36), esperado({100000, 100000, 0, 40000, 0, 4000}));
    EXPECT_EQ(colunas(l, 44), esperado({100000, 100000, 40000, 40000, 0, 4000}));
    EXPECT_EQ(colunas(l, 45), esperado({80000, 80000, 30000, 30000, 0, 3750}));
    EXPECT_EQ(colunas(l, 46), esperado({20000, 20000, 10000, 10000, 0, 5000}));
    // Natures by class.
    EXPECT_EQ(colunas(l, 61), esperado({500000, 500000, 160000, 200000, 0, 4000}));
    // Row 62 takes class 1, row 63 class 2 and row 64 class 4; row 61 is their sum, 1000.00 +
    // 3000.00 + 1000.00.
    EXPECT_EQ(colunas(l, 62), esperado({100000, 100000, 40000, 40000, 0, 4000}));
    EXPECT_EQ(colunas(l, 63), esperado({300000, 300000, 120000, 120000, 0, 4000}));
    EXPECT_EQ(colunas(l, 64), esperado({100000, 100000, 0, 40000, 0, 4000}));
}

TEST(SiaiAnexo11, ComputedRowsTakeTheKeptAmounts)
{
    Ambiente11 a;
    receitas(a);
    const QStringList l = a.gera();
    // Rows 1 and 32 added.
    EXPECT_EQ(colunas(l, 42), esperado({596702, 596702, 136500, 180500, 0, 3025}));
    // Row 53 is a copy of row 44, so a change to the natures of row 44 reaches it as well.
    EXPECT_EQ(colunas(l, 53), colunas(l, 44));
    // 20 % of rows 33 and 36 to 40 together, and of each row alone.
    EXPECT_EQ(colunas(l, 54), esperado({93200, 93200, 24000, 32000, 0, 3433}));
    // Taking 20 % of 3000.00 and of 1200.00 gives 600.00 and 240.00. The percentage stays at
    // 40.00, as both sides shrink alike.
    EXPECT_EQ(colunas(l, 55), esperado({60000, 60000, 24000, 24000, 0, 4000}));
    EXPECT_EQ(colunas(l, 56), esperado({20000, 20000, 0, 8000, 0, 4000}));
    EXPECT_EQ(colunas(l, 57), esperado({10000, 10000, 0, 0, 0, 0}));
    EXPECT_EQ(colunas(l, 58), esperado({2000, 2000, 0, 0, 0, 0}));
    // 25 % of row 42: 1491.755 to the cent away from zero.
    EXPECT_EQ(colunas(l, 79), esperado({149176, 149176, 34125, 45125, 0, 3025}));
    // Row 62 less row 54, on three rows.
    EXPECT_EQ(colunas(l, 65), esperado({6800, 6800, 16000, 8000, 0, 11765}));
    // The copies must hold the recomputed percentage too: column 6 of row 65 is 80.00 over 68.00,
    // or 117.65, and not the difference between the percentages of rows 62 and 54.
    EXPECT_EQ(colunas(l, 91), colunas(l, 65));
    EXPECT_EQ(colunas(l, 98), colunas(l, 65));
}

// Receipts without any forecast leave the divisor of column 6 at zero, and the percentage must
// then be zero. Row 42 still adds its receipts: 70.00 in the bimester and, with the 30.00 of
// January, 100.00 to date.
TEST(SiaiAnexo11, NoForecastLeavesRow42WithoutPercentage)
{
    Ambiente11 a;
    a.insere({"INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
              "VALUES (1, '1112010000', 70.00, '2024-05-02')",
              "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
              "VALUES (2, '1721010200', 30.00, '2024-01-02')"});
    const QStringList l = a.gera();
    EXPECT_EQ(colunas(l, 42), esperado({0, 0, 7000, 10000, 0, 0}));
    EXPECT_EQ(colunas(l, 26), esperado({0, 0, 7000, 7000, 0, 0}));
    // Row 99 holds the 20 % of row 33's receipt (6.00) over row 42's 100.00; no divisor elsewhere.
    EXPECT_EQ(colunas(l, 100), esperado({0, 0, 0, 600, 0, 0}));
}

// --- Expense rows ----------------------------------------------------------------------

TEST(SiaiAnexo11, ExpenseRowsBySubfunctionElementCreditAndFund)
{
    Ambiente11 a;
    despesas(a);
    const QStringList l = a.gera();
    // Of the element "11" liquidations only those of commitment 1 count, 300.00 in the bimester
    // and 100.00 before it. The 500.00 of commitment 4 carries flag 2 and stays out. The
    // percentage is 400.00 over 3050.00, or 13.11.
    EXPECT_EQ(colunas(l, 66), esperado({300000, 305000, 30000, 40000, 0, 1311}));
    // Over row 66's updated appropriation, not its own.
    EXPECT_EQ(colunas(l, 67), esperado({100000, 110000, 30000, 40000, 0, 1311}));
    EXPECT_EQ(colunas(l, 68), esperado({200000, 195000, 0, 0, 0, 0}));
    // The credits decreed after the bimester only in the rows of all credits.
    EXPECT_EQ(colunas(l, 69), esperado({100000, 100000, 20000, 20000, 0, 2000}));
    // Here the 70.00 decreed on 15 July is included, 400.00 becoming 470.00, while row 69 above
    // keeps 1000.00 without it. The two figures therefore do not add up across rows 69 to 71, and
    // are not meant to match.
    EXPECT_EQ(colunas(l, 70), esperado({40000, 47000, 0, 0, 0, 0}));
    // Column 6 is 200.00 over the 1000.00 of row 69, giving 20.00; over the row's own 630.00 it
    // would be 31.75.
    EXPECT_EQ(colunas(l, 71), esperado({60000, 63000, 20000, 20000, 0, 2000}));
    EXPECT_EQ(colunas(l, 72), esperado({400000, 405000, 50000, 60000, 0, 1481}));
    // Every commitment, fund or not, in rows 80 and 83; row 83 shows 361 alone
    // with the percentage of the subtotal.
    EXPECT_EQ(colunas(l, 80), esperado({140000, 157000, 38000, 48000, 0, 3057}));
    // The 700.00 is 200.00 of the fund and 500.00 under flag 2. The percentage is 1180.00 over
    // 4150.00, the liquidations and updated appropriations of 365 and 361 together, so it equals
    // that of row 90.
    EXPECT_EQ(colunas(l, 83), esperado({260000, 258000, 70000, 70000, 0, 2843}));
    EXPECT_EQ(colunas(l, 90), esperado({415000, 415000, 108000, 118000, 0, 2843}));
    // No revenue: row 99 is row 90, row 100 has no divisor.
    EXPECT_EQ(colunas(l, 99), colunas(l, 90));
    // The first four columns are zero for want of revenue to divide by. Column 6 is not divided by
    // row 42: it repeats the 28.43 of row 99.
    EXPECT_EQ(colunas(l, 100), esperado({0, 0, 0, 0, 0, 2843}));
}

TEST(SiaiAnexo11, ASubfunctionWithATrailingBlankIsNotTheSubfunctionWithout)
{
    // "36" lies in the lists "365" and "361"; "36 " in neither. Each commitment
    // liquidated in the bimester, the first also before it.
    Ambiente11 a;
    a.insere({"INSERT INTO EMPENHO (EMPCOD, EMPSUBFUNCAO, EMPNATUREZA) VALUES (1, '36', '31901100')",
              "INSERT INTO EMPENHO (EMPCOD, EMPSUBFUNCAO, EMPNATUREZA) VALUES (2, '36 ', '31901100')",
              "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (1, 1, '2024-05-10', 100.00)",
              "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (2, 2, '2024-05-11', 20.00)",
              "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (3, 1, '2024-02-01', 5.00)"});
    const QStringList l = a.gera();
    // Commitment 1 counts in full under both subfunctions, 100.00 in the bimester and 105.00 to
    // date, and therefore twice in row 90. If the blank were trimmed, the 20.00 of commitment 2
    // would make the 10000 here 12000.
    EXPECT_EQ(colunas(l, 80), esperado({0, 0, 10000, 10500, 0, 0}));
    EXPECT_EQ(colunas(l, 83), esperado({0, 0, 10000, 10500, 0, 0}));
    EXPECT_EQ(colunas(l, 90), esperado({0, 0, 20000, 21000, 0, 0}));
}

// --- Result, net and indicator -------------------------------------------------------

TEST(SiaiAnexo11, AShareAboveTheFundRevenueMakesTheResultNegative)
{
    // Row 65 is 50.00 less 20 % of 1000.00, or -150.00, and for the receipts 20.00 less 100.00, or
    // -80.00. Without expenses, row 99 is that result with its sign turned. Row 100 divides it by
    // row 42: 150.00 of 1000.00 is 15.00 percent and 80.00 of 500.00 is 16.00. Column 6 stays
    // positive at 53.33, as both of its amounts have the same sign.
    const struct {
        const char *caso;
        bool receitas;
        QStringList linha65, linha99, linha100;
    } casos[] = {
        {"com receitas", true, esperado({-15000, -15000, -8000, -8000, 0, 5333}),
         esperado({15000, 15000, 8000, 8000, 0, 5333}), esperado({1500, 1500, 1600, 1600, 0, 5333})},
        {"sem receitas", false, esperado({-15000, -15000, 0, 0, 0, 0}), esperado({15000, 15000, 0, 0, 0, 0}),
         esperado({1500, 1500, 0, 0, 0, 0})},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Ambiente11 a;
        a.insere({"INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO) VALUES (1, '1721010200', 1000)",
                  "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO) VALUES (2, '1721350100', 50)",
                  "INSERT INTO NATUREZARECEITA (NATCOD, NATRCF) VALUES ('1721350100', 1)"});
        // Without receipts the forecast columns keep their values, and the receipt columns and
        // percentages must be plain zeros without a minus sign, although the divisor is negative.
        if (c.receitas)
            a.insere({"INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
                      "VALUES (1, '1721010200', 500.00, '2024-06-01')",
                      "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
                      "VALUES (2, '1721350100', 20.00, '2024-06-01')"});
        const QStringList l = a.gera();
        for (const int linha : {65, 91, 98})
            EXPECT_EQ(colunas(l, linha), c.linha65) << linha;
        EXPECT_EQ(colunas(l, 99), c.linha99);
        EXPECT_EQ(colunas(l, 100), c.linha100);
    }
}
