/*
 * Runs the SIAI annex writers against a small test database and checks the text files they leave.
 * Most tests build an AmbienteExecucao, fill its tables with SQL rows, and pass one writer with
 * its annex description to gera, which gives back the lines written; confere or assertions on
 * offsets and lengths then judge them. The tests at the end mostly drive the whole chain through
 * GeraSiai and read the files themselves, to see which annexes appear and whether a second run
 * picks up new rows. Amounts go into the tables as decimals and come out as cents, and many rows
 * sit just inside or outside the dates 01/03 and 30/04/2024, so the expected figures depend on
 * that period.
 */
#include "courts/SiaiExecucao.h"

#include "AmbienteSiai.h"

#include "platform/Errors.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace courts;
using namespace Qt::StringLiterals;
using testing_support::ExecutaTeste;

namespace {

// The second bimester of 2024: 01/03 to 30/04.
struct AmbienteExecucao : AmbienteSiai {
    // The fixture rows are dated around bimester 2. Another number here would change which of them
    // count: a commitment of 30/04 is inside and one of 01/05 is outside.
    AmbienteExecucao() : AmbienteSiai(2) {}
};

// Programmes, projects (one number of 12 characters) and five appropriations:
// one without movement; one with credits of type "A", "S" and none decreed
// before the end and one of type "A" after it; one with a liquidation annulled after
// the bimester; one committed before it, liquidated partly before, partly in
// it, with an annulment of the earlier liquidation; one with short codes,
// committed on the last day with annulments on the first day and after it.
void despesas(AmbienteExecucao &a)
{
    // Appropriation 4 goes in first and project 2001 before 1001, so lines that come out in the
    // order of the codes cannot owe it to the order of insertion. The tests find appropriations by
    // position, so a new one shifts the lines after it and needs a new entry in the table of
    // expected amounts.
    a.insere({
        "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('12', 'Educação Básica')",
        "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'Gestão Administrativa')",
        "INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJPROGRAMA, PRJNUMERO, PRJNOME) "
        "VALUES ('2001', '0001', '123456789012', 'Manutenção')",
        "INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJPROGRAMA, PRJNUMERO, PRJNOME) "
        "VALUES ('1001', '12', '7', 'Construção de Escola')",
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTELEMENTO, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, DOTCODTIPO, "
        "DOTNUMIDENT, DOTVALOR) VALUES (4, '33903900', '10', '301', '0001', '2', '2001', 2000.00)",
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTELEMENTO, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, DOTCODTIPO, "
        "DOTNUMIDENT, DOTVALOR) VALUES (1, '31901100', '04', '122', '0001', '2', '2001', 1000.00)",
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTELEMENTO, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, DOTCODTIPO, "
        "DOTNUMIDENT, DOTVALOR) VALUES (2, '33903000', '12', '361', '12', '1', '1001', 500.00)",
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTELEMENTO, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, DOTCODTIPO, "
        "DOTNUMIDENT, DOTVALOR) VALUES (3, '44905100', '12', '361', '12', '1', '1001', 900.00)",
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTELEMENTO, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA) "
        "VALUES (5, '3390', '4', '12', '7')",
        "INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO) VALUES (1, '2024-04-10')",
        "INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO) VALUES (2, '2024-05-02')",
        "INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR) "
        "VALUES (1, 1, 2, 'A', 100.00)",
        "INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR) "
        "VALUES (2, 1, 2, 'S', 30.00)",
        "INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR) "
        "VALUES (3, 2, 2, 'A', 50.00)",
        "INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR) "
        "VALUES (4, 1, 2, NULL, 5.00)",
        "INSERT INTO EMPENHO (EMPCOD, EMPDOTACAO, EMPDATA, EMPVALOR) VALUES (3, 3, '2024-03-05', 800.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (3, 3, '2024-04-15', 500.00)",
        "INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) VALUES (1, 3, '2024-05-10', 200.00)",
        "INSERT INTO EMPENHO (EMPCOD, EMPDOTACAO, EMPDATA, EMPVALOR) VALUES (4, 4, '2024-01-10', 1000.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (41, 4, '2024-02-01', 400.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (42, 4, '2024-03-15', 200.00)",
        "INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) VALUES (2, 41, '2024-03-20', 100.00)",
        "INSERT INTO EMPENHO (EMPCOD, EMPDOTACAO, EMPDATA, EMPVALOR) VALUES (5, 5, '2024-04-30', 300.00)",
        "INSERT INTO EMPENHO (EMPCOD, EMPDOTACAO, EMPDATA, EMPVALOR) VALUES (6, 5, '2024-05-01', 70.00)",
        "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR) VALUES (1, 5, '2024-03-01', 20.00)",
        "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR) VALUES (2, 5, '2024-05-01', 10.00)",
        // Movement of no appropriation.
        "INSERT INTO EMPENHO (EMPCOD, EMPDATA, EMPVALOR) VALUES (7, '2024-03-05', 555.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (7, 7, '2024-03-06', 555.00)",
    });
}

// The seven amounts of an annex 2 line, in cents.
std::vector<qint64> montantes(const QString &linha, int inicio)
{
    // The first amount starts at inicio and the seventh at inicio + 84. The caller must work out
    // inicio, because the codes in front of the amounts are not padded to one width.
    std::vector<qint64> v;
    // A field that is no number, or that lies beyond the end of the line, reads as 0 here and
    // raises no error. An expected zero therefore proves little by itself, and the length of the
    // line has to be checked as well.
    for (int i = 0; i < 7; ++i)
        v.push_back(linha.mid(inicio + 14 * i, 14).toLongLong());
    return v;
}

}

// --- Annex 1, expense, and annex 2 ---------------------------------------------------

TEST(SiaiAnexo01Despesa, WritesProgrammesProjectsAndAppropriationsByteForByte)
{
    AmbienteExecucao a;
    despesas(a);
    QStringList rotulos;
    // Both callbacks append to one list, so the comparison below also fixes the place of the count
    // among the step names: after the header and before the first section. They must be set before
    // gera, since the labels are sent while the writer runs.
    a.ctx.mostraEtapa = [&](const QString &t) { rotulos << t; };
    a.ctx.mostraContagem = [&](const QString &t) { rotulos << t; };
    const QStringList linhas = a.gera(Anexo1Click, Anexo01Despesa);
    a.confere(Anexo01Despesa);
    EXPECT_EQ(rotulos, (QStringList{u"Anexo01 DESPESA HEADER"_s, u"1 de 14:"_s,
                                    u"Anexo01 DESPESA DETALHE DE CAMPO PROGRAMAS"_s,
                                    u"Anexo01 DESPESA DETALHE DE CAMPO PROJETOS E ATIVIDADES"_s,
                                    u"Anexo01 DESPESA DETALHE DE CAMPO QTD"_s,
                                    u"Anexo01 DESPESA DETALHE DE CAMPO DOTAÇÕES"_s}));
    // The number of 12 characters keeps its first 10.
    EXPECT_TRUE(linhas.contains(u"31234567890Manutenção"_s + QString(245, u' ')));
}

// The seven amounts are: the appropriation's value; that value with the credits decreed up to the
// end of the bimester; commitments of the bimester; commitments up to its end; liquidations of the
// bimester; liquidations up to its end; and the fourth amount less the liquidations before their
// annulments. An annulment of a commitment counts by its own date. An annulment of a liquidation
// follows the date of the liquidation it belongs to, whatever its own date is.
TEST(SiaiAnexo02DespesaFuncao, EachAppropriationsSevenAmounts)
{
    AmbienteExecucao a;
    despesas(a);
    const QStringList linhas = a.gera(despfuncClick, Anexo02DespesaFuncao);
    a.confere(Anexo02DespesaFuncao);
    // Credits of type "A" lower the value and the others raise it: 500 - 100 + 30 + 5 = 435, and
    // the 50 decreed on 02/05 stays out. In the third case the annulment of 10/05 still reduces
    // the liquidation, 500 - 200 = 300, while the last amount is 800 - 500 = 300. In the fourth,
    // the annulment of 20/03 belongs to a liquidation of February, so the bimester keeps its 200,
    // the total is 600 - 100 = 500 and the last amount is 1000 - 600 = 400.
    const struct {
        const char *caso;
        const char *funcao;
        std::vector<qint64> esperados;   // A1 to A7
    } casos[] = {
        {"no movement", "04122", {100000, 100000, 0, 0, 0, 0, 0}},
        {"credits of type A before and after the end, one without a type", "12361", {50000, 43500, 0, 0, 0, 0, 0}},
        {"an annulment after the bimester of a liquidation in it", "12361", {90000, 90000, 80000, 80000, 30000, 30000, 30000}},
        {"committed before, liquidated 600 of which 100 annulled", "10301", {200000, 200000, 0, 100000, 20000, 50000, 40000}},
        {"committed on the last day, annulled on the first", "412", {0, 0, 28000, 28000, 0, 0, 28000}},
    };
    // Header, five appropriations and trailer. The size must be asserted before the loop, which
    // reads positions 1 to 5 without a check of its own.
    ASSERT_EQ(linhas.size(), 7);
    for (int i = 0; i < 5; ++i) {
        // Cases and lines are matched by position, in ascending DOTREDUZIDO. The function code
        // could not serve as a key, because two of the cases share "12361".
        const auto &c = casos[i];
        SCOPED_TRACE(c.caso);
        const QString &linha = linhas.at(i + 1);
        const QString funcao = QString::fromLatin1(c.funcao);
        // Function and subfunction are joined as stored, without padding: '4' and '12' give "412",
        // so the amounts start at 6 there and at 8 after "04122".
        ASSERT_TRUE(linha.startsWith(u"1 "_s + funcao + u' '));
        EXPECT_EQ(montantes(linha, 3 + int(funcao.size())), c.esperados);
        EXPECT_TRUE(linha.endsWith(u'1'));
        // Three characters (the "1" and the two spaces around the code), the code itself, 7 x 14 =
        // 98 for the amounts and the closing "1". For "04122" this makes 107.
        EXPECT_EQ(linha.size(), 3 + funcao.size() + 98 + 1);
    }
}

// No programme is inserted, so that section leaves no line at all, while the one project gives two
// lines, one of type 2 and one of type 3. The columns left out of the inserts are null, which
// shows how the writer fills missing values.
TEST(SiaiAnexo01Despesa, EmptyTablesWriteNoLinesOfTheirSection)
{
    AmbienteExecucao a;
    a.insere({"INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNOME) VALUES ('3', 'Sem programa')",
              "INSERT INTO DOTACOES (DOTREDUZIDO, DOTVALOR) VALUES (9, 12.5)"});
    const QStringList linhas = a.gera(Anexo1Click, Anexo01Despesa);
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_TRUE(linhas[0].startsWith(u"0DESPESA   202402O15/05/202410:20:30123 Secretaria"_s));
    // A missing programme becomes ten zeros and the project's '3' is padded to ten digits. The
    // name field is 255 wide: 12 characters of text and 243 spaces.
    EXPECT_EQ(linhas[1], u"2"_s + QString(10, u'0') + u"0000000003Sem programa"_s + QString(243, u' '));
    // The missing project number is not replaced by zeros here. The name follows the "3" directly,
    // which makes the line shorter than one with a number.
    EXPECT_EQ(linhas[2], u"3Sem programa"_s + QString(243, u' '));
    // 12.5 becomes 1250 cents, in the value and in the value after credits. With no codes the
    // amounts start at 26, after six characters and twenty zeros.
    EXPECT_EQ(linhas[3], u"4  001"_s + QString(20, u'0') + u"00000000001250"_s + u"00000000001250"_s +
                             QString(5 * 14, u'0'));
    EXPECT_EQ(linhas[4], u"9"_s);
    // Nothing at all: header and trailer.
    AmbienteExecucao b;
    EXPECT_EQ(b.gera(despfuncClick, Anexo02DespesaFuncao).size(), 2);
}

// --- Annex 1, revenue ------------------------------------------------------------------

namespace {

// Three rows of one class (100, 200, 50), a class-less nature, a class-less
// deduction of a missing source, a short class; receipts before, in and after
// the bimester, of the group's other natures and annulled beyond the receipts.
void receitas(AmbienteExecucao &a)
{
    // The natures of rows 1 to 3 differ but share the class 11120200, so they belong together
    // through ORCCLASSSIAI and not through their leading digits. Receipts fall on 01/03 and 30/04,
    // the first and last day, and on 01/05, just outside. Receipt 5 is annulled by 50 against its
    // own 30, which takes it below zero. The forecast of '1321010000' is inserted first although
    // its nature comes after the others of class 1.
    a.insere({
        "INSERT INTO FONTERECURSO (FONCOD, FONCODIGO, FONNOME) VALUES ('002', NULL, 'Sem código')",
        "INSERT INTO FONTERECURSO (FONCOD, FONCODIGO, FONNOME) VALUES ('001', 1, 'Recursos Ordinários')",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCCLASSSIAI) VALUES (1, '1112020000', '11120200')",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCCLASSSIAI) VALUES (2, '1112043100', '11120200')",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCCLASSSIAI) VALUES (3, '1113050000', '11120200')",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCCLASSSIAI) VALUES (4, '1721010200', NULL)",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCCLASSSIAI) VALUES (5, '9721350100', '')",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCCLASSSIAI) VALUES (6, '1321010000', '1321')",
        "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PRENATUREZARECEITA, PREFONTERECURSO, PREVALOR) "
        "VALUES (6, '1321010000', '001', 10.00)",
        "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PRENATUREZARECEITA, PREFONTERECURSO, PREVALOR) "
        "VALUES (1, '1112020000', '001', 100.00)",
        "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PRENATUREZARECEITA, PREFONTERECURSO, PREVALOR) "
        "VALUES (2, '1112043100', '001', 200.00)",
        "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PRENATUREZARECEITA, PREFONTERECURSO, PREVALOR) "
        "VALUES (3, '1113050000', '002', 50.00)",
        "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PRENATUREZARECEITA, PREFONTERECURSO, PREVALOR) "
        "VALUES (4, '1721010200', '002', -150.00)",
        "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PRENATUREZARECEITA, PREFONTERECURSO, PREVALOR) "
        "VALUES (5, '9721350100', '009', 80.00)",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (1, '1112020000', 40.00, '2024-03-01')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (2, '1112020000', 25.00, '2024-02-10')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (3, '1112020000', 5.00, '2024-05-01')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (4, '1112043100', 999.00, '2024-03-10')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (5, '1721010200', 30.00, '2024-04-30')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (6, '9721350100', 12.34, '2024-01-05')",
        "INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA) VALUES (1, 1, 10.00, '2024-06-01')",
        "INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA) VALUES (2, 5, 50.00, '2024-04-30')",
    });
}

}

TEST(SiaiAnexo01Receita, GroupsTheForecastByClassByteForByte)
{
    AmbienteExecucao a;
    receitas(a);
    QStringList rotulos;
    // As in the expense test, one list takes step names and count, so their relative order is
    // checked too.
    a.ctx.mostraEtapa = [&](const QString &t) { rotulos << t; };
    a.ctx.mostraContagem = [&](const QString &t) { rotulos << t; };
    a.gera(anexo2Click, Anexo01Receita);
    a.confere(Anexo01Receita);
    EXPECT_EQ(rotulos, (QStringList{u"Anexo01 RECEITA HEADER"_s, u"2 de 14:"_s,
                                    u"Anexo01 RECEITA DETALHE DE CAMPO FONTE DE RECURSO"_s,
                                    u"Anexo01 RECEITA DETALHE DE CAMPO PREVISÃO"_s}));
}

// Both rows have the same class and no other row follows, so no change of class ever tells the
// writer to close the group. The line appears only if the open group is also written when the rows
// run out.
TEST(SiaiAnexo01Receita, TheLastGroupEndsAtTheEndOfTheRows)
{
    AmbienteExecucao a;
    a.insere({
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCCLASSSIAI) VALUES (1, '1112020000', '99')",
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCCLASSSIAI) VALUES (2, '1112043100', '99')",
        "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PRENATUREZARECEITA, PREFONTERECURSO, PREVALOR) "
        "VALUES (1, '1112020000', NULL, 1.00)",
        "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PRENATUREZARECEITA, PREFONTERECURSO, PREVALOR) "
        "VALUES (2, '1112043100', NULL, 2.00)",
        // A forecast of a nature without a forecast row is not read.
        "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PRENATUREZARECEITA, PREFONTERECURSO, PREVALOR) "
        "VALUES (3, '4444444444', NULL, 4.00)",
    });
    const QStringList linhas = a.gera(anexo2Click, Anexo01Receita);
    ASSERT_EQ(linhas.size(), 3);
    // 1.00 + 2.00 gives 300 cents in the first two amounts. The database holds no receipts, so the
    // next 28 characters are zeros. The class "99" is written at its own length, without padding.
    EXPECT_EQ(linhas[1], u"2 99"_s + u"00000000000300"_s + u"00000000000300"_s + QString(28, u'0') + u"000"_s);
    EXPECT_EQ(linhas[2], u"9"_s);
}

// --- Annex 4 ---------------------------------------------------------------------------

TEST(SiaiAnexo04, NumbersEveryReceiptOfTheBimesterByteForByte)
{
    AmbienteExecucao a;
    // Three receipts fall in the bimester, two of them on its first and last day. Those of 29/02
    // and 01/05 are the nearest days outside it. The rows also bring a negative value and a null
    // classification into the file.
    a.insere({
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (12345, '1721010200', -12.34, '2024-04-30')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (3, '1112020000', 100.00, '2024-03-05')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (7, NULL, 0.50, '2024-03-01')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (1, '1112020000', 5.00, '2024-02-29')",
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA) "
        "VALUES (2, '1112020000', 6.00, '2024-05-01')",
    });
    std::vector<int> barra;
    a.ctx.mostraProgressoAnexo = [&](int p) { barra.push_back(p); };
    const QStringList linhas = a.gera(DRPrevClick, Anexo04);
    a.confere(Anexo04);
    EXPECT_EQ(linhas[0].size(), 160);
    EXPECT_EQ(linhas[1].size(), 160);
    // The width is not fixed: this receipt's line is one character longer than the 160 of the
    // header and of the first receipt.
    EXPECT_EQ(linhas[3].size(), 161);
    // Only the final value of the progress is fixed. The steps on the way to 100 may change
    // without breaking the test.
    EXPECT_EQ(barra.back(), 100);
}

TEST(SiaiAnexo04, NoReceiptGivesHeaderAndTrailerBothNumberOne)
{
    AmbienteExecucao a;
    const QStringList linhas = a.gera(DRPrevClick, Anexo04);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].endsWith(QString(10, u' ') + u"0000000001"_s));
    // The trailer is the number of receipts plus 1.
    EXPECT_EQ(linhas[1], u"9"_s + QString(149, u' ') + u"0000000001"_s);
}

// --- Annex 7 ---------------------------------------------------------------------------

namespace {

// Organ 01 with processed remains paid in full, organ 02 (a name of 63
// characters) with a commitment of both types and one of type 2 only, organ
// 03 without remains, and remains of an organ not registered.
void restos(AmbienteExecucao &a)
{
    // Commitment 1 has both a payment of March and one of September, and commitment 3 a payment of
    // January, before the bimester. Together they would show up any limit by period in the
    // amounts. The long name of organ 02 tests the width of the name field.
    a.insere({
        "INSERT INTO ORGAO (ORGCODIGO, ORGNOME) VALUES ('03', 'Fundo Municipal')",
        "INSERT INTO ORGAO (ORGCODIGO, ORGNOME) VALUES ('02', "
        "'Secretaria Municipal de Infraestrutura e Obras Públicas Urbanas')",
        "INSERT INTO ORGAO (ORGCODIGO, ORGNOME) VALUES ('01', 'Câmara Municipal')",
        "INSERT INTO RPEMPENHO (RPECOD, RPEORGAOATUAL) VALUES (1, '02')",
        "INSERT INTO RPEMPENHO (RPECOD, RPEORGAOATUAL) VALUES (2, '02')",
        "INSERT INTO RPEMPENHO (RPECOD, RPEORGAOATUAL) VALUES (3, '01')",
        "INSERT INTO RPEMPENHO (RPECOD, RPEORGAOATUAL) VALUES (4, '09')",
        "INSERT INTO RPEMPENHOSALDO (RPSRPEMPENHO, RPSTIPO, RPSVALOR) VALUES (1, 1, 1000.00)",
        "INSERT INTO RPEMPENHOSALDO (RPSRPEMPENHO, RPSTIPO, RPSVALOR) VALUES (1, 2, 200.00)",
        "INSERT INTO RPEMPENHOSALDO (RPSRPEMPENHO, RPSTIPO, RPSVALOR) VALUES (2, 2, 500.00)",
        "INSERT INTO RPEMPENHOSALDO (RPSRPEMPENHO, RPSTIPO, RPSVALOR) VALUES (3, 1, 300.00)",
        "INSERT INTO RPEMPENHOSALDO (RPSRPEMPENHO, RPSTIPO, RPSVALOR) VALUES (4, 1, 999.00)",
        "INSERT INTO RPEMPENHOANULACAO (RPACOD, RPARPEMPENHO, RPAVALOR) VALUES (1, 1, 50.00)",
        "INSERT INTO RPEMPENHOANULACAO (RPACOD, RPARPEMPENHO, RPAVALOR) VALUES (2, 2, 100.00)",
        "INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGVALOR, RPGDATA) VALUES (1, 1, 400.00, '2024-03-10')",
        "INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGVALOR, RPGDATA) VALUES (2, 1, 100.00, '2024-09-10')",
        "INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGVALOR, RPGDATA) VALUES (3, 3, 300.00, '2024-01-10')",
        "INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGVALOR, RPGDATA) VALUES (4, 2, 25.50, '2024-04-10')",
    });
}

}

TEST(SiaiAnexo07, RemainsToPayByOrganAndTypeByteForByte)
{
    AmbienteExecucao a;
    restos(a);
    const QStringList linhas = a.gera(RP7Click, Anexo07);
    a.confere(Anexo07);
    ASSERT_EQ(linhas.size(), 5);
    // The header has a width of its own. The three lines below it are all 208 long, although the
    // organs' names differ greatly in length.
    EXPECT_EQ(linhas[0].size(), 140);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(linhas[i].size(), 208);
}

// The payment of 10/09 lies after bimester 2 and before the end of bimester 6. If the amounts
// stopped at the end of the bimester, the two runs would differ by its 100.00.
TEST(SiaiAnexo07, EveryBimesterWritesTheSameLines)
{
    AmbienteExecucao a;
    restos(a);
    const QStringList segundo = a.gera(RP7Click, Anexo07);
    a.ctx.Bimestre = 6;
    // This has to follow the assignment. It receives nothing but the context, so the new number
    // must already be there when it sets the rest of the bimester's data.
    DefineBimestreSiai(a.ctx);
    const QStringList sexto = a.gera(RP7Click, Anexo07);
    ASSERT_EQ(sexto.size(), segundo.size());
    // The header is left out because it carries the year and the bimester, at positions 11 to 16.
    // These are compared separately below.
    EXPECT_EQ(sexto.mid(1), segundo.mid(1));
    EXPECT_EQ(sexto[0].mid(11, 6), u"202406"_s);
}

// --- Annex 5 ---------------------------------------------------------------------------

namespace {

// Balances, entries, liquidations and annulments of the "22244" accounts and
// of nature "469071": of a unit without a type, of a unit of type "01" and of
// the pension fund ("07", left out), before, in and after the bimester.
void resultado(AmbienteExecucao &a)
{
    // Unit 0101 has a null type and still counts, so the pension fund cannot be excluded with a
    // bare "<> '07'", which in SQL also drops nulls. Account 3 is exactly "22244" and account 1
    // merely begins with it, so the match must accept both. Entry 2 debits the debt and entry 1
    // credits it, which exercises both signs. Liquidation 2 is of February but its annulment is of
    // March, while liquidation 1 is annulled after the bimester.
    a.insere({
        "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO) VALUES ('01', '01', '0101')",
        "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDTIPOUNIDADEADM) "
        "VALUES ('02', '01', '0201', '07')",
        "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDTIPOUNIDADEADM) "
        "VALUES ('03', '01', '0301', '01')",
        "INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, PLCNIVEL, PLCFUNCAO, "
        "PLCNATUREZA, PLCEXTRA) VALUES (1, '222440101', 'Dívida', 'P', 'N', 'A', 5, '-', 'C', 'N')",
        "INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, PLCNIVEL, PLCFUNCAO, "
        "PLCNATUREZA, PLCEXTRA) VALUES (2, '111110000', 'Caixa', 'F', 'N', 'A', 5, '-', 'D', 'N')",
        "INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, PLCNIVEL, PLCFUNCAO, "
        "PLCNATUREZA, PLCEXTRA) VALUES (3, '22244', 'Dívida', 'P', 'N', 'S', 4, '-', 'C', 'N')",
        "INSERT INTO SALDO_PLANO_CONTAS (SPCCOD, PLCCOD, SPCTIPOSALDO, SPCSALDO, SPCORGAO, SPCUNIDADE) "
        "VALUES (1, 1, 'C', 1000.00, '01', '01')",
        "INSERT INTO SALDO_PLANO_CONTAS (SPCCOD, PLCCOD, SPCTIPOSALDO, SPCSALDO, SPCORGAO, SPCUNIDADE) "
        "VALUES (2, 3, 'D', 300.00, '03', '01')",
        "INSERT INTO SALDO_PLANO_CONTAS (SPCCOD, PLCCOD, SPCTIPOSALDO, SPCSALDO, SPCORGAO, SPCUNIDADE) "
        "VALUES (3, 1, 'C', 5000.00, '02', '01')",
        "INSERT INTO SALDO_PLANO_CONTAS (SPCCOD, PLCCOD, SPCTIPOSALDO, SPCSALDO, SPCORGAO, SPCUNIDADE) "
        "VALUES (4, 2, 'C', 777.00, '01', '01')",
        "INSERT INTO LANCACONTABEIS (LANCCOD, LANCVALOR, LANCCONTACRED, LANCCONTADEV, LANCUNIDADEORC, LANCDATA) "
        "VALUES (1, 100.00, 1, 2, '0101', '2024-03-10')",
        "INSERT INTO LANCACONTABEIS (LANCCOD, LANCVALOR, LANCCONTACRED, LANCCONTADEV, LANCUNIDADEORC, LANCDATA) "
        "VALUES (2, 40.00, 2, 3, '0301', '2024-01-15')",
        "INSERT INTO LANCACONTABEIS (LANCCOD, LANCVALOR, LANCCONTACRED, LANCCONTADEV, LANCUNIDADEORC, LANCDATA) "
        "VALUES (3, 9999.00, 1, 3, '0201', '2024-03-10')",
        "INSERT INTO LANCACONTABEIS (LANCCOD, LANCVALOR, LANCCONTACRED, LANCCONTADEV, LANCUNIDADEORC, LANCDATA) "
        "VALUES (4, 60.00, 2, 1, '0101', '2024-04-30')",
        "INSERT INTO LANCACONTABEIS (LANCCOD, LANCVALOR, LANCCONTACRED, LANCCONTADEV, LANCUNIDADEORC, LANCDATA) "
        "VALUES (5, 55.00, 1, 2, '0101', '2024-05-01')",
        "INSERT INTO EMPENHO (EMPCOD, EMPORGAO, EMPUNIDADE, EMPNATUREZA) VALUES (1, '01', '01', '46907101')",
        "INSERT INTO EMPENHO (EMPCOD, EMPORGAO, EMPUNIDADE, EMPNATUREZA) VALUES (2, '02', '01', '46907101')",
        "INSERT INTO EMPENHO (EMPCOD, EMPORGAO, EMPUNIDADE, EMPNATUREZA) VALUES (3, '01', '01', '31901100')",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (1, 1, '2024-03-20', 1000.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (2, 1, '2024-02-10', 500.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (3, 2, '2024-03-20', 888.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (4, 3, '2024-03-20', 777.00)",
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (5, 1, '2024-05-02', 111.00)",
        "INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) VALUES (1, 2, '2024-03-05', 50.00)",
        "INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) VALUES (2, 1, '2024-05-03', 20.00)",
        "INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) VALUES (3, 3, '2024-03-05', 5.00)",
    });
}

}

TEST(SiaiAnexo05, RowOneFromTheBooksAndZerosBelowByteForByte)
{
    AmbienteExecucao a;
    resultado(a);
    const QStringList linhas = a.gera(RN5Click, Anexo05);
    a.confere(Anexo05);
    // Header, 22 rows and trailer. The number of rows does not depend on the data, as the test
    // with an empty database shows.
    ASSERT_EQ(linhas.size(), 24);
    for (int i = 1; i <= 22; ++i)
        EXPECT_EQ(linhas[i].size(), 53);
}

TEST(SiaiAnexo05, AnEmptyDatabaseGivesTwentyTwoZeroRows)
{
    AmbienteExecucao a;
    const QStringList linhas = a.gera(RN5Click, Anexo05);
    ASSERT_EQ(linhas.size(), 24);
    // The row number is left-aligned in nine characters after "1 ", so "1" and "22" both leave the
    // amounts starting at 11. With the 42 digits this makes 53.
    EXPECT_EQ(linhas[1], u"1 1        "_s + QString(42, u'0'));
    EXPECT_EQ(linhas[22], u"1 22       "_s + QString(42, u'0'));
}

// --- The run ---------------------------------------------------------------------------

TEST(SiaiExecucao, TheRunWritesTheSixAnnexesAndTheNominalResultForAPrefeituraOnly)
{
    for (const char *tipo : {"1", "2"}) {
        SCOPED_TRACE(tipo);
        // Built inside the loop, so that the pass for type "2" starts from its own environment and
        // not from the annex 5 written for type "1".
        AmbienteExecucao a;
        testing_support::ScriptedPrompt prompt;
        a.ctx.TipoEntidadeSiai = QString::fromLatin1(tipo);
        GeraSiai(a.ctx, a.db(), EscritoresSiai(), [] {});
        for (const AnexoSiai *anexo : {&Anexo01Despesa, &Anexo01Receita, &Anexo02DespesaFuncao, &Anexo04, &Anexo07})
            EXPECT_TRUE(QFile::exists(a.arquivo(*anexo))) << anexo->arquivo.toStdString();
        // Type "1" must produce annex 5 and type "2" must not. The comparison covers both
        // directions, so a file written where none is due fails as well.
        EXPECT_EQ(QFile::exists(a.arquivo(Anexo05)), a.ctx.TipoEntidadeSiai == u"1"_s);
        // The presence of a file does not show that its writer finished without trouble. No row in
        // SIM_ERROS may name one of these six writers, and that includes annex 5 when it is not
        // due.
        EXPECT_EQ(a.db().scalar(u"SELECT COUNT(*) FROM SIM_ERROS WHERE CAMPO IN "
                                "('Anexo1', 'anexo2', 'despfunc', 'DRPrev', 'RP7', 'RN5')"_s)
                      .toInt(),
                  0);
    }
}

TEST(SiaiExecucao, AFailingStatementLeavesTheEarlierFile)
{
    AmbienteExecucao a;
    platform::AnsiLines anterior;
    anterior << u"anterior"_s;
    platform::writeAnsiFile(a.arquivo(Anexo05), anterior);
    // Without this column the reading of the entries fails in the middle of the annex, when part
    // of the data may already have been read.
    ExecutaTeste(a.db(), u"ALTER TABLE LANCACONTABEIS DROP LANCDATA"_s);
    // The writer is called directly, without GeraSiai, so that its exception reaches the test.
    EXPECT_THROW(RN5Click(a.ctx, a.db()), DatabaseError);
    // The old content survives only if the writer does not open or replace the file before its
    // statements have succeeded. Writing line by line while reading would leave a truncated annex
    // here.
    EXPECT_EQ(platform::readAnsiLines(a.arquivo(Anexo05)), QStringList{u"anterior"_s});
}

// Both runs use the same context and database. Whatever the first run keeps of the commitments
// must be dropped or read again, or the second would still show zeros.
TEST(SiaiExecucao, ARerunAfterAChangeReadsTheExecutionAgain)
{
    AmbienteExecucao a;
    testing_support::ScriptedPrompt prompt;
    a.insere({"INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTVALOR) VALUES (1, '04', '122', 10)"});
    GeraSiai(a.ctx, a.db(), EscritoresSiai(), [] {});
    const QString antes = platform::readAnsiLines(a.arquivo(Anexo02DespesaFuncao)).at(1);
    EXPECT_EQ(montantes(antes, 8)[2], 0);
    a.insere({"INSERT INTO EMPENHO (EMPCOD, EMPDOTACAO, EMPDATA, EMPVALOR) VALUES (1, 1, '2024-03-05', 4.00)"});
    GeraSiai(a.ctx, a.db(), EscritoresSiai(), [] {});
    const QStringList depois = platform::readAnsiLines(a.arquivo(Anexo02DespesaFuncao));
    // The new commitment of 4.00 is dated in the bimester, so it enters the amounts of the
    // bimester and up to its end. With nothing liquidated, the whole 400 remains in the last one.
    EXPECT_EQ(montantes(depois.at(1), 8), (std::vector<qint64>{1000, 1000, 400, 400, 0, 0, 400}));
    // Annexes 1 and 2 must agree on the appropriation. With these codes the annex 1 line has its
    // amounts at 36 instead of 8, and with no programme or project it is also the first line after
    // the header.
    EXPECT_EQ(montantes(platform::readAnsiLines(a.arquivo(Anexo01Despesa)).at(1), 36), montantes(depois.at(1), 8));
}

// The counterpart for liquidations: the first run sees none, so a list kept from it would leave
// the later figures at zero.
TEST(SiaiExecucao, ARerunAfterAChangeReadsTheLiquidationsAgain)
{
    // Two liquidations of one commitment, one before the bimester; a
    // commitment without appropriation and a liquidation without commitment
    // count nowhere.
    AmbienteExecucao a;
    testing_support::ScriptedPrompt prompt;
    a.insere({"INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTVALOR) VALUES (1, '04', '122', 10)",
              "INSERT INTO EMPENHO (EMPCOD, EMPDOTACAO, EMPDATA, EMPVALOR) VALUES (1, 1, '2024-03-05', 4.00)",
              "INSERT INTO EMPENHO (EMPCOD, EMPDATA, EMPVALOR) VALUES (2, '2024-03-05', 7.00)"});
    GeraSiai(a.ctx, a.db(), EscritoresSiai(), [] {});
    EXPECT_EQ(montantes(platform::readAnsiLines(a.arquivo(Anexo02DespesaFuncao)).at(1), 8),
              (std::vector<qint64>{1000, 1000, 400, 400, 0, 0, 400}));
    // The liquidation of 10/01 is dated before its commitment of 05/03 and still counts, because
    // each date is compared with the bimester alone.
    a.insere({"INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (1, 1, '2024-03-10', 3.00)",
              "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (2, 1, '2024-01-10', 1.00)",
              "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (3, 2, '2024-03-10', 7.00)",
              "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (4, 99, '2024-03-10', 9.00)"});
    GeraSiai(a.ctx, a.db(), EscritoresSiai(), [] {});
    const QStringList depois = platform::readAnsiLines(a.arquivo(Anexo02DespesaFuncao));
    // The bimester has 300, and with the 1.00 of January the total is 400. Nothing remains, since
    // 400 - 400 = 0. The 7.00 and the 9.00 would be visible in the fifth amount if they had been
    // added to this appropriation.
    EXPECT_EQ(montantes(depois.at(1), 8), (std::vector<qint64>{1000, 1000, 400, 400, 300, 400, 0}));
    EXPECT_EQ(montantes(platform::readAnsiLines(a.arquivo(Anexo01Despesa)).at(1), 36), montantes(depois.at(1), 8));
}
