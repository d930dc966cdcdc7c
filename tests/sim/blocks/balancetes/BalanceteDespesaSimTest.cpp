// The staging of the expense balance BD 302 and, per governo, its file.
#include "sim/blocks/balancetes/BalanceteDespesaSim.h"
#include "sim/blocks/balancetes/ArquivoBD302Sim.h"

#include "platform/Database.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "../EscritorSimFixtureTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Seeds the budget lines, commitments, liquidations, payments, credits and source moves that the
// expense balance draws on, runs a writer over them, and compares the rows of SIM_BD302, and in
// places the .BAL file, with expected sums. unidade, linha, empenho and documentos insert into the
// fixture's test database, and valores reads the staged amounts back as text. ctx carries settings
// such as the month, the exercise and the entity type, so a test changes it before the run that
// has to see the change. A second run in one test follows a DELETE on SIM_BD302, so it starts
// without the earlier rows.
class BalanceteDespesa : public EscritorSimTeste {
protected:
    // A budget unit sent by a governo, of an administrative type.
    void unidade(const char *orgao, const char *codigo, int simIndividual, const char *tipoAdm = nullptr)
    {
        // UNDUNIFICADO is the organ and unit codes run together, 01 and 02 giving 0102. Without
        // tipoAdm the empty QVariant binds NULL, so the unit has no administrative type at all.
        // The tests pass 1 as simIndividual for units whose lines may be staged and 2 for a unit
        // whose lines must stay out.
        t.db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, "
                                   "UNDSIMINDIVIDUAL, UNDTIPOUNIDADEADM) VALUES (:O, :U, :OU, 'Unidade', :S, :T)"),
                    {{"O", QString::fromLatin1(orgao)},
                     {"U", QString::fromLatin1(codigo)},
                     {"OU", QString::fromLatin1(orgao) + QString::fromLatin1(codigo)},
                     {"S", simIndividual},
                     {"T", tipoAdm ? QVariant(QString::fromLatin1(tipoAdm)) : QVariant()}});
    }

    // An appropriation line of programme 0001, project/activity 2-001,
    // source 1 500000000.
    void linha(const char *unidade, const char *elemento, const char *valor)
    {
        // Function, project/activity and source are fixed here and repeated as literals in empenho
        // and documentos. The sums match on them, so a change in one place alone would leave the
        // documents without a line. A line of another function needs its own INSERT, as one test
        // below does.
        t.db().exec(QStringLiteral("INSERT INTO SIM_EP2004 (EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, "
                                   "EP_CODIGO_SUBFUNCAO, EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, "
                                   "EP_NUMERO_SUBPA, EP_ELEMENTO, EP_GRUPO_FONTE, EP_ESPECIFICA_FONTE, EP_VALOR, "
                                   "EP_COMPETENCIA, GOVERNO) VALUES ('01', :U, '04', '122', '0001', '2', '001', "
                                   "'0000', :E, '1', '500000000', :V, '012023', 1)"),
                    {{"U", QString::fromLatin1(unidade)},
                     {"E", QString::fromLatin1(elemento)},
                     {"V", QString::fromLatin1(valor)}});
    }

    // A commitment of the line's key (unit 01, element 31900000).
    void empenho(const char *numero, const char *competencia, const char *funcao, const char *valor, int governo)
    {
        // The insert fills no programme and no subproject, so neither can help to find the line of
        // a commitment. The function is a parameter because the month's sum compares it while the
        // sum to date does not, and the tests need both cases.
        t.db().exec(QStringLiteral("INSERT INTO SIM_NE601 (NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_EMPENHO, "
                                   "NE_CODIGO_FUNCAO, NE_CODIGO_SUBFUCAO, NE_CODIGO_PA, NE_NUMERO_PA, NE_ELEMENTO, "
                                   "NE_GRUPO_FONTE, NE_ESPECIFICA_FONTE, NE_VALOR_EMPENHO, NE_COMPETENCIA, GOVERNO) "
                                   "VALUES ('01', '01', :N, :F, '122', '2', '001', '31900000', '1', '500000000', :V, "
                                   ":C, :G)"),
                    {{"N", QString::fromLatin1(numero)},
                     {"F", QString::fromLatin1(funcao)},
                     {"V", QString::fromLatin1(valor)},
                     {"C", QString::fromLatin1(competencia)},
                     {"G", governo}});
    }

    // The month's documents of commitment E1 and the credit records.
    void documentos(int governo)
    {
        // For the given governo the month's commitments of function 04 are E1 alone, 400, and the
        // sum to date is 400 + 100 + 50 = 550 with E2 and E3. E4 belongs to the next governo and
        // counts just where no governo is compared, which raises the two sums by 77, to 477 and
        // 627.
        empenho("E1", "052023", "04", "400", governo);
        empenho("E2", "042023", "04", "100", governo);
        empenho("E3", "052023", "10", "50", governo);   // another function: cumulative only
        empenho("E4", "052023", "04", "77", governo + 1);
        t.db().exec(QStringLiteral("INSERT INTO SIM_AE606 (AE_EMPENHO, AE_VALOR_NOTA_ANULADO, AE_COMPETENCIA, "
                                   "GOVERNO) VALUES ('E1', 20, '052023', :G)"),
                    {{"G", governo}});
        t.db().exec(QStringLiteral("INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, "
                                   "LQ_EXERCICIO, LQ_DATA_LIQUIDACAO, LQ_VALOR_LIQUIDADO, LQ_COMPETENCIA, GOVERNO) "
                                   "VALUES ('E1', '01', '01', '202300', 20230510, 300, '052023', :G)"),
                    {{"G", governo}});
        // The reversal record has no amount. The 300 expected in the reversal columns is the value
        // of the liquidation above, with which it shares the commitment and the date 20230510, so
        // keep both equal in the two inserts.
        t.db().exec(QStringLiteral("INSERT INTO SIM_EL610 (EL_EMPENHO, EL_DATA_LIQUIDACAO, EL_COMPETENCIA, GOVERNO) "
                                   "VALUES ('E1', 20230510, '052023', :G)"),
                    {{"G", governo}});
        t.db().exec(QStringLiteral("INSERT INTO SIM_NP604 (NP_EMPENHO, NP_NOTA, NP_CODIGO_ORGAO, NP_CODIGO_UNIDADE, "
                                   "NP_DATA_REFERENCIA, NP_EXERCICIO, NP_VALOR_NOTA, NP_COMPETENCIA, GOVERNO) "
                                   "VALUES ('E1', 'P1', '01', '01', '202305', '202300', 250, '052023', :G)"),
                    {{"G", governo}});
        // This record names the note P1 and no amount: the 250 reversed is the value of the note
        // itself. A note paid and wholly reversed cancels out in the amount to pay, which leaves
        // 550 committed less 20 annulled, 530.
        t.db().exec(QStringLiteral("INSERT INTO SIM_EG611 (EG_NP_ESTORNADA, EG_COMPETENCIA, GOVERNO) "
                                   "VALUES ('P1', '052023', :G)"),
                    {{"G", governo}});
        for (const char *valores : {"'DEST', 60, '052023', 'M'", "'DEST', 5, '032023', 'I'", "'ORI', 1000, '052023', 'M'"}) {
            const QStringList v = QString::fromLatin1(valores).split(QStringLiteral(", "));
            // The split leaves the SQL quotes on each item, so the comparison has to include them.
            // For the same reason items 2 and 3 can go into the statement as finished literals.
            const bool destino = v[0] == QLatin1String("'DEST'");
            // For a move in, the line's source 1 500000000 is bound on the destination side, and
            // for a move out on the origin side. The opposite side gets 2 999999999, a source no
            // line made by linha has, so one record never counts in both directions.
            t.db().exec(QStringLiteral("INSERT INTO SIM_MF705 (MF_CODIGO_ORGAO, MF_CODIGO_UNIDADE, MF_CODIGO_PA, "
                                       "MF_NUMERO_PA, MF_ELEMENTO, MF_GRUPO_ORI, MF_ESPECIFICA_ORI, MF_GRUPO_DEST, "
                                       "MF_ESPECIFICA_DEST, MF_VALOR, MF_COMPETENCIA, TPENVIO, GOVERNO) VALUES "
                                       "('01', '01', '2', '001', '31900000', :GO, :EO, :GD, :ED, %1, %2, %3, :G)")
                            .arg(v[1], v[2], v[3]),
                        {{"GO", destino ? "2" : "1"},
                         {"EO", destino ? "999999999" : "500000000"},
                         {"GD", destino ? "1" : "2"},
                         {"ED", destino ? "500000000" : "999999999"},
                         {"G", governo}});
        }
        // Credits of any governo; a special credit ("E") is not a supplement.
        exec("INSERT INTO SIM_CA701 (CA_CODIGO_ORGAO, CA_CODIGO_UNIDADE, CA_CODIGO_PA, CA_NUMERO_PA, CA_ELEMENTO, "
             "CA_GRUPO_FONTE, CA_ESPECIFICA_FONTE, CA_TIPO_CREDITO, CA_VALOR_SUPERAVITE, CA_VALOR_EXCESSO, "
             "CA_COMPETENCIA, GOVERNO) VALUES ('01', '01', '2', '001', '31900000', '1', '500000000', 'S', 100, 50, "
             "'052023', 9)");
        // A supplement of March funded by CA_VALOR_ANULACAO, where the May one uses two other
        // amount columns. May gives 100 + 50 = 150, and 200 more make the 350 to date. GOVERNO
        // stays NULL here and is 9 in the record before, and both count all the same.
        exec("INSERT INTO SIM_CA701 (CA_CODIGO_ORGAO, CA_CODIGO_UNIDADE, CA_CODIGO_PA, CA_NUMERO_PA, CA_ELEMENTO, "
             "CA_GRUPO_FONTE, CA_ESPECIFICA_FONTE, CA_TIPO_CREDITO, CA_VALOR_ANULACAO, CA_COMPETENCIA) VALUES "
             "('01', '01', '2', '001', '31900000', '1', '500000000', 'S', 200, '032023')");
        // It differs from a counted credit by its type alone. Were E accepted, its 999 would turn
        // the month's 150 into 1149 and the 350 to date into 1349.
        exec("INSERT INTO SIM_CA701 (CA_CODIGO_ORGAO, CA_CODIGO_UNIDADE, CA_CODIGO_PA, CA_NUMERO_PA, CA_ELEMENTO, "
             "CA_GRUPO_FONTE, CA_ESPECIFICA_FONTE, CA_TIPO_CREDITO, CA_VALOR_EXCESSO, CA_COMPETENCIA) VALUES "
             "('01', '01', '2', '001', '31900000', '1', '500000000', 'E', 999, '052023')");
        exec("INSERT INTO SIM_FA702 (FA_CODIGO_ORGAO, FA_CODIGO_UNIDADE, FA_CODIGO_PA, FA_NUMERO_PA, FA_ELEMENTO, "
             "FA_GRUPO_FONTE, FA_ESPECIFICA_FONTE, FA_VALOR_ANULACAO, FA_COMPETENCIA) VALUES "
             "('01', '01', '2', '001', '31900000', '1', '500000000', 30, '052023')");
        // February lies outside the month and inside the year, so May shows 30 annulled and the
        // sum to date 30 + 10 = 40.
        exec("INSERT INTO SIM_FA702 (FA_CODIGO_ORGAO, FA_CODIGO_UNIDADE, FA_CODIGO_PA, FA_NUMERO_PA, FA_ELEMENTO, "
             "FA_GRUPO_FONTE, FA_ESPECIFICA_FONTE, FA_VALOR_ANULACAO, FA_COMPETENCIA) VALUES "
             "('01', '01', '2', '001', '31900000', '1', '500000000', 10, '022023')");
    }

    // The staged amounts of a line, "|"-joined, from the fixed value to the source moves.
    QStringList valores()
    {
        // In SQL a NULL operand makes the whole concatenation NULL, so one amount left unset would
        // lose the entire line, not just its own field. The amounts are compared as text with the
        // decimals the database returns, so 375.00 and 375.0000 are different results here. The
        // ORDER BY keeps the expected list stable when several lines are staged.
        return valoresSql(
            "SELECT BD_ELEMENTO || '|' || BD_VALOR_FIXADO || '|' || BD_SUPLEMENTADO_MES || '|' || "
            "BD_SUPLEMENTADO_ATE_MES || '|' || BD_ANULADO_MES || '|' || BD_ANUALDO_ATE_MES || '|' || BD_SALDO || '|' || "
            "BD_EMPENHADO_MES || '|' || BD_EMPENHADO_ATE_MES || '|' || BD_ANULA_EMPENHO_MES || '|' || "
            "BD_ANULA_EMPENHO_ATE_MES || '|' || BD_EMPENHADO_A_PAGAR || '|' || BD_LIQUIDADO_MES || '|' || "
            "BD_LIQUIDADO_ATE_MES || '|' || BD_ESTORNO_LIQ_MES || '|' || BD_ESTORNO_LIQ_ATE_MES || '|' || "
            "BD_PAGO_MES || '|' || BD_PAGO_ATE_MES || '|' || BD_ESTORNO_PAGO_MES || '|' || "
            "BD_ESTORNO_PAGO_ATE_MES || '|' || BD_FONTE_MAIS_MES || '|' || BD_FONTE_MAIS_ATEMES || '|' || "
            "BD_FONTE_MENOS_MES || '|' || BD_FOTE_MENOS_ATEMES FROM SIM_BD302 ORDER BY BD_CODIGO_UNIDADE, BD_ELEMENTO");
    }
};

} // namespace

// Four budget lines go in and two come out: unit 02 is dropped for its type and unit 03 because it
// sends on its own. The two that stay belong to unit 01 and differ by element.
TEST_F(BalanceteDespesa, APrefeiturasLinesWithTheCreditRecordsAndTheFile)
{
    unidade("01", "01", 1);
    unidade("01", "02", 1, "02");   // the câmara's unit
    unidade("01", "03", 2);         // another governo's
    linha("01", "31900000", "1000");
    linha("01", "33900000", "100");
    linha("02", "31900000", "7");
    linha("03", "31900000", "8");
    documentos(1);
    // A move out of the second line's source larger than its appropriation.
    exec("INSERT INTO SIM_MF705 (MF_CODIGO_ORGAO, MF_CODIGO_UNIDADE, MF_CODIGO_PA, MF_NUMERO_PA, MF_ELEMENTO, "
         "MF_GRUPO_ORI, MF_ESPECIFICA_ORI, MF_GRUPO_DEST, MF_ESPECIFICA_DEST, MF_VALOR, MF_COMPETENCIA, TPENVIO, "
         "GOVERNO) VALUES ('01', '01', '2', '001', '33900000', '1', '500000000', '2', '1', 500, '052023', 'M', 1)");
    BD2015Click(ctx, t.db());

    // Supplements 150 in the month (the special credit left out), 350 up to
    // it; annulments 30 and 40; balance 1000 + 350 - 40 + 65 - 1000; to pay
    // 550 + 250 - 250 - 20. The second line's balance stays at 0.
    EXPECT_EQ(valores(),
              (QStringList{QStringLiteral("31900000|1000.0000|150.0000|350.0000|30.0000|40.0000|375.00|400.00|550.00|"
                                          "20.0000|20.00|530.0000|300.00|300.00|300.0000|300.00|250.00|250.0000|250.0000|"
                                          "250.0000|60.0000|65.00|1000.0000|1000.0000"),
                           QStringLiteral("33900000|100.0000|0.0000|0.0000|0.0000|0.0000|0.00|0.00|0.00|0.0000|0.00|"
                                          "0.0000|0.00|0.00|0.0000|0.00|0.00|0.0000|0.0000|0.0000|0.0000|0.00|"
                                          "500.0000|500.0000")}));
    // The text reads, in the order of the columns: document 302, municipality 027, exercise
    // 202300, reference 202305, type C, competence 052023, send M, governo 1, source 1 500000000,
    // then function 04, subfunction 122, programme 0001 and project/activity 2 001 0000. The
    // reference month is written year first and the competence month first.
    EXPECT_EQ(valoresSql("SELECT BD_TIPO_DOCUMENTO || BD_CODIGO_MUNICIPIO || BD_EXERCICIO || BD_DATA_REFERENCIA || "
                         "BD_TIPO_BALANCETE || BD_COMPETENCIA || TPENVIO || GOVERNO || BD_GRUPO_FONTE || "
                         "BD_ESPECIFICA_FONTE || BD_COD_FUNCAO || BD_COD_SUNFUNCAO || BD_COD_PROGRAMA || BD_COD_PA || "
                         "BD_NUMERO_PA || BD_NUMERO_SUBPA FROM SIM_BD302 WHERE BD_ELEMENTO = '31900000'"),
              QStringList{QStringLiteral("302027202300202305C052023M1150000000004122000120010000")});

    // The file of the governo's rows, written at once.
    EXPECT_EQ(arquivo("BD202305.BAL"),
              QByteArray("\"302\",\"027\",202300,\"01\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\","
                         "\"31900000\",\"1\",\"500000000\",202305,\"C\",1000.00,150.00,350.00,30.00,40.00,0.00,0.00,"
                         "0.00,0.00,375.00,400.00,550.00,20.00,20.00,530.00,300.00,300.00,300.00,300.00,250.00,250.00,"
                         "250.00,250.00,1000.00,1000.00,60.00,65.00\r\n"
                         "\"302\",\"027\",202300,\"01\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\","
                         "\"33900000\",\"1\",\"500000000\",202305,\"C\",100.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
                         "0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,500.00,500.00,"
                         "0.00,0.00\r\n"));
    // The totals recorded with the file are those of the month, not those to date: 400,00
    // committed and not 550,00. They are stored as text with a decimal comma, unlike the amounts
    // in the file itself. COALESCE keeps an entry without a total visible, since a NULL would wipe
    // out its whole text.
    const auto ordens = valoresSql("SELECT ORDEM || '=' || COALESCE(SOMATORIO, '') FROM SIM_ARQUIVOS ORDER BY ORDEM");
    EXPECT_EQ(ordens, (QStringList{QStringLiteral("600Empenhado=400,00"), QStringLiteral("601Emp. Cancelado=20,00"),
                                   QStringLiteral("601Liquidado=300,00"), QStringLiteral("602Pago=250,00"),
                                   QStringLiteral("603Suplementado=150,00"), QStringLiteral("604Dot. Anulada=30,00")}));
    // The step counter stands at 1 after a single run. The older window's test expects the same
    // value although its run writes no file.
    EXPECT_EQ(ctx.PassoSim, 1);
}

// Three runs over the same seeded rows. Between them change first what SIM_BD302 already holds and
// then the entity type, so each difference in the results comes from that one change.
TEST_F(BalanceteDespesa, OtherGovernoTypesTakeTheDecreesAndACamaraKeepsItsUnit)
{
    ctx.TipoGovernoSim = 2;
    ctx.TipoEntidadeSim = 2;
    unidade("01", "02", 1, "02");
    linha("02", "31900000", "1000");
    // The decree details point to the appropriation by its reduced code 10, so this row is what
    // ties them to the budget line. Its organ, unit, element and project/activity repeat those of
    // the linha call above.
    exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTELEMENTO, DOTCODTIPO, DOTCODPROJETO) "
         "VALUES (10, '01', '02', '31900000', '2', '001')");
    // The source is one code here and two columns in the staged line: 1500000000 stands for group
    // 1 followed by 500000000.
    exec("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (1, 10, '1500000000')");
    exec("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO) VALUES (1, '2023-05-10')");
    exec("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO) VALUES (2, '2023-02-01')");
    // Dated after the balance's month, so its detail of 500 must appear neither in the month's
    // supplements nor in those to date.
    exec("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO) VALUES (3, '2023-06-01')");
    // The date of the decree places a detail in time and its type decides the sum. Type S gives 70
    // in May and 30 in February, so 70 for the month and 100 to date; type A gives 15 in February,
    // so 0 for the month and 15 to date.
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR) "
         "VALUES (1, 1, 10, 'S', 70)");
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR) "
         "VALUES (2, 2, 10, 'S', 30)");
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR) "
         "VALUES (3, 2, 10, 'A', 15)");
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR) "
         "VALUES (4, 3, 10, 'S', 500)");
    // The staged credit records do not count for this governo type.
    exec("INSERT INTO SIM_CA701 (CA_CODIGO_ORGAO, CA_CODIGO_UNIDADE, CA_CODIGO_PA, CA_NUMERO_PA, CA_ELEMENTO, "
         "CA_GRUPO_FONTE, CA_ESPECIFICA_FONTE, CA_TIPO_CREDITO, CA_VALOR_EXCESSO, CA_COMPETENCIA) VALUES "
         "('01', '02', '2', '001', '31900000', '1', '500000000', 'S', 999, '052023')");

    // No month supplement staged for the governo yet: the cumulative credits
    // and annulments stand as the month's.
    BD2015Click(ctx, t.db());
    // The month's columns repeat the sums to date, 100 and 15, although May alone would give 70
    // and 0. The balance is 1000 + 100 - 15 = 1085, and the 999 of the staged credit record
    // appears nowhere.
    EXPECT_EQ(valoresSql("SELECT BD_SUPLEMENTADO_MES || '|' || BD_SUPLEMENTADO_ATE_MES || '|' || BD_ANULADO_MES || '|' "
                         "|| BD_ANUALDO_ATE_MES || '|' || BD_SALDO FROM SIM_BD302"),
              QStringList{QStringLiteral("100.0000|100.0000|15.0000|15.0000|1085.00")});

    // Once a month supplement is staged, the month's own values.
    exec("DELETE FROM SIM_BD302");
    // What matters is that a month supplement exists for governo 1. Its amount of 5 enters none of
    // the expected values, and the row belongs to April, so the query after the run has to select
    // May's competence.
    exec("INSERT INTO SIM_BD302 (BD_COMPETENCIA, GOVERNO, BD_SUPLEMENTADO_MES) VALUES ('042023', 1, 5)");
    BD2015Click(ctx, t.db());
    // With the April row present the month's columns hold the month's own 70 and 0, while the sums
    // to date remain 100 and 15.
    EXPECT_EQ(valoresSql("SELECT BD_SUPLEMENTADO_MES || '|' || BD_SUPLEMENTADO_ATE_MES || '|' || BD_ANULADO_MES || '|' "
                         "|| BD_ANUALDO_ATE_MES FROM SIM_BD302 WHERE BD_COMPETENCIA = '052023'"),
              QStringList{QStringLiteral("70.0000|100.0000|0.0000|15.0000")});

    // A prefeitura leaves the câmara's unit out.
    exec("DELETE FROM SIM_BD302");
    ctx.TipoEntidadeSim = 1;
    BD2015Click(ctx, t.db());
    // The only budget line belongs to a unit of type 02. The same line was staged while the entity
    // type was 2, so the entity type alone empties the result.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_BD302"), 0);
}

// The same BD2015Click as in the tests above, run with PorGoverno off. Such a run compares no
// governo in the document sums, stages none and leaves the file to another step.
TEST_F(BalanceteDespesa, TheOlderWindowsForm)
{
    ctx.PorGoverno = false;
    ctx.GovernoAtual = 0;
    ctx.Competencia = QStringLiteral("052023");
    unidade("01", "01", 1);
    unidade("01", "03", 2);   // sends its own SIM
    linha("01", "31900000", "1000");
    linha("03", "31900000", "8");
    // The seeded documents are those of the first test, E4 of the next governo included, so the
    // amounts can be compared with its first line: 400 becomes 477, 550 becomes 627 and the amount
    // to pay 607, which is 627 less the 20 annulled. The extra liquidation below raises the
    // liquidated sum to date from 300 to 340.
    documentos(1);
    // A liquidation of E2 under another unit: cumulative only (number alone).
    exec("INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, LQ_EXERCICIO, LQ_VALOR_LIQUIDADO, "
         "LQ_COMPETENCIA, GOVERNO) VALUES ('E2', '09', '09', '202300', 40, '052023', 3)");
    BD2015Click(ctx, t.db());
    // No governo condition: the other governo's commitment E4 counts too.
    EXPECT_EQ(valores(),
              QStringList{QStringLiteral("31900000|1000.0000|150.0000|350.0000|30.0000|40.0000|375.00|477.00|627.00|"
                                         "20.0000|20.00|607.0000|300.00|340.00|300.0000|300.00|250.00|250.0000|250.0000|"
                                         "250.0000|60.0000|65.00|1000.0000|1000.0000")});
    // The column is NULL in this form. COALESCE turns that into a visible -1, which a governo
    // staged as 0 could not produce.
    EXPECT_EQ(valoresSql("SELECT COALESCE(GOVERNO, -1) FROM SIM_BD302"), QStringList{QStringLiteral("-1")});
    // The older window writes its file from its runs.
    EXPECT_FALSE(existe(QStringLiteral("BD202305.BAL")));
    // Besides the missing file, no entry for one may be recorded either, since this run has not
    // written it.
    EXPECT_TRUE(registrosArquivo().empty());
    EXPECT_EQ(ctx.PassoSim, 1);
}

// Two lines of one appropriation key apart only by function: the sums that
// compare no function (the cumulative commitments) reach both, those that do
// only their own; a payment counts in the line of its own unit.
TEST_F(BalanceteDespesa, TheSumsByFunctionAndThePaymentsUnit)
{
    unidade("01", "01", 1);
    unidade("01", "02", 1);
    linha("01", "31900000", "1000");
    // This line has no commitment of its own. It is there to receive the payment recorded under
    // unit 02 below.
    linha("02", "31900000", "10");
    exec("INSERT INTO SIM_EP2004 (EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, "
         "EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, EP_NUMERO_SUBPA, EP_ELEMENTO, EP_GRUPO_FONTE, "
         "EP_ESPECIFICA_FONTE, EP_VALOR, EP_COMPETENCIA, GOVERNO) VALUES ('01', '01', '10', '122', '0001', '2', "
         "'001', '0000', '31900000', '1', '500000000', 20, '012023', 1)");
    empenho("E1", "052023", "04", "400", 1);
    empenho("E3", "042023", "10", "50", 1);
    // A second commitment of May, of function 10. The month's sums keep the functions apart, 400
    // for 04 and 7 for 10, while both lines of unit 01 show 400 + 50 + 7 = 457 to date.
    empenho("E5", "052023", "10", "7", 1);
    exec("INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, LQ_EXERCICIO, LQ_VALOR_LIQUIDADO, "
         "LQ_COMPETENCIA, GOVERNO) VALUES ('E1', '01', '01', '202300', 300, '052023', 1)");
    exec("INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, LQ_EXERCICIO, LQ_VALOR_LIQUIDADO, "
         "LQ_COMPETENCIA, GOVERNO) VALUES ('E3', '01', '01', '202300', 30, '042023', 1)");
    exec("INSERT INTO SIM_NP604 (NP_EMPENHO, NP_NOTA, NP_CODIGO_ORGAO, NP_CODIGO_UNIDADE, NP_DATA_REFERENCIA, "
         "NP_EXERCICIO, NP_VALOR_NOTA, NP_COMPETENCIA, GOVERNO) "
         "VALUES ('E1', 'P1', '01', '02', '202305', '202300', 250, '052023', 1)");
    exec("INSERT INTO SIM_NP604 (NP_EMPENHO, NP_NOTA, NP_CODIGO_ORGAO, NP_CODIGO_UNIDADE, NP_DATA_REFERENCIA, "
         "NP_EXERCICIO, NP_VALOR_NOTA, NP_COMPETENCIA, GOVERNO) "
         "VALUES ('E3', 'P3', '01', '01', '202304', '202300', 20, '042023', 1)");
    BD2015Click(ctx, t.db());

    const char *colunas[] = {"BD_EMPENHADO_MES", "BD_EMPENHADO_ATE_MES", "BD_LIQUIDADO_MES", "BD_LIQUIDADO_ATE_MES",
                             "BD_PAGO_MES", "BD_PAGO_ATE_MES"};
    // The query is put together from the column list, so the order of the amounts in the result is
    // the order of colunas. The CAST gives every amount two decimals whatever scale its column or
    // expression has, which valores does not do.
    QString sql = QStringLiteral("SELECT BD_CODIGO_UNIDADE || '/' || BD_COD_FUNCAO");
    for (const char *coluna : colunas)
        sql += QStringLiteral(" || '|' || CAST(%1 AS NUMERIC(18,2))").arg(QString::fromLatin1(coluna));
    sql += QStringLiteral(" FROM SIM_BD302 ORDER BY BD_CODIGO_UNIDADE, BD_COD_FUNCAO");
    // Liquidations follow the function of their commitment even to date: the 30 of E3 appear in
    // 01/10 and not in 01/04, unlike the commitments. They were liquidated in April, so the month
    // shows 0.00. The payment of 20 on E3 behaves the same way.
    EXPECT_EQ(valoresSql(sql.toUtf8().constData()),
              (QStringList{QStringLiteral("01/04|400.00|457.00|300.00|300.00|0.00|0.00"),
                           QStringLiteral("01/10|7.00|457.00|0.00|30.00|0.00|20.00"),
                           QStringLiteral("02/04|0.00|0.00|0.00|0.00|250.00|250.00")}));
}

// Before 2015 (B302): no source in the key or the credits, no sum by
// function, liquidations by their reference month, payments and liquidations
// of any exercise, the balance less the commitments kept below 0, and no
// source column or governo staged.
TEST_F(BalanceteDespesa, TheFormBefore2015)
{
    ctx.PorGoverno = false;
    ctx.GovernoAtual = 0;
    ctx.TipoGovernoSim = 0;
    ctx.Competencia = QStringLiteral("052014");
    ctx.Exercicio = 2014;
    unidade("01", "01", 1);
    unidade("01", "02", 1, "02");   // a câmara's unit
    exec("INSERT INTO SIM_EP2004 (EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, "
         "EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, EP_NUMERO_SUBPA, EP_ELEMENTO, EP_GRUPO_FONTE, "
         "EP_ESPECIFICA_FONTE, EP_VALOR, EP_COMPETENCIA) VALUES ('01', '01', '04', '122', '0001', '2', '001', '0000', "
         "'31900000', '1', '500000000', 100, '012014')");
    // The line of the câmara's unit. The first run below must leave it out; the second, with
    // entity type 2, stages it with its full 7 as balance, as no document refers to it.
    exec("INSERT INTO SIM_EP2004 (EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, "
         "EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, EP_NUMERO_SUBPA, EP_ELEMENTO, EP_GRUPO_FONTE, "
         "EP_ESPECIFICA_FONTE, EP_VALOR, EP_COMPETENCIA) VALUES ('01', '02', '01', '031', '0001', '2', '001', '0000', "
         "'31900000', '1', '500000000', 7, '012014')");
    // Commitments of the key: another function and another source count too.
    struct Empenho {
        // Only the fields that vary between the commitments. Subfunction, project/activity,
        // element and specific source are literals in the insert, equal to those of the first
        // budget line.
        const char *numero, *competencia, *funcao, *grupo, *valor;
    };
    // E1, E2 and E4 are of May: 80 + 50 + 10 = 140, although E2 has another function and E4
    // another source group. E3 of April brings the sum to date to 160.
    for (const Empenho &x : {Empenho{"E1", "052014", "04", "1", "80"}, Empenho{"E2", "052014", "10", "1", "50"},
                             Empenho{"E3", "042014", "04", "1", "20"}, Empenho{"E4", "052014", "04", "2", "10"}})
        t.db().exec(QStringLiteral("INSERT INTO SIM_NE601 (NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_EMPENHO, "
                                   "NE_CODIGO_FUNCAO, NE_CODIGO_SUBFUCAO, NE_CODIGO_PA, NE_NUMERO_PA, NE_ELEMENTO, "
                                   "NE_GRUPO_FONTE, NE_ESPECIFICA_FONTE, NE_VALOR_EMPENHO, NE_COMPETENCIA) "
                                   "VALUES ('01', '01', :N, :F, '122', '2', '001', '31900000', :G, '500000000', :V, :C)"),
                    {{"N", QString::fromLatin1(x.numero)},
                     {"F", QString::fromLatin1(x.funcao)},
                     {"G", QString::fromLatin1(x.grupo)},
                     {"V", QString::fromLatin1(x.valor)},
                     {"C", QString::fromLatin1(x.competencia)}});
    exec("INSERT INTO SIM_AE606 (AE_EMPENHO, AE_VALOR_NOTA_ANULADO, AE_COMPETENCIA) VALUES ('E1', 5, '052014')");
    // E1's liquidation of May staged in June's competence; E3's of April under
    // another unit (cumulative only); E2's of another exercise.
    exec("INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, LQ_EXERCICIO, LQ_DATA_REFERENCIA, "
         "LQ_VALOR_LIQUIDADO, LQ_COMPETENCIA) VALUES ('E1', '01', '01', '201400', '201405', 60, '062014')");
    exec("INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, LQ_EXERCICIO, LQ_DATA_REFERENCIA, "
         "LQ_VALOR_LIQUIDADO, LQ_COMPETENCIA) VALUES ('E3', '09', '09', '201400', '201404', 15, '052014')");
    // Its exercise, 201300, is not the year of the balance, and its 3 still count in both sums: 60
    // + 3 for the month, and 15 more to date. The payment below is also of exercise 201300 and
    // counts with its 40.
    exec("INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, LQ_EXERCICIO, LQ_DATA_REFERENCIA, "
         "LQ_VALOR_LIQUIDADO, LQ_COMPETENCIA) VALUES ('E2', '01', '01', '201300', '201405', 3, '052014')");
    exec("INSERT INTO SIM_NP604 (NP_EMPENHO, NP_NOTA, NP_CODIGO_ORGAO, NP_CODIGO_UNIDADE, NP_DATA_REFERENCIA, "
         "NP_EXERCICIO, NP_VALOR_NOTA, NP_COMPETENCIA) VALUES ('E1', 'P1', '01', '01', '201405', '201300', 40, '052014')");
    // A supplement of another source; an annulment of March.
    exec("INSERT INTO SIM_CA701 (CA_CODIGO_ORGAO, CA_CODIGO_UNIDADE, CA_CODIGO_PA, CA_NUMERO_PA, CA_ELEMENTO, "
         "CA_GRUPO_FONTE, CA_ESPECIFICA_FONTE, CA_TIPO_CREDITO, CA_VALOR_SUPERAVITE, CA_COMPETENCIA) VALUES "
         "('01', '01', '2', '001', '31900000', '2', '999999999', 'S', 30, '052014')");
    // The annulment names no source, which this form does not compare. Being of March, it shows as
    // 0 for the month and 10 to date.
    exec("INSERT INTO SIM_FA702 (FA_CODIGO_ORGAO, FA_CODIGO_UNIDADE, FA_CODIGO_PA, FA_NUMERO_PA, FA_ELEMENTO, "
         "FA_VALOR_ANULACAO, FA_COMPETENCIA) VALUES ('01', '01', '2', '001', '31900000', 10, '032014')");
    QStringList titulos;
    QStringList passos;
    // The callbacks hold references to the two lists of this test, so they may be called only
    // while its body runs. They collect each text, and the checks below look for one particular
    // entry among them.
    ctx.mostraStatus = [&](const QString &texto) { titulos << texto; };
    ctx.mostraPasso = [&](const QString &texto) { passos << texto; };
    B302Click(ctx, t.db());

    // Fixed 100, supplemented 30 (month and year), annulled 0 / 10, balance
    // 100 + 30 - 10 + 5 - 160 = -35; committed 140 / 160, annulled 5 / 5, to
    // pay 160 - 40 - 5; liquidated 60 + 3 / 60 + 3 + 15; paid 40 / 40.
    const char *colunas[] = {"BD_VALOR_FIXADO", "BD_SUPLEMENTADO_MES", "BD_SUPLEMENTADO_ATE_MES", "BD_ANULADO_MES",
                             "BD_ANUALDO_ATE_MES", "BD_SALDO", "BD_EMPENHADO_MES", "BD_EMPENHADO_ATE_MES",
                             "BD_ANULA_EMPENHO_MES", "BD_ANULA_EMPENHO_ATE_MES", "BD_EMPENHADO_A_PAGAR",
                             "BD_LIQUIDADO_MES", "BD_LIQUIDADO_ATE_MES", "BD_PAGO_MES", "BD_PAGO_ATE_MES"};
    QString sql = QStringLiteral("SELECT BD_CODIGO_UNIDADE");
    for (const char *coluna : colunas)
        sql += QStringLiteral(" || '|' || CAST(%1 AS NUMERIC(18,2))").arg(QString::fromLatin1(coluna));
    EXPECT_EQ(valoresSql((sql + QStringLiteral(" FROM SIM_BD302")).toUtf8().constData()),
              QStringList{QStringLiteral("01|100.00|30.00|30.00|0.00|10.00|-35.00|140.00|160.00|5.00|5.00|115.00|63.00|"
                                         "78.00|40.00|40.00")});
    // A dash stands for a NULL. Five dashes before the competence mean that both source columns,
    // the two source moves that are read and the governo were left unset, not filled with zero or
    // empty text.
    EXPECT_EQ(valoresSql("SELECT COALESCE(BD_GRUPO_FONTE, '-') || COALESCE(BD_ESPECIFICA_FONTE, '-') || "
                         "COALESCE(CAST(BD_FONTE_MAIS_MES AS VARCHAR(20)), '-') || "
                         "COALESCE(CAST(BD_FOTE_MENOS_ATEMES AS VARCHAR(20)), '-') || "
                         "COALESCE(CAST(GOVERNO AS VARCHAR(5)), '-') || BD_COMPETENCIA FROM SIM_BD302"),
              QStringList{QStringLiteral("-----052014")});
    EXPECT_TRUE(titulos.contains(QStringLiteral("Balancete de Despesas Orçamentárias"))) << titulos.join(u'|').toStdString();
    // The progress text has the form of step and total. The check wants this step shown at some
    // point and says nothing of its position; on failure the collected texts are printed.
    EXPECT_TRUE(passos.contains(QStringLiteral("45/57"))) << passos.join(u'|').toStdString();
    EXPECT_FALSE(existe(QStringLiteral("BD201405.BAL")));

    // A câmara keeps its unit of type 02; the file has 37 fields a line.
    exec("DELETE FROM SIM_BD302");
    // Entity type 2 adds the unit of type 02 and does not restrict the balance to it: unit 01 is
    // staged again with the same -35.00.
    ctx.TipoEntidadeSim = 2;
    B302Click(ctx, t.db());
    EXPECT_EQ(valoresSql("SELECT BD_CODIGO_UNIDADE || '|' || BD_SALDO FROM SIM_BD302 ORDER BY BD_CODIGO_UNIDADE"),
              (QStringList{QStringLiteral("01|-35.00"), QStringLiteral("02|7.00")}));
    // The click left no file, so the writer of the file is called on its own here, over the rows
    // the second run has just staged.
    GravaArquivoBD302(ctx, t.db());
    const QList<QByteArray> linhas = arquivo("BD201405.BAL").split('\n');
    // Two records, each ended by a line feed, give three parts, the last one empty. This has to be
    // an ASSERT because the loop indexes the first two parts.
    ASSERT_EQ(linhas.size(), 3);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(linhas[i].count(',') + 1, 37) << linhas[i].constData();
    // The button is looked up with the older window named, since that is where this form is
    // expected to be registered.
    EXPECT_NE(EscritoresSim().procura(QStringLiteral("B302"), JanelaSimAntiga), nullptr);
}

// A run per governo finds its writers by button name in the registry, so a writer that is not
// registered there would not be found. The lookup without a window must return an entry for each
// of the three names.
TEST_F(BalanceteDespesa, ThePerGovernoRunFindsTheBalanceWriters)
{
    for (const char *botao : {"bc305", "BD2015", "GravaArquivoBD302"})
        EXPECT_NE(EscritoresSim().procura(QString::fromLatin1(botao)), nullptr) << botao;
}

// The 2009 audit's liquidations and payments of a commitment: in the month
// only the audit's rows of the competence (a liquidation also of the
// commitment's unit), to date every send's rows of the exercise up to it.
TEST_F(BalanceteDespesa, TheAuditsMonthHoldsItsOwnLiquidationsAndPaymentsTheRowsToDateEverySends)
{
    ctx.Competencia = QStringLiteral("052009");
    ctx.Exercicio = 2009;
    ctx.PorGoverno = false;
    ctx.TipoEntidadeSim = 2;
    unidade("01", "01", 1);
    linha("01", "31900000", "1000");
    // The commitment is of April and carries no function, subfunction or source. Its 400 are still
    // expected in the sum to date.
    exec("INSERT INTO SIM_NE601 (NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_EMPENHO, NE_DATA_EMPENHO, NE_CODIGO_PA, "
         "NE_NUMERO_PA, NE_ELEMENTO, NE_VALOR_EMPENHO, NE_COMPETENCIA, TPENVIO) VALUES ('01', '01', 'E1', 20090410, "
         "'2', '001', '31900000', 400, '042009', 'M')");
    struct Documento {
        // The table prefix chooses between a liquidation and a payment. The rows vary in unit,
        // competence and send, the three things that decide which sums a document enters.
        const char *tabela, *unidade, *competencia, *envio, *valor;
    };
    int codigo = 0;
    for (const Documento &d : {Documento{"LQ", "01", "042009", "M", "100"}, Documento{"LQ", "01", "052009", "M", "30"},
                               Documento{"LQ", "01", "052009", "A", "60"}, Documento{"LQ", "02", "052009", "A", "7"},
                               Documento{"LQ", "01", "062009", "A", "1000"}, Documento{"LQ", "01", "052008", "A", "500"},
                               Documento{"NP", "01", "042009", "M", "40"}, Documento{"NP", "01", "052009", "A", "25"},
                               Documento{"NP", "02", "052009", "A", "5"}, Documento{"NP", "01", "052009", "M", "3"},
                               Documento{"NP", "01", "072009", "A", "9"}}) {
        // The counter makes the bound key different for each row, 20090501 up to 20090511. For a
        // liquidation it is also the date, which therefore falls in May even for the rows of other
        // competences. The 1000 of June stay out all the same, so the competence decides and not
        // the date.
        ++codigo;
        const bool liquidacao = QLatin1String(d.tabela) == QLatin1String("LQ");
        t.db().exec(liquidacao ? QStringLiteral("INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, "
                                                "LQ_DATA_LIQUIDACAO, LQ_VALOR_LIQUIDADO, LQ_COMPETENCIA, TPENVIO) "
                                                "VALUES ('E1', '01', :U, :K, :V, :C, :T)")
                               : QStringLiteral("INSERT INTO SIM_NP604 (NP_EMPENHO, NP_CODIGO_ORGAO, NP_CODIGO_UNIDADE, "
                                                "NP_ORIGEM, NP_CODIGO_PAGAMENTO, NP_NOTA, NP_VALOR_NOTA, "
                                                "NP_COMPETENCIA, TPENVIO) VALUES ('E1', '01', :U, 'O', :K, 'P' || :K, "
                                                ":V, :C, :T)"),
                    {{"U", QString::fromLatin1(d.unidade)},
                     {"K", 20090500 + codigo},
                     {"V", QString::fromLatin1(d.valor)},
                     {"C", QString::fromLatin1(d.competencia)},
                     {"T", QString::fromLatin1(d.envio)}});
    }
    // The audit's form has its own description, run here directly with a profile of 2009 and the
    // audit's send instead of through a button.
    ExecutaRegistroSim(DescricaoBalanceteDespesaAuditoriaBD302(ctx, PerfilSim{2009, false, EnvioPerfilSim::Auditoria2009}),
                       ctx, t.db());
    // Liquidated in the month: only the audit's 60, as the 7 belong to unit 02. To date: 100 + 30
    // + 60 + 7 = 197, without June and without 2008. Paid in the month: 25 + 5 = 30, the unit not
    // being compared; to date 40 + 25 + 5 + 3 = 73, without July.
    EXPECT_EQ(valoresSql("SELECT BD_LIQUIDADO_MES || '|' || BD_LIQUIDADO_ATE_MES || '|' || BD_PAGO_MES || '|' || "
                         "BD_PAGO_ATE_MES || '|' || BD_EMPENHADO_ATE_MES || '|' || TPENVIO FROM SIM_BD302"),
              QStringList{QStringLiteral("60.00|197.00|30.00|73.0000|400.00|A")});
}

// Before 2015 the budget rows of one appropriation key, one per source, make
// one line: its fixed value their sum, its document sums counted once. Both
// the older window's form and the 2009 audit's.
TEST_F(BalanceteDespesa, TwoSourcesOfOneKeyMakeOneLineBefore2015)
{
    ctx.PorGoverno = false;
    ctx.GovernoAtual = 0;
    ctx.TipoGovernoSim = 0;
    ctx.TipoEntidadeSim = 2;
    ctx.Competencia = QStringLiteral("052009");
    ctx.Exercicio = 2009;
    unidade("01", "01", 1);
    // Each text fills three columns of the insert: source group, specific source and value. The
    // two rows agree in the rest of the key, so they differ by source and amount alone.
    for (const char *fonte : {"'1', '500000000', 100", "'2', '999999999', 50"})
        exec(QStringLiteral("INSERT INTO SIM_EP2004 (EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, "
                            "EP_CODIGO_SUBFUNCAO, EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, EP_NUMERO_SUBPA, "
                            "EP_ELEMENTO, EP_GRUPO_FONTE, EP_ESPECIFICA_FONTE, EP_VALOR, EP_COMPETENCIA) VALUES "
                            "('01', '01', '04', '122', '0001', '2', '001', '0000', '31900000', %1, '012009')")
                 .arg(QString::fromLatin1(fonte))
                 .toUtf8()
                 .constData());
    exec("INSERT INTO SIM_NE601 (NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_EMPENHO, NE_CODIGO_FUNCAO, NE_CODIGO_SUBFUCAO, "
         "NE_CODIGO_PA, NE_NUMERO_PA, NE_ELEMENTO, NE_GRUPO_FONTE, NE_ESPECIFICA_FONTE, NE_VALOR_EMPENHO, "
         "NE_COMPETENCIA, TPENVIO) VALUES ('01', '01', 'E1', '04', '122', '2', '001', '31900000', '1', '500000000', "
         "80, '052009', 'A')");
    // The send A is needed for the second of the two forms, where the month counts only the
    // audit's own payments.
    exec("INSERT INTO SIM_NP604 (NP_EMPENHO, NP_NOTA, NP_CODIGO_ORGAO, NP_CODIGO_UNIDADE, NP_DATA_REFERENCIA, "
         "NP_VALOR_NOTA, NP_COMPETENCIA, TPENVIO) VALUES ('E1', 'P1', '01', '01', '200905', 30, '052009', 'A')");
    // Both forms run on the same seeded rows and must give the same line. The name goes with each
    // call so that a failure can tell which form it came from.
    const std::pair<const char *, std::function<void()>> formas[] = {
        {"B302", [&] { B302Click(ctx, t.db()); }},
        {"auditoria 2009",
         [&] {
             ExecutaRegistroSim(
                 DescricaoBalanceteDespesaAuditoriaBD302(ctx, PerfilSim{2009, false, EnvioPerfilSim::Auditoria2009}),
                 ctx, t.db());
         }},
    };
    for (const auto &[forma, executa] : formas) {
        SCOPED_TRACE(forma);
        // The first form's line has to go before the second form runs, as the query reads the
        // whole table and expects a single row.
        exec("DELETE FROM SIM_BD302");
        executa();
        // The fixed value is 100 + 50 = 150, and the balance 150 - 80 = 70. Had the documents been
        // summed once for each budget row, the line would show 160 committed and 60 paid.
        EXPECT_EQ(valoresSql("SELECT BD_CODIGO_UNIDADE || '|' || BD_COD_FUNCAO || '|' || BD_NUMERO_PA || '|' || "
                             "BD_ELEMENTO || '|' || CAST(BD_VALOR_FIXADO AS NUMERIC(18,2)) || '|' || "
                             "CAST(BD_EMPENHADO_MES AS NUMERIC(18,2)) || '|' || CAST(BD_PAGO_MES AS NUMERIC(18,2)) || "
                             "'|' || CAST(BD_SALDO AS NUMERIC(18,2)) FROM SIM_BD302"),
                  QStringList{QStringLiteral("01|04|001|31900000|150.00|80.00|30.00|70.00")});
    }
}
