/*
 * Seeds a month in which each cross total differs from its counterpart and checks the exact
 * findings, steps and items that the comparison run leaves. Some seeded rows belong to another
 * governo, month or exercise and must stay out of the sums. A second test changes the government
 * type and expects the two credit pairs to be skipped, and a table of cases runs the first
 * comparison alone to fix the smallest difference that counts. Rows go in through sql(), the
 * checker writes to SIM_ERROS, and achados() reads the findings back.
 */
#include "VerificacaoSimFixtureTest.h"

#include "sim/validation/TotaisCruzadosSim.h"

namespace {

class TotaisTeste : public VerificacaoTeste {
protected:
    // The extra balances' account must be a staged account (of no competence here).
    TotaisTeste() { sql("INSERT INTO SIM_CX107 (CX_CODIGO) VALUES ('')"); }

    // Every pair apart, with rows that the selections must leave out.
    void totaisDiferentes()
    {
        sql("INSERT INTO SIM_RX303 (RX_COMPETENCIA, GOVERNO, RX_ARRECADA_MES) VALUES ('032024', 1, 100)");
        // March of governo 1 has 90 against 100. Either of the next two rows of 10, one of another
        // governo and one of February, would bring the sum to 100 and hide the difference, so the
        // finding proves that they were left out.
        sql("INSERT INTO SIM_TX403 (TX_COMPETENCIA, GOVERNO, TX_VALOR) VALUES ('032024', 1, 90)");
        sql("INSERT INTO SIM_TX403 (TX_COMPETENCIA, GOVERNO, TX_VALOR) VALUES ('032024', 2, 10)");
        sql("INSERT INTO SIM_TX403 (TX_COMPETENCIA, GOVERNO, TX_VALOR) VALUES ('022024', 1, 10)");
        sql("INSERT INTO SIM_BD302 (BD_COMPETENCIA, GOVERNO, BD_EMPENHADO_MES, BD_LIQUIDADO_MES) "
            "VALUES ('032024', 1, 1234.56, 50)");
        // One cent below the balance, the smallest difference that counts as a finding.
        sql("INSERT INTO SIM_NE601 (NE_COMPETENCIA, GOVERNO, NE_VALOR_EMPENHO) VALUES ('032024', 1, 1234.55)");
        // Liquidations and payments count by reference month and exercise, not by competence.
        sql("INSERT INTO SIM_LQ612 (LQ_COMPETENCIA, GOVERNO, LQ_DATA_REFERENCIA, LQ_EXERCICIO, LQ_VALOR_LIQUIDADO) "
            "VALUES ('022024', 1, '202403', '202400', 20)");
        // Either of these two rows of 30, if counted, would lift the 20 above to the balance's 50
        // and the finding would vanish. This one has another reference month, the next another
        // exercise.
        sql("INSERT INTO SIM_LQ612 (LQ_COMPETENCIA, GOVERNO, LQ_DATA_REFERENCIA, LQ_EXERCICIO, LQ_VALOR_LIQUIDADO) "
            "VALUES ('032024', 1, '202402', '202400', 30)");
        sql("INSERT INTO SIM_LQ612 (LQ_COMPETENCIA, GOVERNO, LQ_DATA_REFERENCIA, LQ_EXERCICIO, LQ_VALOR_LIQUIDADO) "
            "VALUES ('032024', 1, '202403', '202300', 30)");
        // The balance row gives no paid amount, so this 10 stands against 0,00; the payment of
        // governo 2 below would make it 20,00.
        sql("INSERT INTO SIM_NP604 (NP_COMPETENCIA, GOVERNO, NP_DATA_REFERENCIA, NP_EXERCICIO, NP_VALOR_NOTA) "
            "VALUES ('032024', 1, '202403', '202400', 10)");
        sql("INSERT INTO SIM_NP604 (NP_COMPETENCIA, GOVERNO, NP_DATA_REFERENCIA, NP_EXERCICIO, NP_VALOR_NOTA) "
            "VALUES ('032024', 2, '202403', '202400', 10)");
        sql("INSERT INTO SIM_BR301 (BR_COMPETENCIA, GOVERNO, BR_ARECADADO_MES) VALUES ('032024', 1, 5)");
        sql("INSERT INTO SIM_TR401 (TR_COMPETENCIA, GOVERNO, TR_VALOR) VALUES ('032024', 1, 6)");
        sql("INSERT INTO SIM_DX304 (DX_COMPETENCIA, GOVERNO, DX_PAGO_MES) VALUES ('032024', 1, 7)");
        sql("INSERT INTO SIM_XD614 (XD_COMPETENCIA, GOVERNO, XD_VALOR_DESPESA) VALUES ('032024', 1, 8)");
        // Credits: no governo condition; only types E and X with all four amounts count in the last pair.
        sql("INSERT INTO SIM_CA701 (CA_COMPETENCIA, GOVERNO, CA_TIPO_CREDITO, CA_VALOR_ANULACAO) "
            "VALUES ('032024', 9, 'S', 100)");
        // The four amounts add up to 10 for the last pair. The annulment of 1 also joins the 100
        // above, which gives 101 against sources of 100.
        sql("INSERT INTO SIM_CA701 (CA_COMPETENCIA, GOVERNO, CA_TIPO_CREDITO, CA_VALOR_ANULACAO, CA_VALOR_OPE_FINAN, "
            "CA_VALOR_EXCESSO, CA_VALOR_SUPERAVITE) VALUES ('032024', 9, 'E', 1, 2, 3, 4)");
        // The annulment is left null, which keeps this row's 15 out of the last pair; with it the
        // total would be 25 instead of 10.
        sql("INSERT INTO SIM_CA701 (CA_COMPETENCIA, GOVERNO, CA_TIPO_CREDITO, CA_VALOR_OPE_FINAN, CA_VALOR_EXCESSO, "
            "CA_VALOR_SUPERAVITE) VALUES ('032024', 9, 'X', 5, 5, 5)");
        sql("INSERT INTO SIM_FA702 (FA_COMPETENCIA, GOVERNO, FA_VALOR_ANULACAO) VALUES ('032024', 9, 100)");
        // This 10 and the 1 of the row with a null TPENVIO make 11. The row sent as F and
        // February's row are left out.
        sql("INSERT INTO SIM_EP2004 (EP_COMPETENCIA, TPENVIO, EP_VALOR) VALUES ('032024', 'M', 10)");
        sql("INSERT INTO SIM_EP2004 (EP_COMPETENCIA, TPENVIO, EP_VALOR) VALUES ('032024', 'F', 5)");
        sql("INSERT INTO SIM_EP2004 (EP_COMPETENCIA, TPENVIO, EP_VALOR) VALUES ('032024', NULL, 1)");
        sql("INSERT INTO SIM_EP2004 (EP_COMPETENCIA, TPENVIO, EP_VALOR) VALUES ('022024', 'M', 3)");
    }

    // Uses the overload without a list, so the choice of comparisons is left to the code under
    // test.
    int verifica()
    {
        VerificadorSim v(ctx, db());
        VerificaTotaisCruzadosSim(v);
        return v.passos();
    }
};

// Shared by the two tests below, because these six pairs do not depend on the government type.
const QStringList SeisPrimeiros = {
    "Erro|Receita Extra|Balancete|Valor|Valor dos Talões Extra difere do total do Balancete|100,00|90,00|0",
    "Erro|601-Empenhos|302-Balancete|Valor Empenhado|O Total empenhado nas Notas de Empenho  (1.234,55) difere do "
    "total empenhado no Balancete (1.234,56)|1.234,55|1.234,56|0",
    "Erro|612-Liquidação|302-Balancete|Valor Liquidado|O Total Liquidado nas Liquidações  (20,00) difere do total "
    "Liquidado no Balancete (50,00)|20,00|50,00|0",
    "Erro|604-Pagamentos|302-Balancete|Valor Pago|O Total Pago nas Notas de Pagamento  (10,00) difere do total Pago "
    "no Balancete (0,00)|10,00|0,00|0",
    "Erro|401-Talões|301-Balancete|Valor Arrecadado|O Total Arrecadado nos Talões de Receita (6,00) difere do total "
    "do Balancete (5,00)|6,00|5,00|0",
    "Erro|614-Desp. Extra|304-Balancete|Valor pago|O Total pago extra (8,00) difere do total do Balancete "
    "(7,00)|8,00|7,00|0",
};

}

// Eight pairs give eight items and eight errors but six steps, so the step count cannot be taken
// for the number of comparisons.
TEST_F(TotaisTeste, EveryPairApartGivesItsFindingForTheExecutive)
{
    totaisDiferentes();
    EXPECT_EQ(verifica(), 6);
    QStringList esperados = SeisPrimeiros;
    esperados << "Erro|701-Abertura de Créd|Fontes|Valor da Abertura|O Valor Total de abertura de Créditos por "
                 "anulação (101,00) difere do total do Total anulado (100,00)|101,00|100,00|0"
              << "Erro|701-Abertura de Créd|Orçamento|Valor da Abertura|O Valor Total de abertura de Créditos "
                 "Extras e/ou Especiais (10,00) difere do Total do decreto extra e/ou especial  (11,00)|10,00|11,00|0";
    EXPECT_EQ(achados(), esperados);
    EXPECT_EQ(ctx.ItensVerificadosSim, 8);
    EXPECT_EQ(ctx.QuantidadeErrosSim, 8);
}

// Two steps and two items fewer than for the executive. The credit rows are seeded here as well,
// so the missing findings come from the government type and not from missing data.
TEST_F(TotaisTeste, TheChamberSkipsTheCreditPairs)
{
    totaisDiferentes();
    ctx.TipoGovernoSim = 2;
    EXPECT_EQ(verifica(), 4);
    EXPECT_EQ(achados(), SeisPrimeiros);
    EXPECT_EQ(ctx.ItensVerificadosSim, 6);
}

// A side without a row must compare as zero: 0.00 against no row is no finding, while 0.01 against
// no row is one.
TEST_F(TotaisTeste, OnlyADifferenceOfAtLeastOneCentIsAFinding)
{
    struct Caso {
        const char *balanco;   // nullptr: no row
        const char *documento;
        bool achado;
    };
    const Caso casos[] = {
        {nullptr, nullptr, false},
        {"10.00", "10.00", false},
        {"10.00", "10.01", true},
        {"0.00", nullptr, false},
        {nullptr, "0.01", true},
    };
    for (const Caso &c : casos) {
        // Rows left from the case before would be added to the sums of this one.
        sql("DELETE FROM SIM_RX303");
        sql("DELETE FROM SIM_TX403");
        esvaziaAchados();
        if (c.balanco)
            sql("INSERT INTO SIM_RX303 (RX_COMPETENCIA, GOVERNO, RX_ARRECADA_MES) VALUES ('032024', 1, :V)",
                {{"V", QString::fromLatin1(c.balanco)}});
        if (c.documento)
            sql("INSERT INTO SIM_TX403 (TX_COMPETENCIA, GOVERNO, TX_VALOR) VALUES ('032024', 1, :V)",
                {{"V", QString::fromLatin1(c.documento)}});
        VerificadorSim v(ctx, db());
        // Runs the first comparison alone, the one that reads the two tables filled here.
        VerificaTotaisCruzadosSim(v, {TotaisCruzadosSim().front()});
        EXPECT_EQ(achados().size(), c.achado ? 1 : 0) << (c.balanco ? c.balanco : "-") << " / "
                                                      << (c.documento ? c.documento : "-");
    }
}
