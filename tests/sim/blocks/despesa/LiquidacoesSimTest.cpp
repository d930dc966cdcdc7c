// Liquidations (612), both windows.
#include "sim/blocks/despesa/LiquidacoesSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/core/ContagemParalelaSim.h"
#include "DocumentosDespesaTeste.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <tuple>

using testing_support::readAll;
using testing_support::ScriptedPrompt;

namespace {

// Each test fills a small database by hand, runs the generation through gera, and reads back the
// staged rows, the file, the register rows and the findings. The call to janela has to come first,
// because gera and arquivo take the competence and the window from ctx. In these tests
// janela(false, ...) gives the older window and janela(true, ...) the one per governo.
class Liquidacoes : public DocumentoDespesaTeste {
protected:
    // These rows are shared by the tests, which rely on their exact codes. Units 0201 and 0301
    // have UNDSIMINDIVIDUAL 1, while 0202 has 2: the older window treats it as a unit sent on its
    // own, the per-governo window as one belonging to another governo. No liquidant is assigned to
    // any unit here, so a test that needs one inserts it in UND_ORC_LIQUIDANTES itself.
    Liquidacoes()
    {
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('02', '01', 1)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('02', '02', 2)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('03', '01', 1)");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (1, 'JOAO LIQUIDANTE', '11111111111')");
        // PESCPF stays NULL here, so a liquidation naming person 2 has a liquidant on record but
        // no document to send.
        exec("INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (2, 'MARIA SEM CPF')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (3, 'PEDRO UNIDADE', '33333333333')");
        exec("INSERT INTO NATUREZADESPESA (NATCOD) VALUES ('33903900')");
        exec("INSERT INTO NATUREZADESPESA (NATCOD) VALUES ('44905200')");
    }

    // The unit comes as one four-digit string and is split after the second character: "0201" is
    // stored as EMPORGAO 02 and EMPUNIDADE 01. The value travels as text and is cast by the
    // database, so no binary floating point touches the amount. The modality matters to the
    // results: "O" marks the ordinary commitments, whose liquidations of one day are summed.
    void empenho(int cod, const char *numero, const char *unidade, const char *modalidade, const char *data,
                 const char *valor)
    {
        t.db().exec(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPMODALIDADE, "
                                   "EMPDATA, EMPVALOR) VALUES (:C, :N, :O, :U, :M, :D, CAST(:V AS NUMERIC(18,4)))"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("N"), QString::fromLatin1(numero)},
                     {QStringLiteral("O"), QString::fromLatin1(unidade).left(2)},
                     {QStringLiteral("U"), QString::fromLatin1(unidade).mid(2)},
                     {QStringLiteral("M"), QString::fromLatin1(modalidade)},
                     {QStringLiteral("D"), QDate::fromString(QString::fromLatin1(data), Qt::ISODate)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)}});
    }
    // A null tipo and an empty QVariant are both bound as SQL NULL, which is how a test makes a
    // liquidation without type, liquidant or subcommitment number. The default leaves
    // LIQSUBEMPENHO unset, so a number found there after the run was put there by the renumbering.
    void liquidacao(int cod, int empenho, const char *data, const char *valor, const char *tipo, QVariant liquidante,
                    QVariant subempenho = QVariant())
    {
        t.db().exec(QStringLiteral("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPO, "
                                   "LIQLIQUIDANTE, LIQSUBEMPENHO) VALUES (:C, :E, :D, CAST(:V AS NUMERIC(18,4)), :T, "
                                   ":L, :S)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("E"), empenho},
                     {QStringLiteral("D"), QDate::fromString(QString::fromLatin1(data), Qt::ISODate)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)},
                     {QStringLiteral("T"), tipo ? QVariant(QString::fromLatin1(tipo)) : QVariant()},
                     {QStringLiteral("L"), liquidante},
                     {QStringLiteral("S"), subempenho}});
    }
    // Inserts a remains-to-pay commitment together with one liquidation of it. The commitment has
    // two units: unidade is the one it was made under and goes to the file, atual is the present
    // one, by which the liquidant is looked up and the governo decided. Since cod is the
    // commitment's key, a second liquidation of the same commitment needs its own insert into
    // RPLIQUIDACAO.
    void restos(int cod, const char *numero, const char *data, const char *unidade, const char *atual,
                const char *natureza, int liquidacao, const char *dataLiquidacao, const char *valor)
    {
        t.db().exec(QStringLiteral("INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEDATA, RPEORGAO, RPEUNIDADE, "
                                   "RPEORGAOATUAL, RPEUNIDADEATUAL, RPENATUREZA) VALUES (:C, :N, :D, :O, :U, :OA, :UA, "
                                   ":NAT)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("N"), QString::fromLatin1(numero)},
                     {QStringLiteral("D"), QDate::fromString(QString::fromLatin1(data), Qt::ISODate)},
                     {QStringLiteral("O"), QString::fromLatin1(unidade).left(2)},
                     {QStringLiteral("U"), QString::fromLatin1(unidade).mid(2)},
                     {QStringLiteral("OA"), QString::fromLatin1(atual).left(2)},
                     {QStringLiteral("UA"), QString::fromLatin1(atual).mid(2)},
                     {QStringLiteral("NAT"), QString::fromLatin1(natureza)}});
        // RPLRPEMPENHO takes cod, the key just inserted above, while liquidacao is the
        // liquidation's own code and has to differ between calls within a test.
        t.db().exec(QStringLiteral("INSERT INTO RPLIQUIDACAO (RPLCOD, RPLRPEMPENHO, RPLDATA, RPLVALOR) "
                                   "VALUES (:C, :R, :D, CAST(:V AS NUMERIC(18,4)))"),
                    {{QStringLiteral("C"), liquidacao},
                     {QStringLiteral("R"), cod},
                     {QStringLiteral("D"), QDate::fromString(QString::fromLatin1(dataLiquidacao), Qt::ISODate)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)}});
    }
    // Puts a row in SIM_LQ612 as if an earlier run or another governo had left it there, for the
    // cumulative totals to find or to pass over. It has no unit, liquidation day or document type,
    // so a check that filters on LQ_TIPO_DOCUMENTO does not count it.
    void staged(const char *empenho, const char *competencia, const char *exercicio, const char *valor, int governo = 1)
    {
        t.db().exec(QStringLiteral("INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_COMPETENCIA, LQ_EXERCICIO, "
                                   "LQ_VALOR_LIQUIDADO, GOVERNO) VALUES (:N, :C, :X, CAST(:V AS NUMERIC(18,2)), :G)"),
                    {{QStringLiteral("N"), QString::fromLatin1(empenho)},
                     {QStringLiteral("C"), QString::fromLatin1(competencia)},
                     {QStringLiteral("X"), QString::fromLatin1(exercicio)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)},
                     {QStringLiteral("G"), governo}});
    }

    // The description is built anew from ctx on each call, so whatever a test changes in ctx
    // between janela and gera, such as the entity type or the municipality code, is in place for
    // the run.
    void gera() { ExecutaRegistroSim(DescricaoLiquidacoesLQ612(PerfilSim::de(ctx)), ctx, t.db()); }
    QByteArray arquivo()
    {
        // The name is made of year and month in that order: competence 022019 gives LQ201902.DCD.
        return readAll(saida(QStringLiteral("LQ%1%2.DCD").arg(ctx.anoCompetencia(), ctx.mesCompetencia())));
    }
    // Returns the numbers in order of LIQCOD and not of date. As the tests number their
    // liquidations from 1, the value at index i belongs to liquidation i + 1.
    QList<int> subempenhos()
    {
        QList<int> r;
        auto q = t.db().query(QStringLiteral("SELECT LIQSUBEMPENHO FROM LIQUIDACAO ORDER BY LIQCOD"));
        q.exec();
        while (q.next())
            r << int(q.integer("LIQSUBEMPENHO"));
        return r;
    }

};

// One run with a case of each kind: payroll, global and ordinary commitments, remains to pay, a
// missing type, a unit sent on its own and a missing liquidant. The expectations further down
// depend on all of these rows together, so a changed amount or date usually moves several of them.
TEST_F(Liquidacoes, OlderWindowStagesPayrollOrdinaryAndRemainsToPayWithTheirTotals)
{
    janela(false, "022019");
    exec("INSERT INTO UND_ORC_LIQUIDANTES (UOLCOD, UOLPESSOA, UOLORGAO, UOLUNIDADE, UOLINICIO) "
         "VALUES (1, 3, '02', '01', '2019-01-01')");
    empenho(1, "0001", "0201", "G", "2019-01-05", "1000");
    empenho(2, "0002", "0201", "O", "2019-01-06", "100");
    empenho(3, "0003", "0201", "G", "2019-01-07", "500");
    empenho(4, "0004", "0202", "G", "2019-01-07", "100");
    empenho(5, "0005", "0301", "G", "2019-01-08", "10");
    liquidacao(1, 1, "2019-01-10", "100", "1", 1);
    liquidacao(2, 1, "2019-02-05", "200", "1", 2);   // no CPF: the unit's liquidant
    liquidacao(3, 1, "2019-02-20", "300", "1", QVariant());
    liquidacao(4, 2, "2019-02-10", "40", "1", 1);
    liquidacao(5, 2, "2019-02-10", "60", "1", 1);    // same day, ordinary: summed into 4
    liquidacao(6, 3, "2019-02-15", "500", "3", 1);   // payroll
    liquidacao(7, 1, "2019-02-21", "9", nullptr, 1); // no type: no line, in the accounting totals
    liquidacao(8, 4, "2019-02-11", "70", "1", 1);    // unit sent on its own
    liquidacao(9, 5, "2019-02-25", "10", "1", QVariant());
    // Two payroll records point to liquidation 6. The expected line takes competence 201901, type
    // N and issue date 20190214 from the second, and nothing from the one with type XX.
    exec("INSERT INTO LIQUIDACAOFOLHA (LQFCOD, LQFLIQUIDACAO, LQFTIPO, LQFCOMPETENCIA, LQFEMISSAO) "
         "VALUES (1, 6, 'XX', '2018-12-01', '2018-12-30')");
    exec("INSERT INTO LIQUIDACAOFOLHA (LQFCOD, LQFLIQUIDACAO, LQFTIPO, LQFCOMPETENCIA, LQFEMISSAO) "
         "VALUES (2, 6, 'N', '2019-01-01', '2019-02-14')");
    // This annulment turns the balance of 0002 negative: 100 - 10 - (40 + 60) = -10, hence the
    // warning expected below.
    exec("INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR) VALUES (1, 2, '2019-02-01', 10)");
    // The staged date differs from EMPDATA by one day on purpose. The lines of 0001 show 20190104
    // from here and not 20190105, while commitments without a row in SIM_NE601 show their own
    // EMPDATA.
    exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_DATA_EMPENHO) VALUES ('0001', 20190104)");
    restos(1, "0150", "2018-06-01", "0201", "0201", "44905200", 1, "2019-02-12", "80");
    // The row of 012019 adds its 100 to the cumulative total of the exercise. The one of 201800
    // has a large value so that it would stand out if it were added too.
    staged("0999", "012019", "201900", "100");
    staged("0998", "012018", "201800", "5000");
    gera();

    // Numbers run per commitment by date: liquidations 1, 2, 3 and 7 of 0001 get 1 to 4, including
    // the one without type. Liquidation 8, of the unit sent on its own, is numbered as well
    // although it has no line. The parentheses keep the macro from splitting the list at its
    // commas.
    EXPECT_EQ(subempenhos(), (QList<int>{1, 2, 3, 1, 2, 1, 4, 1, 1}));
    // Payroll comes first, then the other liquidations of the exercise, then remains to pay. The
    // ordinary commitment 0002 has a single line with 40 + 60 = 100 and subcommitment "000",
    // though its two liquidations hold 1 and 2 in the database. Without a liquidant the line of
    // 0005 still goes out, with empty CPF and name.
    EXPECT_EQ(arquivo(),
              QByteArray("\"612\",\"027\",201900,\"02\",\"01\",20190107,\"0003\",20190215,201902,\"11111111111\","
                         "\"JOAO LIQUIDANTE\",\"001\",500.00,201901,\"N\",20190214,500.00\r\n"
                         "\"612\",\"027\",201900,\"02\",\"01\",20190104,\"0001\",20190205,201902,\"33333333333\","
                         "\"PEDRO UNIDADE\",\"002\",200.00,0,\"\",0,0.00\r\n"
                         "\"612\",\"027\",201900,\"02\",\"01\",20190104,\"0001\",20190220,201902,\"33333333333\","
                         "\"PEDRO UNIDADE\",\"003\",300.00,0,\"\",0,0.00\r\n"
                         "\"612\",\"027\",201900,\"02\",\"01\",20190106,\"0002\",20190210,201902,\"11111111111\","
                         "\"JOAO LIQUIDANTE\",\"000\",100.00,0,\"\",0,0.00\r\n"
                         "\"612\",\"027\",201900,\"03\",\"01\",20190108,\"0005\",20190225,201902,\"\",\"\",\"001\","
                         "10.00,0,\"\",0,0.00\r\n"
                         "\"612\",\"027\",201800,\"02\",\"01\",20180601,\"0150\",20190212,201902,\"33333333333\","
                         "\"PEDRO UNIDADE\",\"001\",80.00,0,\"\",0,0.00\r\n"));
    // The month's six rows divide into one marked M and five with no TPENVIO. The two rows put in
    // by staged fall outside the second count because they have no document type.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_LQ612 WHERE TPENVIO = 'M'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_LQ612 WHERE TPENVIO IS NULL AND LQ_TIPO_DOCUMENTO = '612' "
                    "AND LQ_CODIGO_MUNICIPIO = '027' AND LQ_COMPETENCIA = '022019'"),
              5);
    // The month's staged rows give 500 + 200 + 300 + 100 + 10 = 1110, and the accounting side has
    // 9 more from the liquidation without type, 1119. Cumulatively the staged side gains the 100
    // of 0999, making 1210, and the accounting side the 100 liquidated on 10 January, making 1219.
    // Remains to pay and payroll stand in rows of their own, and the payroll's 500 is also part of
    // the 1110.
    EXPECT_EQ(registros(),
              (std::vector<Registro>{
                  {"612", "LQ201902.DCD", "LIQUIDAÇÕES", "D", "111Orc.", "6", "1.110,00", "1.119,00", "1.210,00",
                   "1.219,00", ""},
                  {"", "", "", "D", "1121R.P.", "", "80,00", "", "", "", ""},
                  {"", "", "", "D", "113Folha", "", "500,00", "", "", "", ""}}));
    // None of the three findings stops the run, not even the one classed Erro: the line of 0150 is
    // in the file and PassoSim goes to 1. The balance of 0002 is reported once, under liquidation
    // 4, although liquidation 5 belongs to it too.
    EXPECT_EQ(achados(),
              (std::vector<Achado>{
                  {"Aviso", "612-Liquidação", "Saldo", "Saldo", "Valor liquidado maior do que valor empenhado", "4",
                   "0002", 4},
                  {"Aviso", "612-Liquidação", "Liquidação", "Liquidante", "Não encontrado liquidante para esta Unidade",
                   "03-01", "0005", 7},
                  {"Erro", "Restos a Pagar", "PCASP", "Conta PCASP", "Falta Informar Conta PCASP Para Este Empenho",
                   "0150", "0150", 100}}));
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST_F(Liquidacoes, AnOrdinaryLiquidationAddsToTheRowStagedForItsCommitmentAndDayInAnyCompetence)
{
    janela(false, "022019");
    empenho(1, "0001", "0201", "G", "2018-01-05", "1000");
    liquidacao(1, 1, "2018-02-10", "40", "1", 1);   // the day of a row staged in 022018
    liquidacao(2, 1, "2019-02-11", "25", "1", 1);
    // Stored with a trailing blank: the database compares it equal to "0001".
    exec("INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, LQ_DATA_LIQUIDACAO, LQ_COMPETENCIA, "
         "LQ_EXERCICIO, LQ_VALOR_LIQUIDADO) VALUES ('0001 ', '02', '01', 20180210, '022018', '201800', 100)");
    // The commitment's first staged row, in stored order, gives its date.
    exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_DATA_EMPENHO) VALUES ('0001 ', 20180104)");
    // Stored second, so its date must not be used. A lookup that took the earliest date or the
    // exact text match would give 20180103 and fail the check of the file.
    exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_DATA_EMPENHO) VALUES ('0001', 20180103)");
    gera();

    // The 100 already there plus the 40 of liquidation 1 make 140, and the row keeps its old
    // competence 022018.
    EXPECT_EQ(valoresSql("SELECT LQ_VALOR_LIQUIDADO FROM SIM_LQ612 WHERE LQ_COMPETENCIA = '022018'"),
              QStringList{QStringLiteral("140")});
    // Only liquidation 2 gets a new row, so it is the file's single line. Its subcommitment is 002
    // because liquidation 1 comes before it by date and holds number 1. The exercise is that of
    // the run, 201900, although the commitment dates from 2018.
    EXPECT_EQ(arquivo(), QByteArray("\"612\",\"027\",201900,\"02\",\"01\",20180104,\"0001\",20190211,201902,"
                                    "\"11111111111\",\"JOAO LIQUIDANTE\",\"002\",25.00,0,\"\",0,0.00\r\n"));
}

// Four commitments of one unit differ just in what is annulled, liquidated and reversed, so each
// shows one term of the balance. Annulments and liquidations lower it, and a reversal raises it
// again.
TEST_F(Liquidacoes, TheBalanceOfACommitmentTakesOnlyItsOwnAnnulmentsLiquidationsAndReversalsUpToTheMonth)
{
    janela(false, "022019");
    // The byte array made from the number is a temporary that lives until the whole call ends, so
    // the pointer is valid inside empenho but must not be kept. Commitments 1 to 3 are worth 100
    // and the fourth 50.
    for (int c = 1; c <= 4; ++c)
        empenho(c, QStringLiteral("000%1").arg(c).toLatin1().constData(), "0201", "G", "2019-01-05",
                c == 4 ? "50" : "100");
    liquidacao(1, 1, "2019-02-03", "60", "1", 1);
    liquidacao(2, 1, "2019-02-04", "50", "1", 1);
    liquidacao(3, 2, "2019-02-06", "90", "1", 1);
    liquidacao(4, 3, "2019-02-07", "100", "1", 1);
    liquidacao(5, 4, "2019-02-08", "80", "1", 1);
    // 0001: 100 - 110 + 20 (the reversal of its first liquidation) = 10.
    exec("INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) VALUES (1, 1, '2019-02-05', 20)");
    // 0002: 100 - 20 - 90 = -10; a reversal after the month and one without date do not count.
    exec("INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR) VALUES (1, 2, '2019-02-01', 20)");
    // Had either of these reversals counted, 0002 would stand at -10 + 50 = 40 and its warning
    // would disappear.
    exec("INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) VALUES (2, 3, '2019-03-01', 50)");
    exec("INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) VALUES (3, 3, NULL, 50)");
    // 0003: an annulment without date does not count: 100 - 100 = 0.
    exec("INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR) VALUES (2, 3, NULL, 50)");
    // 0004: 50 - 80 = -30, the reversal of 0001's liquidation is not its own.
    gera();

    // Just the negative balances are reported. 0001 ends at 10 and 0003 at exactly 0, and neither
    // has a finding, so liquidating a commitment in full is accepted.
    EXPECT_EQ(achados(),
              (std::vector<Achado>{
                  {"Aviso", "612-Liquidação", "Saldo", "Saldo", "Valor liquidado maior do que valor empenhado", "3",
                   "0002", 4},
                  {"Aviso", "612-Liquidação", "Saldo", "Saldo", "Valor liquidado maior do que valor empenhado", "5",
                   "0004", 6}}));
}

// Calls the renumbering directly, with no file generated, to fix its order on its own. Some
// liquidations start with numbers that are out of place, to show that existing values are
// replaced.
TEST_F(Liquidacoes, SubcommitmentsFollowDateThenCodeWithAnUndatedLiquidationFirst)
{
    janela(false, "022019");
    empenho(1, "0001", "0201", "G", "2019-01-05", "1000");
    empenho(2, "0002", "0201", "G", "2019-01-05", "1000");
    liquidacao(1, 1, "2019-02-01", "10", "1", 1, 9);
    liquidacao(2, 1, "2019-03-01", "10", "1", 1, 9);
    // The liquidation is inserted with a date and loses it here, which leaves a NULL LIQDATA for
    // the ordering to deal with.
    exec("UPDATE LIQUIDACAO SET LIQDATA = NULL WHERE LIQCOD = 2");
    liquidacao(3, 1, "2019-01-15", "10", "1", 1);
    liquidacao(4, 1, "2019-01-15", "10", "1", 1, 3);
    liquidacao(5, 2, "2019-02-03", "10", "1", 1, 1);
    RenumeraSubempenhosSim(ctx, t.db());
    // In commitment 1 the undated liquidation 2 gets 1, liquidations 3 and 4 of the same day get 2
    // and 3 by code, and liquidation 1 of 1 February gets 4. Commitment 2 starts again from 1.
    EXPECT_EQ(subempenhos(), (QList<int>{4, 1, 2, 3, 1}));
}

// Unlike a liquidation of the exercise, which is sent with an empty liquidant and a warning, one
// of remains to pay ends the older window's run when no liquidant is found.
TEST_F(Liquidacoes, OlderWindowStopsAtARemainsToPayUnitWithoutLiquidant)
{
    ScriptedPrompt prompt;
    janela(false, "022019");
    empenho(1, "0001", "0201", "G", "2019-01-05", "1000");
    liquidacao(1, 1, "2019-02-10", "100", "1", 1);
    // The commitment was made under 0201 but belongs to 0301 now, and the message names 03-01: the
    // search goes by the present unit.
    restos(1, "0150", "2018-06-01", "0201", "0301", "33903900", 1, "2019-02-12", "80");
    EXPECT_THROW(gera(), SilentAbort);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Não encontrado liquidante para a Unidade 03-01 na data 12/02/2019")});
    // What was done before the stop remains: the exercise's liquidation is staged and numbered.
    // File and register row come later and are not reached, and PassoSim is not advanced.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_LQ612"), 1);
    EXPECT_FALSE(existe(QStringLiteral("LQ201902.DCD")));
    EXPECT_TRUE(registros().empty());
    EXPECT_EQ(subempenhos(), QList<int>{1});
    EXPECT_EQ(ctx.PassoSim, 0);
}

// The older window leaves out the liquidations (of the exercise and of
// remains to pay) of a unit that sends its own SIM for the prefeitura only,
// as its commitments and balance; a câmara or consortium sends them, and its
// accounting totals count them.
TEST_F(Liquidacoes, OnlyThePrefeituraLeavesOutTheLiquidationsOfAUnitSendingItsOwnSim)
{
    // Gives 0202 a liquidant so that the remains-to-pay liquidation below cannot stop the run.
    // What is left to observe is whether the unit's rows are kept or dropped.
    exec("INSERT INTO UND_ORC_LIQUIDANTES (UOLCOD, UOLPESSOA, UOLORGAO, UOLUNIDADE, UOLINICIO) "
         "VALUES (1, 3, '02', '02', '2019-01-01')");
    empenho(1, "0001", "0201", "O", "2019-02-05", "100");
    empenho(2, "0002", "0202", "O", "2019-02-06", "100");
    liquidacao(1, 1, "2019-02-10", "40", "1", 1);
    liquidacao(2, 2, "2019-02-11", "70", "1", 1);
    restos(1, "0150", "2018-06-01", "0202", "0202", "33903900", 1, "2019-02-12", "8");
    // Type 1 is the prefeitura, and 2 and 5 stand for the entities that send the unit's
    // liquidations.
    for (const int tipo : {1, 2, 5}) {
        SCOPED_TRACE(tipo);
        // Both tables are emptied on each turn, because these commitments are ordinary: a row left
        // by the turn before would have the same commitment and day, and the new run would add to
        // it, 40 becoming 80.
        exec("DELETE FROM SIM_LQ612");
        exec("DELETE FROM SIM_ARQUIVOS");
        janela(false, "022019");
        ctx.TipoEntidadeSim = tipo;
        gera();
        // For types 2 and 5 the exercise gives 40 + 70 = 110 in both register sums. The 8 of
        // remains to pay is staged as well but is not part of them.
        EXPECT_EQ(valoresSql("SELECT LQ_EMPENHO || '|' || CAST(LQ_VALOR_LIQUIDADO AS VARCHAR(20)) FROM SIM_LQ612 "
                             "ORDER BY LQ_EMPENHO"),
                  tipo == 1 ? QStringList{QStringLiteral("0001|40.00")}
                            : (QStringList{QStringLiteral("0001|40.00"), QStringLiteral("0002|70.00"),
                                           QStringLiteral("0150|8.00")}));
        // SOMATORIO and SOMAVARNEO of the file's register row: the month's
        // liquidations of the exercise on either side.
        EXPECT_EQ(valoresSql("SELECT SOMATORIO || '|' || SOMAVARNEO FROM SIM_ARQUIVOS WHERE CODARQ = '612'"),
                  QStringList{tipo == 1 ? QStringLiteral("40,00|40,00") : QStringLiteral("110,00|110,00")});
    }
}

// The older window's checks come before its unit filter: a remains-to-pay
// liquidation of a unit sent on its own still stops the run without liquidant.
TEST_F(Liquidacoes, OlderWindowChecksAUnitSentOnItsOwnBeforeLeavingItOut)
{
    ScriptedPrompt prompt;
    janela(false, "022019");
    // Unit 0202 has no liquidant in this test, and the default entity does not send it. The run
    // stops all the same, and with no liquidation of the exercise present nothing is staged.
    restos(1, "0150", "2018-06-01", "0202", "0202", "33903900", 1, "2019-02-12", "80");
    EXPECT_THROW(gera(), SilentAbort);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Não encontrado liquidante para a Unidade 02-02 na data 12/02/2019")});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_LQ612"), 0);
}

// With the run's other connection the staged days and commitment dates are
// read there, asked for before the renumbering: the same rows as read here.
TEST_F(Liquidacoes, TheStagedDaysAndDatesReadElsewhereAreTheOnesReadHere)
{
    janela(true, "022023");
    empenho(1, "0001", "0201", "G", "2023-01-05", "1000");
    empenho(2, "0002", "0201", "G", "2023-01-06", "1000");
    liquidacao(1, 1, "2023-02-10", "40", "1", 1);   // the day of a row staged in 012023
    liquidacao(2, 1, "2023-02-11", "25", "1", 1);
    liquidacao(3, 2, "2023-02-11", "5", "1", 1);
    exec("INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, LQ_DATA_LIQUIDACAO, LQ_COMPETENCIA, "
         "LQ_EXERCICIO, LQ_VALOR_LIQUIDADO, GOVERNO) VALUES ('0001 ', '02', '01', 20230210, '012023', '202300', 100, 1)");
    exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_DATA_EMPENHO, GOVERNO) VALUES ('0001 ', 20230104, 1)");
    exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_DATA_EMPENHO, GOVERNO) VALUES ('0001', 20230103, 1)");
    // Belongs to governo 2, so it must not date commitment 0002 of governo 1, which falls back to
    // its EMPDATA, 20230106.
    exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_DATA_EMPENHO, GOVERNO) VALUES ('0002', 20230102, 2)");
    // The lambda holds a complete run, the collection of its results and the return to the
    // starting state, because it is carried out once for each way of reading. The text searched
    // for in the SQL picks out the queries whose connection is being counted.
    const auto r = aquiEAParte([](const QString &sql) { return sql.contains(QLatin1String(") K LEFT JOIN")); }, [&] {
        gera();
        QStringList l = valoresSql("SELECT LQ_EMPENHO || '|' || COALESCE(LQ_DATA_EMPENHO, 0) || '|' || LQ_COMPETENCIA || '|' || "
                                   "LQ_VALOR_LIQUIDADO FROM SIM_LQ612 ORDER BY LQ_COMPETENCIA, LQ_EMPENHO, "
                                   "LQ_DATA_LIQUIDACAO");
        for (int n : subempenhos())
            l << QString::number(n);
        l << QString::fromLatin1(arquivo());
        // As before the run.
        desfazGeracao("DELETE FROM SIM_LQ612 WHERE LQ_COMPETENCIA = '022023'");
        // After the delete by competence just the row staged for 012023 is left, so an update
        // without a condition is enough. If it kept its 140, the second run would add 40 again and
        // give 180, and the comparison would fail.
        exec("UPDATE SIM_LQ612 SET LQ_VALOR_LIQUIDADO = 100");
        exec("UPDATE LIQUIDACAO SET LIQSUBEMPENHO = NULL");
        return l;
    });
    EXPECT_EQ(r.lidasAqui, 2);
    // The first six entries are three rows and three subcommitment numbers. The seventh, the whole
    // file, is left out here but still counts in the comparison of the two lists below.
    EXPECT_EQ(r.aqui.mid(0, 6),
              (QStringList{QStringLiteral("0001 |0|012023|140.00"), QStringLiteral("0001|20230104|022023|25.00"),
                           QStringLiteral("0002|20230106|022023|5.00"), QStringLiteral("1"), QStringLiteral("2"),
                           QStringLiteral("1")}));
    EXPECT_EQ(r.aParte, r.aqui);
    EXPECT_EQ(r.lidasAParte, 0);
}

// Brings together what changes per governo: which commitments are renumbered, which units are
// sent, and that remains to pay without a liquidant are written after a message instead of ending
// the run.
TEST_F(Liquidacoes, PerGovernoRenumbersItsCommitmentsAndWritesRemainsWithoutLiquidant)
{
    ScriptedPrompt prompt;
    janela(true, "022023");
    // An open assignment begun after the liquidation and a closed one before it: none applies.
    exec("INSERT INTO UND_ORC_LIQUIDANTES (UOLCOD, UOLPESSOA, UOLORGAO, UOLUNIDADE, UOLINICIO) "
         "VALUES (1, 3, '02', '01', '2023-02-10')");
    exec("INSERT INTO UND_ORC_LIQUIDANTES (UOLCOD, UOLPESSOA, UOLORGAO, UOLUNIDADE, UOLINICIO, UOLFINAL) "
         "VALUES (2, 1, '02', '01', '2023-01-01', '2023-01-31')");
    empenho(1, "0001", "0201", "G", "2023-01-05", "1000");
    empenho(2, "0002", "0201", "G", "2023-01-06", "1000");
    empenho(3, "0003", "0202", "G", "2023-01-07", "1000");
    liquidacao(1, 1, "2023-01-10", "100", "1", QVariant());
    liquidacao(2, 1, "2023-02-05", "200", "1", QVariant());
    liquidacao(3, 2, "2023-03-02", "30", "1", QVariant(), 7);   // liquidated only after February: kept
    liquidacao(4, 1, "2023-03-15", "5", "1", QVariant());
    liquidacao(5, 3, "2023-02-07", "70", "1", QVariant(), 9);   // other governo
    restos(1, "0150", "2021-05-05", "0201", "0301", "33903900", 1, "2023-02-12", "80");
    restos(2, "0150", "2022-03-03", "0201", "0301", "33903900", 2, "2023-02-12", "20");   // other exercise: own row
    restos(3, "0151", "2022-03-03", "0201", "0202", "33903900", 3, "2023-02-12", "50");   // other governo's unit
    staged("0777", "022023", "202300", "40", 2);
    gera();

    // Commitment 1 has a liquidation in February, so all of its liquidations are renumbered,
    // including the one of 15 March, which gets 3. Commitment 2 has none up to February and keeps
    // its 7, and 0003 of the other governo keeps its 9.
    EXPECT_EQ(subempenhos(), (QList<int>{1, 2, 7, 3, 9}));
    // Number 0150 occurs twice with the same liquidation day, and the rows stay apart because the
    // exercises 202100 and 202200 differ. 0151 has no line: its present unit is 0202, even though
    // it was made under 0201.
    EXPECT_EQ(arquivo(),
              QByteArray("\"612\",\"027\",202300,\"02\",\"01\",20230105,\"0001\",20230205,202302,\"\",\"\",\"002\","
                         "200.00,0,\"\",0,0.00\r\n"
                         "\"612\",\"027\",202100,\"02\",\"01\",20210505,\"0150\",20230212,202302,\"\",\"\",\"001\","
                         "80.00,0,\"\",0,0.00\r\n"
                         "\"612\",\"027\",202200,\"02\",\"01\",20220303,\"0150\",20230212,202302,\"\",\"\",\"001\","
                         "20.00,0,\"\",0,0.00\r\n"));
    // The two texts are equal because both liquidations have the same present unit and day, so the
    // message comes once per liquidation.
    EXPECT_EQ(prompt.texts(),
              (QStringList{QStringLiteral("Não encontrado liquidante para a Unidade 03-01 na data 12/02/2023"),
                           QStringLiteral("Não encontrado liquidante para a Unidade 03-01 na data 12/02/2023")}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_LQ612 WHERE GOVERNO = 1"), 3);
    // The cumulative accounting total is 100 + 200 = 300: January counts, the March liquidations
    // do not. The staged total stays at 200, as the 40 of 0777 belongs to governo 2. Remains to
    // pay give 80 + 20 = 100, and the last column carries the governo.
    EXPECT_EQ(registros(),
              (std::vector<Registro>{
                  {"612", "LQ202302.DCD", "LIQUIDAÇÕES", "D", "111Orc.", "3", "200,00", "200,00", "200,00", "300,00",
                   "1"},
                  {"", "", "", "D", "1121R.P.", "", "100,00", "", "", "", "1"},
                  {"", "", "", "D", "113Folha", "", "", "", "", "", "1"}}));
    EXPECT_EQ(achados(),
              (std::vector<Achado>{{"Aviso", "612-Liquidação", "Liquidação", "Liquidante",
                                    "Não encontrado liquidante para esta Unidade", "02-01", "0001", 2}}));
}

// Per governo the payroll liquidations come first, whatever their key; a
// liquidation without a type and another governo's send no row.
TEST_F(Liquidacoes, PerGovernoPayrollFirstThenTheOthersOfItsUnitsOnly)
{
    janela(true, "022023");
    exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (4, 'ANA OUTRA UNIDADE', '44444444444')");
    // Each unit's liquidant in office since January.
    for (const auto &[cod, pessoa, orgao, unidade] : {std::tuple{1, 3, "02", "01"}, std::tuple{2, 4, "03", "01"}})
        t.db().exec(QStringLiteral("INSERT INTO UND_ORC_LIQUIDANTES (UOLCOD, UOLPESSOA, UOLORGAO, UOLUNIDADE, "
                                   "UOLINICIO) VALUES (:C, :P, :O, :U, '2023-01-01')"),
                    {{QStringLiteral("C"), cod}, {QStringLiteral("P"), pessoa},
                     {QStringLiteral("O"), QString::fromLatin1(orgao)}, {QStringLiteral("U"), QString::fromLatin1(unidade)}});
    empenho(1, "0001", "0201", "G", "2023-01-05", "1000");
    empenho(2, "0002", "0301", "G", "2023-01-06", "1000");
    empenho(3, "0003", "0201", "G", "2023-01-07", "1000");
    empenho(4, "0004", "0202", "G", "2023-01-08", "1000");
    liquidacao(1, 1, "2023-02-05", "100", "1", QVariant());
    liquidacao(2, 2, "2023-02-06", "300", "3", QVariant());
    liquidacao(3, 3, "2023-02-07", "9", nullptr, QVariant());
    // Payroll too, but of unit 0202, so coming first in the order does not bring it into this
    // governo's file.
    liquidacao(4, 4, "2023-02-08", "70", "3", QVariant());
    exec("INSERT INTO LIQUIDACAOFOLHA (LQFCOD, LQFLIQUIDACAO, LQFTIPO, LQFCOMPETENCIA, LQFEMISSAO) "
         "VALUES (1, 2, 'N', '2023-01-01', '2023-02-03')");
    gera();

    // 0002 precedes 0001 although its number, unit and date are all later, which shows that being
    // payroll outweighs the rest of the ordering.
    EXPECT_EQ(arquivo(),
              QByteArray("\"612\",\"027\",202300,\"03\",\"01\",20230106,\"0002\",20230206,202302,\"44444444444\","
                         "\"ANA OUTRA UNIDADE\",\"001\",300.00,202301,\"N\",20230203,300.00\r\n"
                         "\"612\",\"027\",202300,\"02\",\"01\",20230105,\"0001\",20230205,202302,\"33333333333\","
                         "\"PEDRO UNIDADE\",\"001\",100.00,0,\"\",0,0.00\r\n"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_LQ612"), 2);
    EXPECT_TRUE(achados().empty());
}

// Each row takes the liquidant of its own unit and date in the form of its
// pass (a remains-to-pay one an open assignment first, whatever its start),
// however often a unit and date come again.
TEST_F(Liquidacoes, EachRowTakesTheLiquidantOfItsUnitDateAndPass)
{
    janela(true, "022023");
    exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (4, 'ANA OUTRA UNIDADE', '44444444444')");
    // Two successive assignments for 0201: person 1 until 14 February, then person 3 with no end
    // date from the 15th. The liquidations dated the 10th and the 20th fall on either side of the
    // change.
    exec("INSERT INTO UND_ORC_LIQUIDANTES (UOLCOD, UOLPESSOA, UOLORGAO, UOLUNIDADE, UOLINICIO, UOLFINAL) "
         "VALUES (1, 1, '02', '01', '2023-02-01', '2023-02-14')");
    exec("INSERT INTO UND_ORC_LIQUIDANTES (UOLCOD, UOLPESSOA, UOLORGAO, UOLUNIDADE, UOLINICIO) "
         "VALUES (2, 3, '02', '01', '2023-02-15')");
    exec("INSERT INTO UND_ORC_LIQUIDANTES (UOLCOD, UOLPESSOA, UOLORGAO, UOLUNIDADE, UOLINICIO) "
         "VALUES (3, 4, '03', '01', '2023-01-01')");
    empenho(1, "0001", "0201", "G", "2023-01-05", "1000");
    empenho(2, "0002", "0201", "G", "2023-01-06", "1000");
    empenho(3, "0003", "0301", "G", "2023-01-07", "1000");
    liquidacao(1, 1, "2023-02-10", "10", "1", QVariant());
    liquidacao(2, 2, "2023-02-20", "20", "1", QVariant());
    liquidacao(3, 3, "2023-02-10", "30", "1", QVariant());
    liquidacao(4, 2, "2023-02-10", "40", "1", QVariant());
    restos(1, "0150", "2022-06-01", "0201", "0201", "33903900", 1, "2023-02-10", "50");
    gera();

    // On 10 February unit 0201 yields person 1 for 0001 and 0002 but person 3 for the remains to
    // pay 0150, whose search prefers the open assignment though it begins five days later. A
    // result remembered by unit and date alone, without the pass, would mix up the two.
    EXPECT_EQ(valoresSql("SELECT LQ_EMPENHO || '|' || LQ_DATA_LIQUIDACAO || '|' || COALESCE(LQ_CPF_LIQUIDANTE, '-') "
                         "FROM SIM_LQ612 ORDER BY LQ_EMPENHO, LQ_DATA_LIQUIDACAO"),
              (QStringList{QStringLiteral("0001|20230210|11111111111"), QStringLiteral("0002|20230210|11111111111"),
                           QStringLiteral("0002|20230220|33333333333"), QStringLiteral("0003|20230210|44444444444"),
                           QStringLiteral("0150|20230210|33333333333")}));
    EXPECT_TRUE(achados().empty());
}

// A remains-to-pay liquidation of a commitment and day already staged, in an
// earlier competence or by this run, adds to that row; the file has the sums.
TEST_F(Liquidacoes, ARemainsToPayLiquidationAddsToTheRowStagedForItsCommitmentDayAndExercise)
{
    janela(true, "022023");
    exec("INSERT INTO UND_ORC_LIQUIDANTES (UOLCOD, UOLPESSOA, UOLORGAO, UOLUNIDADE, UOLINICIO) "
         "VALUES (1, 3, '02', '01', '2023-01-01')");
    empenho(1, "0001", "0201", "G", "2023-01-05", "1000");
    liquidacao(1, 1, "2023-02-10", "10", "1", QVariant());
    restos(1, "0150", "2022-06-01", "0201", "0201", "33903900", 1, "2023-02-12", "80");
    // Inserted directly because restos would create commitment 1 again. It shares the day of
    // liquidation 1, so 80 + 20 must end up in one row of 100.
    exec("INSERT INTO RPLIQUIDACAO (RPLCOD, RPLRPEMPENHO, RPLDATA, RPLVALOR) VALUES (2, 1, '2023-02-12', 20)");
    restos(2, "0151", "2022-07-01", "0201", "0201", "33903900", 3, "2023-02-13", "7");
    exec("INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, LQ_DATA_LIQUIDACAO, LQ_COMPETENCIA, "
         "LQ_EXERCICIO, LQ_VALOR_LIQUIDADO, GOVERNO) VALUES ('0151', '02', '01', 20230213, '012023', '202200', 5, 1)");
    gera();

    EXPECT_EQ(valoresSql("SELECT LQ_EMPENHO || '|' || LQ_COMPETENCIA || '|' || LQ_VALOR_LIQUIDADO FROM SIM_LQ612 "
                         "ORDER BY LQ_EMPENHO, LQ_COMPETENCIA"),
              (QStringList{QStringLiteral("0001|022023|10.00"), QStringLiteral("0150|022023|100.00"),
                           QStringLiteral("0151|012023|12.00")}));
    // 0151 is missing from the file: its 7 went into the row of 012023, making 12, and that row
    // keeps its January competence.
    EXPECT_EQ(arquivo(),
              QByteArray("\"612\",\"027\",202300,\"02\",\"01\",20230105,\"0001\",20230210,202302,\"33333333333\","
                         "\"PEDRO UNIDADE\",\"001\",10.00,0,\"\",0,0.00\r\n"
                         "\"612\",\"027\",202200,\"02\",\"01\",20220601,\"0150\",20230212,202302,\"33333333333\","
                         "\"PEDRO UNIDADE\",\"001\",100.00,0,\"\",0,0.00\r\n"));
}

// The special case needs both code 132 and December 2021. The other two turns change one of these
// at a time and expect the usual cumulative totals.
TEST_F(Liquidacoes, MunicipalityCode132InDecember2021SendsTheMonthAsTheCumulativeTotals)
{
    struct Caso {
        const char *codigo, *competencia, *totSim, *totVarneo;
    };
    // In December the month has 7 and November had 5. Code 133 adds them up to 12, and code 132
    // sends just the 7. In November there is nothing before the month, so the total is 5.
    for (const Caso &c : {Caso{"132", "122021", "7,00", "7,00"}, Caso{"133", "122021", "12,00", "12,00"},
                          Caso{"132", "112021", "5,00", "5,00"}}) {
        exec("DELETE FROM SIM_LQ612");
        exec("DELETE FROM SIM_ARQUIVOS");
        exec("DELETE FROM LIQUIDACAO");
        exec("DELETE FROM EMPENHO");
        janela(false, c.competencia);
        ctx.CodigoMunicipioSimBruto = QString::fromLatin1(c.codigo);
        empenho(1, "0001", "0201", "G", "2021-01-05", "1000");
        liquidacao(1, 1, "2021-11-10", "5", "1", 1);
        liquidacao(2, 1, "2021-12-10", "7", "1", 1);
        // Wrapping one side in QByteArray compares the characters and not the two pointers. The
        // November row is put in for the December turns alone, since the November run stages that
        // amount itself.
        if (QByteArray(c.competencia) == "122021")
            staged("0001", "112021", "202100", "5");
        gera();
        const auto r = registros();
        // ASSERT leaves the test at this point when there is no row, so r[0] below is never read
        // from an empty vector.
        ASSERT_FALSE(r.empty()) << c.codigo << c.competencia;
        EXPECT_EQ(r[0].totSim, QString::fromLatin1(c.totSim)) << c.codigo << c.competencia;
        EXPECT_EQ(r[0].totVarneo, QString::fromLatin1(c.totVarneo)) << c.codigo << c.competencia;
    }
}

// The January liquidation lies outside the month and yields nothing to send. The run still counts
// as completed, as PassoSim goes to 1, so a missing file alone does not mean that it stopped.
TEST_F(Liquidacoes, AMonthWithoutLiquidationsWritesNoFileAndNoRegisterRow)
{
    janela(false, "022019");
    empenho(1, "0001", "0201", "G", "2019-01-05", "1000");
    liquidacao(1, 1, "2019-01-10", "100", "1", 1);
    gera();
    EXPECT_FALSE(existe(QStringLiteral("LQ201902.DCD")));
    EXPECT_TRUE(registros().empty());
    EXPECT_EQ(ctx.PassoSim, 1);
}

} // namespace
