// The builders of the budget expense on the old plan of accounts, over the
// first four-month period of 2013: managing unit 1 with budget unit 02.01
// (court code 1234) and managing unit 2 with 03.01, an appropriation of
// element 33903900 in each, a commitment of 250.00 and its liquidation of
// 3 March split into sub-elements, and the old plan's events of the three
// liquidation look-ups and of the commitment.
#include "LancamentosEcontasTeste.h"

#include "platform/AnsiText.h"
#include "platform/Prompt.h"

#include <QTemporaryDir>

namespace {

using testing_support::fixturePath;
using testing_support::readAll;

// The event text that the look-ups are matched against in TEL_EVENTO when the appropriation's
// credit type is 1. The texts of types 2 and 3 appear in TheCreditTypeChoosesTheEventText. An
// annulment's rows also carry this text in COMPLEMENTO_HIS_PADRAO.
const char *const Liquidada = "DESPESA LIQUIDADA ORCAMENTARIO - TOTAL";

// Fixture shared by the whole file. SetUp fills the source tables and the run context, a test adds
// sub-elements or changes source rows, executa runs a builder by its button name, and colunas,
// linhasCompletas and achados read back what was staged in REG100 and logged in SIM_ERROS. The
// liquidation has no sub-element yet, so a test of liquidation rows must call subElemento before
// it runs the builder.
struct PlanoAntigo : LancamentosEcontasTeste {
    PlanoAntigo() : LancamentosEcontasTeste(2013) {}

    // Leaves exactly one commitment and one liquidation, both under managing unit 1. Unit 2 has an
    // appropriation but no commitment, so a test that needs a second unit's documents inserts them
    // itself.
    void SetUp() override
    {
        amb.unidade(1, QStringLiteral("Prefeitura"));
        amb.unidade(2, QStringLiteral("Fundo"));
        // The two sources of appropriation 100 are stored with the larger code first: key 1 holds
        // 301 and key 2 holds 101. This lets a test tell an order by source code from an order by
        // key. The plan's accounts 1 to 4 contain the four accounts used by the events below, so
        // an unchanged fixture logs no missing account.
        db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOADM, UNDCODORGAOTCMPA) "
            "VALUES ('02', '01', 'Gabinete', '1', '1234');"
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOADM, UNDCODORGAOTCMPA) "
            "VALUES ('03', '01', 'Fundo', '2', '77');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (2, '03', '01');"
            "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'Gestão');"
            "INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNUMERO, PRJNOME) VALUES ('X1', 'P1', 'Manutenção');"
            "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTNUMIDENT, DOTNUMEROPROJETO, DOTELEMENTO, DOTVALOR, "
            "DOTTIPOCREDITO) VALUES (100, '02', '01', '04', '122', '0001', '2', '001', 'X1', 'P1', '33903900', 900, 1);"
            "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTNUMIDENT, DOTNUMEROPROJETO, DOTELEMENTO, DOTVALOR, "
            "DOTTIPOCREDITO) VALUES (200, '03', '01', '10', '301', '0001', '2', '001', 'X1', 'P1', '33903900', 900, 1);"
            "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (1, 100, '301');"
            "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (2, 100, '101');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (1, 'Fornecedor Um', 2, '52998224725');"
            "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPDOTACAO, EMPPESSOA, EMPMODALIDADE, "
            "EMPHISTORICO) VALUES (1, '0001', '2013-03-01', 250, 100, 1, 'O', 'Serviço de limpeza');"
            "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQNUMERONOTA, LIQSELOAUTENTICIDADE, "
            "LIQSERIENOTA, LIQDATANOTA, LIQSERIESELO, LIQCFOP, LIQICMSDESTACADO, LIQISSDESTACADO, LIQINSSRETIDO, "
            "LIQLIMITENOTA) VALUES (7, 1, '2013-03-03', 150, 'NF-12.345/A', 'AB1234', 'A1', '2013-03-02', 3, '5102', "
            "10.5, 2, 1.25, '2013-06-30');"
            "INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, PLCNIVEL, PLCFUNCAO, "
            "PLCNATUREZA, PLCEXTRA) VALUES (1, '212110100000000', 'Fornecedores', 'F', 'N', 'A', 7, ' ', 'C', 'N');"
            "INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, PLCNIVEL, PLCFUNCAO, "
            "PLCNATUREZA, PLCEXTRA) VALUES (2, '3339039000000', 'Serviços', 'O', 'N', 'A', 7, ' ', 'D', 'N');"
            "INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, PLCNIVEL, PLCFUNCAO, "
            "PLCNATUREZA, PLCEXTRA) VALUES (3, '192100000000000', 'Liquidado', 'O', 'N', 'A', 7, ' ', 'D', 'N');"
            "INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, PLCNIVEL, PLCFUNCAO, "
            "PLCNATUREZA, PLCEXTRA) VALUES (4, '292100000000000', 'A liquidar', 'O', 'N', 'A', 7, ' ', 'C', 'N');"));
        // The three look-ups of a liquidation of element 339039 and sub-element account 1234567890.
        evento(10, Liquidada, "339039", nullptr, {{"5001", "50011", "33390390000", "21211010000"}});
        // Look-up 2 goes by the element's group: for element 33903900 it asks for 300000, the
        // first digit followed by zeros. An element starting with 4 therefore misses this event.
        evento(11, Liquidada, "300000", nullptr, {{"5002", "50021", "19210000000", "29210000000"}});
        // Look-up 3 leaves the first code null and goes by the second one, which equals the ten
        // digits between the X and the Y of the sub-element account X1234567890Y.
        evento(12, Liquidada, nullptr, "1234567890", {{"5003", "50031", "33390390000", "21211010000"}});
        // The context is shared by reference with the builders: they read the unit, the period and
        // the default CPFs from it, and write back the counter, the step text and the progress
        // that the tests check.
        ContextoEcontas &c = amb.ctx;
        c.controles.exercicio = 2013;
        c.controles.periodoQuadrimestre = QStringLiteral("401 Primeiro Quadrimestre");
        c.DataInicial = QDate(2013, 1, 1);
        c.DataFinal = QDate(2013, 4, 30);
        // With unit 1 as the current one, documents of unit 2 stay out until controles.consolidada
        // is set.
        c.CodigoUG = 1;
        c.EsferaPoder = QStringLiteral("1");
        // These repeated-digit CPFs differ from the CPFs given to assinatura, so an expected value
        // shows at once whether a row kept its default or took the officer of its date.
        c.CpfOrdenadorPadrao = QStringLiteral("99999999999");
        c.CpfContadorPadrao = QStringLiteral("88888888888");
        // The first staged row takes this number, shown as 0000000005, and each further row the
        // next one. Starting at 5 shows that the builder continues the context's counter instead
        // of starting its own, and a test can count the numbers taken: six rows leave it at 11.
        c.ContadorSequencial = 5;
    }

    // One accounting entry of an event. The debit account comes before the credit account here,
    // while the staged rows come out with the credit side first. A null pointer is stored as NULL,
    // which is how tests make an item without one of its accounts.
    struct Item {
        const char *tce, *historico, *debito, *credito;
    };

    // Adds an event under codigo with its items. The two codes are what a look-up compares with
    // the element, its group or the sub-element, and either may be null. The event's own number is
    // not what rows show: their COD_EVENTO column holds the item's tce, such as 5001 for event 10.
    void evento(int codigo, const char *texto, const char *cod, const char *cod2, std::initializer_list<Item> itens)
    {
        // Keeps a null pointer apart from an empty string: the first becomes an invalid QVariant
        // and so NULL in the table, the second stays an empty text. The distinction matters, since
        // an item without an account is passed over by some look-ups while an empty account is
        // staged as a row.
        const auto texto8 = [](const char *t) { return t ? QVariant(QString::fromUtf8(t)) : QVariant(); };
        db().exec(QStringLiteral("INSERT INTO C_EVENTO (COD_EVENTO, TEL_EVENTO, COD_CODIGO, COD_CODIGO2) VALUES (:E, :T, :C, :C2)"),
                  {{QStringLiteral("E"), codigo}, {QStringLiteral("T"), texto8(texto)}, {QStringLiteral("C"), texto8(cod)},
                   {QStringLiteral("C2"), texto8(cod2)}});
        // The items are tied to their event by COD_EVENTO alone, so deleting or updating them by
        // that number, as some tests do, reaches every item of the event.
        for (const Item &i : itens)
            db().exec(QStringLiteral("INSERT INTO C_EVENTO_ITE (COD_EVENTO, COD_EVENTO_TCE, COD_HISTORICO, COD_PCONTAS_D, "
                                     "COD_PCONTAS_C) VALUES (:E, :T, :H, :D, :C)"),
                      {{QStringLiteral("E"), codigo}, {QStringLiteral("T"), texto8(i.tce)},
                       {QStringLiteral("H"), texto8(i.historico)}, {QStringLiteral("D"), texto8(i.debito)},
                       {QStringLiteral("C"), texto8(i.credito)}});
    }

    // Prepares another run within the same test by clearing the staged rows and findings and
    // putting the counter back to 5. The source tables, the prompt's entries and
    // controles.consolidada are left as they are, so changes made by an earlier step of a loop
    // carry over to the next.
    void limpa()
    {
        db().exec(QStringLiteral("DELETE FROM REG100"));
        db().exec(QStringLiteral("DELETE FROM SIM_ERROS"));
        amb.ctx.ContadorSequencial = 5;
    }

    void sql(const QString &texto) { db().runScript(texto); }

    // Every one of the old plan's 70 columns of the rows in number order, as
    // lines of their values without trailing blanks, written as a file.
};

// --- Liquidations -------------------------------------------------------------------

const QString ColunasPar = QStringLiteral("SEQUENCIAL, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, VALOR, BRANCO2");

// One sub-element meets three look-ups of one item each, and each item gives a credit and a debit
// row: 3 x 2 = 6 rows, numbered 5 to 10, which leaves the counter at 11.
TEST_F(PlanoAntigo, ALiquidationSubElementGivesTheRowsOfItsThreeLookUpsWithEveryColumnOfTheOldPlan)
{
    subElemento(QStringLiteral("X1234567890Y"), 150.00);
    ASSERT_TRUE(executa(QStringLiteral("B100LQ")));
    // The whole file is compared, so a change in any column's value, in the row order or in the
    // numbering shows up here, even if the narrower tests below do not select that column.
    EXPECT_EQ(linhasCompletas(), readAll(fixturePath(QStringLiteral("econtas/plano_antigo_liquidacao_2013_401.txt"))));
    EXPECT_EQ(amb.ctx.ContadorSequencial, 11);
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral(" Reg100 Liquidacao de Despesa Patrimonial"));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(u'\n').toStdString();
}

// Fixes the nesting of the rows: sub-elements outermost, then the look-ups 1 to 3, then credit
// before debit. The amount is the sub-element's own (100.00 or 40.00), not the 150 of the
// liquidation.
TEST_F(PlanoAntigo, TwoSubElementsWithAnItemInEachLookUpGiveTwelveRowsEachWithItsOwnAmount)
{
    subElemento(QStringLiteral("X1234567890Y"), 100.00);
    subElemento(QStringLiteral("X1234567890Y"), 40.00);
    ASSERT_TRUE(executa(QStringLiteral("B100LQ")));
    const QString um = QStringLiteral("Liquidação da Despesa");
    QStringList esperadas;
    // Runs through all twelve expected rows, from 0000000005 to 0000000016, so the numbering must
    // not start again at the second sub-element.
    int numero = 5;
    // VALOR is the amount in cents, filled with zeros to fifteen digits: 100.00 becomes 10000 and
    // 40.00 becomes 4000.
    for (const char *valor : {"000000000010000", "000000000004000"})
        for (const auto &[evento, credito, debito] : {std::tuple{"5001", "21211010000", "33390390000"},
                                                      std::tuple{"5002", "29210000000", "19210000000"},
                                                      std::tuple{"5003", "21211010000", "33390390000"}}) {
            // The tuple above lists the credit account before the debit account to match this
            // order, the reverse of the order in Item.
            for (const auto &[conta, lado] : {std::pair{credito, "C"}, std::pair{debito, "D"}})
                esperadas << QStringLiteral("%1|%2|%3|%4|%5|%6")
                                 .arg(QStringLiteral("%1").arg(numero++, 10, 10, QLatin1Char('0')), QLatin1String(evento),
                                      QLatin1String(conta), QLatin1String(lado), QLatin1String(valor), um);
        }
    EXPECT_EQ(colunas(ColunasPar), esperadas);
    // Look-up 2 ends its label with two blanks, the others with one (the
    // column's own blanks hide them once staged).
    QStringList rotulos;
    // Reads the label constants from the builder's description instead of from REG100, where the
    // difference of one trailing blank could not be seen.
    for (const ConsultaEventoAntigoEcontas &c : ConstrutorEcontas(QStringLiteral("B100LQ")).passes.at(0).eventosAntigos)
        for (const auto &[coluna, valor] : c.colunas)
            if (coluna == QLatin1String("BRANCO2"))
                rotulos << valor.constante.toString();
    EXPECT_EQ(rotulos, (QStringList{QStringLiteral("Liquidação da Despesa "), QStringLiteral("Liquidação da Despesa  "),
                                    QStringLiteral("Liquidação da Despesa ")}));
    // The bar counts the one liquidation, not its sub-elements.
    EXPECT_EQ(amb.ctx.TotalRegistros, 1);
    // Progress is a percentage: the single liquidation done out of one gives 100, although it
    // produced twelve rows.
    EXPECT_EQ(amb.ctx.controles.progressoEtapa, 100);
}

// Both values lose whatever is not a digit. The seal is then filled with zeros on the left, to
// eight digits in look-up 1 and to ten in look-ups 2 and 3, so AB1234 gives 00001234 and
// 0000001234. The invoice number is not filled: NF-12.345/A gives plain 12345. When nothing is
// left, both become ten zeros, in look-up 1 as well.
TEST_F(PlanoAntigo, TheSealAndTheInvoiceNumberKeepTheirDigitsAndFallBackToZeros)
{
    subElemento(QStringLiteral("X1234567890Y"), 10.00);
    struct Caso {
        const char *selo, *nota;
        QStringList selos;   // look-ups 1, 2, 3
        const char *numeroNota;
    };
    // The third case goes past the width of the columns: the twelve digits of the seal and the
    // fourteen of the invoice number are both cut to their first ten, giving 9876543210 and
    // 1234567890.
    for (const Caso &c : {Caso{"AB1234", "NF-12.345/A", {"00001234", "0000001234", "0000001234"}, "12345"},
                          Caso{"", "", {"0000000000", "0000000000", "0000000000"}, "0000000000"},
                          Caso{"987654321012", "12345678901234", {"987654321012", "987654321012", "987654321012"},
                               "1234567890"}}) {
        limpa();
        // There is no WHERE because the fixture holds a single liquidation. The texts are bound as
        // empty strings in the second case, not as NULL.
        db().exec(QStringLiteral("UPDATE LIQUIDACAO SET LIQSELOAUTENTICIDADE = :S, LIQNUMERONOTA = :N"),
                  {{QStringLiteral("S"), QString::fromLatin1(c.selo)}, {QStringLiteral("N"), QString::fromLatin1(c.nota)}});
        ASSERT_TRUE(executa(QStringLiteral("B100LQ")));
        QStringList esperadas;
        // Each look-up has one item and so two rows, which is why each expected seal is listed
        // twice, in the order of the look-ups.
        for (const QString &selo : c.selos)
            for (int lado = 0; lado < 2; ++lado)
                esperadas << QStringLiteral("%1|%2").arg(selo, QLatin1String(c.numeroNota));
        // A seal longer than the column is cut to it and logged.
        EXPECT_EQ(colunas(QStringLiteral("NUMERO_SELO, NUMERO_NOTA")),
                  QString::fromLatin1(c.selo).size() > 10
                      ? QStringList(6, QStringLiteral("9876543210|1234567890"))
                      : esperadas)
            << c.selo;
    }
}

// A null EMPFUNDEB leaves each row the history of its event item, while 1 and 2 put one fixed
// code, 13400 or 13500, in all six rows whatever the look-up. The value sits on the commitment, so
// it reaches every liquidation made under it.
TEST_F(PlanoAntigo, AFundebCommitmentReplacesTheHistoryOfEveryLiquidationRow)
{
    subElemento(QStringLiteral("X1234567890Y"), 10.00);
    for (const auto &[fundeb, historicos] :
         {std::pair{QVariant(), QStringList{"50011", "50011", "50021", "50021", "50031", "50031"}},
          std::pair{QVariant(1), QStringList(6, QStringLiteral("13400"))},
          std::pair{QVariant(2), QStringList(6, QStringLiteral("13500"))}}) {
        limpa();
        db().exec(QStringLiteral("UPDATE EMPENHO SET EMPFUNDEB = :F"), {{QStringLiteral("F"), fundeb}});
        ASSERT_TRUE(executa(QStringLiteral("B100LQ")));
        EXPECT_EQ(colunas(QStringLiteral("COD_HISTORICO_PADRAO")), historicos) << fundeb.toString().toStdString();
    }
}

// All three look-ups must miss: element 449052 and its group 400000 match no event, and neither do
// the ten zeros of the sub-element. The counter stays at 5 because a number is taken per item
// found, unlike an invalid modality, where items are found and their numbers are used up.
TEST_F(PlanoAntigo, AnElementWithoutEventItemsGivesNoRowAndNoFinding)
{
    subElemento(QStringLiteral("X0000000000Y"), 10.00);
    db().exec(QStringLiteral("UPDATE DOTACOES SET DOTELEMENTO = '44905200'"));
    ASSERT_TRUE(executa(QStringLiteral("B100LQ")));
    EXPECT_TRUE(linhas().isEmpty());
    EXPECT_TRUE(achados().isEmpty());
    EXPECT_EQ(amb.ctx.ContadorSequencial, 5);
}

// Two sub-elements pass through look-up 2, so the missing debit account occurs in two rows and is
// logged twice. A check that remembered accounts already reported would break this. The finding
// does not hold the row back: both rows are staged with the unknown account.
TEST_F(PlanoAntigo, AnAccountMissingFromThePlanIsInsertedAndLoggedOnEachOfItsRows)
{
    // Changes the debit side of look-up 2's item only, leaving its credit account and the other
    // look-ups with accounts the plan contains.
    db().exec(QStringLiteral("UPDATE C_EVENTO_ITE SET COD_PCONTAS_D = '88888888888' WHERE COD_EVENTO = 11"));
    subElemento(QStringLiteral("X1234567890Y"), 10.00);
    subElemento(QStringLiteral("X1234567890Y"), 20.00);
    ASSERT_TRUE(executa(QStringLiteral("B100LQ")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE COD_CONTA = '88888888888'")), 2);
    EXPECT_EQ(amb.achadosLancamento(),
              QStringList(2, QStringLiteral("Conta Contábil|Plano de Contas||Conta Inexistente|88888888888|88888888888")));
}

// The account is searched for as a part of the plan's codes, not compared as a whole. This also
// explains how the eleven-digit event accounts pass against the longer codes of the plan, such as
// 19210000000 inside 192100000000000.
TEST_F(PlanoAntigo, TheAccountCheckFindsTheAccountAnywhereInAPlanCodeInAnyCase)
{
    // Look-up 2's item: "ab12" lies inside "XAB12Y" from its second place; an
    // empty account lies inside every code.
    sql(QStringLiteral("INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, PLCNIVEL, "
                       "PLCFUNCAO, PLCNATUREZA, PLCEXTRA) VALUES (9, 'XAB12Y', 'Letras', 'O', 'N', 'A', 7, ' ', 'D', 'N');"
                       "UPDATE C_EVENTO_ITE SET COD_PCONTAS_C = 'ab12', COD_PCONTAS_D = '' WHERE COD_EVENTO = 11;"));
    subElemento(QStringLiteral("X1234567890Y"), 10.00);
    ASSERT_TRUE(executa(QStringLiteral("B100LQ")));
    // The account is staged as the event item writes it, in lower case and empty, not as the
    // plan's matching code.
    EXPECT_EQ(colunas(QStringLiteral("COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL"), QStringLiteral("COD_EVENTO = '5002'")),
              (QStringList{QStringLiteral("5002|ab12|C"), QStringLiteral("5002||D")}));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(u'\n').toStdString();
    // Without the plan's row the account is logged, the empty one still passes.
    limpa();
    // Leaves the fixture's four accounts in the plan. None contains ab12, so its single row is
    // logged once, while the empty account still finds a code to lie in.
    db().exec(QStringLiteral("DELETE FROM PLANOCONTAS WHERE PLCCOD = 9"));
    ASSERT_TRUE(executa(QStringLiteral("B100LQ")));
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Conta Contábil|Plano de Contas||Conta Inexistente|ab12|ab12")}));
}

// Consolidation widens which documents are read but not the unit they are filed under: UG stays 1
// for both. The columns that describe the document still follow its own appropriation, so the
// second unit shows its organ 0000000077, administration type 2 and sphere 20 for function 10.
TEST_F(PlanoAntigo, ConsolidatedEveryUnitsLiquidationsAreTakenUnderTheCurrentUnit)
{
    // Commitment 2 draws on appropriation 200, which belongs to budget unit 03.01 and so to
    // managing unit 2. Its modality E gives code 2 in MODALIDADE_EMPENHO, against 1 for the O of
    // the first commitment.
    sql(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPDOTACAO, EMPPESSOA, EMPMODALIDADE) "
                       "VALUES (2, '0002', '2013-03-05', 80, 200, 1, 'E');"
                       "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (8, 2, '2013-03-06', 80);"));
    subElemento(QStringLiteral("X1234567890Y"), 10.00);
    // The last argument is the liquidation that receives the sub-element; without it the
    // sub-element goes to liquidation 7.
    subElemento(QStringLiteral("X1234567890Y"), 80.00, 8);
    ASSERT_TRUE(executa(QStringLiteral("B100LQ")));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT ORGAO_UNIDADE_GESTORA, UG")), (QStringList{QStringLiteral("0000001234|1")}));
    limpa();
    amb.ctx.controles.consolidada = true;
    ASSERT_TRUE(executa(QStringLiteral("B100LQ")));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT ORGAO_UNIDADE_GESTORA, UG, ESFERA_ORCAMENTARIA, TIPO_ADMINISTRACAO, "
                                     "MODALIDADE_EMPENHO, NUM_DOCUMENTO")),
              (QStringList{QStringLiteral("0000000077|1|20|2|2|8"), QStringLiteral("0000001234|1|10|1|1|7")}));
    // Two liquidations with one sub-element each, at six rows apiece.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 12);
}

// Unlike a finding, which lets the run go on, an unknown credit type makes executa return false
// with one prompt naming the appropriation and the value.
TEST_F(PlanoAntigo, ACreditTypeOtherThanOneTwoOrThreeEndsTheRunAndKeepsTheRowsBefore)
{
    // The bad type sits in the middle by date: liquidation 7 of 3 March is valid, 8 of 6 March
    // draws on appropriation 101 with type 4, and 9 of 7 March is valid again. Liquidation 9 tells
    // a stopped run from one that merely skips the bad document.
    sql(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
                       "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTNUMIDENT, DOTNUMEROPROJETO, DOTELEMENTO, DOTVALOR, "
                       "DOTTIPOCREDITO) VALUES (101, '02', '01', '04', '122', '0001', '2', '001', 'X1', 'P1', '33903900', "
                       "900, 4);"
                       "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPDOTACAO, EMPPESSOA, EMPMODALIDADE) "
                       "VALUES (2, '0002', '2013-03-05', 80, 101, 1, 'O');"
                       "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (8, 2, '2013-03-06', 80);"
                       "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (9, 1, '2013-03-07', 5);"));
    subElemento(QStringLiteral("X1234567890Y"), 10.00);
    subElemento(QStringLiteral("X1234567890Y"), 80.00, 8);
    subElemento(QStringLiteral("X1234567890Y"), 5.00, 9);
    EXPECT_FALSE(executa(QStringLiteral("B100LQ")));
    ASSERT_EQ(amb.prompt.entries().size(), 1u);
    EXPECT_TRUE(amb.prompt.entries()[0].text.contains(QStringLiteral("Dotação 101: tipo de crédito (DOTTIPOCREDITO) 4")))
        << amb.prompt.entries()[0].text.toStdString();
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO")), (QStringList{QStringLiteral("7")}));
    // The six rows of liquidation 7 remain after the failure, so the rows staged before it are not
    // rolled back.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 6);
}

// Types 1, 2 and 3 ask for the ORCAMENTARIO, ESPECIAL and EXTRAORDINARIO texts. The two events
// added here carry just the group code 300000, so for types 2 and 3 look-up 2 alone finds
// something and a single event number comes out instead of three.
TEST_F(PlanoAntigo, TheCreditTypeChoosesTheEventText)
{
    subElemento(QStringLiteral("X1234567890Y"), 10.00);
    evento(20, "DESPESA LIQUIDADA ESPECIAL - TOTAL", "300000", nullptr, {{"6002", "60021", "19210000000", "29210000000"}});
    evento(30, "DESPESA LIQUIDADA EXTRAORDINARIO - TOTAL", "300000", nullptr,
           {{"7002", "70021", "19210000000", "29210000000"}});
    for (const auto &[tipo, eventos] : {std::pair{1, QStringList{"5001", "5002", "5003"}},
                                        std::pair{2, QStringList{"6002"}}, std::pair{3, QStringList{"7002"}}}) {
        limpa();
        db().exec(QStringLiteral("UPDATE DOTACOES SET DOTTIPOCREDITO = :T"), {{QStringLiteral("T"), tipo}});
        ASSERT_TRUE(executa(QStringLiteral("B100LQ")));
        EXPECT_EQ(colunas(QStringLiteral("DISTINCT COD_EVENTO")), eventos) << tipo;
    }
}

// The modality is checked after the event items are found: six rows are attempted and refused,
// which uses the numbers 5 to 10, yet a single finding is logged for the commitment. The run
// itself still succeeds.
TEST_F(PlanoAntigo, AModalityOtherThanGEOGivesNoRowAndItsFinding)
{
    subElemento(QStringLiteral("X1234567890Y"), 10.00);
    db().exec(QStringLiteral("UPDATE EMPENHO SET EMPMODALIDADE = 'X'"));
    ASSERT_TRUE(executa(QStringLiteral("B100LQ")));
    EXPECT_TRUE(linhas().isEmpty());
    // The builder's label names the finding, cut to the width of TABELA and RELACAO.
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Liquidação da Despes|Liquidação da Despes|Modalidade|"
                                                     "Modalidade do empenho inválida|0001|")}));
    // Each attempted row took its number.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 11);
}

// Both codes must match, each in its own column. Event 50 fits and gives the pairs of its two
// items, 51 differs in the second code, and 52 has 300000 in the wrong column. The fixture's event
// 11 has the right text and first code but a null second code, so it stays out too.
TEST_F(PlanoAntigo, ALookUpWithASecondCodeTakesEveryItemOfTheEventsMatchingBothCodes)
{
    subElemento(QStringLiteral("X1234567890Y"), 10.00);
    evento(50, Liquidada, "300000", "ABC", {{"9001", "90011", "19210000000", "29210000000"},
                                            {"9002", "90021", "19210000000", "29210000000"}});
    evento(51, Liquidada, "300000", "XYZ", {{"9003", "90031", "19210000000", "29210000000"}});
    evento(52, Liquidada, "ABC", "300000", {{"9004", "90041", "19210000000", "29210000000"}});
    // Works on a local description so that its look-ups can be replaced by a made-up one; the rest
    // of the liquidation builder stays as it is, and the executa overload taking a description
    // runs it.
    DescricaoConstrutorEcontas d = LiquidacaoPlanoAntigoEcontas();
    ConsultaEventoAntigoEcontas consulta;
    consulta.texto = QString::fromLatin1(Liquidada);
    // The codes are functions of the source row, because a real look-up derives them from the
    // element or the sub-element. These ignore the row and return constants.
    consulta.codigo = [](const FonteLinhaEcontas &) { return QStringLiteral("300000"); };
    consulta.codigo2 = [](const FonteLinhaEcontas &) { return QStringLiteral("ABC"); };
    d.passes.at(0).eventosAntigos = {consulta};
    ASSERT_TRUE(executa(d));
    EXPECT_EQ(colunas(QStringLiteral("COD_EVENTO, OPERACAO_CONTABIL")),
              (QStringList{QStringLiteral("9001|C"), QStringLiteral("9001|D"), QStringLiteral("9002|C"),
                           QStringLiteral("9002|D")}));
}

// --- Liquidation annulments ------------------------------------------------------------

struct AnulacaoLiquidacao : PlanoAntigo {
    // Builds on the liquidation fixture, whose event 11 also serves look-up 2 of the annulment.
    // The sub-element of 150.00 is there from the start, but an annulment's rows take the
    // annulment's amount.
    void SetUp() override
    {
        PlanoAntigo::SetUp();
        subElemento(QStringLiteral("X1234567890Y"), 150.00);
        // Look-up 1 of an annulment: an item whose second code holds the element.
        evento(15, Liquidada, nullptr, "XX339039YY", {{"5005", "50051", "33390390000", "21211010000"}});
        // The annulment falls in April while its liquidation is of March, so a test can tell which
        // of the two dates fills a column. Its key 3 likewise differs from the liquidation's 7.
        sql(QStringLiteral("INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) "
                           "VALUES (3, 7, '2013-04-10', 25.5);"));
    }
};

// The accounts keep their order, the event's credit account first, but each takes the opposite
// side: 21211010000 now stands as D. There are two look-ups, not three, so event 12 of the
// sub-element adds nothing and four rows result.
TEST_F(AnulacaoLiquidacao, AnAnnulmentSwapsTheSidesWithItsDateAndAmountAndTheLiquidationsMonth)
{
    assinatura(QStringLiteral("1"), QStringLiteral("11111111111"), QStringLiteral("01012013"), QStringLiteral("31122013"),
               QStringLiteral("0000001234"));
    ASSERT_TRUE(executa(QStringLiteral("B100aLQ")));
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO")),
              (QStringList{QStringLiteral("0000000005|5005|21211010000|D|50051"),
                           QStringLiteral("0000000006|5005|33390390000|C|50051"),
                           QStringLiteral("0000000007|5002|29210000000|D|50021"),
                           QStringLiteral("0000000008|5002|19210000000|C|50021")}));
    // DISTINCT leaves one line if all four rows agree on these columns. The day 10042013 and the
    // amount 25.5, written 2550 in cents, come from the annulment; the reference 032013 and the
    // document number 7 come from the liquidation.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT DATA_LANCAMENTO, REFERENCIA, VALOR, VELOTESTE, NUM_DOCUMENTO, "
                                     "TIPO_DOC_PROCESSADO, TIPO_DOC_FISCAL, BRANCO2, CPF_ORDENADOR, CPF_CONTADOR, "
                                     "COMPLEMENTO_HIS_PADRAO, NUMERO_SELO")),
              (QStringList{QStringLiteral("10042013|032013|000000000002550|25.5|7|10|09|Anulação Liquidação|11111111111|"
                                          "88888888888|DESPESA LIQUIDADA ORCAMENTARIO - TOTAL|0000001234")}));
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral(" Reg100 Anulação Liquidacao de Despesa"));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(u'\n').toStdString();
}

// The officer's term ends on 9 April, one day before the annulment, so nobody signs for the date
// and all four rows keep the default CPF. The two findings belong to the two rows of look-up 1.
TEST_F(AnulacaoLiquidacao, WithoutAnOfficerLookUpOneRowsKeepTheDefaultAndLogEachRowLookUpTwoRowsLogNothing)
{
    assinatura(QStringLiteral("1"), QStringLiteral("11111111111"), QStringLiteral("01012013"), QStringLiteral("09042013"),
               QStringLiteral("0000001234"));
    ASSERT_TRUE(executa(QStringLiteral("B100aLQ")));
    EXPECT_EQ(colunas(QStringLiteral("COD_EVENTO, CPF_ORDENADOR")),
              (QStringList{QStringLiteral("5005|99999999999"), QStringLiteral("5005|99999999999"),
                           QStringLiteral("5002|99999999999"), QStringLiteral("5002|99999999999")}));
    EXPECT_EQ(achados(), QStringList(2, QStringLiteral("Anul Liquidação|Ordenador|Data de Gestão|"
                                                       "Não existe ordenador para data do lançamento|10042013|1")));
}

// Event 16 has no debit account and gives nothing. Events 17 and 18 both have their two accounts,
// and 5007 is the one that comes out; 5002 is the row pair of look-up 2, which these changes do
// not touch.
TEST_F(AnulacaoLiquidacao, LookUpOneTakesOnlyAnItemWithBothAccounts)
{
    // Takes away the item set up for look-up 1 so that the events added below are its only
    // candidates. Event 15 itself stays, but without an item it yields no row.
    db().exec(QStringLiteral("DELETE FROM C_EVENTO_ITE WHERE COD_EVENTO = 15"));
    evento(16, Liquidada, nullptr, "339039", {{"5006", "50061", nullptr, "21211010000"}});
    evento(17, Liquidada, nullptr, "x339039", {{"5007", "50071", "33390390000", "21211010000"}});
    evento(18, Liquidada, nullptr, "339039", {{"5008", "50081", "33390390000", "21211010000"}});
    ASSERT_TRUE(executa(QStringLiteral("B100aLQ")));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT COD_EVENTO")), (QStringList{QStringLiteral("5002"), QStringLiteral("5007")}));
}

// --- Commitments and their cancellations ------------------------------------------------

const char *const Empenhada = "DESPESA EMPENHADA ORCAMENTARIO - TOTAL";
// The event text for cancelling a commitment. It has its own event, so a cancellation does not
// reuse the commitment's items with the sides exchanged.
const char *const Anulada = "DESPESA ANULADA ORCAMENTARIO - TOTAL";

// Adds the events of commitments and of their cancellations, both found by the element's group
// 300000, and a helper that ties a tender to the commitment.
struct EmpenhosPlanoAntigo : PlanoAntigo {
    // Of the three items of event 40, 4002 lacks its debit account and is passed over, so a
    // commitment gives 2 x 2 = 4 rows.
    void SetUp() override
    {
        PlanoAntigo::SetUp();
        // Two items of the element's group with both accounts, one without its debit account.
        evento(40, Empenhada, "300000", nullptr,
               {{"4001", "40011", "19210000000", "29210000000"}, {"4002", "40021", nullptr, "21211010000"},
                {"4003", "40031", "33390390000", "21211010000"}});
        // The accounts are already the reverse of item 4001, with 29210000000 on the debit side.
        // The cancellation builder can therefore take the sides as the event has them.
        evento(41, Anulada, "300000", nullptr, {{"4101", "41011", "29210000000", "19210000000"}});
    }

    // Creates tender 5 and ties every commitment to it. The key is fixed, so a test that calls
    // this again must first delete the earlier tender and its publications. The object is 19 + 100
    // = 119 characters long, which makes the cut to 100 visible.
    void licitacao(const char *modalidade, const char *tipo, bool publicada = true)
    {
        db().exec(QStringLiteral("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICMODALIDADE, LICTIPO, LICDATA, LICOBJETO, "
                                 "LICVALORORCADO) VALUES (5, '012/2013', :M, :T, '2013-01-15', :O, 12345.67)"),
                  {{QStringLiteral("M"), QString::fromLatin1(modalidade)},
                   {QStringLiteral("T"), QString::fromLatin1(tipo)},
                   {QStringLiteral("O"), QStringLiteral("Limpeza de prédios ") + QString(100, u'x')}});
        // The later publication has the lower key: key 1 is of 20 February and key 2 of 10
        // February. The expected 10022013 thus shows that the earliest date is taken, not the
        // first key.
        if (publicada)
            sql(QStringLiteral(
                "INSERT INTO LICITACAOPUBLICACAOEDITAL (LPECOD, LPELICITACAO, LPEDATA) VALUES (2, 5, '2013-02-10');"
                "INSERT INTO LICITACAOPUBLICACAOEDITAL (LPECOD, LPELICITACAO, LPEDATA) VALUES (1, 5, '2013-02-20');"));
        db().exec(QStringLiteral("UPDATE EMPENHO SET EMPLICITACAO = 5"));
    }
};

// Items 4001 and 4003 give a credit and a debit row each, numbered 5 to 8, so the counter ends at
// 9; the item without its debit account takes no number.
TEST_F(EmpenhosPlanoAntigo, ACommitmentGivesThePairOfEachItemWithBothAccountsWithEveryColumnOfTheOldPlan)
{
    // The code 123 makes the commitment's key differ from its number 0001. The key, filled to ten
    // digits, is what controles.situacao shows in the end, and the punctuation in the history puts
    // its text cleaning into the compared file.
    db().exec(QStringLiteral("UPDATE EMPENHO SET EMPCOD = 123, EMPHISTORICO = 'Serviço de limpeza: 1º lote!'"));
    // Keeps the liquidation pointing at the commitment after its key has changed.
    db().exec(QStringLiteral("UPDATE LIQUIDACAO SET LIQEMPENHO = 123"));
    licitacao("2", "1");
    ASSERT_TRUE(executa(QStringLiteral("B100EMP")));
    EXPECT_EQ(linhasCompletas(), readAll(fixturePath(QStringLiteral("econtas/plano_antigo_empenho_2013_401.txt"))));
    EXPECT_EQ(amb.ctx.ContadorSequencial, 9);
    EXPECT_EQ(amb.ctx.controles.situacao, QStringLiteral("0000000123"));
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral(" Reg100 Empenhos"));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(u'\n').toStdString();
}

// Each case changes one source value, runs the commitment builder and checks the columns that
// depend on it.
TEST_F(EmpenhosPlanoAntigo, TheValueRulesOfEveryColumnTheyFill)
{
    // One statement without its final semicolon, the columns to read and their expected values
    // joined by a bar.
    struct Caso {
        const char *sql;
        const char *colunas;
        const char *esperado;
    };
    // The changes add up from case to case, so their order matters: the source cases work on the
    // code left in key 2, and the modality cases run with a commitment whose person 99 does not
    // exist. Sources are ordered as text, which is why 2015001 comes before 301, and are filled
    // with zeros on the right. A CPF is filled on the left to fourteen digits, while a missing
    // person leaves both creditor columns empty. Function 41 sets administration type 9 over the
    // unit's own 1.
    const Caso casos[] = {
        {"UPDATE EMPENHO SET EMPVALOR = 1234.56", "VALOR, VELOTESTE", "000000000123456|1234.56"},
        {"UPDATE EMPENHO SET EMPVALOR = 0.5", "VALOR, VELOTESTE", "000000000000050|0.5"},
        {"UPDATE EMPENHO SET EMPVALOR = 0", "VALOR, VELOTESTE", "000000000000000|0"},
        {"UPDATE EMPENHO SET EMPDATA = '2013-03-05'", "DATA_LANCAMENTO", "05032013"},
        {"UPDATE UNIDADEORCAMENTARIA SET UNDCODORGAOTCMPA = '1234' WHERE UNDCODORGAO = '02'", "ORGAO_UNIDADE_GESTORA",
         "0000001234"},
        {"UPDATE UNIDADEORCAMENTARIA SET UNDCODORGAOTCMPA = '' WHERE UNDCODORGAO = '02'", "ORGAO_UNIDADE_GESTORA", ""},
        {"UPDATE DOTACOES SET DOTCODFUNCAO = '08'", "ESFERA_ORCAMENTARIA, TIPO_ADMINISTRACAO, COD_FUNCAO", "20|1|08"},
        {"UPDATE DOTACOES SET DOTCODFUNCAO = '09'", "ESFERA_ORCAMENTARIA, TIPO_ADMINISTRACAO", "20|1"},
        {"UPDATE DOTACOES SET DOTCODFUNCAO = '10'", "ESFERA_ORCAMENTARIA, TIPO_ADMINISTRACAO", "20|1"},
        {"UPDATE DOTACOES SET DOTCODFUNCAO = '41'", "ESFERA_ORCAMENTARIA, TIPO_ADMINISTRACAO", "30|9"},
        {"UPDATE DOTACOES SET DOTCODFUNCAO = '04'", "ESFERA_ORCAMENTARIA, TIPO_ADMINISTRACAO", "10|1"},
        // The first source by its code, not by the row's key.
        {"UPDATE DOTACOESPORFONTE SET DPFCODFONTE = '101' WHERE DPFCOD = 2", "COD_FONTE_RECURSO", "1010000000"},
        // DPFCODFONTE holds at most ten characters: a full code stays whole.
        {"UPDATE DOTACOESPORFONTE SET DPFCODFONTE = '2015001' WHERE DPFCOD = 2", "COD_FONTE_RECURSO", "2015001000"},
        {"UPDATE DOTACOESPORFONTE SET DPFCODFONTE = '1234567890' WHERE DPFCOD = 2", "COD_FONTE_RECURSO", "1234567890"},
        {"DELETE FROM DOTACOESPORFONTE", "COD_FONTE_RECURSO", "0000000000"},
        {"UPDATE PESSOA SET PESTIPO = 2, PESCPF = '52998224725'", "DOC_CREDOR, NOME_CREDOR", "00052998224725|Fornecedor Um"},
        {"UPDATE PESSOA SET PESTIPO = 1, PESCNPJ = '05105127000109'", "DOC_CREDOR, NOME_CREDOR", "05105127000109|Fornecedor Um"},
        {"UPDATE EMPENHO SET EMPPESSOA = 99", "DOC_CREDOR, NOME_CREDOR", "|"},
        {"UPDATE EMPENHO SET EMPMODALIDADE = 'G'", "MODALIDADE_EMPENHO", "3"},
        {"UPDATE EMPENHO SET EMPMODALIDADE = 'E'", "MODALIDADE_EMPENHO", "2"},
        {"UPDATE EMPENHO SET EMPMODALIDADE = 'O'", "MODALIDADE_EMPENHO", "1"},
    };
    for (const Caso &c : casos) {
        limpa();
        sql(QString::fromUtf8(c.sql) + u';');
        ASSERT_TRUE(executa(QStringLiteral("B100EMP"))) << c.sql;
        // A commitment has four rows, and DISTINCT reduces them to one line only if they agree, so
        // this also checks that the rule fills every row alike.
        EXPECT_EQ(colunas(QStringLiteral("DISTINCT ") + QString::fromLatin1(c.colunas)), QStringList{QString::fromUtf8(c.esperado)})
            << c.sql;
    }
}

// Modality and type are translated separately, and an unknown value in one does not affect the
// other: modality Z gives 00 but keeps type 2, and type 9 gives 0 but keeps modality 19.
TEST_F(EmpenhosPlanoAntigo, TheTenderFillsTheProcurementColumnsByItsModalityAndType)
{
    // The object is compared by its trimmed length, which is enough to show the cut to 100
    // characters.
    const QString colunasLicitacao = QStringLiteral(
        "DISTINCT MODALIDADE_LICITACAO, TIPO_LICITACAO, NUM_LICITACAO, DATA_LICITACAO, CHAR_LENGTH(TRIM(OBJETO_LICITADO)), "
        "TIPO_APURACAO, TIPO_PUBLICACAO, DATA_PUBLICACAO, VALOR_ADJUDICADO");
    // What a row shows without a tender: zeros of each column's width, but an empty tender number
    // and an object of length 0.
    const QString semLicitacao = QStringLiteral("00|0||00000000|0|0|0|00000000|000000000000000");
    // The part shared by every case whose tender is filled in. The budgeted 12345.67 appears as
    // 1234567 cents in fifteen digits, and the object has length 100.
    const QString preenchida = QStringLiteral("|012/2013|15012013|100|3|4|10022013|000000001234567");
    struct Caso {
        const char *modalidade, *tipo;
        bool publicada;
        QString esperado;
    };
    // Two cases leave the columns at their values without a tender. Modality 1 still gives its
    // code 01 but nothing else, even with a publication, while a tender of modality 2 without any
    // publication loses its modality code as well.
    const Caso casos[] = {
        {"1", "1", true, QStringLiteral("01|0||00000000|0|0|0|00000000|000000000000000")},
        {"2", "1", true, QStringLiteral("09|2") + preenchida},
        {"3", "2", true, QStringLiteral("10|3") + preenchida},
        {"8", "3", true, QStringLiteral("06|4") + preenchida},
        {"4", "7", true, QStringLiteral("11|1") + preenchida},
        {"5", "", true, QStringLiteral("12|0") + preenchida},
        {"C", "9", true, QStringLiteral("19|0") + preenchida},
        {"Z", "1", true, QStringLiteral("00|2") + preenchida},
        {"2", "1", false, semLicitacao},
    };
    // This first run comes before any call of licitacao, so the commitment has no tender at all.
    ASSERT_TRUE(executa(QStringLiteral("B100EMP")));
    EXPECT_EQ(colunas(colunasLicitacao), QStringList{semLicitacao});
    for (const Caso &c : casos) {
        limpa();
        // Removes the previous case's tender, since licitacao inserts under the same keys each
        // time; the publications go first because they refer to the tender.
        sql(QStringLiteral("DELETE FROM LICITACAOPUBLICACAOEDITAL; DELETE FROM LICITACAO;"));
        licitacao(c.modalidade, c.tipo, c.publicada);
        ASSERT_TRUE(executa(QStringLiteral("B100EMP")));
        EXPECT_EQ(colunas(colunasLicitacao), QStringList{c.esperado}) << c.modalidade << " " << c.tipo;
    }
    // The cancellation keeps the texts of a row without a tender.
    limpa();
    sql(QStringLiteral("INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR, EMANOTA) "
                       "VALUES (1, 1, '2013-03-20', 10, 'AN-1');"));
    ASSERT_TRUE(executa(QStringLiteral("R100CEMP")));
    EXPECT_EQ(colunas(colunasLicitacao), QStringList{semLicitacao});
}

// The same EMPFUNDEB leads to different codes by document: 11400 or 11500 for the commitment,
// 13400 or 13500 for its cancellation. With null, each keeps the histories of its own event items.
TEST_F(EmpenhosPlanoAntigo, AFundebCommitmentAndItsCancellationTakeTheirOwnHistory)
{
    sql(QStringLiteral("INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR, EMANOTA) "
                       "VALUES (1, 1, '2013-03-20', 10, 'AN-1');"));
    for (const auto &[fundeb, empenho, anulacao] : {std::tuple{QVariant(), "40011|40031", "41011"},
                                                    std::tuple{QVariant(1), "11400", "13400"},
                                                    std::tuple{QVariant(2), "11500", "13500"}}) {
        limpa();
        db().exec(QStringLiteral("UPDATE EMPENHO SET EMPFUNDEB = :F"), {{QStringLiteral("F"), fundeb}});
        ASSERT_TRUE(executa(QStringLiteral("B100EMP")));
        ASSERT_TRUE(executa(QStringLiteral("R100CEMP")));
        // Both builders ran into the same table, so the rows are told apart by document type: 03
        // for the commitment and 04 for the cancellation. The two items of the commitment give two
        // histories, joined here as 40011|40031.
        EXPECT_EQ(colunas(QStringLiteral("DISTINCT COD_HISTORICO_PADRAO"), QStringLiteral("TIPO_DOC_PROCESSADO = '03'")).join(u'|'),
                  QLatin1String(empenho));
        EXPECT_EQ(colunas(QStringLiteral("DISTINCT COD_HISTORICO_PADRAO"), QStringLiteral("TIPO_DOC_PROCESSADO = '04'")).join(u'|'),
                  QLatin1String(anulacao));
    }
}

// In contrast to a liquidation's annulment, nothing is swapped: the credit account 19210000000 of
// event 41 comes first, as C. A date without an officer is also treated differently, for here it
// logs nothing.
TEST_F(EmpenhosPlanoAntigo, ACancellationKeepsTheSidesOfItsEventAndSignsWithTheOfficerOfItsDate)
{
    // The amount 40.1 tests the conversion to cents, 4010. The colon and the angle brackets of the
    // history must disappear from COMPLEMENTO_HIS_PADRAO while the accented letters stay.
    sql(QStringLiteral("INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR, EMANOTA, EMAHISTORICO) "
                       "VALUES (1, 1, '2013-03-05', 40.1, 'AN-1', 'Anulação: saldo <não> usado');"));
    // A term that begins on the date counts; one that ends the day before does not.
    assinatura(QStringLiteral("1"), QStringLiteral("22222222222"), QStringLiteral("01012013"), QStringLiteral("04032013"),
               QStringLiteral("0000001234"));
    // Begins on 5 March, the day of the cancellation, and the term before it ends on the 4th, so
    // the two terms meet without overlapping and just this officer may sign.
    assinatura(QStringLiteral("1"), QStringLiteral("11111111111"), QStringLiteral("05032013"), QStringLiteral("31122013"),
               QStringLiteral("0000001234"));
    ASSERT_TRUE(executa(QStringLiteral("R100CEMP")));
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL")),
              (QStringList{QStringLiteral("0000000005|4101|19210000000|C"), QStringLiteral("0000000006|4101|29210000000|D")}));
    // The document number is the cancellation's own note AN-1, not the commitment's number, and
    // the reference month is six zeros.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT DATA_LANCAMENTO, VALOR, NUM_DOCUMENTO, TIPO_DOC_PROCESSADO, TIPO_DOC_FISCAL, "
                                     "COMPLEMENTO_HIS_PADRAO, CPF_ORDENADOR, CPF_CONTADOR, BRANCO2, NUMERO_NOTA, REFERENCIA")),
              (QStringList{QStringLiteral("05032013|000000000004010|AN-1|04|00|Anulação saldo não usado|11111111111|"
                                          "88888888888|Anulação de Empenhos|0000000000|000000")}));
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral(" Reg100 Anulação de Empenhos"));
    // Without an officer of the date the default stays, without a finding.
    limpa();
    // Drops both terms registered through assinatura, so no officer covers the date.
    db().exec(QStringLiteral("DELETE FROM REG010"));
    ASSERT_TRUE(executa(QStringLiteral("R100CEMP")));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT CPF_ORDENADOR")), (QStringList{QStringLiteral("99999999999")}));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(u'\n').toStdString();
}

// Puts the two kinds of refusal in one run: the modality X of commitment 2 is logged and passed
// over, then the credit type of commitment 3 stops everything.
TEST_F(EmpenhosPlanoAntigo, AnInvalidModalityGivesNoRowAndAFourthCreditTypeEndsTheRunKeepingTheRowsBefore)
{
    // The dates set the order: commitment 1 of 1 March is valid, 2 has modality X, 3 draws on
    // appropriation 101 with type 4, and 4 is valid but comes after the stop, so its number must
    // not appear.
    sql(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPDOTACAO, EMPPESSOA, EMPMODALIDADE) "
                       "VALUES (2, '0002', '2013-03-05', 80, 100, 1, 'X');"
                       "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
                       "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTNUMIDENT, DOTNUMEROPROJETO, DOTELEMENTO, DOTVALOR, "
                       "DOTTIPOCREDITO) VALUES (101, '02', '01', '04', '122', '0001', '2', '001', 'X1', 'P1', '33903900', "
                       "900, 4);"
                       "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPDOTACAO, EMPPESSOA, EMPMODALIDADE) "
                       "VALUES (3, '0003', '2013-03-06', 80, 101, 1, 'O');"
                       "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPDOTACAO, EMPPESSOA, EMPMODALIDADE) "
                       "VALUES (4, '0004', '2013-03-07', 80, 100, 1, 'O');"));
    EXPECT_FALSE(executa(QStringLiteral("B100EMP")));
    ASSERT_EQ(amb.prompt.entries().size(), 1u);
    EXPECT_TRUE(amb.prompt.entries()[0].text.contains(QStringLiteral("Dotação 101: tipo de crédito (DOTTIPOCREDITO) 4")));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO")), (QStringList{QStringLiteral("0001")}));
    // The finding logged before the stop is kept, just as the rows of commitment 1 are.
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Despesa Empenhada|Despesa Empenhada|Modalidade|"
                                                     "Modalidade do empenho inválida|0002|")}));
    // The refused commitment's rows took their numbers: 5 to 8 for the first, 9 to 12 for it.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 13);
}


// --- Statements -------------------------------------------------------------------------

// n more commitments with a cancellation, a liquidation of one sub-element and
// its annulment each, from the code primeiro on.
void documentos(platform::Database &db, int primeiro, int n)
{
    // The loop runs inside the database as one block, so a thousand documents do not need
    // thousands of calls from the test. The other terminator lets the semicolons inside the block
    // pass as part of it. The upper limit is exclusive: 11 and 990 give the codes 11 to 1000. Each
    // document uses its code as the key in every table, so ranges of different calls must not
    // overlap.
    db.runScript(QStringLiteral(
        "SET TERM ^ ;"
        "EXECUTE BLOCK AS DECLARE I INTEGER = %1; BEGIN WHILE (I < %2) DO BEGIN "
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPDOTACAO, EMPPESSOA, EMPMODALIDADE) "
        "VALUES (:I, :I, '2013-03-01', 10, 100, 1, 'O'); "
        "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR, EMANOTA) VALUES (:I, :I, '2013-03-02', 1, 'A'); "
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (:I, :I, '2013-03-03', 5); "
        "INSERT INTO LIQUIDACAOSUBELEMENTO (LISLIQUIDACAO, LISPLANOCONTAS, LISVALOR) VALUES (:I, 'X1234567890Y', 5); "
        "INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) VALUES (:I, :I, '2013-03-04', 1); "
        "I = I + 1; END END^"
        "SET TERM ; ^")
                     .arg(primeiro)
                     .arg(primeiro + n));
}

// Guards against a builder that queries once per document. With the inserts taken out, the
// statement count must be the same for 10 and for 1000 documents.
TEST_F(EmpenhosPlanoAntigo, AClickOfAThousandDocumentsIssuesBesideItsInsertsAsManyStatementsAsOneOfTen)
{
    // Removes the fixture's own documents, so the generated ones are the only ones and code 1 is
    // free for them.
    sql(QStringLiteral("DELETE FROM LIQUIDACAO; DELETE FROM EMPENHO;"));
    evento(15, Liquidada, nullptr, "XX339039YY", {{"5005", "50051", "33390390000", "21211010000"}});
    // The term covers all of 2013, so the annulments find their officer and log nothing.
    assinatura(QStringLiteral("1"), QStringLiteral("11111111111"), QStringLiteral("01012013"), QStringLiteral("31122013"),
               QStringLiteral("0000001234"));
    // Each click's statements but its inserts of rows and findings.
    const auto instrucoes = [&](const QString &botao) {
        // Comes before the counter is read, so that the two deletions are not counted as part of
        // the click.
        limpa();
        const qint64 antes = db().statementsExecuted();
        EXPECT_TRUE(executa(botao));
        // Taken before the counts below, because those are statements too and would otherwise be
        // included.
        const qint64 feitas = db().statementsExecuted() - antes;
        // Subtracts one statement for each staged row and each finding, which is the part allowed
        // to grow with the documents.
        return feitas - amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100"))
               - amb.conta(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS"));
    };
    const QStringList botoes{QStringLiteral("B100EMP"), QStringLiteral("R100CEMP"), QStringLiteral("B100LQ"),
                             QStringLiteral("B100aLQ")};
    // The ten documents give the reference count of each button.
    documentos(db(), 1, 10);
    std::map<QString, qint64> dez;
    for (const QString &b : botoes)
        dez[b] = instrucoes(b);
    // Brings the total to a thousand. Statements read against these must equal the ones noted for
    // ten.
    documentos(db(), 11, 990);
    for (const QString &b : botoes) {
        EXPECT_EQ(instrucoes(b), dez[b]) << b.toStdString();
        // Makes sure the equal counts do not come from a click that did nothing. The smallest
        // result is that of the cancellations, with one item and so two rows for each of the
        // thousand documents.
        EXPECT_GE(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 2000) << b.toStdString();
    }
    // Every click clears the findings first, so this looks at those of the last one, the
    // annulments.
    EXPECT_TRUE(achados().isEmpty()) << achados().join(u'\n').toStdString();
}

}
