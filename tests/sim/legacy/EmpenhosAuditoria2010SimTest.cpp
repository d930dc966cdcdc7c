// The commitments of the 2010-layout audit: the latest staged contract and
// tender, the creditor's document by the audit's rules and the reconciliation
// with the rows staged before, against a file written by hand.
#include "sim/legacy/AuditoriaSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/EscritoresSim.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using testing_support::ExecutaTeste;
using testing_support::fixturePath;
using testing_support::readAll;

namespace {

// December 2011 of municipality 027, unit 02 01. Commitment 0001 (340.00)
// was staged before for 300.00 on its day, beside 0007 of the same day;
// 0002 (280.00) for 300.00 on another day; 0003 (100.00) for as much. 0001
// names a contract and a tender staged twice each.
class EmpenhosAuditoria2010 : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so this seed goes into a fresh temporary
    // database every time. The body only inserts source rows and earlier staged rows and fills the
    // context; no writer runs until a test calls for it.
    EmpenhosAuditoria2010()
    {
        sql("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (23, 'CE')");
        sql("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (2304400, 23, 'Fortaleza')");
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('02', '01')");
        sql("INSERT INTO SIM_OD109 (OD_COD_UNIDADE_GESTORA, OD_CODIGO_ORGAO, OD_CODIGO_UNIDADE, OD_CPF, "
            "OD_DATA_INICIO_GESTAO, OD_COMPETENCIA) VALUES (1, '02', '01', '30000000001', 20110101, '012011')");
        // Each tuple loses its closing parenthesis through chopped(1) so that the organ and unit
        // can be appended: "(10, 1000)" becomes "(10, 1000, '02', '01')". Budget 13 is used only
        // by the test of the creditor's document.
        for (const char *d : {"(10, 1000)", "(11, 500)", "(12, 800)", "(13, 5000)"})
            sql(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTVALOR, DOTCODORGAO, DOTCODUNIDADE) VALUES ")
                + QString::fromLatin1(d).chopped(1) + QStringLiteral(", '02', '01')"));
        pessoa(50, 1, "'50505050000150'", "NULL");
        sql("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO) VALUES (57, '0015/2011')");
        sql("INSERT INTO SIM_CO511 (CO_CPF_GESTOR, CO_NUM_CONTRATO, CO_DATA_CONTRATO, CO_COMPETENCIA) "
            "VALUES ('11111111111', '0015/2011', 20110110, '012011')");
        // The same contract number again, with another CPF and a later date and competence. A
        // lookup by number alone meets both rows, so the expected file depends on which one is
        // taken.
        sql("INSERT INTO SIM_CO511 (CO_CPF_GESTOR, CO_NUM_CONTRATO, CO_DATA_CONTRATO, CO_COMPETENCIA) "
            "VALUES ('22222222222', '0015/2011', 20110301, '032011')");
        sql("INSERT INTO LICITACAO (LICCOD, LICNUMERO) VALUES (1, '0041')");
        // Tender 0042 is named by commitment 0003 but has no row in SIM_LI501. The first test
        // still expects an empty SIM_ERROS, so a tender that was never staged must not be
        // reported.
        sql("INSERT INTO LICITACAO (LICCOD, LICNUMERO) VALUES (2, '0042')");
        sql("INSERT INTO SIM_LI501 (LI_NUMERO, LI_DATA_PROCESSO, LI_MODALIDADE_PROCESSO, LI_COMPETENCIA) "
            "VALUES ('0041', 20110201, '3', '022011')");
        sql("INSERT INTO SIM_LI501 (LI_NUMERO, LI_DATA_PROCESSO, LI_MODALIDADE_PROCESSO, LI_COMPETENCIA) "
            "VALUES ('0041', 20110405, '5', '042011')");
        // Against the 300 staged on the same day, the 340 here leaves an increase of 40. 0002
        // falls from 300 to 280 and 0003 stays at 100, which gives the three outcomes named in the
        // first test.
        empenho(1, "0001", "2011-12-05", "33903000", "Material de expediente", "340", 10, 50, "57", "1");
        empenho(2, "0002", "2011-12-06", "33903900", "Servico de limpeza", "280", 11, 50, "NULL", "NULL");
        empenho(3, "0003", "2011-12-07", "33903000", "Material", "100", 12, 50, "NULL", "2");
        // NE_EMPENHO, NE_DATA_EMPENHO, NE_VALOR_EMPENHO, NE_SALDO_ANT_DOTACAO, NE_SALDO_ATUAL_DOTACAO
        for (const char *n : {"('0001', 20111205, 300, 1000, 700)", "('0007', 20111205, 50, 700, 650)",
                              "('0002', 20111130, 300, 900, 600)", "('0003', 20111107, 100, 800, 700)"})
            sql(QStringLiteral("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_DATA_EMPENHO, NE_VALOR_EMPENHO, "
                               "NE_SALDO_ANT_DOTACAO, NE_SALDO_ATUAL_DOTACAO, NE_CODIGO_MUNICIPIO, NE_EXERCICIO, "
                               "NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_COMPETENCIA, TPENVIO) VALUES ")
                + QString::fromLatin1(n).chopped(1) + QStringLiteral(", '027', '201100', '02', '01', '112011', 'M')"));

        ctx.PorGoverno = false;
        ctx.CodigoMunicipio = QStringLiteral("027");
        // This CNPJ is what the creditor test expects wherever the entity stands in for the
        // person, so changing it means changing those cases too.
        ctx.CnpjEntidadeSim = QStringLiteral("07000000000100");
        ctx.CepEntidadeSim = QStringLiteral("60100000");
        ctx.Exercicio = 2011;
        ctx.TipoEntidadeSim = 1;
        // The competence is written month first, while file names and file lines carry the year
        // first: 122011 gives NE201112.DCD.
        ctx.Competencia = QStringLiteral("122011");
        ctx.PastaSaida = m_saida.path();
        // The audit writers go into the fixture's own registry. This has to happen before any
        // order is executed, because the steps name their writers and the registry is passed along
        // to find them.
        RegistraEscritoresAuditoriaSim(registro);
    }

    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &comando, const platform::Params &p = {}) { ExecutaTeste(db(), comando, p); }
    // The two documents are pasted in as raw SQL, so the caller supplies the quotes itself or
    // passes a bare NULL. The last arg call fills %3 and %4 in one pass.
    void pessoa(int cod, int tipo, const char *cnpj, const char *cpf)
    {
        sql(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCNPJ, PESCPF, PESENDERECO, PESBAIRRO, "
                           "PESCEP, PESCIDADE, PESUF, PESTELEFONE) VALUES (%1, %2, 'Papelaria Central Ltda', %3, %4, "
                           "'Rua A', 'Centro', '60000000', '2304400', 'CE', '8533334444')")
                .arg(cod)
                .arg(tipo)
                .arg(QString::fromLatin1(cnpj), QString::fromLatin1(cpf)));
    }
    // Number, date, nature and history are quoted by the template and must not contain an
    // apostrophe. Value, contract and tender are raw SQL, so "NULL" works for the last two. The
    // arg calls fill the lowest marker first, hence their order must follow the column order.
    // Organ 02 and unit 01 are fixed; a test needing another unit updates the row afterwards.
    void empenho(int cod, const char *numero, const char *data, const char *natureza, const char *historico,
                 const char *valor, int dotacao, int pessoa, const char *contrato, const char *licitacao)
    {
        sql(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPORGAO, EMPUNIDADE, EMPFUNCAO, "
                           "EMPSUBFUNCAO, EMPPROGRAMA, EMPPA, EMPSUBPA, EMPNATUREZA, EMPMODALIDADE, EMPHISTORICO, "
                           "EMPVALOR, EMPDOTACAO, EMPPESSOA, EMPCONTRATO, EMPLICITACAO) VALUES (%1, '%2', '%3', '02', "
                           "'01', '04', '122', '0002', '2003', '0000', '%4', '1', '%5', %6, %7, %8, %9, %10)")
                .arg(cod)
                .arg(QString::fromLatin1(numero), QString::fromLatin1(data), QString::fromLatin1(natureza),
                     QString::fromLatin1(historico), QString::fromLatin1(valor))
                .arg(dotacao)
                .arg(pessoa)
                .arg(QString::fromLatin1(contrato), QString::fromLatin1(licitacao)));
    }
    // Runs an order of a single step, the NE601 writer of the 2010 layout, so nothing else of the
    // audit is staged beforehand. A second call works on whatever rows the first one left.
    void executa()
    {
        ExecutaOrdemSim(ctx, db(),
                        {{PassoOrdemSim::Tipo::Escritor,
                          EscritorAuditoriaSim(QStringLiteral("NE601"), LayoutAuditoriaSim::Sim2010), {}, {}, true}},
                        registro, JanelaSimAntiga);
    }
    // Gives one string per row with the columns joined by "|". A NULL column shows as nothing
    // between the bars, as in "100||M" further down.
    QStringList linhas(const QString &consulta) { return testing_support::linhasConsulta(db(), consulta); }

    // Members are built in this order and destroyed in reverse, so the root exists before the
    // database and outlives it. All of them are ready when the constructor body starts to insert.
    testing_support::TempRoot m_raiz;
    testing_support::TempDatabase m_temp;
    QTemporaryDir m_saida;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
    RegistroEscritoresSim registro;
};

} // namespace

// Runs the reconciliation twice: once from the seed, checking the file, its register row and the
// partial annulment, and once more with a duplicated commitment after the audit's own rows are
// removed.
TEST_F(EmpenhosAuditoria2010, AnIncreaseIsANewCommitmentADecreaseAPartialAnnulmentAndEqualOnesAreSentAgain)
{
    executa();
    EXPECT_EQ(readAll(QDir(ctx.PastaSaida).filePath(QStringLiteral("NE201112.DCD"))),
              readAll(fixturePath(QStringLiteral("sim/legacy/auditoria2010/NE201112.DCD"))));
    // The sum covers the competence's rows of every send.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS")),
              QStringList{QStringLiteral("601|NE201112.DCD|NOTAS DE EMPENHOS|3|B|23|420,00")});
    // The decrease of 0002 against the row staged for it, for the month's annulments.
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT AE_TIPO_DOCUMENTO, AE_CODIGO_MUNICIPIO, AE_EXERCICIO, AE_CODIGO_ORGAO, AE_CODIGO_UNIDADE, "
                  "AE_DATA_EMPENHO, AE_EMPENHO, AE_NOTA_ANULADA, AE_DATA_REFERENCIA, AE_DATA_ANULACAO, AE_MODALIDADE, "
                  "AE_HISTORICO, AE_VALOR_ANTERIOR, AE_VALOR_NOTA_ANULADO, AE_VALOR_ATUAL, AE_COMPETENCIA, TPENVIO "
                  "FROM SIM_AE606")),
              QStringList{QStringLiteral("606|027|201100|02|01|20111130|0002|0002|201112|20111201|P|Pela anulação "
                                         "parcial deste empenho - av|600|20|900|122011|A")});
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());

    // A commitment the base holds twice: the second meets the first's audit row, equal, and is passed over.
    empenho(4, "0003", "2011-12-07", "33903000", "Material", "100", 12, 50, "NULL", "NULL");
    // Only the audit's rows go; those of type M stay. The second run therefore compares with the
    // same earlier rows as the first, and 0007 is again the highest number staged, which is why
    // the increase comes out as 8 once more.
    sql("DELETE FROM SIM_NE601 WHERE TPENVIO = 'A'");
    sql("DELETE FROM SIM_AE606");
    executa();
    // 0003 appears once although EMPENHO now holds it twice, and 0001 appears only as commitment 8
    // with its increase of 40.
    EXPECT_EQ(linhas(QStringLiteral("SELECT NE_EMPENHO, NE_VALOR_EMPENHO FROM SIM_NE601 WHERE TPENVIO = 'A' "
                                    "ORDER BY NE_EMPENHO")),
              (QStringList{"0002|280", "0003|100", "8|40"}));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());
}

// Every person here has the same CNPJ and the same CPF, so the expected document follows from the
// person's type and the expense nature alone. The documents of repeated sixes and sevens are
// inserted nowhere, which means the writer supplies them.
TEST_F(EmpenhosAuditoria2010, TheCreditorsDocumentByTheAuditsRules)
{
    struct Caso {
        int tipo;
        const char *natureza;
        const char *esperado;
    };
    const Caso casos[] = {
        {6, "33903000", "1|07000000000100"},   // a payroll person off the payroll natures: the entity
        {6, "31900100", "6|66666666666"},      // on them
        {6, "31909200", "1|07000000000100"},   // 319092
        {2, "31901100", "6|66666666666"},      // a payroll nature
        {1, "33901400", "7|77777777777"},      // element 14
        {2, "33903900", "2|51515151515"},      // the person's own
    };
    // Both tables are emptied because the final query reads every row of SIM_NE601. Without
    // earlier rows there is also nothing to reconcile, so each case yields exactly one commitment.
    sql("DELETE FROM EMPENHO");
    sql("DELETE FROM SIM_NE601");
    int n = 0;
    for (const Caso &c : casos) {
        ++n;
        // Case n gets person 60 + n and commitment 10 + n, which keeps clear of the seeded person
        // 50.
        pessoa(60 + n, c.tipo, "'50505050000150'", "'51515151515'");
        // The number is padded to four digits, 0001 to 0006, so that ordering by its text gives
        // back the order of the cases. The temporary byte array behind constData() lives until the
        // end of this call.
        empenho(10 + n, QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')).toLatin1().constData(), "2011-12-10",
                c.natureza, "Caso", "10", 13, 60 + n, "NULL", "NULL");
    }
    executa();
    QStringList esperados;
    for (const Caso &c : casos)
        esperados << QString::fromLatin1(c.esperado);
    EXPECT_EQ(linhas(QStringLiteral("SELECT NE_TIPO_DOC_CREDOR, NE_NUMERO_DOC_CREDOR FROM SIM_NE601 ORDER BY NE_EMPENHO")),
              esperados);
}

// The liquidation reversals of the audit: no liquidation staged again, the
// monthly row of the same reversal kept beside the audit's, the box's unit.
TEST_F(EmpenhosAuditoria2010, TheLiquidationReversalsStageNoLiquidationAndKeepToTheBoxsUnit)
{
    // Commitment 0003 moves to unit 03 01, so the reversal of its liquidation falls outside the
    // unit chosen below while remaining in the same month.
    sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('03', '01')");
    sql("UPDATE EMPENHO SET EMPORGAO = '03' WHERE EMPCOD = 3");
    for (const char *l : {"(1, 1, '2011-12-08', 100)", "(2, 3, '2011-12-09', 50)"})
        sql(QStringLiteral("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES ") + QString::fromLatin1(l));
    // LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR, LQARESPONSAVEL, LQAJUSTIFICATIVA: a partial one, another unit's
    for (const char *a : {"(1, 1, '2011-12-15', 40, 'Contador', ' Valor errado ')",
                          "(2, 2, '2011-12-16', 50, 'Contador', 'Outra unidade')"})
        sql(QStringLiteral("INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR, LQARESPONSAVEL, "
                           "LQAJUSTIFICATIVA) VALUES ")
            + QString::fromLatin1(a));
    // A monthly row with the same commitment, reversal code and competence as the audit's; only
    // TPENVIO tells the two apart.
    sql("INSERT INTO SIM_EL610 (EL_CODIGO_MUNICIPIO, EL_EXERCICIO, EL_EMPENHO, EL_CODIGO_ESTORNO, EL_COMPETENCIA, "
        "TPENVIO) VALUES ('027', '201100', '0001', 1, '122011', 'M')");
    // Organ and unit are joined in one text: "0201" is organ 02, unit 01.
    ctx.OrgaoUnidadeSim = QStringLiteral("0201");
    ExecutaOrdemSim(ctx, db(),
                    {{PassoOrdemSim::Tipo::Escritor,
                      EscritorAuditoriaSim(QStringLiteral("EL610"), LayoutAuditoriaSim::Sim2010), {}, {}, true}},
                    registro, JanelaSimAntiga);
    // Only the first reversal is written, with the blanks around its justification removed. The
    // line carries three dates, those of the commitment, the liquidation and the reversal, but no
    // amount.
    EXPECT_EQ(readAll(QDir(ctx.PastaSaida).filePath(QStringLiteral("EL201112.DCD"))),
              QByteArray("\"610\",\"027\",201100,\"02\",\"01\",20111205,\"0001\",20111208,20111215,201112,"
                         "\"Contador\",\"Valor errado\"\r\n"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS")),
              QStringList{QStringLiteral("610|EL201112.DCD|ESTORNO DE LIQUIDAÇÃO|1|B|23|")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT EL_CODIGO_ESTORNO, TPENVIO FROM SIM_EL610 ORDER BY TPENVIO")),
              (QStringList{"1|A", "1|M"}));
    // The reversed liquidation is read from LIQUIDACAO and appears in the file through its date,
    // yet the step must leave the liquidation table untouched.
    EXPECT_TRUE(linhas(QStringLiteral("SELECT LQ_EMPENHO FROM SIM_LQ612")).isEmpty());
}

// The liquidations of the audit: the liquidator's CPF before the name, one
// row per commitment and day of the audit's own, the monthly row kept; a
// unit without liquidator ends the run.
TEST_F(EmpenhosAuditoria2010, TheLiquidationsCarryTheLiquidatorsCpfAndAUnitWithoutOneEndsTheRun)
{
    sql("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCPF) VALUES (60, 2, 'Carlos Liquidante', '60606060606')");
    sql("INSERT INTO UND_ORC_LIQUIDANTES (UOLCOD, UOLPESSOA, UOLORGAO, UOLUNIDADE) VALUES (1, 60, '02', '01')");
    // Liquidations 1 and 2 share commitment and day, so they must merge into one row of 100 + 20 =
    // 120. The third belongs to another commitment and keeps a row of its own.
    for (const char *l : {"(1, 1, '2011-12-08', 100, '1')", "(2, 1, '2011-12-08', 20, '1')", "(3, 2, '2011-12-09', 50, '1')"})
        sql(QStringLiteral("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPO) VALUES ")
            + QString::fromLatin1(l));
    sql("INSERT INTO SIM_LQ612 (LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, LQ_EMPENHO, LQ_DATA_LIQUIDACAO, LQ_VALOR_LIQUIDADO, "
        "LQ_COMPETENCIA, TPENVIO) VALUES ('02', '01', '0001', 20111208, 100, '122011', 'M')");
    // Kept as a lambda because the step runs twice, first with a liquidator registered for the
    // unit and then without one.
    const auto executaLiquidacoes = [this] {
        ExecutaOrdemSim(ctx, db(),
                        {{PassoOrdemSim::Tipo::Escritor,
                          EscritorAuditoriaSim(QStringLiteral("LQ612"), LayoutAuditoriaSim::Sim2010), {}, {}, true}},
                        registro, JanelaSimAntiga);
    };
    executaLiquidacoes();
    // 0002's commitment date is the first one staged for its number.
    EXPECT_EQ(readAll(QDir(ctx.PastaSaida).filePath(QStringLiteral("LQ201112.DCD"))),
              QByteArray("\"612\",\"027\",201100,\"02\",\"01\",20111205,\"0001\",20111208,201112,\"60606060606\","
                         "\"Carlos Liquidante\",\"001\",120.00,0,\"\",0,0.00\r\n"
                         "\"612\",\"027\",201100,\"02\",\"01\",20111130,\"0002\",20111209,201112,\"60606060606\","
                         "\"Carlos Liquidante\",\"001\",50.00,0,\"\",0,0.00\r\n"));
    // The sum is 270,00 although the file holds only 120 + 50: the monthly row of 100 has the same
    // competence and is counted too. The line count covers the file's two lines alone.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS "
                                    "WHERE CODARQ = '612'")),
              QStringList{QStringLiteral("612|LQ201112.DCD|LIQUIDAÇÕES|2|B|23 Total|270,00")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT LQ_VALOR_LIQUIDADO, LQ_CPF_LIQUIDANTE, TPENVIO FROM SIM_LQ612 "
                                    "WHERE LQ_EMPENHO = '0001' ORDER BY TPENVIO")),
              (QStringList{"120|60606060606|A", "100||M"}));

    sql("DELETE FROM UND_ORC_LIQUIDANTES");
    sql("DELETE FROM SIM_LQ612 WHERE TPENVIO = 'A'");
    // The file of the first run has to go, otherwise the last check would find it and say nothing
    // about the run that was aborted.
    QFile::remove(QDir(ctx.PastaSaida).filePath(QStringLiteral("LQ201112.DCD")));
    // The exception leaves ExecutaOrdemSim, so the run stops there; the prompt has by then
    // received the message naming organ and unit.
    EXPECT_THROW(executaLiquidacoes(), SilentAbort);
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("Não encontrado LIQIDANTE para Unidade Oçamentária 0201"));
    EXPECT_FALSE(QFile::exists(QDir(ctx.PastaSaida).filePath(QStringLiteral("LQ201112.DCD"))));
}
