// "Gera 2018" on a small managing unit: municipality check, the chain of
// months, the clearing, the header, the responsible persons, the builders'
// order, the debit and credit check, the corrections and the checks' findings.
#include "AmbienteEcontas.h"

#include "econtas/BalancoEcontas.h"
#include "econtas/Gera2018Econtas.h"
#include "econtas/LancamentosEcontas.h"
#include "econtas/ResponsaveisEcontas.h"
#include "econtas/SaldosEcontas.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>

namespace {

struct Gera2018 : ::testing::Test {
    // Holds the database, the run's context, the recorded messages and the recorded routine calls.
    // SetUp, the helpers and the tests all work on this one object, so a second gera() in a test
    // starts from what the first one left behind.
    AmbienteEcontas amb{2021};
    // Receives the generated files and is removed with the fixture, so each test starts with an
    // empty folder. The tests that expect no file depend on that.
    QTemporaryDir pasta;

    platform::Database &db() { return amb.db(); }

    // Builds the smallest data set that reaches the builders: a unit with its declarant number, a
    // budget unit linked to it, one event, one event account, an officer and an accountant. Taking
    // away one of these is how several tests make the run stop at a chosen point.
    void SetUp() override
    {
        RegistraGera2018Econtas();
        amb.unidade(1, QStringLiteral("Prefeitura"), QStringLiteral("05105127000109"));
        amb.unidade(3, QStringLiteral("Fundo"));
        // The '3' in UNDCODORGAOTCMPA is the organ code that the records carry as 0000000003; it
        // is not managing unit 3. Person 1 is the officer of budget unit 02.01 and person 2 the
        // accountant of unit 1, both with terms from 2021 to 2024. Person 2 has no PESEMISSAORG,
        // which the accountant's check accepts. The two event rows keep the empty-table messages
        // away.
        db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA) "
            "VALUES ('02', '01', '0201', '3');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "INSERT INTO ECONTAS_EVENTOS (EVENTO, EVENTOTCMPA, DESCRICAO) VALUES ('E1', '5001', 'Anulação');"
            "INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) "
            "VALUES ('E1', '52211010000', 1, '5001');"
            "UPDATE CARGO SET CARDESCRICAO = 'Prefeito' WHERE CARCODIGO = '01';"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE, PESEMISSAORG) "
            "VALUES (1, 'Ordenador Um', '11111111111', '9132220000', '2000-01-01');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE) VALUES (2, 'Contador Dois', '22222222222', '91');"
            "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) "
            "VALUES ('02', '01', 1, '01', '2021-01-01', '2024-12-31');"
            "INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO, UGAINICIO, UGAFINAL) "
            "VALUES (1, 1, 2, 1, '2021-01-01', '2024-12-31');"));
        // The label, the index and the two dates must describe the same month. The index counts
        // from zero, so March is 2 and January, further down, is 0. A test that moves to another
        // month sets the label and whichever of the others its path needs.
        ContextoEcontas &c = amb.ctx;
        c.controles.exercicio = 2021;
        c.controles.periodoMensal = QStringLiteral("103 - Março");
        c.controles.indiceMensal = 2;
        c.controles.dataInicio = QStringLiteral("01/03/2021");
        c.controles.dataFim = QStringLiteral("31/03/2021");
        c.controles.dataGeracao = QStringLiteral("05/04/2021");
        c.controles.nomeUnidade = QStringLiteral("Prefeitura");
        c.controles.pasta = pasta.path();
        c.CodigoUG = 1;
        c.CnpjDeclarante = QStringLiteral("05105127000109");
        // March is refused unless unit 1 has balances of 102. This one row satisfies that check;
        // without it the tests of unit 1 in March would stop before the clearing.
        saldoAnterior(1, QStringLiteral("102"));
    }

    // Adds the least that counts as "the month was generated": one 080 row with the unit and the
    // three-digit period and no account or amount. That is enough for the chain check, but it says
    // nothing about real balances.
    void saldoAnterior(int ug, const QString &periodo)
    {
        db().exec(QStringLiteral("INSERT INTO REG080 (TIPOREGISTRO, REG000, UG, FINAL) VALUES ('080', :P, :UG, '*')"),
                  {{QStringLiteral("P"), periodo}, {QStringLiteral("UG"), ug}});
    }

    // Adds one 100 entry on the side given by operacao, 'D' or 'C'. The sequence numbers and the
    // March 2021 dates are the same whatever the period, so rows added here differ by unit,
    // period, side, value and account alone. The default account is the one SetUp ties to event
    // E1.
    void entrada(int ug, const QString &periodo, const QString &operacao, double valor,
                 const QString &conta = QStringLiteral("52211010000"))
    {
        db().exec(QStringLiteral("INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, SEQ_CONTABIL, COD_CONTA, OPERACAO_CONTABIL, "
                                 "VELOTESTE, REG000, UG, DTINI, DTFIM, FINAL) VALUES ('100', '0000000001', '0000000001', "
                                 ":CONTA, :OP, :V, :P, :UG, '2021-03-01', '2021-03-31', '*')"),
                  {{QStringLiteral("CONTA"), conta},
                   {QStringLiteral("OP"), operacao},
                   {QStringLiteral("V"), valor},
                   {QStringLiteral("P"), periodo},
                   {QStringLiteral("UG"), ug}});
    }

    // Every builder and balance routine of the order recorded, the given one
    // doing what it is given.
    void registraRotinas(const QString &botao = QString(), std::function<void(ContextoEcontas &)> acao = {})
    {
        // The union of a 2021 month and a 2020 four-month period, plus two names added by hand,
        // covers the orders the tests run. A name present in both lists is registered twice with
        // the same action, which does no harm. With the default empty botao no name matches, so
        // every routine gets an empty action and the call is merely recorded.
        for (const QString &b : BotoesGera2018(2021, QStringLiteral("101")) + BotoesGera2018(2020, QStringLiteral("401"))
                                    + QStringList{QStringLiteral("AtzRef090"), QStringLiteral("SalF21")})
            amb.registra(b, b == botao ? acao : std::function<void(ContextoEcontas &)>());
    }

    // January 2021: two bank accounts of budget unit 02.01, the first with an
    // opening balance of 1000.00; nbtb and the balance routines are the real ones.
    void janeiroComContas()
    {
        registraRotinas();
        RegistraSaldosEcontas();
        RegistraRotinaEcontas(QStringLiteral("nbtb"), [](ContextoEcontas &c, platform::Database &d) {
            ExecutaConstrutorEcontas(ConstrutorEcontas(QStringLiteral("nbtb")), c, d);
        });
        // CONPCASP holds the nine-digit account followed by six zeros, so bank account 10 belongs
        // to 111110101 and bank account 11 to 111110201. Only the first has a row in
        // NBCASP_PCASP_SALDOS, so the second starts the year at nothing. Both accounts are of
        // debit nature, which matters when a transfer takes the second one below zero.
        db().runScript(QStringLiteral(
            "INSERT INTO NBCASP_PCASP (CODIGO, CODIGOTCMPA, ESCRITURACAO, NATUREZASALDO) VALUES ('111110101', '111110101', 'S', 'D');"
            "INSERT INTO NBCASP_PCASP (CODIGO, CODIGOTCMPA, ESCRITURACAO, NATUREZASALDO) VALUES ('111110201', '111110201', 'S', 'D');"
            "INSERT INTO NBCASP_PCASP_SALDOS (CONTA, ORGAO, UNIDADE, LANCAMENTO, VALOR) VALUES ('111110101', '02', '01', 1, 1000);"
            "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1);"
            "INSERT INTO CONTA (CONCOD, CONTIPO, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO, CONDV, CONPCASP) "
            "VALUES (10, 2, 1, '02', '01', '55501', '7', '111110101000000');"
            "INSERT INTO CONTA (CONCOD, CONTIPO, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO, CONDV, CONPCASP) "
            "VALUES (11, 2, 1, '02', '01', '66601', '8', '111110201000000');"));
        // Moves the run from SetUp's March to January. The 080 row of 102 stays in the table, yet
        // no row of an earlier month is added: January opens from the balances in
        // NBCASP_PCASP_SALDOS and its run passes without a previous period.
        ContextoEcontas &c = amb.ctx;
        c.controles.periodoMensal = QStringLiteral("101 - Janeiro");
        c.controles.indiceMensal = 0;
        c.controles.dataInicio = QStringLiteral("01/01/2021");
        c.controles.dataFim = QStringLiteral("31/01/2021");
    }

    // January 2021 of janeiroComContas with every builder of the run the real
    // one and one document of each kind: an appropriation of 8000.00 and a
    // supplementary credit of it; a revenue forecast, a receipt of it into
    // account 11 with its FUNDEB deduction, annulled in part; a commitment of
    // element 39 without procurement, its liquidation (one sub-element) and
    // its payment from account 10 with 30.00 withheld as an extra-budget
    // receipt, each annulled or reversed in part; an extra-budget receipt into
    // account 11 and an extra-budget payment from account 10, each annulled or
    // reversed; a processed balance of a commitment of 2020, its payment from
    // account 10 and a part of it reversed; a transfer from account 11 to 10.
    void janeiroComDocumentos()
    {
        janeiroComContas();
        RegistraConstrutoresEcontas();
        RegistraSaldosEcontas();
        // Follow the commitment chain by its keys: commitment 1 of 1000.00 loses 100.00 and keeps
        // 900.00; liquidation 20 of 600.00 loses 50.00 and keeps 550.00; payment 1 of 400.00 loses
        // 100.00 and keeps 300.00. Each annulment is dated after its document. MOV_BANCO links a
        // document to bank account 10 or 11. The 24.00 deduction is 20% of the 120.00 receipt.
        // These amounts, dates and texts feed the expected file, so changing one here means
        // changing that file too.
        db().runScript(QStringLiteral(
            "UPDATE UNIDADEORCAMENTARIA SET UNDNOME = 'Gabinete', UNDTIPOADM = '1' WHERE UNDCODORGAO = '02';"
            "UPDATE CONTA SET CONUNIDADEGESTORA = 1;"
            "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'Gestão');"
            "INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNUMERO, PRJNOME) VALUES ('2001', '2001', 'Manutenção');"
            "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTNUMIDENT, DOTNUMEROPROJETO, DOTELEMENTO, DOTVALOR) "
            "VALUES (100, '02', '01', '04', '122', '0001', '2', '001', '2001', '2001', '33903900', 8000);"
            "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (1, 100, '1001');"
            "INSERT INTO NATUREZADESPESA (NATCOD, NATNOME, NATCOD_TCMPA) VALUES ('33903900', 'Serviços', '3390390000');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (5, 'Fornecedor Um', 2, '52998224725');"
            "INSERT INTO NBCASP_HIST_PADRAO (CODIGO, EVENTO_EMPENHO, HP_EMPENHO, EVENTO_LIQUIDACAO, HP_LIQUIDACAO, "
            "EVENTO_PAGAMENTO, HP_PAGAMENTO, EVENTO_VARIACAO_PATRIMONIAL, HP_VARIACAO_PATRIMONIAL) "
            "VALUES (1, '2101', '21010', '2201', '22011', '4001', '40011', '5101', '51011');"
            "INSERT INTO CENTROCUSTO (CENCOD, CENNOME, CENCODHP) VALUES (10, 'Geral', 1);"
            "INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) VALUES ('E2101', '622110000', 1, '2101');"
            "INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) VALUES ('E2101', '622130100', 2, '2101');"
            "INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) VALUES ('E2201', '622130100', 1, '2201');"
            "INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) VALUES ('E2201', '622130300', 2, '2201');"
            "INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) VALUES ('E4001', '213110199', 1, '4001');"
            "INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) VALUES ('E4001', '622130400', 2, '4001');"
            "INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) VALUES ('5101', '332310101', 1, '5101');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('622110000', 'S', 'C');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('622130100', 'S', 'C');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('622130300', 'S', 'C');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('622130400', 'S', 'C');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('213110199', 'S', 'C');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('332310101', 'S', 'D');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO, HPRECEITA) VALUES ('218810101', 'S', 'C', '28503');"
            "INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, PLCNIVEL, PLCFUNCAO, "
            "PLCNATUREZA, PLCEXTRA, PLCPCASP) VALUES (1, '3339039', 'Serviços', 'F', 'N', 'A', 7, ' ', 'D', 'N', '33231010100');"
            "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR, EMPDOTACAO, EMPPESSOA, "
            "EMPDOCPESSOA, EMPMODALIDADE, EMPNATUREZA, EMPCENTROCUSTO, EMPHISTORICO) VALUES (1, '0001', '02', '01', "
            "'2021-01-05', 1000, 100, 5, '52998224725', 'O', '33903900', 10, 'Serviços de limpeza');"
            "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQHISTORICO, LIQTIPO) "
            "VALUES (20, 1, '2021-01-10', 600, 'Nota fiscal 55', '1');"
            "INSERT INTO LIQUIDACAOSUBELEMENTO (LISLIQUIDACAO, LISPLANOCONTAS, LISVALOR) VALUES (20, '3339039', 600);"
            "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDOC, PAGDATA, PAGVALOR, PAGHISTORICO) "
            "VALUES (1, 1, 'OP12', '2021-01-15', 400, 'Pagamento NF 55');"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBAPAGAMENTO, MBACONTACREDITO, MBANUMDOCUMENTO, "
            "MBADIGITO) VALUES (2, 400, '2021-01-15', 1, 10, '123', '4');"
            "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME, CEOPCASP, CEOCONTAPLANOECONTAS) "
            "VALUES (1, 30, 'Consignações', '218810101', '2188');"
            "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOECONTAEXTRA, MOETALAORECEITA, MOEDATA, MOEVALOR, MOEHISTORICO, "
            "MOEPESSOA, MOEORGAO, MOEUNIDADE) VALUES (1, 1, 'T1', '2021-01-20', 75, 'Retenção INSS', 5, '02', '01');"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO, MBACODRECDESEXT) "
            "VALUES (3, 75, '2021-01-20', 11, 1);"
            "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOECONTAEXTRA, MOEPROCESSODESPESA, MOEDATA, MOEVALOR, MOEHISTORICO, "
            "MOEPESSOA, MOEORGAO, MOEUNIDADE) VALUES (2, 1, 'P7', '2021-01-25', 45, 'Repasse INSS', 5, '02', '01');"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTACREDITO, MBACODRECDESEXT, MBATIPDOCUMENTO, "
            "MBANUMDOCUMENTO, MBADIGITO) VALUES (4, 45, '2021-01-25', 10, 2, '9', 'CH9', '1');"
            "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOECONTAEXTRA, MOETALAORECEITA, MOEDATA, MOEVALOR, MOEHISTORICO, "
            "MOEPESSOA, MOEORGAO, MOEUNIDADE, MOEPAGAMENTO) VALUES (3, 1, 'T2', '2021-01-15', 30, 'ISS retido OP12', 5, "
            "'02', '01', 1);"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('213110101', 'S', 'C');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('532100000', 'S', 'D');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('632100000', 'S', 'C');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('632200000', 'S', 'C');"
            "INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEORGAOATUAL, RPEUNIDADEATUAL, RPENATUREZA, RPEPESSOA, "
            "RPEEXERCICIO, RPEFUNCAO, RPESUBFUNCAO, RPEPROGRAMA, RPEPA) "
            "VALUES (1, '0123', '02', '01', '33903900', 5, 2020, '04', '122', '0001', '2001');"
            "INSERT INTO RPEMPENHOSALDO (RPSRPEMPENHO, RPSTIPO, RPSVALOR) VALUES (1, 1, 500);"
            "INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA, RPGDOC, RPGVALOR, RPGHISTORICO) "
            "VALUES (1, 1, '2021-01-12', 'RP77', 300, 'Pagamento resto 2020');"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBARPPAGAMENTO, MBACONTACREDITO, MBATIPDOCUMENTO, "
            "MBANUMDOCUMENTO, MBADIGITO) VALUES (5, 300, '2021-01-12', 1, 10, '2', '55', '1');"
            "INSERT INTO RPPAGAMENTOESTORNO (RPECOD, RPERPPAGAMENTO, RPEDATA, RPEVALOR) VALUES (1, 1, '2021-01-28', 100);"
            "UPDATE NBCASP_HIST_PADRAO SET EVENTO_CANC_EMPENHO = '2150', HP_CANC_EMEPENHO = '21501';"
            "INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) VALUES ('E2150', '622130100', 1, '2150');"
            "INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) VALUES ('E2150', '622110000', 2, '2150');"
            "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR, EMAHISTORICO, EMANOTA) "
            "VALUES (1, 1, '2021-01-07', 100, 'Anulação parcial', 'AN1');"
            "INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) VALUES (1, 20, '2021-01-11', 50);"
            "INSERT INTO PAGAMENTOESTORNO (PAECOD, PAEPAGAMENTO, PAEDATA, PAEVALOR, PAEJUSTIFICATIVA) "
            "VALUES (1, 1, '2021-01-18', 100, 'Devolvido pelo banco');"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO, MBACONTACREDITO, MBATRANSFERENCIA, "
            "MBANUMDOCUMENTO, MBADIGITO, MBAHISTORICO) VALUES (6, 250, '2021-01-20', 10, 11, '1', 'D1', '0', 'Aplicação');"
            "INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATCOD_TCMPA, NATPCASP) "
            "VALUES ('11180111', 'IPTU', '1118011100', '41121010000');"
            "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAO, ORCUNIDADE, ORCORGAOUNIDADE, "
            "ORCTIPORECEITA) VALUES (1, '11180111', 5000, '02', '01', '0201', 1);"
            "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREFONTERECURSO) VALUES (1, 1, '1001');"
            "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REOTALAO, REOORGAO, REOUNIDADE, REODATARECEITA, "
            "REOHISTORICO, REOPESSOA) VALUES (1, '11180111', 120, 'R1', '02', '01', '2021-01-08', 'IPTU', 5);"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO, MBACODRECEITAORC, MBANUMDOCUMENTO, "
            "MBADIGITO) VALUES (7, 120, '2021-01-08', 11, 1, 'DP', '5');"
            "INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA, ROAJUSTIFICATIVA) "
            "VALUES (1, 1, 20, '2021-01-09', 'Pago em duplicidade');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('111110201000000', 'S', 'D');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('411210100', 'S', 'C');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('521110000', 'S', 'D');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('621100000', 'S', 'C');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('621200000', 'S', 'C');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('621390000', 'S', 'D');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('522110100', 'S', 'D');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('522130200', 'S', 'D');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('522139900', 'S', 'D');"
            "INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO, CRANUMERODECRETO) VALUES (1, '2021-01-14', '12');"
            "INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR, "
            "CADANULACAO, CADCREDITO, CADSUPERAVIT, CADEXCESSO) VALUES (1, 1, 100, 'S', 300, 0, 0, 0, 300);"
            "INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA, MEADATA) VALUES (1, 1, '2021-01-22');"
            "INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA, MEADATA) VALUES (2, 2, '2021-01-27');"
            "INSERT INTO ORCAMENTORECEITACONTA (ORCORCAMENTORECEITA, ORCCONTA, ORCTIPOCONTA) VALUES (1, 11, 3);"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTACREDITO, MBACODRECEITAORC, MBASUBTIPOLANC) "
            "VALUES (8, 24, '2021-01-08', 11, 1, 'X');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('352240000', 'S', 'D');"
            "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('621310100', 'S', 'D');"));
    }

    // Runs the whole generation as a button handler would. The result is true when the run reaches
    // its end and false when it stops itself on the way, so a test can check a refusal without
    // catching anything.
    bool gera() { return platform::runHandler([&] { Gera2018Econtas(amb.ctx, db()); }); }

    // Gives the logged findings as lines of fields joined by '|'. The first two fields show at
    // most 20 characters, so "Unidades Orçamentárias" is expected as "Unidades Orçamentári" there
    // but in full in the third field.
    QStringList achados() { return amb.achadosLancamento(); }

    // The name is made of the municipality, the unit's name, the full period label and the year.
    // It is fixed to March 2021, so the tests of other months write out their own path.
    QString arquivo() const
    {
        return pasta.path() + QStringLiteral("/BELÉM_Prefeitura_103 - Março_2021_ECONTAS.TXT");
    }
};

// Four digits stand against the six of the usual 150140. The header row put in beforehand is the
// witness: the run rewrites REG000 once it gets going, so finding that row still there shows that
// the refusal came before any table was touched. The focus flag sends the user back to the field.
TEST_F(Gera2018, AShortMunicipalityCodeIsRefusedBeforeAnythingChanges)
{
    amb.ctx.controles.codigoMunicipio = QStringLiteral("1502");
    db().exec(QStringLiteral("INSERT INTO REG000 (TIPOREGISTRO, TIPO_DECLARACAO) VALUES ('000', '102')"));
    EXPECT_FALSE(gera());
    EXPECT_EQ(amb.prompt.texts(), QStringList{QStringLiteral("Código do Município inválido")});
    EXPECT_TRUE(amb.ctx.controles.focoMunicipio);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG000")), 1);
}

// Unit 5 has no 080 row of 102, while unit 1 does, so the check must look at the unit and not just
// at the period. The entry of 103 would be cleared by a run that went on; its survival shows that
// the check comes before the clearing.
TEST_F(Gera2018, AMonthWithoutThePreviousMonthsBalancesStopsBeforeItsRowsGo)
{
    amb.ctx.CodigoUG = 5;
    entrada(5, QStringLiteral("103"), QStringLiteral("D"), 10);
    EXPECT_FALSE(gera());
    EXPECT_EQ(amb.prompt.texts(), QStringList{QStringLiteral(
                                      "UG-5 Não gerado Saldos da competência - 102. Os saldos inicias para esta "
                                      "competência estão comprometidos. Geração Cancelada!!")});
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 1);
}

// The chain check of this period differs from the monthly one. No 100 row of 112 exists here, and
// SetUp's 080 row does not help, so the run is refused with a message that names the period but no
// unit.
TEST_F(Gera2018, Period113Of2020NeedsTheEntriesOf112)
{
    amb.ctx.controles.exercicio = 2020;
    amb.ctx.controles.periodoMensal = QStringLiteral("113 - Consolidação de saldos");
    EXPECT_FALSE(gera());
    EXPECT_EQ(amb.prompt.texts(), QStringList{QStringLiteral("Não gerada a competência - 112. Os saldos para esta "
                                                             "competência estão comprometidos. Geração Cancelada!!")});
}

TEST_F(Gera2018, TheClearingTakesThePeriodOfTheUnitFrom2020AndEveryPeriodOfTheUnitBefore)
{
    // The run is stopped at the persons by leaving the unit without them.
    db().exec(QStringLiteral("DELETE FROM UND_ORC_ORD"));
    // Both kinds of person have to go before the run, since the point is to stop just after the
    // clearing and before any builder. No routine is registered in this test.
    db().exec(QStringLiteral("DELETE FROM UNIDADEGESTORAASSINATURA"));
    amb.ctx.controles.periodoMensal = QStringLiteral("105 - Maio");
    amb.ctx.CodigoUG = 3;
    // Unit 3 needs balances of 104, otherwise the chain check would end the run before the
    // clearing this test is about.
    saldoAnterior(3, QStringLiteral("104"));
    // Three rows tell the two rules apart: the unit's own period, the unit's previous period, and
    // the same period of another unit. The first run may remove the first row alone and leaves
    // two.
    entrada(3, QStringLiteral("105"), QStringLiteral("D"), 1);
    entrada(3, QStringLiteral("104"), QStringLiteral("D"), 1);
    entrada(1, QStringLiteral("105"), QStringLiteral("D"), 1);
    EXPECT_FALSE(gera());
    // One report means that the run got as far as the persons and stopped there, so the missing
    // rows were removed by the clearing and not by a later step.
    EXPECT_EQ(amb.relatorios, 1);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE UG = 3 AND REG000 = '105'")), 0);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 2);

    // The 2019 run works by four-month periods and clears every entry of unit 3, whatever its
    // period. The row of 104 that outlived the first run goes now, and the row of unit 1 is the
    // one left: three rows, then two, then one.
    amb.ctx.controles.exercicio = 2019;
    amb.ctx.controles.periodoQuadrimestre = QStringLiteral("401 Primeiro Quadrimestre");
    EXPECT_FALSE(gera());
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE UG = 3")), 0);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 1);
}

TEST_F(Gera2018, TheHeaderTakesTheDeclarationOfTheExercisesList)
{
    // One run of the header: the exercise, whether it is a correcting declaration, and the
    // declaration type and layout version expected for them.
    struct Caso {
        int exercicio;
        bool retificadora;
        const char *tipo;
        const char *versao;
    };
    db().exec(QStringLiteral("DELETE FROM UNIDADEGESTORAASSINATURA"));   // stops at the persons
    // A correcting declaration gives 998 in 2019, but in 2021 the month's own 103 stands even with
    // the flag set. Without the flag, 2019 takes 401 from the four-month list although the monthly
    // label still says 103. The version follows the exercise: 2019 gives BAL201900 and 2021 gives
    // BAL202100.
    for (const Caso &caso : {Caso{2019, true, "998", "BAL201900"}, Caso{2021, true, "103", "BAL202100"},
                             Caso{2019, false, "401", "BAL201900"}}) {
        amb.ctx.controles.exercicio = caso.exercicio;
        amb.ctx.controles.retificadora = caso.retificadora;
        EXPECT_FALSE(gera());
        // The header is written before the persons are checked, so it can be read after a run that
        // failed there. Values are trimmed because the columns may be padded to their width.
        platform::Query q = db().query(QStringLiteral("SELECT * FROM REG000"));
        q.exec();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.text(QStringLiteral("TIPO_DECLARACAO")).trimmed(), QString::fromLatin1(caso.tipo));
        EXPECT_EQ(q.text(QStringLiteral("VERSAO_LAYOUT")).trimmed(), QString::fromLatin1(caso.versao));
        EXPECT_EQ(q.text(QStringLiteral("CNPJ")).trimmed(), QStringLiteral("05105127000109"));
        // The date typed as 05/04/2021 is stored as eight digits, day first and without the
        // slashes.
        EXPECT_EQ(q.text(QStringLiteral("DATA_GERACAO")).trimmed(), QStringLiteral("05042021"));
        EXPECT_EQ(q.text(QStringLiteral("CODIGO_MUNICIPIO")).trimmed(), QStringLiteral("150140"));
        // Exactly one row may exist. As the three cases share a database, this also shows that
        // each run removes the header of the run before it.
        EXPECT_FALSE(q.next());
    }
}

TEST_F(Gera2018, ThePersonsRowsClipTheOfficersTermToThePeriodAndKeepTheAccountantsEnd)
{
    // The routine is called directly here, so the two dates of the context have to be set by hand
    // to match the month of the controls.
    amb.ctx.DataInicial = QDate(2021, 3, 1);
    amb.ctx.DataFinal = QDate(2021, 3, 31);
    EXPECT_TRUE(platform::runHandler(
        [&] { ResponsaveisEcontas(amb.ctx, db(), VarianteResponsaveisEcontas::Periodo); }));
    // Each row becomes one line of trimmed fields, so that a single comparison covers the values,
    // their order and the number of rows.
    QStringList linhas;
    platform::Query q = db().query(QStringLiteral("SELECT * FROM REG010 ORDER BY SEQUENCIAL"));
    q.exec();
    while (q.next())
        linhas << QStringList{q.text(QStringLiteral("SEQUENCIAL")).trimmed(), q.text(QStringLiteral("IND_TIPO_CARGO")).trimmed(),
                              q.text(QStringLiteral("ORGAO_UNIDADE_GESTORA")).trimmed(), q.text(QStringLiteral("CPF")).trimmed(),
                              q.text(QStringLiteral("DATA_INICIAL")).trimmed(), q.text(QStringLiteral("DATA_FINAL")).trimmed(),
                              q.text(QStringLiteral("CARGO")).trimmed(), q.text(QStringLiteral("REG000")).trimmed()}
                      .join(QLatin1Char(' '));
    // Both terms run from 2021-01-01 to 2024-12-31. The officer's end is cut to 31032021, the last
    // day of the month, while the accountant keeps 31122024. Neither start is moved forward to
    // March. The accountant has no CARGO, which leaves an empty field and therefore two spaces
    // before 103.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("0000000001 1 0000000003 11111111111 01012021 31032021 Prefeito 103"),
                                   QStringLiteral("0000000002 2 0000000003 22222222222 01012021 31122024  103")}));
    // The routine also leaves the CPF of each person in the context as the default for later
    // steps, so it has work to do beyond filling REG010.
    EXPECT_EQ(amb.ctx.CpfOrdenadorPadrao, QStringLiteral("11111111111"));
    EXPECT_EQ(amb.ctx.CpfContadorPadrao, QStringLiteral("22222222222"));
    // The accountant's missing PESEMISSAORG must not be reported.
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

// A term that spans the exercise is declared too, cut to it.
TEST_F(Gera2018, TheAnnualVariantClipsATermBegunBeforeTheExerciseAndDeclaresOneSpanningIt)
{
    // The first term begins before the exercise and ends inside it; the second, added next, covers
    // it on both sides. Together they exercise the cut at the start alone and the cut at both
    // ends.
    db().exec(QStringLiteral("UPDATE UND_ORC_ORD SET UOOINICIO = '2020-06-01', UOOFINAL = '2021-05-31'"));
    db().exec(QStringLiteral("INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) "
                             "VALUES ('02', '01', 2, '01', '2020-01-01', '2022-12-31')"));
    // Person 2 acts as an officer in this test, so the record gets the issue date that person 1
    // already has and the accountant could do without.
    db().exec(QStringLiteral("UPDATE PESSOA SET PESEMISSAORG = '2001-01-01' WHERE PESCOD = 2"));
    amb.ctx.DataInicial = QDate(2021, 1, 1);
    amb.ctx.DataFinal = QDate(2021, 12, 31);
    // The annual variant is reached by its registered name, as a button would, and not through
    // ResponsaveisEcontas.
    EXPECT_TRUE(platform::runHandler([&] { ExecutaRotinaEcontas(QStringLiteral("OrdCont"), amb.ctx, db()); }));
    QStringList termos;
    platform::Query q = db().query(QStringLiteral(
        "SELECT DATA_INICIAL, DATA_FINAL, REG000 FROM REG010 WHERE IND_TIPO_CARGO = '1' ORDER BY SEQUENCIAL"));
    q.exec();
    while (q.next())
        termos << q.text(QStringLiteral("DATA_INICIAL")) + q.text(QStringLiteral("DATA_FINAL")) + q.text(QStringLiteral("REG000"));
    // Each string is start, end and period run together. The spanning term 2020-01-01 to
    // 2022-12-31 becomes 01012021 to 31122021 and comes first although it was inserted second. The
    // other, 2020-06-01 to 2021-05-31, becomes 01012021 to 31052021. Both carry 999 even though
    // the controls still name March.
    EXPECT_EQ(termos, (QStringList{QStringLiteral("0101202131122021999"), QStringLiteral("0101202131052021999")}));
}

// Two separate gaps, an officer without a telephone and a unit without an accountant, must both
// show up in one report. The routine therefore gathers its findings and stops at the end, so the
// user can correct them together.
TEST_F(Gera2018, MissingPersonsAndTheirDataAreLoggedAndStopTheRun)
{
    db().exec(QStringLiteral("UPDATE PESSOA SET PESTELEFONE = NULL WHERE PESCOD = 1"));
    db().exec(QStringLiteral("DELETE FROM UNIDADEGESTORAASSINATURA"));
    amb.ctx.DataInicial = QDate(2021, 3, 1);
    amb.ctx.DataFinal = QDate(2021, 3, 31);
    EXPECT_FALSE(platform::runHandler(
        [&] { ResponsaveisEcontas(amb.ctx, db(), VarianteResponsaveisEcontas::Periodo); }));
    EXPECT_EQ(amb.relatorios, 1);
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Ordenador|Ordenador|Telefone Fixo|Campo sem dados||1"),
                                      QStringLiteral("UNIDADES GESTORAS|UNIDADES GESTORAS|Contadores|Informe os "
                                                     "Contadores na tabela de Unidades Gestoras||")}));
}

// The order is a function of exercise and period alone, so no database is needed. A wrong position
// matters: the balance routines use what the builders have booked, and routines left out or moved
// would give a file that looks complete.
TEST(OrdemGera2018, TheBuildersAndBalanceRoutinesOfEachPeriod)
{
    // The builders common to every period except 113, in their fixed order; each case below adds
    // to the front or the end of this list.
    const QStringList comuns = {"nbac",  "rec2015", "arec2015", "rex2018", "emp2015", "NBCEMP", "liq2015",
                                "NBaLIQ", "pg2015", "NBaPG",    "pEX2018", "nbrp",    "NbaRP",  "nbtb"};
    // The opening budget, odesp2015 and nboREC, is built in the first period of a year: 101 has it
    // and 104 does not. The four-month period 401 is also a first period, and puts Sal2018 before
    // it.
    EXPECT_EQ(BotoesGera2018(2018, QStringLiteral("101")), QStringList({"odesp2015", "nboREC"}) + comuns);
    EXPECT_EQ(BotoesGera2018(2018, QStringLiteral("104")), comuns);
    EXPECT_EQ(BotoesGera2018(2018, QStringLiteral("401")), QStringList({"Sal2018", "odesp2015", "nboREC"}) + comuns);
    // The balance routines change with the exercise. 2020 has one before the builders and one
    // after them, 2021 has both after the builders, and period 113 of 2021 runs the closing
    // routine with no builder at all.
    EXPECT_EQ(BotoesGera2018(2020, QStringLiteral("105")), QStringList({"Saldo2020"}) + comuns + QStringList{"SaldoF"});
    EXPECT_EQ(BotoesGera2018(2021, QStringLiteral("105")), comuns + QStringList({"SalI21", "SalF21"}));
    EXPECT_EQ(BotoesGera2018(2021, QStringLiteral("113")), QStringList{"SalF21"});
}

TEST_F(Gera2018, ARunClicksItsOrderChecksDebitsAgainstCreditsAndWritesTheFile)
{
    // An empty file of the same name is there beforehand, so the run has to replace it and may not
    // stop or append because of it.
    QFile antigo(arquivo());
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.close();
    // NBCEMP stands in for all the booking: it adds a debit of 1500.00 and a credit of 1240.25
    // while the run is under way, after the clearing. Rows added before gera() would be removed.
    registraRotinas(QStringLiteral("NBCEMP"), [&](ContextoEcontas &) {
        entrada(1, QStringLiteral("103"), QStringLiteral("D"), 1500.00);
        entrada(1, QStringLiteral("103"), QStringLiteral("C"), 1240.25, QStringLiteral("62211010000"));
    });
    entrada(1, QStringLiteral("103"), QStringLiteral("D"), 99);   // an earlier run's row of the period goes
    ASSERT_TRUE(gera()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();

    // The expected calls are the order for 103, each once and in sequence, with AtzRef090 after
    // the last of them. Comparing whole lists also catches a routine that is called twice.
    QStringList esperadas;
    for (const QString &b : BotoesGera2018(2021, QStringLiteral("103")))
        esperadas << b + QStringLiteral(":1");
    esperadas.insert(esperadas.size(), QStringLiteral("AtzRef090:1"));
    EXPECT_EQ(amb.chamadas, esperadas);
    // 1500.00 less 1240.25 is 259.75. Had the earlier row of 99.00 survived the clearing, the
    // message would say 358.75. The difference is a warning: the run still succeeds and writes its
    // file.
    EXPECT_EQ(amb.prompt.texts(), QStringList{QStringLiteral("O registro 100 apresenta uma diferença entre os Débitos e "
                                                             "os Créditos de:259,75. Verifique os lançamentos Financeiros.")});
    // NBCEMP booked 62211010000, so finding 62211000000 shows that the fixed corrections are
    // applied during the run and not just listed.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE COD_CONTA = '62211000000'")), 1);
    QFile f(arquivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = f.readAll().split('\n');
    EXPECT_TRUE(linhas.first().startsWith("0000000000001")) << linhas.first().left(40).toStdString();
    // The count also shows that the 080 row of 102 from SetUp stays out of the file, as it belongs
    // to another period.
    EXPECT_EQ(linhas.size(), 1 + 2 + 1 + 1);   // header, two entries, trailer, and the end after the last CRLF
}

TEST_F(Gera2018, ABuilderOfTheOrderNotRegisteredStopsTheRunWithoutAFile)
{
    registraRotinas();
    // The routine is taken out after all have been registered, so the order still asks for it. The
    // run must report the name and stop, because a file without that builder's entries would seem
    // finished.
    RotinasEcontas().erase(QStringLiteral("NBaLIQ"));
    EXPECT_FALSE(gera());
    EXPECT_EQ(achados(), QStringList{QStringLiteral("eContas|Rotinas|NBaLIQ|Rotina NBaLIQ indisponível||")});
    EXPECT_FALSE(QFile::exists(arquivo()));
}

TEST_F(Gera2018, AnOpenMonthFrom2022AsksAndACheckRunWritesNoFile)
{
    // Exercise, label and dates all move to April 2022, and the balances of 103 keep the chain
    // check quiet, so the question about the open month is the one thing left to stop the run.
    amb.ctx.controles.exercicio = 2022;
    amb.ctx.controles.periodoMensal = QStringLiteral("104 - Abril");
    amb.ctx.controles.dataInicio = QStringLiteral("01/04/2022");
    amb.ctx.controles.dataFim = QStringLiteral("30/04/2022");
    saldoAnterior(1, QStringLiteral("103"));
    registraRotinas();
    // Three runs follow. Answering no ends the first before any routine is called. Answering yes
    // lets the second call the routines and then ends it with a message and no file, so gera() is
    // still false. In the third the month counts as closed, and no answer is queued.
    amb.prompt.answer(false);
    EXPECT_FALSE(gera());
    EXPECT_EQ(amb.chamadas, QStringList());

    amb.prompt.answer(true);
    EXPECT_FALSE(gera());
    EXPECT_TRUE(amb.chamadas.contains(QStringLiteral("nbtb:1")));
    EXPECT_TRUE(amb.prompt.texts().contains(QStringLiteral("Competência não encerrada. Não será gerado o TXT.!")));

    // This row, dated on the last day of April 2022, is what marks the month as closed; with it
    // the file is written.
    db().exec(QStringLiteral("INSERT INTO FERIADO (FERCODIGO, FERTIPO, FERSITUACAO, FERORIGEM, FERDATAFINAL) "
                             "VALUES (500, 99, '2', '2', '2022-04-30')"));
    EXPECT_TRUE(gera());
    EXPECT_TRUE(QFile::exists(pasta.path() + QStringLiteral("/BELÉM_Prefeitura_104 - Abril_2022_ECONTAS.TXT")));
}

TEST_F(Gera2018, EachCheckLogsItsOffendingRowAndStopsTheRun)
{
    // Each group of rows breaks one check: a budget unit without its organ code, an account with a
    // balance but no CODIGOTCMPA, a cost centre with no standard history, a commitment whose
    // person 7 is not registered, a liquidation without a sub-element, and two extra-budget
    // accounts. Commitments 2 to 6 belong to person 8, who is registered, and break nothing: their
    // documents are put right or kept.
    db().runScript(QStringLiteral(
        "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO) VALUES ('09', '09', '0909');"
        "INSERT INTO NBCASP_PCASP (CODIGO) VALUES ('111110100');"
        "INSERT INTO NBCASP_PCASP_SALDOS (CONTA, ORGAO, UNIDADE, VALOR) VALUES ('111110100', '02', '01', 10);"
        "INSERT INTO CENTROCUSTO (CENCOD, CENCODHP) VALUES (4, 0);"
        "INSERT INTO EMPENHO (EMPCOD, EMPORGAO, EMPUNIDADE, EMPCENTROCUSTO, EMPPESSOA, EMPDOCPESSOA, EMPNOMEPESSOA) "
        "VALUES (1, '02', '01', 4, 7, '123456789', 'Sem Cadastro');"
        "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (8, 'Pessoa Fisica', 2, '98765432100');"
        "INSERT INTO EMPENHO (EMPCOD, EMPORGAO, EMPUNIDADE, EMPPESSOA, EMPDOCPESSOA) VALUES (2, '02', '01', 8, '123456789');"
        "INSERT INTO EMPENHO (EMPCOD, EMPORGAO, EMPUNIDADE, EMPPESSOA, EMPDOCPESSOA) VALUES (3, '02', '01', 8, '12345678901');"
        "INSERT INTO EMPENHO (EMPCOD, EMPORGAO, EMPUNIDADE, EMPPESSOA, EMPDOCPESSOA) VALUES (4, '02', '01', 8, '123.456.789-01');"
        "INSERT INTO EMPENHO (EMPCOD, EMPORGAO, EMPUNIDADE, EMPPESSOA, EMPDOCPESSOA) VALUES (5, '02', '01', 8, NULL);"
        "INSERT INTO EMPENHO (EMPCOD, EMPORGAO, EMPUNIDADE, EMPPESSOA, EMPDOCPESSOA) VALUES (6, '02', '01', 8, 'CPF 1234567890 X');"
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA) VALUES (20, 1, '2021-03-05');"
        "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOCONTAPLANOECONTAS) VALUES (1, 30, '2188');"
        "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOPCASP, CEOCONTAPLANOECONTAS) VALUES (2, 31, '9999', '2189');"
        "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOECONTAEXTRA) VALUES (1, 1);"
        "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOECONTAEXTRA) VALUES (2, 2);"));
    EXPECT_FALSE(gera());
    // All the checks run before the report comes out, so one run lists every finding instead of
    // stopping at the first.
    EXPECT_EQ(amb.relatorios, 1);
    // Eight findings come from seven offending records. Extra-budget account 30 has no PCASP and
    // is reported twice, as not existing and as not linked. Account 31 names 9999, which is not in
    // the plan, and is reported once as not existing.
    EXPECT_EQ(achados(),
              (QStringList{QStringLiteral("Centro de Custos|Histórico Padrão|Centro de Custos|Centro de Custos não vinculado "
                                          "ao Histórico Padrão|4|4"),
                           QStringLiteral("Conta Extra|PCASP|Conta PCASP|Conta Inexistente|2188|30"),
                           QStringLiteral("Conta Extra|PCASP|Conta PCASP|Conta Inexistente|2189|31"),
                           QStringLiteral("Conta Extra|PCASP|PCASP|Conta Não Vinculada ao PCASP|30|"),
                           QStringLiteral("Liquidações|Sub-Elementos||Liquidação Sem Sub-Elemento Vinculado|20|"),
                           QStringLiteral("Pessoa|Pessoa|Ducumento|Documento Inválido|7 - Sem Cadastro|"),
                           QStringLiteral("Saldo Inicial|PCASP|Vinculação TCMPA|Contas com saldo de balanço sem "
                                          "vinculação à conta TCMPA|111110100|111110100"),
                           QStringLiteral("Unidades Orçamentári|Unidades Orçamentári|Unidades Orçamentárias|Orgao TCM "
                                          "não informado|0909|")}));
    // A nine-digit document takes the person's CPF; an eleven-digit one stays.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT EMPDOCPESSOA FROM EMPENHO WHERE EMPCOD = 2")).toString(),
              QStringLiteral("98765432100"));
    // Twelve thousand-odd digits are not compared with the register here: an eleven-digit document
    // is left as typed even though it differs from the person's CPF, since a commitment may carry
    // its own.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT EMPDOCPESSOA FROM EMPENHO WHERE EMPCOD = 3")).toString(),
              QStringLiteral("12345678901"));
    // Only the digits count: eleven among signs stay, ten among letters do not; none takes the CPF.
    const std::pair<int, const char *> documentos[] = {
        {4, "123.456.789-01"}, {5, "98765432100"}, {6, "98765432100"}};
    // The commitment number is streamed after each check so that a failure tells which of the
    // three documents it concerns.
    for (const auto &[empenho, documento] : documentos)
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT EMPDOCPESSOA FROM EMPENHO WHERE EMPCOD = :E"),
                              {{QStringLiteral("E"), empenho}})
                      .toString(),
                  QString::fromLatin1(documento))
            << empenho;
}

TEST_F(Gera2018, EmptyEventTablesEndTheRunWithTheirMessages)
{
    // The first run finds events but no event accounts. By the second both tables are empty and
    // just the message about the events is added, so the events are looked at first and the run
    // ends there without going on to the accounts.
    db().exec(QStringLiteral("DELETE FROM ECONTAS_EVENTOS_CONTAS"));
    EXPECT_FALSE(gera());
    db().exec(QStringLiteral("DELETE FROM ECONTAS_EVENTOS"));
    EXPECT_FALSE(gera());
    EXPECT_EQ(amb.prompt.texts(),
              (QStringList{QStringLiteral("tabela de evento/contas se encontra vazia! Proceder atualizão das tabelas"),
                           QStringLiteral("tabela de eventos se encontra vazia! Proceder atualizão das tabelas")}));
}

TEST_F(Gera2018, TheBudgetChecksStopAtThePersonsAndTheBookingCheckAfterTheBuilders)
{
    // An appropriation whose expense nature is not tied to an account, and a receipt whose
    // classification is not in the budget. Neither needs a builder to be noticed, so both are
    // reported with the persons, before any routine is called.
    db().runScript(QStringLiteral(
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTELEMENTO) VALUES (100, '33903900');"
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOORGAO, REOUNIDADE) VALUES (1, '11120101', '02', '01');"));
    EXPECT_FALSE(gera());
    EXPECT_EQ(amb.relatorios, 1);
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Receita Orçamentária|Orçamento|Classificação|Classificação não existe "
                                                     "no orçamento|11120101-02-01|11120101-02-01"),
                                      QStringLiteral("natureza da Despesa|PCASP|Conta Plano|Conta Não Vinculada ao "
                                                     "PCASP|33903900|")}));

    // The two offending rows are removed so that the second run gets past the persons and reaches
    // the builders.
    db().exec(QStringLiteral("DELETE FROM DOTACOES"));
    db().exec(QStringLiteral("DELETE FROM RECEITA_ORC"));
    // The booked account 52211010000 is matched by its first nine digits, 522110100, and the plan
    // says 'N' for it: it may not receive entries.
    db().exec(QStringLiteral("INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO) VALUES ('522110100', 'N')"));
    registraRotinas(QStringLiteral("emp2015"), [&](ContextoEcontas &) {
        entrada(1, QStringLiteral("103"), QStringLiteral("D"), 10);
        // The statement has no condition, which is enough because the entry just added is the one
        // row of REG100. The text becomes the first field of the finding, cut to "Empenho da
        // Despesa O".
        db().exec(QStringLiteral("UPDATE REG100 SET BRANCO2 = 'Empenho da Despesa Orçamentária'"));
    });
    EXPECT_FALSE(gera());
    // The list holds the new finding alone, so the findings of the first run were discarded when
    // the second began.
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Empenho da Despesa O|PCASP|Conta|Conta PCASP vinculada não pode ser "
                                                     "escriturada|522110100-N|")}));
    // The check sits between the builders and the balance routines. Balances are not worked out
    // from entries on an account that may not be booked.
    EXPECT_FALSE(amb.chamadas.contains(QStringLiteral("SalI21:1")));
}

TEST_F(Gera2018, AnOfficerOfABudgetUnitUnderTwoManagingUnitsIsOneRowOfAConsolidatedRun)
{
    // Budget unit 02.01 now hangs from units 1 and 3, so a plain join of officers with managing
    // units would give the officer twice. The accountant is different: person 2 signs for each
    // unit separately, and those are two rows. The second signature has no end date and still
    // counts as current in March.
    db().exec(QStringLiteral("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (3, '02', '01')"));
    db().exec(QStringLiteral("INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO, UGAINICIO) "
                             "VALUES (2, 3, 2, 1, '2021-02-01')"));
    amb.ctx.controles.consolidada = true;
    amb.ctx.DataInicial = QDate(2021, 3, 1);
    amb.ctx.DataFinal = QDate(2021, 3, 31);
    EXPECT_TRUE(platform::runHandler(
        [&] { ResponsaveisEcontas(amb.ctx, db(), VarianteResponsaveisEcontas::Periodo); }));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG010 WHERE IND_TIPO_CARGO = '1'")), 1);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG010 WHERE IND_TIPO_CARGO = '2'")), 2);
}

TEST(CorrecoesGera2018, TheFixedCorrectionsOfTheEntries)
{
    // A database of its own, without the fixture: the corrections are plain statements on REG100
    // and need neither context nor run.
    testing_support::TempDatabase banco;
    platform::Database &db = banco.db();
    // Rows 1 to 10 take the corrections one at a time, and rows 11 to 15 test their borders. Row
    // 11 has the account and event of row 5 but no class; row 13 has the account of row 4 with
    // another event; row 14 has a different class. These three must come out with account, event
    // and history unchanged. Rows 12 and 15 meet several conditions at once.
    db.runScript(QStringLiteral(
        "INSERT INTO REG100 (SEQUENCIAL, BRANCO2, VELOTESTE) VALUES ('1', 'Orçamento da Despesa', 0);"
        "INSERT INTO REG100 (SEQUENCIAL, BRANCO2, VELOTESTE) VALUES ('2', 'Orçamento da Despesa', 5);"
        "INSERT INTO REG100 (SEQUENCIAL, COD_CONTA, BRANCO2) VALUES ('3', '62211010000', 'x');"
        "INSERT INTO REG100 (SEQUENCIAL, COD_CONTA, COD_EVENTO, BRANCO2) VALUES ('4', '21144980000', '2503', 'x');"
        "INSERT INTO REG100 (SEQUENCIAL, COD_CONTA, COD_EVENTO, CLASS_REC_DESP, BRANCO2) "
        "VALUES ('5', '22311019900', '2504', '3190110100', 'x');"
        "INSERT INTO REG100 (SEQUENCIAL, COD_CONTA, BRANCO2) VALUES ('6', '21321029900', 'x');"
        "INSERT INTO REG100 (SEQUENCIAL, COD_CONTA, BANCO, AGENCIA, BRANCO2) VALUES ('7', '11111010000', '001', '12', 'x');"
        "INSERT INTO REG100 (SEQUENCIAL, BANCO, AGENCIA, CONTA_CORRENTE, BRANCO2) VALUES ('8', '999', '1', '2', 'x');"
        "INSERT INTO REG100 (SEQUENCIAL, BANCO, AGENCIA, CONTA_CORRENTE, BRANCO2) "
        "VALUES ('9', '001', '9999999999', '5', 'x');"
        "INSERT INTO REG100 (SEQUENCIAL) VALUES ('10');"
        // Two corrections' conditions on one row, and near misses.
        "INSERT INTO REG100 (SEQUENCIAL, COD_CONTA, COD_EVENTO) VALUES ('11', '22311019900', '2504');"
        "INSERT INTO REG100 (SEQUENCIAL, COD_CONTA, BANCO, AGENCIA, CONTA_CORRENTE, BRANCO2) "
        "VALUES ('12', '11111010000', '999', '9999999999', '7', 'x');"
        "INSERT INTO REG100 (SEQUENCIAL, COD_CONTA, COD_EVENTO, CLASS_REC_DESP, COD_HISTORICO_PADRAO) "
        "VALUES ('13', '21144980000', '2504', '3190110100', '11');"
        "INSERT INTO REG100 (SEQUENCIAL, COD_CONTA, COD_EVENTO, CLASS_REC_DESP, COD_HISTORICO_PADRAO, COD_LICITACAO) "
        "VALUES ('14', '22311019900', '2504', '4490520000', '12', 'L1');"
        "INSERT INTO REG100 (SEQUENCIAL, COD_CONTA, BANCO, AGENCIA, CONTA_CORRENTE) VALUES ('15', '62211010000', '999', '3', '4');"));
    // Both lists are applied in the order the run uses them, with no balance routine in between.
    // The statements work one after another on the same rows, so a reordered list could let one
    // correction change what the next one looks for.
    for (const QString &sql : CorrecoesAntesSaldosGera2018() + CorrecoesAposSaldosGera2018())
        db.exec(sql);
    QStringList linhas;
    // Nulls become an empty text, or -1 for a length, because joining a null in SQL would make the
    // whole line null. Sequences are stored as text, so they are cast for sorting; otherwise 10
    // would come before 2.
    platform::Query q = db.query(QStringLiteral(
        "SELECT TRIM(SEQUENCIAL) || ':' || COALESCE(TRIM(COD_CONTA), '') || ':' || COALESCE(TRIM(COD_EVENTO), '') || ':' "
        "|| COALESCE(TRIM(COD_HISTORICO_PADRAO), '') || ':' || COALESCE(TRIM(BANCO), '') || ':' || "
        "COALESCE(TRIM(AGENCIA), '') || ':' || COALESCE(TRIM(CONTA_CORRENTE), '') || ':' || "
        "COALESCE(CHAR_LENGTH(BRANCO2), -1) || ':' || COALESCE(CHAR_LENGTH(CLASS_REC_DESP), -1) || ':' || "
        "COALESCE(CHAR_LENGTH(COD_LICITACAO), -1) AS L FROM REG100 ORDER BY CAST(TRIM(SEQUENCIAL) AS INTEGER)"));
    q.exec();
    while (q.next())
        linhas << q.text(QStringLiteral("L"));
    // Row 1 is gone: a budget line of zero is deleted, while row 2 with 5 stays. Row 5 changes its
    // account, event and history together. Row 9 loses its agency and account number but keeps
    // bank 001, whereas bank 999 in row 8 becomes 000 as well. The last three numbers are widths:
    // 142, 10 and 48 hold in every row, including row 10, which had no values at all.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("2:::::::142:10:48"), QStringLiteral("3:62211000000::::::142:10:48"),
                                   QStringLiteral("4:21111010100:2503:::::142:10:48"),
                                   QStringLiteral("5:21111010100:2503:25023::::142:10:48"),
                                   QStringLiteral("6:21311010100::::::142:10:48"),
                                   QStringLiteral("7:11111010000:::000:0000000000:0000000000:142:10:48"),
                                   QStringLiteral("8::::000:0000000000:0000000000:142:10:48"),
                                   QStringLiteral("9::::001:0000000000:0000000000:142:10:48"),
                                   QStringLiteral("10:::::::142:10:48"),
                                   QStringLiteral("11:22311019900:2504:::::142:10:48"),
                                   QStringLiteral("12:11111010000:::000:0000000000:0000000000:142:10:48"),
                                   QStringLiteral("13:21144980000:2504:11::::142:10:48"),
                                   QStringLiteral("14:22311019900:2504:12::::142:10:48"),
                                   QStringLiteral("15:62211000000:::000:0000000000:0000000000:142:10:48")}));
}

TEST_F(Gera2018, AMonthOf2021CarriesItsBalanceLinesAndTheTransferLotsValue)
{
    // A transfer of 250.00 debits account 10 and credits account 11. It is the one document of the
    // month, so every amount below can be worked out from it and the opening 1000.00.
    janeiroComContas();
    db().exec(QStringLiteral("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO, MBACONTACREDITO, MBATRANSFERENCIA, "
                             "MBANUMDOCUMENTO, MBADIGITO, MBAHISTORICO) VALUES (1, 250, '2021-01-20', 10, 11, '1', 'D1', '0', 'Aplicação');"));
    ASSERT_TRUE(gera()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();

    QFile f(pasta.path() + QStringLiteral("/BELÉM_Prefeitura_101 - Janeiro_2021_ECONTAS.TXT"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList linhas;
    // Only the 080 and 090 lines are kept. Reading them as Latin-1 gives one character per byte,
    // so the sizes and offsets used next are byte positions in the file.
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("080") || l.startsWith("090"))
            linhas << QString::fromLatin1(l);
    for (const QString &l : linhas) {
        // A line has 1200 characters and ends in '*'. Splitting at the line feed leaves the
        // carriage return behind, which makes 1201.
        EXPECT_EQ(l.size(), 1201);
        EXPECT_TRUE(l.endsWith(QLatin1String("*\r")));
    }
    // Picks the fields by offsets counted from zero. An 080 line gives type, organ, event, account
    // and amount; an 090 line gives type, organ, date, event, amount and the single character
    // after the amount.
    const auto campos = [](const QString &l) {
        if (l.startsWith(QLatin1String("080")))
            return QStringList{l.left(3), l.mid(14, 10), l.mid(24, 4), l.mid(28, 9), l.mid(37, 15)}.join(QLatin1Char(' '));
        return QStringList{l.left(3), l.mid(24, 10), l.mid(34, 8), l.mid(42, 4), l.mid(346, 15), l.mid(361, 1)}.join(
            QLatin1Char(' '));
    };
    QStringList obtidas;
    for (const QString &l : linhas)
        obtidas << campos(l);
    // Amounts are in cents. Account 111110101 opens at 1000.00 (event 4901) and closes at 1250.00
    // (4911). Account 111110201 opens at nothing, so it has no opening line, and closes at 250.00
    // on the credit side, hence 4912 instead of 4911. The lot of the transfer carries its 250.00
    // once, not the sum of its debit and credit rows.
    EXPECT_EQ(obtidas, (QStringList{QStringLiteral("080 0000000003 4901 111110101 000000000100000"),
                                    QStringLiteral("080 0000000003 4911 111110101 000000000125000"),
                                    QStringLiteral("080 0000000003 4912 111110201 000000000025000"),
                                    QStringLiteral("090 0000000003 20012021 1701 000000000025000 1")}));
}

// A month without documents: the header, the opening and closing balance
// lines of the account with a balance (none for the one without), the trailer.
TEST_F(Gera2018, AMonthOf2021WithoutDocumentsGivesItsHeaderBalancesAndTrailer)
{
    janeiroComContas();
    ASSERT_TRUE(gera()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    // With no entries there is no difference between debits and credits, so the run must say
    // nothing at all.
    EXPECT_TRUE(amb.prompt.texts().isEmpty()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    // The whole content is compared, so widths, padding, line ends and the order of the lines all
    // count. A deliberate change of layout needs a new expected file.
    EXPECT_EQ(testing_support::readAll(pasta.path() + QStringLiteral("/BELÉM_Prefeitura_101 - Janeiro_2021_ECONTAS.TXT")),
              testing_support::readAll(testing_support::fixturePath(QStringLiteral("econtas/mensal_2021_101_saldos.TXT"))));
}

// A month with one document of each kind: the header, the balance lines,
// each document's lot headed by its 090 line in key order, the trailer; the
// debit and credit totals differ by the rows that have no counterpart.
TEST_F(Gera2018, AMonthOf2021WithADocumentOfEachKindGivesItsWholeFile)
{
    janeiroComDocumentos();
    ASSERT_TRUE(gera()) << achados().join(QLatin1Char('\n')).toStdString();
    // The 70.00 is part of the expected result, and the run still succeeds. A change in a builder
    // that alters one side of its entries shows up here as another amount, often a quicker clue
    // than the comparison of files.
    EXPECT_EQ(amb.prompt.texts(), QStringList{QStringLiteral("O registro 100 apresenta uma diferença entre os Débitos e "
                                                             "os Créditos de:70,00. Verifique os lançamentos Financeiros.")});
    EXPECT_EQ(testing_support::readAll(pasta.path() + QStringLiteral("/BELÉM_Prefeitura_101 - Janeiro_2021_ECONTAS.TXT")),
              testing_support::readAll(testing_support::fixturePath(QStringLiteral("econtas/mensal_2021_101.TXT"))));
}

// The runner called twice without "Gerar": every counter starts again, so the
// second file is the first.
TEST_F(Gera2018, ARunCalledTwiceDirectlyWritesTheSameFile)
{
    janeiroComDocumentos();
    const QString arquivoMes = pasta.path() + QStringLiteral("/BELÉM_Prefeitura_101 - Janeiro_2021_ECONTAS.TXT");
    const QByteArray esperado =
        testing_support::readAll(testing_support::fixturePath(QStringLiteral("econtas/mensal_2021_101.TXT")));
    // The second pass starts with the first one's rows still in the tables and its file still in
    // the folder. Rows not cleared, or sequence and lot numbers that went on counting, would make
    // the second file differ.
    for (int vez = 1; vez <= 2; ++vez) {
        ASSERT_TRUE(gera()) << vez;
        EXPECT_EQ(testing_support::readAll(arquivoMes), esperado) << vez;
    }
}

// The 100 lines of a file summed by account (positions 48-56) and side (59),
// in cents (365-379), and its closing balance lines (080 of events 491x) by
// organ, event, account and amount.
struct SomasArquivo {
    // Keys are account and side, such as "213110101 D". The first use of a key starts at zero, so
    // the amounts can be added straight away, and whole cents keep the sums free of rounding.
    std::map<QString, qint64> lancamentos;
    // One text per closing balance line, sorted by somasArquivo.
    QStringList finais;
};

// Reduces a file to what two runs of different periods can share. Sequence numbers, dates and lots
// are left aside, since they may differ between a month and a year that book the same amounts.
SomasArquivo somasArquivo(const QString &caminho)
{
    SomasArquivo s;
    for (const QString &l : platform::readAnsiLines(caminho)) {
        if (l.startsWith(QLatin1String("100")))
            s.lancamentos[l.mid(47, 9) + QLatin1Char(' ') + l.mid(58, 1)] += l.mid(364, 15).toLongLong();
        else if (l.startsWith(QLatin1String("080")) && l.mid(24, 3) == QLatin1String("491"))
            s.finais << QStringList{l.mid(14, 10), l.mid(24, 4), l.mid(28, 9), l.mid(37, 15)}.join(QLatin1Char(' '));
    }
    // The lines are sorted because the two files need not list their balances in the same order;
    // what counts is that the same ones are there.
    s.finais.sort();
    return s;
}

// A year whose only documents are January's: the annual rebuild books them as
// January's file does (the fixed corrections too) and closes alike.
TEST_F(Gera2018, TheAnnualRebuildOfAYearOfJanuaryAloneBooksAndClosesAsJanuary)
{
    // The January run comes first and its file is read into totals before the annual rebuild works
    // on the same database.
    janeiroComDocumentos();
    // The payment's liability on the account the months correct.
    db().runScript(QStringLiteral(
        "UPDATE ECONTAS_EVENTOS_CONTAS SET CONTA = '213210299' WHERE EVENTO = 'E4001' AND LANCAMENTO = 1;"
        "INSERT INTO NBCASP_PCASP (CODIGO, ESCRITURACAO, NATUREZASALDO) VALUES ('213210299', 'S', 'C');"
        "UPDATE ENTIDADE SET ENTRESPONSAVELCOD = 1;"));
    ASSERT_TRUE(gera()) << achados().join(QLatin1Char('\n')).toStdString();
    const SomasArquivo janeiro =
        somasArquivo(pasta.path() + QStringLiteral("/BELÉM_Prefeitura_101 - Janeiro_2021_ECONTAS.TXT"));
    // The payment was set to debit 213210299, and the fixed correction of 21321029900 to
    // 21311010100 must have moved it to 213110101. Checking this first makes sure that the
    // comparison below really covers the correction.
    ASSERT_TRUE(janeiro.lancamentos.count(QStringLiteral("213110101 D")));
    ASSERT_FALSE(janeiro.lancamentos.count(QStringLiteral("213210299 D")));

    // The period becomes 999 and the dates take in the whole year. The dates are set on the
    // context because the annual routine is called directly. As February to December have no
    // documents, the year must come to January's totals.
    ContextoEcontas &c = amb.ctx;
    c.controles.periodoMensal = QStringLiteral("999 - Balanço Geral");
    c.controles.indiceMensal = 19;
    c.DataInicial = QDate(2021, 1, 1);
    c.DataFinal = QDate(2021, 12, 31);
    // The annual routines have to be registered before BalancoEcontas runs; up to this point the
    // test needed just those of the monthly run.
    RegistraBalancoEcontas();
    ASSERT_TRUE(platform::runHandler([&] { BalancoEcontas(c, db()); })) << achados().join(QLatin1Char('\n')).toStdString();
    const SomasArquivo anual = somasArquivo(ArquivoBalancoEcontas(c));
    EXPECT_EQ(anual.lancamentos, janeiro.lancamentos);
    EXPECT_EQ(anual.finais, janeiro.finais);
    // Two empty lists would also be equal, so this makes sure that there were closing balances to
    // compare.
    EXPECT_FALSE(janeiro.finais.isEmpty());
}

}
