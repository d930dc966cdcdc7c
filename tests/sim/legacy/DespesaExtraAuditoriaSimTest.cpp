// The audit's extra-budget kinds: the expenses and their balance of the 2009
// audit, the reversals of both audits, against files written by hand.
#include "sim/legacy/AuditoriaSim.h"

#include "platform/Database.h"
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

// December 2009 of municipality 027 (a prefeitura). Accounts 1101 and 1102
// (1103 has no expense) paid through account 1 (bank 1), 2 (bank 999) and
// 3 (bank 9). X001 and X002 go out by one bank document, X002 under its
// value; X003 from bank 999; a remains payment of 2007 marked with errors;
// a movement of November and one without expense process. The reversals of
// December: of X001, of X003 and of November's X005; one of November is not
// December's. The monthly send staged X001 and its reversal and a balance
// row; an earlier audit staged November's rows and a stale December balance.
class ExtraAuditoria : public ::testing::Test {
protected:
    // Members are already built when this body runs, so sql() can use the temporary database. The
    // rows go in from the referred to the referring, banks before agencies before accounts, and
    // movements before their bank entries and reversals. The tests count on these exact codes and
    // values, so a changed row shifts expected lines, sums and errors in several of them.
    ExtraAuditoria()
    {
        for (const char *u : {"('02', '01')", "('03', '01')"})
            sql(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ") + QString::fromLatin1(u));
        sql("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'Banco Um')");
        // The number and check digit are stored apart here and joined with leading zeros in the
        // sends: agency 1234 with digit 5 becomes 012345, and account 98765 with digit X becomes
        // 000098765X. Agency 2 belongs to bank 999, whose expenses and reversals are expected with
        // nines in place of bank, agency and account.
        for (const char *a : {"(1, 'Centro', 1234, '5', 1)", "(2, 'Caixa', 1, '0', 999)", "(3, 'Nove', 77, '1', 9)"})
            sql(QStringLiteral("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES ")
                + QString::fromLatin1(a));
        for (const char *c : {"(1, 1, '98765', 'X')", "(2, 2, '1', '1')", "(3, 3, '555', '2')"})
            sql(QStringLiteral("INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV) VALUES ") + QString::fromLatin1(c));
        // Movements point at the sequence number, the sends carry the code: MOECONTAEXTRA 2 comes
        // out as account 1102.
        for (const char *c : {"(1, 1101)", "(2, 1102)", "(3, 1103)"})
            sql(QStringLiteral("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD) VALUES ") + QString::fromLatin1(c));
        // A balance row is refused when its account is missing from this table; the refusal test
        // deletes 1102 here to provoke that.
        for (const char *c : {"1101", "1102", "1103"})
            sql("INSERT INTO SIM_CX107 (CX_CODIGO, CX_COMPETENCIA) VALUES (:C, '012009')", {{"C", c}});
        // MOECOD, MOEPROCESSODESPESA, MOEDATA, MOEVALOR, MOECONTAEXTRA, MOEORGAO, MOEUNIDADE
        for (const char *m : {"(11, 'X001', '2009-12-10', 300, 1, '02', '01')",
                              "(12, 'X002', '2009-12-11', 200, 1, '02', '01')",
                              "(13, 'X003', '2009-12-12', 40, 2, '03', '01')",
                              "(15, 'X005', '2009-11-14', 10, 1, '02', '01')",
                              "(16, '', '2009-12-15', 1, 1, '02', '01')"})
            sql(QStringLiteral("INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEPROCESSODESPESA, MOEDATA, MOEVALOR, "
                               "MOECONTAEXTRA, MOEORGAO, MOEUNIDADE) VALUES ")
                + QString::fromLatin1(m));
        // MBACOD, MBACODRECDESEXT, MBACONTACREDITO, MBAVALOR, MBANUMDOCUMENTO, MBADIGITO, MBATIPDOCUMENTO
        for (const char *b : {"(11, 11, 1, 300, ' 45-6 ', ' 7', '1')", "(12, 12, 1, 150, '45-6', '7', '1')",
                              "(13, 13, 2, 40, '55', NULL, '1')", "(15, 15, 3, 10, ' 1.2', '3', '1')",
                              "(16, 16, 1, 1, '1', NULL, '1')"})
            sql(QStringLiteral("INSERT INTO MOV_BANCO (MBACOD, MBACODRECDESEXT, MBACONTACREDITO, MBAVALOR, "
                               "MBANUMDOCUMENTO, MBADIGITO, MBATIPDOCUMENTO) VALUES ")
                + QString::fromLatin1(b));
        // The remains payment hangs from this commitment and reaches its bank entry through
        // MBARPPAGAMENTO, not through MBACODRECDESEXT as the movements do. It is staged as expense
        // R01 of 70 and also leaves a warning, but its 70 does not enter the balance.
        sql("INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEORGAOATUAL, RPEUNIDADEATUAL, RPEEXERCICIO) "
            "VALUES (1, '0900', '02', '01', 2007)");
        sql("INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA, RPGDOC, RPGVALOR, RPGSTATUS) "
            "VALUES (1, 1, '2009-12-20', 'R01', 70, 'F')");
        sql("INSERT INTO MOV_BANCO (MBACOD, MBARPPAGAMENTO, MBACONTACREDITO, MBAVALOR, MBANUMDOCUMENTO, "
            "MBATIPDOCUMENTO) VALUES (21, 1, 1, 70, '88', '1')");
        // MEACOD, MEAMOVIMENTOEXTRA, MEADATA, MEARESPONSAVEL, MEAJUSTIFICATIVA
        for (const char *a : {"(1, 13, '2009-12-26', 'Contador Um', 'Devolução do crédito')",
                              "(2, 11, '2009-12-27', 'Contador Dois', 'Estorno de X001')",
                              "(3, 15, '2009-12-28', 'Contador Um', 'Lançado em duplicidade')",
                              "(4, 12, '2009-11-30', 'Contador Um', 'De novembro')"})
            sql(QStringLiteral("INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA, MEADATA, "
                               "MEARESPONSAVEL, MEAJUSTIFICATIVA) VALUES ")
                + QString::fromUtf8(a));

        // The monthly send's rows of December.
        despesa("1101", "02", "01", "000098765X", "4567", "X001", 300, "122009", nullptr);
        // The reversal's own code (MEACOD) becomes XE_ESTORNO, so this row is the monthly twin of
        // reversal 2, that of X001. Monthly reversals are marked 'M', while the monthly expense
        // and balance rows have a null send type; the queries below differ for that reason.
        sql("INSERT INTO SIM_XE615 (XE_CODIGO_MUNICIPIO, XE_EXERCICIO, XE_CONTAEXTRA, XE_NUM_CONTA, XE_DOC_BANCARIO, "
            "XE_ORIGEM, XE_ESTORNO, XE_COMPETENCIA, TPENVIO) VALUES ('027', '200900', 1101, '000098765X', '4567', "
            "'M', 2, '122009', 'M')");
        sql("INSERT INTO SIM_DX304 (DX_CODIGO_ORGAO, DX_CODIGO_UNIDADE, DX_CODIGO_CONTA, DX_PAGO_MES, DX_COMPETENCIA) "
            "VALUES ('02', '01', '1101', 300, '122009')");
        // An earlier audit's rows: November's expenses and reversal, a stale December balance.
        despesa("1101", "02", "01", "0000005552", "123", "X005", 10, "112009", "A");
        // Unit 03/01 has no movement on account 1101 in December. This November row is what still
        // gives it a December balance row for 1101, with 0.00 paid in the month and 20.00 up to
        // it.
        despesa("1101", "03", "01", "000098765X", "66", "X009", 20, "112009", "A");
        sql("INSERT INTO SIM_XE615 (XE_CODIGO_MUNICIPIO, XE_EXERCICIO, XE_CONTAEXTRA, XE_NUM_CONTA, XE_DOC_BANCARIO, "
            "XE_ORIGEM, XE_ESTORNO, XE_COMPETENCIA, TPENVIO) VALUES ('027', '200900', 1101, '0000005552', '123', "
            "'M', 9, '112009', 'A')");
        // Were this row to survive the run, account 1103 would show up in the balance and its 999
        // would spoil the expected sum of 840,00.
        sql("INSERT INTO SIM_DX304 (DX_CODIGO_ORGAO, DX_CODIGO_UNIDADE, DX_CODIGO_CONTA, DX_PAGO_MES, DX_COMPETENCIA, "
            "TPENVIO) VALUES ('03', '01', '1103', 999, '122009', 'A')");

        // The context says send type M, yet the rows the audit stages are expected with TPENVIO
        // 'A'. The tests tell them from the monthly rows by that column.
        ctx.PorGoverno = false;
        ctx.CodigoMunicipio = QStringLiteral("027");
        ctx.TipoEntidadeSim = 1;
        ctx.Exercicio = 2009;
        ctx.TipoEnvioSim = QStringLiteral("M");
        // The real writers have to be registered before the loop below, which gives a double just
        // to the buttons that procura does not find. In the other order the doubles would occupy
        // the places of the writers under test.
        RegistraEscritoresAuditoriaSim(registro);
        // The run's other kinds stand in as doubles that record their calls.
        for (const auto layout : {LayoutAuditoriaSim::Sim2009, LayoutAuditoriaSim::Sim2010})
            for (const PassoOrdemSim &p : OrdemAuditoriaSim(layout, QStringLiteral("2011"), false, false))
                if (p.tipo == PassoOrdemSim::Tipo::Escritor && !registro.procura(p.botao, JanelaSimAntiga))
                    registro.registra(
                        p.botao,
                        [this, b = p.botao](SimContexto &, platform::Database &) { chamados << b; },
                        JanelaSimAntiga);
        // The options keep a pointer to the fixture's own registry, so a writer registered later
        // by a test takes part in the next run without setting the options again.
        opcoes.escritores = &registro;
    }

    // Stages one row of SIM_XD614 as an earlier send would have left it, always with bank 0001 and
    // agency 012345. The competence is month and year, as in 122009. A null envio makes a row of
    // the monthly send, "A" one of an audit.
    void despesa(const char *conta, const char *orgao, const char *unidade, const char *numeroConta,
                 const char *documento, const char *caixa, double valor, const char *competencia, const char *envio)
    {
        // The null send type is bound as a null of string type, so the same statement serves both
        // kinds of row.
        sql("INSERT INTO SIM_XD614 (XD_TIPO_DOCUMENTO, XD_CODIGO_MUNICIPIO, XD_EXERCICIO, XD_CODIGO_ORGAO, "
            "XD_CODIGO_UNIDADE, XD_CONTAEXTRA, XD_NUM_BANCO, XD_NUM_AGENCIA, XD_NUM_CONTA, XD_DOC_BANCARIO, "
            "XD_NUM_DOC_CAIXA, XD_VALOR_DESPESA, XD_COMPETENCIA, TPENVIO) VALUES ('614', '027', '200900', :O, :U, "
            ":CONTA, '0001', '012345', :NC, :DOC, :CX, :V, :C, :T)",
            {{"O", orgao},
             {"U", unidade},
             {"CONTA", QString::fromLatin1(conta).toInt()},
             {"NC", numeroConta},
             {"DOC", documento},
             {"CX", caixa},
             {"V", valor},
             {"C", competencia},
             {"T", envio ? QVariant(QString::fromLatin1(envio)) : QVariant(QMetaType(QMetaType::QString))}});
    }

    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &comando, const platform::Params &p = {}) { ExecutaTeste(db(), comando, p); }
    QStringList linhas(const QString &consulta) { return testing_support::linhasConsulta(db(), consulta); }
    // Runs the audit on the fixture's shared context, options and database, so a second call in a
    // test meets the rows staged by the first. The month is where the run starts: 12 takes
    // December alone, while 11 takes November and then goes on to December. One negative answer is
    // queued for the prompt before each run.
    FimAuditoriaSim gera(LayoutAuditoriaSim layout, const char *exercicio, int mes = 12)
    {
        opcoes.mes = mes;
        opcoes.exercicio = QString::fromLatin1(exercicio);
        prompt.answer(false);
        return GeraAuditoriaSim(ctx, db(), layout, opcoes, janela);
    }
    // Builds the folder of a run's files below VARNEO_ROOT, for example 2009/ac/122009 without a
    // unit and 2009/0301/ac/122009 with one. The unit level appears just when the test restricts
    // the run to a unit, so it must agree with ctx.OrgaoUnidadeSim.
    QString pasta(const char *exercicio = "2009", const char *unidade = "", const char *mes = "12") const
    {
        const QString nivel = *unidade ? QString::fromLatin1(unidade) + u'/' : QString();
        return QDir::cleanPath(qEnvironmentVariable("VARNEO_ROOT")) + QStringLiteral("/quarvo/sim/027/pre/")
            + QString::fromLatin1(exercicio) + u'/' + nivel + QStringLiteral("ac/") + QString::fromLatin1(mes)
            + QString::fromLatin1(exercicio);
    }
    // Returns the raw bytes of the hand-written file, so encoding, line ends and line order count
    // in the comparison.
    QByteArray esperado(const char *nome) const
    {
        return readAll(fixturePath(QStringLiteral("sim/legacy/auditoria2009/") + QString::fromLatin1(nome)));
    }
    // The descending order puts 615 first, then 614 and 304. A null column is read as an empty
    // field, which is why the expected rows have two bars side by side.
    QStringList registros()
    {
        return linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, SOMATORIO, MESANO "
                                     "FROM SIM_ARQUIVOS WHERE CODARQ IN ('614', '615', '304') ORDER BY CODARQ DESC"));
    }
    // Sorted by the document in OCORRENCIA2, so the error of R01 precedes that of X002 whatever
    // the order in which they were recorded.
    QStringList erros()
    {
        return linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CAMPO, ERRO, OCORRENCIA1, OCORRENCIA2, "
                                     "LINHA FROM SIM_ERROS ORDER BY OCORRENCIA2"));
    }

    // Members are built in this order and destroyed in reverse, so the temporary root exists
    // before the database and outlives it. The doubles in registro write to chamados through the
    // captured this, so neither may be used beyond the fixture.
    testing_support::TempRoot m_raiz;
    testing_support::TempDatabase m_temp;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
    JanelaAuditoriaSim janela;
    OpcoesAuditoriaSim opcoes;
    RegistroEscritoresSim registro;
    QStringList chamados;
};

// Three lines from four December documents: X001 and X002 share bank document 4567 and merge into
// one, beside X003 and R01.
const QString Registro614 = QStringLiteral("614|XD200912.DCD|DESPESAS EXTRA|3|B|23||122009");
// The three lines are the reversals dated in December. The reversal's date decides the month, not
// the movement's: X005 of November counts, while X002, reversed on 30 November, does not.
const QString Registro615 = QStringLiteral("615|XE200912.DCD|ESTORNO DESPESAS EXTRA|3|B|23||122009");
// The sum is the 300 of the monthly row plus the audit's 500 for account 1101 and 40 for account
// 1102.
const QString Registro304 =
    QStringLiteral("304|DX200912.BAL|BALANCETE DE DESPESAS EXTRA-ORÇAMENTÁRIAS|3|B|22|840,00|122009");

} // namespace

// The second pass finds the first one's audit rows still staged. Equal files and row counts show
// that a run replaces its own rows instead of adding to them or being refused by the keys.
TEST_F(ExtraAuditoria, DecembersExpensesReversalsAndBalanceByteForByteAndAgainOnASecondRun)
{
    for (int vez = 1; vez <= 2; ++vez) {
        // Registrations and errors are emptied so that each pass is compared with its own; the
        // staged tables are left alone on purpose.
        sql("DELETE FROM SIM_ARQUIVOS");
        sql("DELETE FROM SIM_ERROS");
        // The two entries in SIM_ERROS are warnings (Aviso), and these do not keep the run from
        // ending as concluded.
        EXPECT_EQ(gera(LayoutAuditoriaSim::Sim2009, "2009"), FimAuditoriaSim::Concluida) << vez;
        const QDir dir(pasta());
        EXPECT_EQ(readAll(dir.filePath(QStringLiteral("XD200912.DCD"))), esperado("XD200912.DCD")) << vez;
        EXPECT_EQ(readAll(dir.filePath(QStringLiteral("XE200912.DCD"))), esperado("XE200912.DCD")) << vez;
        EXPECT_EQ(readAll(dir.filePath(QStringLiteral("DX200912.BAL"))), esperado("DX200912.BAL")) << vez;
        // The balance's sum covers the monthly row of the competence too.
        EXPECT_EQ(registros(), (QStringList{Registro615, Registro614, Registro304})) << vez;
        // X002 is worth 200 but its bank entry just 150, hence the warning with both values. The
        // expense is staged with its own value all the same.
        EXPECT_EQ(erros(),
                  (QStringList{QStringLiteral("Aviso|614-Restos a Pagar|Restos a Pagar|Conta Bancária|Pagamento de "
                                              "restos a pagar com erros||R01|1"),
                               QStringLiteral("Aviso|614-Despesa Extra|Despesa Extra||Valor do lançamento finaceiro "
                                              "(150,00 )difere do valor do Pagamento menos retenções|200,00|X002|1")}))
            << vez;
        // The monthly rows stay as they were, the earlier audit's December balance is gone.
        EXPECT_EQ(linhas(QStringLiteral("SELECT XD_NUM_DOC_CAIXA, XD_VALOR_DESPESA, COALESCE(TPENVIO, '-') FROM SIM_XD614 "
                                        "WHERE XD_COMPETENCIA = '122009' ORDER BY TPENVIO NULLS FIRST, XD_NUM_DOC_CAIXA")),
                  (QStringList{"X001|300|-", "R01|70|A", "X001|500|A", "X003|40|A"}))
            << vez;
        // The count of 3 for the audit covers reversals 1, 2 and 3. Reversal 2 therefore stands
        // twice for the month, once per send type.
        EXPECT_EQ(linhas(QStringLiteral("SELECT TPENVIO, COUNT(*) FROM SIM_XE615 WHERE XE_COMPETENCIA = '122009' "
                                        "GROUP BY TPENVIO ORDER BY TPENVIO")),
                  (QStringList{"A|3", "M|1"}))
            << vez;
        EXPECT_EQ(linhas(QStringLiteral("SELECT DX_CODIGO_CONTA, COALESCE(TPENVIO, '-') FROM SIM_DX304 "
                                        "WHERE DX_COMPETENCIA = '122009' ORDER BY TPENVIO NULLS FIRST, DX_CODIGO_UNIDADE")),
                  (QStringList{"1101|-", "1101|A", "1101|A", "1102|A"}))
            << vez;
    }
}

TEST_F(ExtraAuditoria, TheUnitBoxKeepsTheExpensesAndReversalsToItsUnitAndReadsTheBalanceOfItsUnit)
{
    // The box holds organ and unit in one string, here organ 03 and unit 01, and the same string
    // becomes a level of the output folder.
    ctx.OrgaoUnidadeSim = QStringLiteral("0301");
    gera(LayoutAuditoriaSim::Sim2009, "2009");
    const QDir dir(pasta("2009", "0301"));
    // X003 is the one December expense of this unit. With bank 999 the expense carries its process
    // number X003 as the bank document, whereas its reversal below keeps the document 55 of the
    // bank entry.
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("XD200912.DCD"))),
              QByteArray("\"614\",\"027\",200900,\"03\",\"01\",1102,\"9999\",\"999999\",\"9999999999\",\"X003\",200912,"
                         "\"X003\",20091212,40.00,0.00,9\r\n"));
    // The text is written with one byte per accented letter. The literal is split after \xE9
    // because the d that follows is a hexadecimal digit and would be taken into the escape. The
    // date in the line is the movement's, 12 December, not the reversal's of the 26th.
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("XE200912.DCD"))),
              QByteArray("\"615\",\"027\",200900,\"03\",\"01\",1102,\"9999\",\"999999\",\"9999999999\",\"55\",20091212,"
                         "200912,\"Contador Um\",\"Devolu\xE7\xE3o do cr\xE9" "dito\"\r\n"));
    // Every unit's balance is staged, the box's unit's written.
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("DX200912.BAL"))),
              QByteArray("\"304\",\"027\",200900,\"03\",\"01\",1101,200912,\"C\",0.00,10.00,0.00,20.00\r\n"
                         "\"304\",\"027\",200900,\"03\",\"01\",1102,200912,\"C\",0.00,0.00,40.00,40.00\r\n"));
    // The three rows are 1101 of unit 02/01 and 1101 and 1102 of unit 03/01, the same number as in
    // a run without the box.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_DX304 WHERE TPENVIO = 'A'")), QStringList{"3"});
    // Here the unit applies at staging already: X001, X002 and R01 of unit 02/01 leave no audit
    // row.
    EXPECT_EQ(linhas(QStringLiteral("SELECT XD_NUM_DOC_CAIXA FROM SIM_XD614 WHERE TPENVIO = 'A' AND "
                                    "XD_COMPETENCIA = '122009'")),
              QStringList{"X003"});
}

// The reversal of a movement without bank entry: the 2009 audit tells it and
// sends it with empty bank data; the 2010 audit tells it and stops the run
// before any later kind.
TEST_F(ExtraAuditoria, AReversalWithoutBankEntryGoesOnEmptyInThe2009AuditAndStopsThe2010Audit)
{
    // Bank entry 13 belongs to X003, so both the expense and its December reversal lose their bank
    // data.
    sql("DELETE FROM MOV_BANCO WHERE MBACOD = 13");
    const QString mensagem = QStringLiteral("X003 Pagamento extra sem movimentação bancária");

    gera(LayoutAuditoriaSim::Sim2009, "2009");
    EXPECT_TRUE(prompt.texts().contains(mensagem));
    // The missing entry gives zeros of four, five and nine digits and an empty document, unlike
    // the nines of bank 999. The row is staged even though its file is held back afterwards.
    EXPECT_EQ(linhas(QStringLiteral("SELECT XE_NUM_BANCO, XE_NUM_AGENCIA, XE_NUM_CONTA, XE_DOC_BANCARIO, XE_DATA_ESTORNO "
                                    "FROM SIM_XE615 WHERE TPENVIO = 'A' AND XE_CONTAEXTRA = 1102")),
              QStringList{"0000|00000|000000000||20091212"});
    // The expense's own missing bank movement is an error: the reversals are held back.
    EXPECT_FALSE(QFile::exists(QDir(pasta()).filePath(QStringLiteral("XE200912.DCD"))));

    // The 2010 audit of 2011: the same month of its own exercise.
    sql("UPDATE MOVIMENTO_EXTRA SET MOEDATA = DATEADD(2 YEAR TO MOEDATA)");
    // Both tables have to move together: the reversal's date selects the month and the movement's
    // date is the one written in the line.
    sql("UPDATE MOVIMENTO_EXTRA_ANULACAO SET MEADATA = DATEADD(2 YEAR TO MEADATA)");
    // The 2009 run has already filled the list, so it is emptied to show just the calls of the
    // 2010 run.
    chamados.clear();
    EXPECT_EQ(gera(LayoutAuditoriaSim::Sim2010, "2011"), FimAuditoriaSim::Parada);
    EXPECT_EQ(prompt.texts().last(), mensagem);
    // An empty list also shows that no kind replaced by a double comes before the reversals in the
    // 2010 order.
    EXPECT_TRUE(chamados.isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(pasta("2011")).filePath(QStringLiteral("XE201112.DCD"))));
    // X001 is handled before X003 although its reversal has the higher code, 2 against 1. Its row
    // was staged before the stop and is not taken back, while X005 is never reached.
    EXPECT_EQ(linhas(QStringLiteral("SELECT XE_DOC_BANCARIO FROM SIM_XE615 WHERE XE_COMPETENCIA = '122011'")),
              QStringList{"4567"});
}

// The unit restricts which reversals are staged, not which are read back for the file. Two runs
// follow: one with errors left from before, which must not count, and one with an error of its
// own, which must.
TEST_F(ExtraAuditoria, The2010AuditsReversalsReadBackEveryUnitAndTheErrorsOfTheRunHoldThemBack)
{
    sql("UPDATE MOVIMENTO_EXTRA SET MOEDATA = DATEADD(2 YEAR TO MOEDATA)");
    sql("UPDATE MOVIMENTO_EXTRA_ANULACAO SET MEADATA = DATEADD(2 YEAR TO MEADATA)");
    // An earlier run's error is not this run's.
    ctx.QuantidadeErrosSim = 3;
    sql("INSERT INTO SIM_ERROS (TABELA, OCORRENCIA3) VALUES ('de outra geração', 'Erro')");
    // An audit reversal of another unit staged for the month by hand.
    sql("INSERT INTO SIM_XE615 (XE_TIPO_DOCUMENTO, XE_CODIGO_MUNICIPIO, XE_EXERCICIO, XE_CODIGO_ORGAO, "
        "XE_CODIGO_UNIDADE, XE_CONTAEXTRA, XE_NUM_BANCO, XE_NUM_AGENCIA, XE_NUM_CONTA, XE_DOC_BANCARIO, "
        "XE_DATA_ESTORNO, XE_DATA_REFERENCIA, XE_CONTADOR, XE_JUSTIFICATIVA, XE_ORIGEM, XE_ESTORNO, XE_COMPETENCIA, "
        "TPENVIO) VALUES ('615', '027', '201100', '04', '01', 1101, '0001', '012345', '000098765X', '9', 20111201, "
        "'201112', 'Outro', 'Outra unidade', 'M', 77, '122011', 'A')");
    // The row of unit 04/01 stays in place through a run of unit 02/01 and goes into that unit's
    // file, while X003 of unit 03/01 is not staged.
    ctx.OrgaoUnidadeSim = QStringLiteral("0201");
    EXPECT_EQ(gera(LayoutAuditoriaSim::Sim2010, "2011"), FimAuditoriaSim::Concluida);
    // X005 was paid through account 3 of bank 9 and gets nines in this audit too, but keeps its
    // bank document: ' 1.2' and digit 3 give 123. Its line has the movement's date of November
    // beside the reference month of December. The literal is split after \xE7 because the a that
    // follows would extend the escape.
    EXPECT_EQ(readAll(QDir(pasta("2011", "0201")).filePath(QStringLiteral("XE201112.DCD"))),
              QByteArray("\"615\",\"027\",201100,\"04\",\"01\",1101,\"0001\",\"012345\",\"000098765X\",\"9\","
                         "20111201,201112,\"Outro\",\"Outra unidade\"\r\n"
                         "\"615\",\"027\",201100,\"02\",\"01\",1101,\"0001\",\"012345\",\"000098765X\",\"4567\","
                         "20111210,201112,\"Contador Dois\",\"Estorno de X001\"\r\n"
                         "\"615\",\"027\",201100,\"02\",\"01\",1101,\"9999\",\"999999\",\"9999999999\",\"123\","
                         "20111114,201112,\"Contador Um\",\"Lan\xE7" "ado em duplicidade\"\r\n"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, LINHAS, BLOCO, ORDEM, SOMATORIO FROM SIM_ARQUIVOS")),
              QStringList{"615|3|B|23|"});

    // An error of this run holds back the reversals of every later month:
    // November's are written, December's neither saved nor registered.
    sql("DELETE FROM SIM_ARQUIVOS");
    // Registering the button again puts this writer in the place of the earlier one. It runs after
    // November's reversals have been written, so its error takes effect from December on.
    registro.registra(
        QStringLiteral("CT513_A2010_2"),
        [](SimContexto &c, platform::Database &d) {
            // The error is tied to November's competence, so December's own pass adds none and can
            // be held back just by what the run has already found.
            if (c.Competencia == QLatin1String("112011"))
                GravaErroSim(c, d, QStringLiteral("Erro"), QStringLiteral("Teste"), QStringLiteral("Teste"), QString(),
                             QStringLiteral("achado"), QString(), QString(), 0);
        },
        JanelaSimAntiga);
    // The first run wrote this file. It has to go, or the check for its absence after the second
    // run would find the old copy.
    QFile::remove(QDir(pasta("2011", "0201")).filePath(QStringLiteral("XE201112.DCD")));
    EXPECT_EQ(gera(LayoutAuditoriaSim::Sim2010, "2011", 11), FimAuditoriaSim::ComErros);
    // X002's movement is of 11 December, but its reversal of 30 November puts it in November's
    // file, with the movement's later date in the line.
    EXPECT_EQ(readAll(QDir(pasta("2011", "0201", "11")).filePath(QStringLiteral("XE201111.DCD"))),
              QByteArray("\"615\",\"027\",201100,\"02\",\"01\",1101,\"0001\",\"012345\",\"000098765X\",\"4567\","
                         "20111211,201111,\"Contador Um\",\"De novembro\"\r\n"));
    EXPECT_FALSE(QFile::exists(QDir(pasta("2011", "0201")).filePath(QStringLiteral("XE201112.DCD"))));
    EXPECT_EQ(linhas(QStringLiteral("SELECT ARQUIVO FROM SIM_ARQUIVOS")), QStringList{"XE201111.DCD"});
    // The three rows are the ones of the first run: the hand-made one of unit 04/01 and those of
    // X001 and X005. The held-back month neither adds to them nor removes them.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_XE615 WHERE XE_COMPETENCIA = '122011'")),
              QStringList{"3"});
}

// Refusals: a reversal's, silently; a balance row's by the account's key.
TEST_F(ExtraAuditoria, ARefusedReversalIsLeftOutSilentlyAndARefusedBalanceIsAnErrorOfItsAccount)
{
    // The trigger refuses just reversal 1, that of X003, and just for audit rows, so the other two
    // must still be staged after the refusal.
    sql("CREATE EXCEPTION E_RECUSA_XE 'recusado'");
    sql("CREATE TRIGGER T_RECUSA_XE FOR SIM_XE615 BEFORE INSERT AS BEGIN "
        "IF (NEW.XE_ESTORNO = 1 AND NEW.TPENVIO = 'A') THEN EXCEPTION E_RECUSA_XE; END");
    // Without this row the balance of account 1102 is refused, while the expense X003 on the same
    // account is still staged.
    sql("DELETE FROM SIM_CX107 WHERE CX_CODIGO = '1102'");
    gera(LayoutAuditoriaSim::Sim2009, "2009");
    EXPECT_EQ(linhas(QStringLiteral("SELECT XE_ESTORNO FROM SIM_XE615 WHERE TPENVIO = 'A' AND XE_COMPETENCIA = "
                                    "'122009' ORDER BY XE_ESTORNO")),
              (QStringList{"2", "3"}));
    // The filter leaves aside the warnings of R01 and X002, which this run records as well.
    EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CAMPO, ERRO, OCORRENCIA1, OCORRENCIA2, LINHA "
                                    "FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro'")),
              QStringList{QStringLiteral("Erro|Despesa Extra|Contas Extra||Código da conta não localizado na tabela "
                                         "de contas extra|1102|1102|102")});
    // The reversals were staged before the error: their file is written.
    EXPECT_EQ(readAll(QDir(pasta()).filePath(QStringLiteral("XE200912.DCD"))).count('\n'), 2);
    // The two lines are those of account 1101, one for each unit; the refused 1102 is missing
    // without holding back the file.
    EXPECT_EQ(readAll(QDir(pasta()).filePath(QStringLiteral("DX200912.BAL"))).count('\n'), 2);
}

// A month without extra-budget expenses: 614 and 304 registered without lines, no 615 row.
TEST_F(ExtraAuditoria, AnEmptyMonthRegistersTheExpensesAndTheBalanceWithoutLines)
{
    // Reversals and bank entries are deleted before the movements and payments they point at. The
    // staged rows of November must go too, because X009 alone would give December a balance row.
    for (const char *t : {"MOVIMENTO_EXTRA_ANULACAO", "MOV_BANCO", "MOVIMENTO_EXTRA", "RPPAGAMENTO", "SIM_XD614",
                          "SIM_XE615", "SIM_DX304"})
        sql(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    gera(LayoutAuditoriaSim::Sim2009, "2009");
    // The number of lines stays empty instead of 0, and so does the balance's sum.
    EXPECT_EQ(registros(), (QStringList{QStringLiteral("614|XD200912.DCD|DESPESAS EXTRA||B|23||122009"),
                                        QStringLiteral("304|DX200912.BAL|BALANCETE DE DESPESAS "
                                                       "EXTRA-ORÇAMENTÁRIAS||B|22||122009")}));
    EXPECT_FALSE(QFile::exists(QDir(pasta()).filePath(QStringLiteral("XD200912.DCD"))));
}

// The keys hold the send type: an audit row stands beside the monthly row
// of the same document, two rows of one send still refuse each other.
TEST_F(ExtraAuditoria, TheKeysTellTheAuditRowsFromTheMonthlyOnes)
{
    // One insert and whether the table's key should accept it.
    struct Caso {
        const char *insercao;
        bool aceita;
    };
    // The cases come in pairs per table: an audit row beside the monthly one, accepted, then a
    // second row of the same send, refused. The refused 614 and 615 rows carry another competence,
    // 112009 and 012010, which shows that the competence does not tell rows apart there. Two null
    // send types collide like two equal ones.
    const Caso casos[] = {
        {"INSERT INTO SIM_XD614 (XD_CODIGO_MUNICIPIO, XD_EXERCICIO, XD_CODIGO_ORGAO, XD_CODIGO_UNIDADE, XD_CONTAEXTRA, "
         "XD_NUM_BANCO, XD_NUM_AGENCIA, XD_NUM_CONTA, XD_DOC_BANCARIO, XD_COMPETENCIA, TPENVIO) VALUES ('027', '200900', "
         "'02', '01', 1101, '0001', '012345', '000098765X', '4567', '122009', 'A')",
         true},
        {"INSERT INTO SIM_XD614 (XD_CODIGO_MUNICIPIO, XD_EXERCICIO, XD_CODIGO_ORGAO, XD_CODIGO_UNIDADE, XD_CONTAEXTRA, "
         "XD_NUM_BANCO, XD_NUM_AGENCIA, XD_NUM_CONTA, XD_DOC_BANCARIO, XD_COMPETENCIA) VALUES ('027', '200900', "
         "'02', '01', 1101, '0001', '012345', '000098765X', '4567', '112009')",
         false},
        {"INSERT INTO SIM_XE615 (XE_CODIGO_MUNICIPIO, XE_EXERCICIO, XE_ORIGEM, XE_ESTORNO, XE_COMPETENCIA, TPENVIO) "
         "VALUES ('027', '200900', 'M', 2, '122009', 'A')",
         true},
        {"INSERT INTO SIM_XE615 (XE_CODIGO_MUNICIPIO, XE_EXERCICIO, XE_ORIGEM, XE_ESTORNO, XE_COMPETENCIA, TPENVIO) "
         "VALUES ('027', '200900', 'M', 2, '012010', 'M')",
         false},
        {"INSERT INTO SIM_DX304 (DX_CODIGO_ORGAO, DX_CODIGO_UNIDADE, DX_CODIGO_CONTA, DX_COMPETENCIA, TPENVIO) "
         "VALUES ('02', '01', '1101', '122009', 'A')",
         true},
        {"INSERT INTO SIM_DX304 (DX_CODIGO_ORGAO, DX_CODIGO_UNIDADE, DX_CODIGO_CONTA, DX_COMPETENCIA) "
         "VALUES ('02', '01', '1101', '122009')",
         false},
    };
    for (const Caso &c : casos) {
        bool aceita = true;
        // A refused insert arrives as an exception. It is caught for each case so that the
        // remaining ones still run, against a database that keeps the rows accepted before.
        try {
            db().exec(QString::fromLatin1(c.insercao));
        } catch (const std::exception &) {
            aceita = false;
        }
        EXPECT_EQ(aceita, c.aceita) << c.insercao;
    }
}
