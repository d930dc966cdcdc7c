// The expense documents of the 2010-layout audit over a month of 2011: the
// month's files of the whole run against files written by hand, the
// treasurer stop, the documents switch, a second run, and the annulments of
// deleted commitments, the resource origins and the payment notes alone.
#include "sim/legacy/AuditoriaSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using testing_support::ExecutaTeste;
using testing_support::fixturePath;
using testing_support::readAll;

namespace {

// December 2011 of the prefeitura of municipality 027, box 0201. Commitment
// 0001 (500.00) is new: liquidated for 300.00 with one invoice item, 100.00
// of it reversed; paid 200.00 by a bank movement of as much, the payment
// reversed; annulled by 50.00; its resource origin of type B names agreement
// 14. 0002 (280.00) was staged by the monthly send for 300.00; its origin of
// type C names the agreement too. The monthly send also staged 0009, which
// the base no longer holds. 0003 (03 01) is another unit's, outside the box.
// One extra-budget reversal of the month.
class MesAuditoria2010 : public ::testing::Test {
protected:
    // Each test gets this base afresh, as googletest builds a new fixture object per test. The
    // amounts below are tied to the expected rows and files, so changing one here means
    // recomputing the sums, balances and notes the tests compare.
    MesAuditoria2010()
    {
        sql("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (23, 'CE')");
        sql("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (2304400, 23, 'Fortaleza')");
        for (const char *u : {"('02', '01')", "('03', '01')"})
            sql(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ") + QString::fromLatin1(u));
        sql("INSERT INTO SIM_OD109 (OD_COD_UNIDADE_GESTORA, OD_CODIGO_ORGAO, OD_CODIGO_UNIDADE, OD_CPF, "
            "OD_DATA_INICIO_GESTAO, OD_COMPETENCIA) VALUES (1, '02', '01', '30000000001', 20110101, '012011')");
        // chopped(1) drops the closing parenthesis so that the shared columns can follow: "(10,
        // 1000)" becomes "(10, 1000, '02', '01')". The same device completes the staged
        // commitments further down.
        for (const char *d : {"(10, 1000)", "(11, 500)"})
            sql(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTVALOR, DOTCODORGAO, DOTCODUNIDADE) VALUES ")
                + QString::fromLatin1(d).chopped(1) + QStringLiteral(", '02', '01')"));
        sql("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCNPJ, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, PESUF, "
            "PESTELEFONE) VALUES (50, 1, 'Papelaria Central Ltda', '50505050000150', 'Rua A', 'Centro', '60000000', "
            "'2304400', 'CE', '8533334444')");
        // The liquidator of 02 01 and the treasurer.
        sql("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCPF) VALUES (60, 2, 'Carlos Liquidante', '60606060606')");
        sql("INSERT INTO UND_ORC_LIQUIDANTES (UOLCOD, UOLPESSOA, UOLORGAO, UOLUNIDADE) VALUES (1, 60, '02', '01')");
        sql("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCPF) VALUES (61, 2, 'Teresa Tesoureira', '61616161616')");
        sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01')");
        // The only signature row of the base. The whole run needs it to get past the liquidations;
        // the treasurer test deletes it to provoke the stop.
        sql("INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO) VALUES (1, 1, 61, 2)");
        sql("INSERT INTO CONVENIOS (CONCOD, CONNUMERO, CONDATA) VALUES (14, '14/2011', '2011-03-10')");

        // Drawn on allotment 10 of 1000, which leaves a balance of 500. The annulment of 50 is
        // expected to start from that 500 and end at 550.
        empenho(1, "0001", "2011-12-05", "02", "33903000", "Material de expediente", "500", 10);
        // The base says 280 where the monthly send staged 300. The audit turns the difference of
        // 20 into a partial annulment of its own, though no annulment row exists for this
        // commitment.
        empenho(2, "0002", "2011-12-06", "02", "33903900", "Servico de limpeza", "280", 11);
        // Kept out of the box 0201 by its unit alone. The tests that empty the box let it in
        // again, so its liquidation, item and origin must stay complete.
        empenho(3, "0003", "2011-12-07", "03", "33903000", "Outra unidade", "90", 11);
        // Both commitments carry the agreement, so that the type of the origin, B or C, is all
        // that decides whether the agreement reaches the origin's record.
        sql("UPDATE EMPENHO SET EMPCONVENIO = 14 WHERE EMPCOD IN (1, 2)");
        // NE_EMPENHO, NE_DATA_EMPENHO, NE_VALOR_EMPENHO, NE_SALDO_ANT_DOTACAO, NE_SALDO_ATUAL_DOTACAO
        for (const char *n : {"('0002', 20111206, 300, 500, 200)", "('0009', 20111209, 70, 900, 830)"})
            sql(QStringLiteral("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_DATA_EMPENHO, NE_VALOR_EMPENHO, "
                               "NE_SALDO_ANT_DOTACAO, NE_SALDO_ATUAL_DOTACAO, NE_CODIGO_MUNICIPIO, NE_EXERCICIO, "
                               "NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_DATA_REFERENCIA, NE_COMPETENCIA, TPENVIO) VALUES ")
                + QString::fromLatin1(n).chopped(1) + QStringLiteral(", '027', '201100', '02', '01', '201112', '122011', 'M')"));
        // A recorded annulment keeps its own date, modality and history in the audit. The derived
        // ones get modality P or T, a fixed text and the first day of the month.
        sql("INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR, EMANOTA, EMAMODALIDADE, EMAHISTORICO) "
            "VALUES (1, 1, '2011-12-20', 50, '0001', '1', 'Anulacao parcial')");
        // EMECOD, EMEEMPENHO, EMERECURSO, EMESEQUENCIAL, EMEVALOR, EMEOUTROSRECURSO
        for (const char *o : {"(1, 1, 'B', 1, 500, ' Recurso estadual ')", "(2, 2, 'C', 1, 280, 'Proprio')",
                              "(3, 3, 'A', 1, 90, 'Outra')"})
            sql(QStringLiteral("INSERT INTO EMPENHORECURSO (EMECOD, EMEEMPENHO, EMERECURSO, EMESEQUENCIAL, EMEVALOR, "
                               "EMEOUTROSRECURSO) VALUES ")
                + QString::fromLatin1(o));
        sql("INSERT INTO UNIDADE_MEDIDA (UNMCOD, UNMNOME) VALUES (1, 'SACO')");
        sql("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA) VALUES (1, 'CIMENTO PORTLAND', 1)");
        // The liquidation codes follow the commitment codes, hence 1 and 3. Commitment 0002 has
        // none, so the month's liquidation and item files hold one line each for the box.
        for (const char *l : {"(1, 1, '2011-12-10', 300, '1', 'P', 'N', '77', '2011-12-09')",
                              "(3, 3, '2011-12-11', 90, '1', 'P', 'N', '78', '2011-12-11')"})
            sql(QStringLiteral("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPO, LIQTIPONOTA, "
                               "LIQSUBTIPONOTA, LIQNUMERONOTA, LIQDATANOTA) VALUES ")
                + QString::fromLatin1(l));
        for (const char *i : {"(1, 1, 1, 2, 150, 300)", "(3, 3, 1, 1, 90, 90)"})
            sql(QStringLiteral("INSERT INTO LIQUIDACAOITEM (LQICOD, LQILIQUIDACAO, LQIITEM, LQIQUANTIDADE, "
                               "LQIVALORUNITARIO, LQIVALORTOTALITEM) VALUES ")
                + QString::fromLatin1(i));
        // The blanks around the justification are there to be trimmed: the staged row is expected
        // to read "Valor errado". The reversed 100 does not lower the liquidation's logged sum,
        // which stays 300,00.
        sql("INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR, LQARESPONSAVEL, "
            "LQAJUSTIFICATIVA) VALUES (1, 1, '2011-12-12', 100, 'Contador', ' Valor errado ')");
        sql("INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGSUBEMPENHO, PAGDOC, PAGDATA, PAGVALOR) "
            "VALUES (1, 1, '001', '000101', '2011-12-15', 200)");
        // Equal to the payment, with no retention recorded, so the whole run ends without a
        // warning. Any other value would add a row to SIM_ERROS.
        sql("INSERT INTO MOV_BANCO (MBACOD, MBAPAGAMENTO, MBAVALOR) VALUES (1, 1, 200)");
        sql("INSERT INTO PAGAMENTOESTORNO (PAECOD, PAEPAGAMENTO, PAEDATA, PAEVALOR, PAERESPONSAVEL, PAEJUSTIFICATIVA) "
            "VALUES (1, 1, '2011-12-18', 200, 'Contador', ' Pagamento em duplicidade ')");
        // The extra-budget reversal: expense X001 of account 1101 through bank 1.
        sql("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1)");
        sql("INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV) VALUES (1, 1, '98765', 'X')");
        sql("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD) VALUES (1, 1101)");
        // MOECONTAEXTRA holds the sequence 1, not the account code. The staged reversal must show
        // the code 1101 found through CONTAS_EXTRAORC.
        sql("INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEPROCESSODESPESA, MOEDATA, MOEVALOR, MOECONTAEXTRA, MOEORGAO, "
            "MOEUNIDADE) VALUES (11, 'X001', '2011-12-02', 30, 1, '02', '01')");
        // Number and digit are joined without the hyphen: '45-6' and '7' are expected as 4567 in
        // the staged reversal.
        sql("INSERT INTO MOV_BANCO (MBACOD, MBACODRECDESEXT, MBACONTACREDITO, MBAVALOR, MBANUMDOCUMENTO, MBADIGITO, "
            "MBATIPDOCUMENTO) VALUES (11, 11, 1, 30, '45-6', '7', '1')");
        // Dated the 27th, while the movement is of the 2nd. The staged reversal is expected to
        // carry the movement's date, 20111202.
        sql("INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA, MEADATA, MEARESPONSAVEL, "
            "MEAJUSTIFICATIVA) VALUES (1, 11, '2011-12-27', 'Contador', 'Estorno de X001')");

        // The month is not set here: the whole run takes it from opcoes, and the tests of a single
        // kind add the competence and the output folder themselves.
        ctx.PorGoverno = false;
        ctx.CodigoMunicipio = QStringLiteral("027");
        ctx.CnpjEntidadeSim = QStringLiteral("07000000000100");
        ctx.CepEntidadeSim = QStringLiteral("60100000");
        ctx.Exercicio = 2011;
        ctx.TipoEntidadeSim = 1;
        ctx.TipoEnvioSim = QStringLiteral("M");
        // The box is the two digits of the organ followed by the two of the unit. Tests change or
        // clear it to widen or move the selection.
        ctx.OrgaoUnidadeSim = QStringLiteral("0201");
    }

    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &comando, const platform::Params &p = {}) { ExecutaTeste(db(), comando, p); }
    // Every commitment shares the creditor 50 and the classification written into the statement;
    // only the arguments vary. The texts go into the SQL as they are, so an apostrophe in one of
    // them would break the statement.
    void empenho(int cod, const char *numero, const char *data, const char *orgao, const char *natureza,
                 const char *historico, const char *valor, int dotacao)
    {
        // Each arg call fills the lowest markers still open: the code takes %1, the six texts
        // together take %2 to %7, and the allotment takes %8. Reordering the calls would shift the
        // values into other columns.
        sql(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPORGAO, EMPUNIDADE, EMPFUNCAO, "
                           "EMPSUBFUNCAO, EMPPROGRAMA, EMPPA, EMPSUBPA, EMPNATUREZA, EMPMODALIDADE, EMPHISTORICO, "
                           "EMPVALOR, EMPDOTACAO, EMPPESSOA) VALUES (%1, '%2', '%3', '%4', '01', '04', '122', '0002', "
                           "'2003', '0000', '%5', '1', '%6', %7, %8, 50)")
                .arg(cod)
                .arg(QString::fromLatin1(numero), QString::fromLatin1(data), QString::fromLatin1(orgao),
                     QString::fromLatin1(natureza), QString::fromLatin1(historico), QString::fromLatin1(valor))
                .arg(dotacao));
    }
    QStringList linhas(const QString &consulta) { return testing_support::linhasConsulta(db(), consulta); }
    // Runs the whole audit for December. Only opcoes receives the exercise; this helper leaves
    // ctx.Exercicio at the value of the constructor.
    FimAuditoriaSim gera(bool documentos, const char *exercicio = "2011")
    {
        opcoes.mes = 12;
        opcoes.exercicio = QString::fromLatin1(exercicio);
        // The answer must be queued before the call, because the run asks about the documents
        // while it is executing. One answer is queued per run.
        prompt.answer(documentos);
        return GeraAuditoriaSim(ctx, db(), LayoutAuditoriaSim::Sim2010, opcoes, janela);
    }
    // Municipality, box and month are fixed in this path. A test that changes them in ctx or
    // opcoes must not look for its files here.
    QString pasta(const char *exercicio = "2011") const
    {
        return QDir::cleanPath(qEnvironmentVariable("VARNEO_ROOT")) + QStringLiteral("/quarvo/sim/027/pre/")
            + QString::fromLatin1(exercicio) + QStringLiteral("/0201/ac/12") + QString::fromLatin1(exercicio);
    }
    QStringList arquivos(const char *exercicio = "2011") const
    {
        // Sorted by name, so the lists compared with it must be in alphabetical order. A folder
        // that does not exist yields an empty list too, just like one without files.
        return QDir(pasta(exercicio)).entryList(QDir::Files, QDir::Name);
    }
    // Reads from the folder of 2011 only, whatever exercise the test ran last.
    QByteArray arquivo(const QString &nome) const { return readAll(QDir(pasta()).filePath(nome)); }
    static QByteArray esperado(const QString &nome)
    {
        return readAll(fixturePath(QStringLiteral("sim/legacy/auditoria2010/mes/") + nome));
    }
    // The audit's rows of the month's annulments and reversals, in one order.
    QStringList anulacoesEEstornos()
    {
        // The values are the balance before, the annulled amount and the balance after. For 0002
        // they are the staged 200, the difference 300 - 280 = 20 and the staged 500; for 0009,
        // gone from the base, the staged 830, its whole 70 and 900.
        QStringList r = linhas(QStringLiteral(
            "SELECT AE_EMPENHO, AE_MODALIDADE, AE_HISTORICO, AE_VALOR_ANTERIOR, AE_VALOR_NOTA_ANULADO, AE_VALOR_ATUAL, "
            "AE_DATA_ANULACAO FROM SIM_AE606 WHERE TPENVIO = 'A' ORDER BY AE_EMPENHO, AE_MODALIDADE"));
        // Neither this query nor the next has an ORDER BY. The order is still fixed because the
        // month holds one liquidation reversal and one extra-budget reversal; a second of either
        // kind would need a sort.
        r << linhas(QStringLiteral("SELECT EL_EMPENHO, EL_DATA_ESTORNO, EL_JUSTIFICATIVA FROM SIM_EL610 "
                                   "WHERE TPENVIO = 'A'"));
        r << linhas(QStringLiteral("SELECT XE_CONTAEXTRA, XE_DOC_BANCARIO, XE_DATA_ESTORNO, XE_JUSTIFICATIVA "
                                   "FROM SIM_XE615 WHERE TPENVIO = 'A'"));
        return r;
    }

    // Members are built in this order and destroyed in reverse, so the temporary root exists
    // before the database and outlives it.
    testing_support::TempRoot m_raiz;
    testing_support::TempDatabase m_temp;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
    JanelaAuditoriaSim janela;
    OpcoesAuditoriaSim opcoes;
};

// In alphabetical order, to match the folder listing. XE201112.DCD is left out because it is not
// compared byte for byte; it sorts last and is appended where the listing is checked.
const QStringList ArquivosDocumentos{"AE201112.DCD", "EG201112.DCD", "EL201112.DCD", "IF201112.DCD",
                                     "LQ201112.DCD", "NE201112.DCD", "NP201112.DCD", "RP201112.DCD"};

} // namespace

TEST_F(MesAuditoria2010, TheMonthsDocumentFilesByteForByteAndTheSameRowsOnASecondRun)
{
    // The second pass starts with the staging tables and the files left by the first. Audit rows
    // that were added instead of replaced would show up as duplicates, extra lines or larger sums.
    for (int vez = 1; vez <= 2; ++vez) {
        // The log is emptied by hand in each pass, so the list compared below holds this pass's
        // entries alone.
        sql("DELETE FROM SIM_ARQUIVOS");
        EXPECT_EQ(gera(true), FimAuditoriaSim::Concluida) << vez;
        EXPECT_EQ(arquivos(), ArquivosDocumentos + QStringList{"XE201112.DCD"}) << vez;
        // The logged count and sum of a file need not cover the same rows. The commitments file
        // has 2 lines, 500 and 280, but its sum also takes the monthly 300 and 70: 1.150,00. The
        // origins give 500 + 280 = 780,00.
        for (const QString &nome : ArquivosDocumentos)
            EXPECT_EQ(QString::fromLatin1(arquivo(nome)), QString::fromLatin1(esperado(nome)))
                << nome.toStdString() << " " << vez;
        // The sums cover the monthly rows of the competence; no sum for the others.
        EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS "
                                        "WHERE CODARQ STARTING WITH '6' ORDER BY CODARQ")),
                  (QStringList{QStringLiteral("601|NE201112.DCD|NOTAS DE EMPENHOS|2|B|23|1.150,00"),
                               QStringLiteral("603|IF201112.DCD|ITENS DE NOTAS FISCAIS|1|B|23|"),
                               QStringLiteral("604|NP201112.DCD|NOTAS DE PAGAMNETO|1|B|23|200,00"),
                               QStringLiteral("606|AE201112.DCD|NOTAS DE ANULAÇÃO DE EMPENHOS|3|B|23|"),
                               QStringLiteral("608|RP201112.DCD|ORIGEM DE RECURSO PARA EMPENHO|2|B|23|780,00"),
                               QStringLiteral("610|EL201112.DCD|ESTORNO DE LIQUIDAÇÃO|1|B|23|"),
                               QStringLiteral("611|EG201112.DCD|ESTORNO DE PAGAMENTO|1|B|23|"),
                               QStringLiteral("612|LQ201112.DCD|LIQUIDAÇÕES|1|B|23 Total|300,00"),
                               QStringLiteral("615|XE201112.DCD|ESTORNO DESPESAS EXTRA|1|B|23|")}))
            << vez;
        // The monthly rows stay as they were; the run ends without a finding.
        EXPECT_EQ(linhas(QStringLiteral("SELECT NE_EMPENHO, NE_VALOR_EMPENHO FROM SIM_NE601 WHERE TPENVIO = 'M' "
                                        "ORDER BY NE_EMPENHO")),
                  (QStringList{"0002|300", "0009|70"}))
            << vez;
        // A warning is stored in this table as well, so an empty table means neither a refusal nor
        // a mismatch between payments and bank movements.
        EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty()) << vez;
        EXPECT_EQ(prompt.texts().last(), QStringLiteral("Sim Gerado com Sucesso! Arquivos salvos na Pasta ") + pasta())
            << vez;
        // The annulments, liquidation and extra-budget reversals staged again, once each.
        EXPECT_EQ(anulacoesEEstornos(),
                  (QStringList{"0001|1|Anulacao parcial|500|50|550|20111220",
                               QString::fromUtf8("0002|P|Pela anulação parcial deste empenho - av|200|20|500|20111201"),
                               "0009|T|Pelo Cancelamento Total do Empenho ex|830|70|900|20111201",
                               "0001|20111212|Valor errado", "1101|4567|20111202|Estorno de X001"}))
            << vez;
    }
}

// The treasurer is looked for only after some kinds have been written, so a stopped run leaves
// partial results: what came before stays on disk and staged, and nothing of the payments appears.
TEST_F(MesAuditoria2010, WithoutATreasurerTheRunEndsAfterTheMonthsItemsCommitmentsAndLiquidations)
{
    sql("DELETE FROM UNIDADEGESTORAASSINATURA");
    EXPECT_EQ(gera(true), FimAuditoriaSim::Parada);
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("Não encontrado TESOUREIRO para Unidade Oçamentária 0201"));
    // A stop does not remove the files already written. The annulments, payments, origins and the
    // reversals of liquidations and payments come after the check and are missing.
    EXPECT_EQ(arquivos(), (QStringList{"IF201112.DCD", "LQ201112.DCD", "NE201112.DCD", "XE201112.DCD"}));
    EXPECT_EQ(arquivo(QStringLiteral("NE201112.DCD")), esperado(QStringLiteral("NE201112.DCD")));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT NP_NOTA FROM SIM_NP604")).isEmpty());
    // The log agrees with the folder: the kinds after the stop have no entry, so the log cannot
    // announce a file that was never written.
    EXPECT_TRUE(linhas(QStringLiteral("SELECT CODARQ FROM SIM_ARQUIVOS WHERE CODARQ IN ('604', '606', '302')")).isEmpty());
}

TEST_F(MesAuditoria2010, WithoutTheDocumentsOnlyTheItemsAndNoneOfThemForTheExercise2010)
{
    // Without the month's only extra-budget reversal no XE201112.DCD can arise, which lets the
    // listing below name the item file alone.
    sql("DELETE FROM MOVIMENTO_EXTRA_ANULACAO");
    EXPECT_EQ(gera(false), FimAuditoriaSim::Concluida);
    EXPECT_EQ(arquivos(), QStringList{"IF201112.DCD"});
    EXPECT_EQ(arquivo(QStringLiteral("IF201112.DCD")), esperado(QStringLiteral("IF201112.DCD")));
    // The filter on the send matters: the two rows of the monthly send are still in the table and
    // must not count as staged by the audit.
    EXPECT_TRUE(linhas(QStringLiteral("SELECT NE_EMPENHO FROM SIM_NE601 WHERE TPENVIO = 'A'")).isEmpty());

    // The exercise 2010: no item staged or filed, with the documents or without.
    sql("DELETE FROM SIM_IF603");
    // The run without documents comes first, while the folder of 2010 is still empty; the next run
    // fills it and would defeat the check that follows.
    EXPECT_EQ(gera(false, "2010"), FimAuditoriaSim::Concluida);
    EXPECT_TRUE(arquivos("2010").isEmpty());
    EXPECT_EQ(gera(true, "2010"), FimAuditoriaSim::Concluida);
    EXPECT_FALSE(arquivos("2010").contains(QStringLiteral("IF201012.DCD")));
    // Shows that the run did write files for 2010, so the missing item file above is not just the
    // result of a run that produced nothing.
    EXPECT_TRUE(arquivos("2010").contains(QStringLiteral("NE201012.DCD")));
    // Reads the table without any filter. This works because the items staged by the run for 2011
    // were deleted before the two runs for 2010.
    EXPECT_TRUE(linhas(QStringLiteral("SELECT IF_SEQ_ITEM FROM SIM_IF603")).isEmpty());
}

namespace {

// One kind of the 2010 audit run alone over the month.
class KindAuditoria2010 : public MesAuditoria2010 {
protected:
    KindAuditoria2010()
    {
        // The step is executed directly here, without the options of the whole run, so the
        // competence and the folder have to be in ctx beforehand.
        ctx.Competencia = QStringLiteral("122011");
        // m_saida is already built at this point, since a class's own members are constructed
        // before the body of its constructor runs.
        ctx.PastaSaida = m_saida.path();
    }
    // Builds an order of one step and runs it through the common executor. The name is that of the
    // kind, not of the file: OR608 writes RP201112.DCD and EG611 writes EG201112.DCD.
    void executa(const char *tipo)
    {
        ExecutaOrdemSim(ctx, db(),
                        {{PassoOrdemSim::Tipo::Escritor,
                          EscritorAuditoriaSim(QString::fromLatin1(tipo), LayoutAuditoriaSim::Sim2010), {}, {}, true}},
                        EscritoresSim(), JanelaSimAntiga);
    }
    QByteArray saida(const char *nome) const { return readAll(QDir(ctx.PastaSaida).filePath(QString::fromLatin1(nome))); }

    QTemporaryDir m_saida;
};

} // namespace

TEST_F(KindAuditoria2010, ACommitmentOfTheBoxsUnitGoneFromTheBaseIsAnnulledInFullAndNoneWithAnEmptyBox)
{
    // With the recorded annulment gone, each line of the file must come from comparing the staged
    // commitments with the base.
    sql("DELETE FROM EMPENHOANULACAO");
    // Moves 0002 and 0009 to unit 01 02. The base still holds 0002, under 02 01, so a commitment
    // counts as existing by its number even when the unit differs, and only 0009 of the two is
    // annulled.
    sql("UPDATE SIM_NE601 SET NE_CODIGO_ORGAO = '01', NE_CODIGO_UNIDADE = '02'");
    // Another reference month, another unit, and one the base holds under another unit: none annulled.
    for (const char *n : {"('0010', '201111', '01', '02', 'A')", "('0011', '201112', '01', '03', 'M')",
                          "('0003', '201112', '01', '02', 'M')", "('0012', '201112', '01', '02', NULL)"})
        sql(QStringLiteral("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_DATA_REFERENCIA, NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, "
                           "TPENVIO, NE_EXERCICIO, NE_DATA_EMPENHO, NE_VALOR_EMPENHO, NE_SALDO_ANT_DOTACAO, "
                           "NE_SALDO_ATUAL_DOTACAO, NE_COMPETENCIA) VALUES ")
            + QString::fromLatin1(n).chopped(1) + QStringLiteral(", '201100', 20111201, 5, 60, 55, '112011')"));
    // Selects 01 02, the unit the staged rows were moved to. Row 0012 is of the competence 112011
    // but of the reference month 201112, and its annulment shows that the reference month decides.
    ctx.OrgaoUnidadeSim = QStringLiteral("0102");
    executa("AE606");
    // 0009 and 0012 of any send, for their whole value.
    EXPECT_EQ(saida("AE201112.DCD"),
              QByteArray("\"606\",\"027\",201100,\"01\",\"02\",20111209,\"0009\",\"0009\",201112,20111201,\"T\","
                         "\"Pelo Cancelamento Total do Empenho ex\",830.00,70.00,900.00\r\n"
                         "\"606\",\"027\",201100,\"01\",\"02\",20111201,\"0012\",\"0012\",201112,20111201,\"T\","
                         "\"Pelo Cancelamento Total do Empenho ex\",55.00,5.00,60.00\r\n"));
    // The annulments are logged with their count of lines and an empty sum.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS")),
              QStringList{"606|2|B|23|"});
    // The annulments take the competence of the run and the audit's send, not those of the row
    // they came from: 0012 was staged under 112011 with no send at all.
    EXPECT_EQ(linhas(QStringLiteral("SELECT AE_COMPETENCIA, TPENVIO, COUNT(*) FROM SIM_AE606 GROUP BY 1, 2")),
              QStringList{"122011|A|2"});

    // Rows, log and file of the first run are all removed, otherwise the three checks for absence
    // below would meet its leftovers.
    sql("DELETE FROM SIM_AE606");
    sql("DELETE FROM SIM_ARQUIVOS");
    QFile::remove(QDir(ctx.PastaSaida).filePath(QStringLiteral("AE201112.DCD")));
    // An empty box does not mean all units for this kind, unlike the origins, payments and payment
    // reversals, where the tests below clear it to take in every unit.
    ctx.OrgaoUnidadeSim.clear();
    executa("AE606");
    EXPECT_TRUE(linhas(QStringLiteral("SELECT AE_EMPENHO FROM SIM_AE606")).isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(ctx.PastaSaida).filePath(QStringLiteral("AE201112.DCD"))));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT CODARQ FROM SIM_ARQUIVOS")).isEmpty());
}

TEST_F(KindAuditoria2010, AnOriginIsStagedOnlyForACommitmentWithAnAuditRowOfAnyCompetence)
{
    // The empty box lets 0003 of unit 03 01 into the selection, so it is left out only for want of
    // an audit row, not because of its unit.
    ctx.OrgaoUnidadeSim.clear();
    // 0001's audit row of another competence and unit; 0002 and 0003 only by other sends.
    sql("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_COMPETENCIA, TPENVIO) "
        "VALUES ('0001', '05', '01', '112011', 'A')");
    sql("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_COMPETENCIA, TPENVIO) "
        "VALUES ('0003', '03', '01', '122011', 'M')");
    // The line must show unit 02 01 of the commitment itself, not the 05 01 of the audit row that
    // let it through, and the description without its surrounding blanks.
    executa("OR608");
    // The agreement of a type B origin only.
    EXPECT_EQ(saida("RP201112.DCD"), QByteArray("\"608\",\"027\",201100,\"02\",\"01\",20111205,\"0001\",\"B\",\"1\","
                                                "20110310,14,500.00,\"Recurso estadual\"\r\n"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT OR_EMPENHO FROM SIM_OR608")), QStringList{"0001"});
    // An origin passed over for lack of an audit row is no finding; it is left out silently.
    EXPECT_TRUE(linhas(QStringLiteral("SELECT ERRO FROM SIM_ERROS")).isEmpty());

    // Cleared so that the second run stages 0001 anew and the list below holds its rows only.
    sql("DELETE FROM SIM_OR608");
    // Changing the send of the existing row is enough to admit 0002. Its origin is of type C, so
    // date and number of the agreement come out as 0 although the commitment names agreement 14.
    // 0003 still has no audit row and stays out.
    sql("UPDATE SIM_NE601 SET TPENVIO = 'A' WHERE NE_EMPENHO = '0002'");
    executa("OR608");
    EXPECT_EQ(linhas(QStringLiteral("SELECT OR_EMPENHO, OR_DATA_CONVENIO, OR_SEQ_CONVENIO FROM SIM_OR608 "
                                    "ORDER BY OR_EMPENHO")),
              (QStringList{"0001|20110310|14", "0002|0|0"}));
}

TEST_F(KindAuditoria2010, APaymentsMovementsAreCheckedAndItsFindingsNamedByTheRecord)
{
    // The second payment belongs to 0003 of unit 03 01 and would be outside the box 0201.
    ctx.OrgaoUnidadeSim.clear();
    // The payment stays at 200 and has no retention, so 150 against 200 - 0 gives the warning. The
    // second payment and its movement are both 90, which leaves the refusal as its only finding.
    sql("UPDATE MOV_BANCO SET MBAVALOR = 150 WHERE MBACOD = 1");
    sql("INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGSUBEMPENHO, PAGDOC, PAGDATA, PAGVALOR) "
        "VALUES (2, 3, '001', '000102', '2011-12-16', 90)");
    sql("INSERT INTO MOV_BANCO (MBACOD, MBAPAGAMENTO, MBAVALOR) VALUES (2, 2, 90)");
    sql("CREATE EXCEPTION E_RECUSA_NP 'nota recusada'");
    // Refuses a single note, so one run shows both outcomes: a payment staged with a warning and
    // another turned down by the database.
    sql("CREATE TRIGGER T_RECUSA_NP FOR SIM_NP604 BEFORE INSERT AS BEGIN IF (NEW.NP_NOTA = '000102') THEN "
        "EXCEPTION E_RECUSA_NP; END");
    executa("NP604");
    // The refusal's text is reduced to an asterisk once the exception's message is found in it, as
    // the database may wrap that message in more text. Sorting by kind puts Aviso before Erro.
    EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CASE WHEN POSITION('nota recusada' IN ERRO) "
                                    "> 0 THEN '*' ELSE ERRO END, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS "
                                    "ORDER BY OCORRENCIA3, OCORRENCIA2")),
              (QStringList{QString::fromUtf8("Aviso|604-Notas de Pagamen|Notas de Pagamento|Valor do lançamento "
                                             "finaceiro (150,00 )difere do valor do Pagamento menos "
                                             "retenções|200,00|000101|0"),
                           QStringLiteral("Erro|604-Notas de Pagamen|Notas de Pagamento|*|000102|000102|2")}));
    // A warning does not hold the payment back: it is staged with its own 200, not the 150 of the
    // movement. The refused note leaves no row.
    EXPECT_EQ(linhas(QStringLiteral("SELECT NP_NOTA, NP_VALOR_NOTA, TPENVIO FROM SIM_NP604")),
              QStringList{"000101|200|A"});
}

TEST_F(KindAuditoria2010, APaymentReversalsRefusalsByTheMonthlyRulesTheCountedOnesNamedByTheRecord)
{
    ctx.OrgaoUnidadeSim.clear();
    // The database's refusal and the problem row: kind, table, relation, error (* for the message), occurrences, line.
    struct Caso {
        const char *mensagem;
        const char *esperado;
    };
    // All three refusals are raised the same way, by an exception in a trigger, and differ only in
    // their message. The wording therefore decides: FOREIGN KEY and PRIMARY give fixed texts with
    // the kind "-", and any other message is kept as an Erro.
    const Caso casos[] = {
        {"FOREIGN KEY falhou",
         "-|Estorno Pagamento|Pagamentos|Pagamento Anualdo não localizado na tabela de Pagamentos|000101|0001|0"},
        {"PRIMARY falhou", "-|Estorno Pagamento|Estorno Pagamento|Registro Já Existe no Banco|000101|0001|0"},
        {"recusado pelo banco", "Erro|610-Estorno Pagament|Estorno Pagamento|*|000101|0001|100"},
    };
    int n = 0;
    for (const Caso &c : casos) {
        // A new name per case is needed because only the trigger is dropped at the end of the
        // loop; the exception stays, and creating it again under the same name would fail.
        const QString excecao = QStringLiteral("E_RECUSA_EG_%1").arg(++n);
        sql(QStringLiteral("CREATE EXCEPTION %1 '%2'").arg(excecao, QString::fromLatin1(c.mensagem)));
        sql(QStringLiteral("CREATE TRIGGER T_%1 FOR SIM_EG611 BEFORE INSERT AS BEGIN EXCEPTION %1; END").arg(excecao));
        executa("EG611");
        // The asterisk appears only if the stored text contains the raised message. For the first
        // two cases it does not, so their fixed texts are compared in full.
        EXPECT_EQ(testing_support::linhasTextoConsulta(
                      db(), QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CASE WHEN POSITION('%1' IN ERRO) > 0 "
                                           "THEN '*' ELSE ERRO END, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS")
                                .arg(QString::fromLatin1(c.mensagem))),
                  QStringList{QString::fromUtf8(c.esperado)})
            << c.mensagem;
        // The month's only payment reversal was refused, and a kind with nothing staged writes no
        // file.
        EXPECT_FALSE(QFile::exists(QDir(ctx.PastaSaida).filePath(QStringLiteral("EG201112.DCD")))) << c.mensagem;
        // The trigger must go before the next case and before the runs after the loop, as it
        // refuses every insert. The findings are cleared because each case expects exactly one
        // row.
        sql(QStringLiteral("DROP TRIGGER T_%1").arg(excecao));
        sql("DELETE FROM SIM_ERROS");
    }
    // Another unit's box: nothing of 02 01 is staged.
    ctx.OrgaoUnidadeSim = QStringLiteral("0301");
    executa("EG611");
    EXPECT_TRUE(linhas(QStringLiteral("SELECT EG_NP_ESTORNADA FROM SIM_EG611")).isEmpty());
    ctx.OrgaoUnidadeSim = QStringLiteral("0201");
    executa("EG611");
    // The kind run alone gives the same bytes as the whole run. It also shows that the empty
    // result for the box 0301 came from the unit and not from a trigger left behind.
    EXPECT_EQ(saida("EG201112.DCD"), esperado(QStringLiteral("EG201112.DCD")));
}
