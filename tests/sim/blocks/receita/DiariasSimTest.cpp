/*
 * Checks the 805 file of per diems written by B805Click, and the arithmetic behind its amounts.
 * The tests insert per diems, payments and commitments, run the writer and look at the file, the
 * registry, the findings and SIM_DA805. A per diem goes out through a payment that has a
 * commitment, and the commitment gives the line its organ, unit, number and date. SIM_DA805
 * remembers what was sent, so running the same per diem again requires clearing it first.
 */
#include "sim/blocks/receita/DiariasSim.h"

#include "sim/core/OrdemEscritoresSim.h"
#include "ReceitaSimFixtureTest.h"

#include <gtest/gtest.h>

namespace {

class Diarias : public ReceitaSimTeste {
protected:
    Diarias()
    {
        exec("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVADESC, UNIFEDERATIVASIGLA) "
             "VALUES (6, 'Ceara', 'CE')");
        // The name has 32 characters and the file shows the first 30, "Fortaleza e Regiao
        // Metropolita".
        exec("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) "
             "VALUES (100, 6, 'Fortaleza e Regiao Metropolitana')");
        exec("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA) VALUES (1, '0012', '02', '01', "
             "'2023-02-01')");
        exec("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA) VALUES (2, '0013', '02', '02', "
             "'2023-02-01')");
        // The original unit is 02/01 and the current one 03/01. The older window tests the current
        // unit and rejects this commitment, while the per-governo window lets it through.
        exec("INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEDATA, RPEORGAO, RPEUNIDADE, RPEORGAOATUAL, RPEUNIDADEATUAL) "
             "VALUES (7, '0099', '2022-11-10', '02', '01', '03', '01')");
    }

    // The unit given here is the per diem's own; the one in the file comes from the commitment
    // paid.
    void diaria(int cod, const char *portaria, const char *data, const char *motivo, const char *inicio,
                const char *fim, const char *dias, const char *valor, const char *unidade = "01")
    {
        t.db().exec(QStringLiteral("INSERT INTO DIARIA (DIACOD, DIACODPESSOA, DIAPORTARIA, DIADATAPORTARIA, DIAMOTIVO, "
                                   "DIADATAINICIO, DIADATAFIM, DIANUMERODIAS, DIAVALOR, DIACODORGAO, DIACODUNIDADE) "
                                   "VALUES (:C, 10, :P, :D, :M, :I, :F, :N, :V, '02', :U)"),
                    {{"C", cod}, {"P", portaria}, {"D", data}, {"M", motivo}, {"I", inicio}, {"F", fim}, {"N", dias},
                     {"V", valor}, {"U", unidade}});
    }
    // A null sub is stored as SQL NULL, which the file shows as an empty field.
    void pagamento(int cod, int diaria, const char *data, int empenho, const char *doc, const char *sub)
    {
        t.db().exec(QStringLiteral("INSERT INTO PAGAMENTO (PAGCOD, PAGDIARIA, PAGDATA, PAGEMPENHO, PAGDOC, PAGSUBEMPENHO) "
                                   "VALUES (:C, :D, :DATA, :E, :DOC, :S)"),
                    {{"C", cod}, {"D", diaria}, {"DATA", data}, {"E", empenho}, {"DOC", doc},
                     {"S", sub ? QVariant(QString::fromLatin1(sub)) : QVariant()}});
    }

    // Per diem 1 paid twice in May; 2 sent in March and paid again; 3 of the
    // same ordinance and beneficiary under another unit's commitment; 4 paid
    // without a commitment; 5 a remains-to-pay payment of a 2022 ordinance;
    // 6 of another governo's unit.
    void diariasDeMaio()
    {
        // The spaces around the reason are trimmed in the file, and 2.5 days at 150.00 give the
        // total of 375.00.
        diaria(1, "12/2023", "2023-04-28", "  Viagem a capital  ", "2023-05-02", "2023-05-04", "2.5", "150.00");
        exec("UPDATE DIARIA SET DIACODCIDADE = 100 WHERE DIACOD = 1");
        pagamento(1, 1, "2023-05-05", 1, "NP1", "1");
        pagamento(2, 1, "2023-05-06", 1, "NP2", "1");
        // The date already sent for commitment 0012, January 15, replaces the commitment's own
        // February 1. Commitment 0013 has no such row and keeps 20230201.
        exec("INSERT INTO SIM_NE601 (NE_COMPETENCIA, GOVERNO, NE_EMPENHO, NE_DATA_EMPENHO) "
             "VALUES ('012023', 1, '0012', 20230115)");

        diaria(2, "5/2023", "2023-03-01", "Curso", "2023-05-10", "2023-05-11", "1", "100.00");
        pagamento(3, 2, "2023-05-12", 1, "NP3", nullptr);
        // This row is under governo 2 and still keeps per diem 2 out of May's file: the search for
        // a repeated ordinance does not stop at the run's governo.
        exec("INSERT INTO SIM_DA805 (DA_COMPETENCIA, GOVERNO, DA_CODIGO_ORGAO, DA_CODIGO_UNIDADE, DA_CPF, "
             "DA_NUMERO_PORTARIA) VALUES ('032023', 2, '02', '01', '12345678901', '5/2023')");
        diaria(3, "5/2023", "2023-03-01", "Curso", "2023-05-10", "2023-05-11", "1", "100.00");
        // Commitment 2 belongs to unit 02/02, so this is no repeat of the row sent in March, and
        // the line shows unit 02 although the per diem says 01.
        pagamento(4, 3, "2023-05-13", 2, "NP4", nullptr);
        diaria(4, "6/2023", "2023-03-01", "Sem empenho", "2023-05-10", "2023-05-11", "1", "100.00");
        // There is no commitment 99, so per diem 4 never reaches the file.
        pagamento(5, 4, "2023-05-13", 99, "NP5", nullptr);

        // 1,234 days are written as 1234.0, without a thousands separator. The unit value of
        // exactly 1.00 is what the test with the CHECK constraint relies on.
        diaria(5, "88/2022", "2022-12-15", "Restos", "2022-12-20", "2022-12-21", "1234", "1.00");
        exec("INSERT INTO RPPAGAMENTO (RPGCOD, RPGDIARIA, RPGDATA, RPGRPEMPENHO, RPGDOC, RPGSUBEMPENHO) "
             "VALUES (1, 5, '2023-05-10', 7, 'NP9', '2')");
        diaria(6, "7/2023", "2023-03-01", "Camara", "2023-05-10", "2023-05-11", "1", "100.00");
        // The per-governo window rejects organ 03 of the per diem; the older one goes by the
        // commitment's 02/01 and accepts it.
        exec("UPDATE DIARIA SET DIACODORGAO = '03' WHERE DIACOD = 6");
        pagamento(6, 6, "2023-05-13", 1, "NP6", nullptr);
    }
};

TEST_F(Diarias, UmaVezPorOrgaoUnidadeCpfEPortaria)
{
    diariasDeMaio();
    B805Click(ctx, t.db());

    EXPECT_EQ(arquivo("DA202305.OUT"),
              QByteArray("\"805\",\"027\",202300,\"02\",\"01\",\"12345678901\",\"12/2023\",20230428,202305,"
                         "\"Viagem a capital\",\"Fortaleza e Regiao Metropolita\",\"CE\",20230502,20230504,2.5,150.00,"
                         "375.00,20230115,\"0012\",\"1\",\"NP1\"\r\n"
                         "\"805\",\"027\",202300,\"02\",\"02\",\"12345678901\",\"5/2023\",20230301,202305,\"Curso\","
                         "\"\",\"\",20230510,20230511,1.0,100.00,100.00,20230201,\"0013\",\"\",\"NP4\"\r\n"
                         "\"805\",\"027\",202200,\"02\",\"01\",\"12345678901\",\"88/2022\",20221215,202305,\"Restos\","
                         "\"\",\"\",20221220,20221221,1234.0,1.00,1234.00,20221110,\"0099\",\"2\",\"NP9\"\r\n"));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"805", "DA202305.OUT", QString::fromUtf8("DIÁRIAS"), "D", "999",
                                                   "3", "", "", "", "", "1"}}));
    EXPECT_TRUE(achados().empty());
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST_F(Diarias, JanelaAnteriorTestaAUnidadeAtualDoEmpenhoDeRestos)
{
    diariasDeMaio();
    // The older window stores its rows without a governo. The three counted below are per diems 1,
    // 3 and 6: number 2 was sent in March and number 4 has no commitment.
    ctx.PorGoverno = false;
    B805Click(ctx, t.db());
    // Per diem 6 goes out (its commitment's unit is 02/01), the remains-to-pay one does not.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_DA805 WHERE DA_COMPETENCIA = '052023' AND GOVERNO IS NULL"), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_DA805 WHERE DA_NUMERO_PORTARIA = '88/2022'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_DA805 WHERE DA_NUMERO_PORTARIA = '7/2023'"), 1);
}

// Each governo numbers its commitments on its own: the sent date comes from
// the run's governo in the per-governo window, from any governo in the older.
TEST_F(Diarias, DataEnviadaDoEmpenhoDoGovernoDaExecucao)
{
    diaria(1, "12/2023", "2023-04-28", "Viagem", "2023-05-02", "2023-05-04", "1", "100.00");
    pagamento(1, 1, "2023-05-05", 1, "NP1", nullptr);
    exec("INSERT INTO SIM_NE601 (NE_COMPETENCIA, GOVERNO, NE_EMPENHO, NE_DATA_EMPENHO) "
         "VALUES ('012023', 2, '0012', 20230103)");
    struct Caso {
        bool porGoverno;
        bool doGoverno1;
        int data;
    };
    // With governo 2's row alone, the per-governo run falls back to the commitment's own date,
    // 20230201. Governo 1's row gives 20230120, and the older window accepts governo 2's 20230103.
    for (const Caso &k : {Caso{true, false, 20230201}, Caso{true, true, 20230120}, Caso{false, false, 20230103}}) {
        SCOPED_TRACE(testing::Message() << k.porGoverno << k.doGoverno1);
        // Otherwise the per diem would count as already sent from the second case on, and the old
        // date would be read again.
        exec("DELETE FROM SIM_DA805");
        exec("DELETE FROM SIM_NE601 WHERE GOVERNO = 1");
        if (k.doGoverno1)
            exec("INSERT INTO SIM_NE601 (NE_COMPETENCIA, GOVERNO, NE_EMPENHO, NE_DATA_EMPENHO) "
                 "VALUES ('022023', 1, '0012', 20230120)");
        ctx.PorGoverno = k.porGoverno;
        B805Click(ctx, t.db());
        EXPECT_EQ(valoresSql("SELECT DA_DATA_EMPENHO FROM SIM_DA805"), QStringList{QString::number(k.data)});
    }
}

TEST_F(Diarias, RecusaDosRestosAPagarNumeradaDe101)
{
    diariasDeMaio();
    // Of the per diems that go out, the remains-to-pay one at 1.00 is the one that breaks this
    // check; 150.00 and 100.00 pass.
    exec("ALTER TABLE SIM_DA805 ADD CONSTRAINT CK_TESTE_DIARIA CHECK (DA_VALOR_UNITARIO > 1)");
    B805Click(ctx, t.db());
    const auto a = achados();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].tabela, QString::fromUtf8("Diárias"));
    EXPECT_EQ(a[0].ocorrencia1, QStringLiteral("88/2022"));
    // Remains-to-pay rows have their own numbering, so the first is 101 although two ordinary rows
    // went before it.
    EXPECT_EQ(a[0].linha, 101);
}

// The earliest payment by date, not by key, and among those with a
// commitment; a remains-to-pay per diem likewise among its own payments.
TEST_F(Diarias, EmpenhoDoPagamentoMaisAntigoComEmpenhoPorDataEChave)
{
    diaria(7, "9/2023", "2023-03-01", "Viagem", "2023-05-10", "2023-05-11", "1", "100.00");
    pagamento(8, 7, "2023-05-20", 1, "NP8", nullptr);
    pagamento(9, 7, "2023-05-15", 2, "NP9", "3");
    // The earliest date and the lowest key, but without an existing commitment, so it is passed
    // over. Payments 9 and 11 then tie on May 15, and the lower key gives NP9.
    pagamento(7, 7, "2023-05-01", 99, "NP7", nullptr);
    pagamento(11, 7, "2023-05-15", 1, "NP11", nullptr);
    diaria(8, "10/2023", "2023-03-01", "Viagem", "2023-05-10", "2023-05-11", "1", "100.00");
    exec("INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEDATA, RPEORGAO, RPEUNIDADE, RPEORGAOATUAL, RPEUNIDADEATUAL) "
         "VALUES (8, '0100', '2022-10-10', '02', '02', '02', '02')");
    // Key 5 is of May 12 and key 4 of May 13, so choosing by key would give RP4 instead of RP5.
    exec("INSERT INTO RPPAGAMENTO (RPGCOD, RPGDIARIA, RPGDATA, RPGRPEMPENHO, RPGDOC) VALUES (5, 8, '2023-05-12', 8, 'RP5')");
    exec("INSERT INTO RPPAGAMENTO (RPGCOD, RPGDIARIA, RPGDATA, RPGRPEMPENHO, RPGDOC) VALUES (4, 8, '2023-05-13', 7, 'RP4')");
    B805Click(ctx, t.db());

    // Without COALESCE a null subcommitment would turn the whole text null. The ordering is by
    // text, which puts 10/2023 before 9/2023.
    EXPECT_EQ(valoresSql("SELECT DA_NUMERO_PORTARIA || '|' || DA_CODIGO_UNIDADE || '|' || DA_EMPENHO || '|' || "
                         "COALESCE(DA_SUBEMPENHO, '') || '|' || DA_NOTA_PAGAMENTO FROM SIM_DA805 "
                         "ORDER BY DA_NUMERO_PORTARIA"),
              (QStringList{"10/2023|02|0100||RP5", "9/2023|02|0013|3|NP9"}));
}

TEST_F(Diarias, MesSemDiariasNemArquivoNemRegistro)
{
    B805Click(ctx, t.db());
    EXPECT_TRUE(registros().empty());
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST(DiariasValores, ProdutoExatoEQuantidadeComUmaCasa)
{
    EXPECT_EQ(ProdutoSim(Currency::fromString("2.5"), Currency::fromString("150")), Currency::fromString("375"));
    EXPECT_EQ(ProdutoSim(Currency::fromString("0.3333"), Currency::fromString("3")), Currency::fromString("0.9999"));
    // The exact product is 0.00015; at four decimals it rounds to 0.0002, and the negative one
    // mirrors it.
    EXPECT_EQ(ProdutoSim(Currency::fromString("1.5"), Currency::fromString("0.0001")), Currency::fromString("0.0002"));
    EXPECT_EQ(ProdutoSim(Currency::fromString("-1.5"), Currency::fromString("0.0001")), Currency::fromString("-0.0002"));
    EXPECT_EQ(QuantidadeDiariasSim(Currency::fromString("2.5")), QStringLiteral("2.5"));
    EXPECT_EQ(QuantidadeDiariasSim(Currency::fromString("1234")), QStringLiteral("1234.0"));
    // A half goes away from zero: 0.25 gives 0.3, where rounding to even would give 0.2.
    EXPECT_EQ(QuantidadeDiariasSim(Currency::fromString("0.25")), QStringLiteral("0.3"));
    // A registry of its own, so the lookup shows what RegistraEscritoresDiarias adds by itself.
    RegistroEscritoresSim registro;
    RegistraEscritoresDiarias(registro);
    EXPECT_NE(registro.procura(QStringLiteral("B805")), nullptr);
}

} // namespace
