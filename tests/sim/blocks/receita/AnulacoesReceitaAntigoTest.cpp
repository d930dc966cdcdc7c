// The older window's annulments of revenue receipts from 2018 (at2018): every
// unit's annulments tested row by row, the deductors of any entity, the whole
// entity's accounting totals; the file compared with the hand-written one of
// tests/fixtures/sim/receita/antiga2019.
#include "sim/blocks/receita/AnulacoesReceitaSim.h"

#include "platform/Database.h"
#include "ReceitaSimFixtureTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using testing_support::fixturePath;
using testing_support::readAll;

namespace {

// Sets the older window in May 2019 and offers helpers for both sides of an annulment: the receipt
// as it was sent earlier, and the annulment in the source tables.
class Anulacoes2018Antiga : public ReceitaSimTeste {
protected:
    Anulacoes2018Antiga()
    {
        // The older window is chosen by PorGoverno, and the governo is 0 with it. Month and
        // exercise are set together because ctx keeps them separately.
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.Competencia = QStringLiteral("052019");
        ctx.Exercicio = 2019;
        // UNDSIMINDIVIDUAL is not given and stays null, which makes this the unit without a
        // governo that receipt "200" needs.
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME) VALUES ('05', '01', 'Sem governo')");
    }

    void anulacao(int cod, int receita, const char *data, const char *valor, const char *justificativa)
    {
        // Date and amount are bound as text and left to the database to convert. An amount such as
        // "100.00" thus never passes through a floating-point number here.
        t.db().exec(QStringLiteral("INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROADATA, ROAVALOR, "
                                   "ROAJUSTIFICATIVA) VALUES (:C, :R, :D, :V, :J)"),
                    {{"C", cod}, {"R", receita}, {"D", data}, {"V", valor}, {"J", justificativa}});
    }
    // A receipt sent in April, under its unit "01".
    void enviado(const char *orgao, const char *rubrica, const char *complemento, const char *talao, int data,
                 const char *grupo, const char *especificacao, const char *complementoFonte)
    {
        // The codes are stored in parts that the source tables keep joined: rubric 111250010000
        // and complement 001 stand for 111250010000001, group 1 and specification 6000000 for
        // source 16000000. A caller must split them the same way. The amount is fixed at 1, so it
        // cannot be mistaken for the annulled amounts.
        t.db().exec(QStringLiteral("INSERT INTO SIM_TR401 (TR_COMPETENCIA, TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, "
                                   "TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, TR_NUMERO_TALAO, TR_DATA_TALAO, "
                                   "TR_GRUPO_FONTE, TR_ESPECIFICA_FONTE, TR_VALOR, TR_COMP_FONTE) VALUES ('042019', "
                                   ":O, '01', :R, :C, :T, :D, :G, :E, 1, :F)"),
                    {{"O", orgao}, {"R", rubrica}, {"C", complemento}, {"T", talao}, {"D", data}, {"G", grupo},
                     {"E", especificacao}, {"F", complementoFonte}});
    }

    // Receipt "100" of two sources annulled twice; receipt "200" of a unit
    // without UNDSIMINDIVIDUAL annulled twice; receipt "300" of a unit sent on
    // its own; the annulled deduction of receipt "800" (a deductor of -150.00).
    void mes()
    {
        enviado("02", "111250010000", "001", "100", 20190410, "1", "6000000", "0000");
        // The only one of these with source complement 1001.
        enviado("05", "111250010000", "001", "200", 20190411, "1", "6000000", "1001");
        enviado("03", "111250010000", "001", "300", 20190412, "1", "6000000", "0000");
        // Sent under a 951 rubric, while receipt "800" itself has rubric 172810000000000 in the
        // source table: this row stands for the deduction, not for the revenue.
        enviado("02", "951000000000", "000", "800", 20190501, "2", "540000000", "0000");

        receita(1, "100", "2019-04-10", "100.00", "111250010000001");
        // The two sources add up to the receipt's 100.00. Only the first, 16000000, has a matching
        // sent row above.
        fonte(1, 1, "16000000", "60.00");
        fonte(2, 1, "2540000000", "40.00");
        anulacao(1, 1, "2019-05-12", "100.00", "Estorno do talao 100");
        // Together with the first annulment this makes 110.00 on a receipt of 100.00.
        anulacao(2, 1, "2019-05-20", "10.00", "Segundo estorno");
        receita(2, "200", "2019-04-11", "50.00", "111250010000001", "05");
        fonte(3, 2, "16000000", "50.00");
        anulacao(3, 2, "2019-05-13", "20.00", "Estorno parcial do talao 200");
        anulacao(4, 2, "2019-05-14", "5.00", "Outro estorno do talao 200");
        receita(3, "300", "2019-04-12", "30.00", "111250010000001", "03");
        fonte(4, 3, "16000000", "30.00");
        // Belongs to the unit sent on its own, so its 30.00 is missing from the accounting total.
        anulacao(5, 3, "2019-05-15", "30.00", "Estorno da camara");

        receita(8, "800", "2019-05-02", "1000.00", "172810000000000");
        anulacao(8, 8, "2019-05-21", "150.00", "Estorno da deducao");
        // Tied to annulment 8 by MBARECEITAORCANULACAO, which must match the code used just above.
        // The amount is negative, as a deduction.
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBASUBTIPOLANC, MBACONTADEBITO, MBARECEITAORCANULACAO, "
             "MBADATALANCA) VALUES (9, -150.00, 'F', 5, 8, '2019-05-21')");
    }
};

TEST_F(Anulacoes2018Antiga, CadaUnidadeComSeuTesteEADeducaoAnulada)
{
    mes();
    at2018Click(ctx, t.db());

    // The whole content is compared, so field order, line order and line ends all count.
    EXPECT_EQ(arquivo("AT201905.DCR"), readAll(fixturePath(QStringLiteral("sim/receita/antiga2019/AT201905.DCR"))));
    // SOMATORIO 350.00; the accounting side: the month's annulments of every
    // unit not sent on its own (285.00) less the deductor (-150.00).
    EXPECT_EQ(registros(), (std::vector<Registro>{{"402", "AT201905.DCR",
                                                    QString::fromUtf8("ANUALAÇÃO DE TALÕES DE RECEITA ORÇAMENTÁRIA"),
                                                    "R", "2", "5", "350,00", "435,00", "350,00", "435,00", ""}}));
    EXPECT_TRUE(achados().empty());
}

// With nothing to annul, the register row is still written, with its line count and totals blank.
// The pension writers, by contrast, write no register row in that case.
TEST_F(Anulacoes2018Antiga, SemAnulacaoORegistroFicaVazio)
{
    at2018Click(ctx, t.db());
    EXPECT_EQ(registros(), (std::vector<Registro>{{"402", "AT201905.DCR",
                                                    QString::fromUtf8("ANUALAÇÃO DE TALÕES DE RECEITA ORÇAMENTÁRIA"),
                                                    "R", "2", "", "", "", "", "", ""}}));
}

} // namespace

namespace {

// From the exercise 2020 the older window's annulments end with the sent
// receipt's source complement (16 fields).
class Anulacoes2020Antiga : public ReceitaSimTeste {
protected:
    // Differs from the 2019 fixture only in the year and in not adding unit 05/01. The exercise
    // 2020 is what brings the 16th field.
    Anulacoes2020Antiga()
    {
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.Competencia = QStringLiteral("052020");
        ctx.Exercicio = 2020;
    }
};

TEST_F(Anulacoes2020Antiga, OComplementoDaFonteEnviadaEODecimoSextoCampo)
{
    // The sent receipt has complement 1001 and not 0000, so the file shows that the value was
    // taken from this row.
    exec("INSERT INTO SIM_TR401 (TR_COMPETENCIA, TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, "
         "TR_CD_RUBRICA_COM, TR_NUMERO_TALAO, TR_DATA_TALAO, TR_GRUPO_FONTE, TR_ESPECIFICA_FONTE, TR_VALOR, "
         "TR_COMP_FONTE) VALUES ('042020', '02', '01', '111250010000', '001', '100', 20200410, '1', '6000000', 100, "
         "'1001')");
    receita(1, "100", "2020-04-10", "100.00", "111250010000001");
    // Must equal the group and specification of the sent row joined together, 1 and 6000000.
    fonte(1, 1, "16000000", "100.00");
    exec("INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROADATA, ROAVALOR, ROAJUSTIFICATIVA) "
         "VALUES (1, 1, '2020-05-12', 100.00, 'Estorno do talao 100')");
    at2018Click(ctx, t.db());
    EXPECT_EQ(arquivo("AT202005.DCR"), readAll(fixturePath(QStringLiteral("sim/receita/antiga2020/AT202005.DCR"))));
}

} // namespace
