// The expense balance file BD 302 from its staged rows, both layouts.
#include "sim/blocks/balancetes/ArquivoBD302Sim.h"

#include "platform/Database.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimGeracao.h"
#include "../EscritorSimFixtureTest.h"

#include <gtest/gtest.h>

namespace {

// Stages rows in SIM_BD302, runs GravaArquivoBD302 over them and compares the BAL file and the
// SIM_ARQUIVOS register with literal text. linha() puts in one row, arquivo() and registros() read
// back the two results, so a test stages its rows before it calls the writer. The context decides
// the layout: by governo the line has 43 fields, while with PorGoverno off and a competence of
// 2014 it has 37.
class ArquivoBD302 : public EscritorSimTeste {
protected:
    void linha(const char *competencia, int governo, const char *orgao = "01")
    {
        // The competence is month then year: "052023" gives the exercise 202300 and the reference
        // 202305. The municipality staged is 999 while the file is expected to say 027, so a
        // writer that copied it from the row would fail.
        t.db().exec(QStringLiteral(
                        "INSERT INTO SIM_BD302 (BD_EXERCICIO, BD_CODIGO_ORGAO, BD_CODIGO_UNIDADE, BD_COD_FUNCAO, "
                        "BD_COD_SUNFUNCAO, BD_COD_PROGRAMA, BD_COD_PA, BD_NUMERO_PA, BD_NUMERO_SUBPA, BD_ELEMENTO, "
                        "BD_GRUPO_FONTE, BD_ESPECIFICA_FONTE, BD_DATA_REFERENCIA, BD_TIPO_BALANCETE, "
                        "BD_VALOR_FIXADO, BD_SUPLEMENTADO_MES, BD_SALDO, BD_EMPENHADO_MES, BD_EMPENHADO_ATE_MES, "
                        "BD_ANULA_EMPENHO_MES, BD_EMPENHADO_A_PAGAR, BD_LIQUIDADO_MES, BD_LIQUIDADO_ATE_MES, "
                        "BD_FONTE_MENOS_MES, BD_FOTE_MENOS_ATEMES, BD_FONTE_MAIS_MES, BD_FONTE_MAIS_ATEMES, "
                        "BD_CODIGO_MUNICIPIO, BD_COMPETENCIA, GOVERNO) "
                        "VALUES (:EX, :O, '01', '04', '122', '0001', '2', '001', '0001', '33903900', '1', '500000000', "
                        ":REF, 'M', 5000, 20, 4000, 1000, 1000, -10, 1000, 400, 400, 1, 2, 3, 4, '999', :C, :G)"),
                    {{QStringLiteral("EX"), QString::fromLatin1(competencia).mid(2) + QStringLiteral("00")},
                     {QStringLiteral("O"), QString::fromLatin1(orgao)},
                     {QStringLiteral("REF"), QString::fromLatin1(competencia).mid(2) + QString::fromLatin1(competencia).left(2)},
                     {QStringLiteral("C"), QString::fromLatin1(competencia)},
                     {QStringLiteral("G"), governo}});
    }

    // The register rows by their order label.
    QStringList registros()
    {
        // A null operand would turn the whole concatenation null, hence the COALESCEs; a null
        // total shows as an empty slot between two bars.
        return valoresSql("SELECT COALESCE(CODARQ, '') || '|' || COALESCE(ARQUIVO, '') || '|' || COALESCE(NOME, '') "
                          "|| '|' || BLOCO || '|' || ORDEM || '|' || COALESCE(CAST(LINHAS AS VARCHAR(10)), '') || '|' "
                          "|| COALESCE(SOMATORIO, '') || '|' || COALESCE(CAST(GOVERNO AS VARCHAR(10)), '') FROM SIM_ARQUIVOS ORDER BY ORDEM");
    }
};

// The 23 amounts common to both layouts. Nine come from linha(), with -10 keeping its sign; the
// other 14 are columns its insert leaves out, expected as 0.00.
const char *const valores =
    "5000.00,20.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,4000.00,1000.00,1000.00,-10.00,0.00,1000.00,400.00,400.00,"
    "0.00,0.00,0.00,0.00,0.00,0.00";

} // namespace

TEST_F(ArquivoBD302, TheGovernosRowsIn43FieldsTheTotalsAndOneSetAfterTwoCalls)
{
    linha("052023", 1);
    // Two rows that must stay out, one of another governo and one of another month. Their organs
    // 02 and 03 would show up in the line if they were taken.
    linha("052023", 2, "02");
    linha("042023", 1, "03");
    GravaArquivoBD302(ctx, t.db());
    const QByteArray esperado = QByteArray("\"302\",\"027\",202300,\"01\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\","
                                           "\"0001\",\"33903900\",\"1\",\"500000000\",202305,\"M\",")
        + valores + ",1.00,2.00,3.00,4.00\r\n";
    EXPECT_EQ(arquivo("BD202305.BAL"), esperado);
    EXPECT_EQ(esperado.count(',') + 1, 43);
    // The committed total is 1.000,00, not 990,00: the annulment of -10 is not netted. No paid
    // amount is staged, so 602 has an empty total instead of 0,00.
    const QStringList conjunto{
        QStringLiteral("302|BD202305.BAL|BALANCETE DE DESPESAS ORÇAMENTÁRIAS|D|600Empenhado|1|1.000,00|1"),
        QStringLiteral("|||D|601Liquidado||400,00|1"), QStringLiteral("|||D|602Pago|||1"),
        QStringLiteral("|||D|603Suplementado||20,00|1")};
    EXPECT_EQ(registros(), conjunto);
    // Neither a step nor a line of its own in the run's progress.
    EXPECT_EQ(ctx.PassoSim, 0);

    GravaArquivoBD302(ctx, t.db());
    EXPECT_EQ(arquivo("BD202305.BAL"), esperado);
    EXPECT_EQ(registros(), conjunto);
}

TEST_F(ArquivoBD302, TheOlderWindowWrites37FieldsBefore2015AndEveryRowOfTheCompetence)
{
    ctx.PorGoverno = false;
    ctx.Competencia = QStringLiteral("052014");
    linha("052014", 0);
    GravaArquivoBD302(ctx, t.db());
    // Six fields fewer than by governo: the two source codes before the reference and the four
    // source totals at the end, 43 - 6 = 37.
    const QByteArray esperado = QByteArray("\"302\",\"027\",201400,\"01\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\","
                                           "\"0001\",\"33903900\",201405,\"M\",")
        + valores + "\r\n";
    EXPECT_EQ(arquivo("BD201405.BAL"), esperado);
    EXPECT_EQ(esperado.count(',') + 1, 37);
    EXPECT_EQ(registros().first(),
              QStringLiteral("302|BD201405.BAL|BALANCETE DE DESPESAS ORÇAMENTÁRIAS|D|600Empenhado|1|1.000,00|"));
}

TEST_F(ArquivoBD302, NoStagedRowWritesNothing)
{
    linha("052023", 2);
    GravaArquivoBD302(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("BD202305.BAL")));
    EXPECT_TRUE(registros().isEmpty());
}

TEST(ArquivoBD302Servico, TheRunFindsItUnderItsServiceName)
{
    EXPECT_NE(EscritoresSim().procura(ServicoBalanceteDespesaSim), nullptr);
}
