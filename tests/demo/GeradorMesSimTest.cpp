// The generated month: its documents hold together, the per-governo monthly
// run goes through it without errors to a locked and archived competence, and
// the demo's steps (the SIM window of the prefeitura, the month, "Gerar SIM")
// end the same way.
#include "app/AmbienteDemo.h"
#include "app/FPrincipal.h"
#include "app/MenuPrincipal.h"
#include "demo/ArquivosImportacaoDemo.h"
#include "demo/ChequeDemo.h"
#include "demo/DemoTribunais.h"
#include "demo/GeradorMesSim.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Desktop.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/Report.h"
#include "sim/core/ModuloSim.h"
#include "sim/core/SimAntigo.h"
#include "sim/core/SimEntrega.h"
#include "sim/core/SimGeracao.h"
#include "sim/core/SimMarcas.h"
#include "sim/core/SimSiafic.h"
#include "sim/core/UntSimSiafic.h"
#include "sim/tools/ImportacaoFolhaSim.h"
#include "sim/tools/ImportacaoPatrimonioSim.h"
#include "EntregaDemoTest.h"
#include "GerenciadorJanelasTeste.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

using testing_support::TempDatabase;
using testing_support::TempRoot;
using namespace demo_teste;

namespace {

qint64 centavos(platform::Database &db, const QString &sql)
{
    return Currency::fromVariant(db.scalar(sql)).cents();
}

}

namespace {

// A chain of the generated documents: the rows that break it (none expected).
struct ElosDocumentos {
    const char *elo;
    const char *violacoes;   // SELECT COUNT(*) of the rows breaking it
};

const ElosDocumentos Elos[] = {
    // Budget: one appropriation per unit, action and element, its value its rows by source.
    {"duas dotações da mesma unidade, ação e elemento",
     "SELECT COUNT(*) FROM DOTACOES D WHERE EXISTS (SELECT 1 FROM DOTACOES O WHERE O.DOTREDUZIDO <> D.DOTREDUZIDO "
     "AND O.DOTCODORGAO = D.DOTCODORGAO AND O.DOTCODUNIDADE = D.DOTCODUNIDADE AND O.DOTNUMIDENT = D.DOTNUMIDENT "
     "AND O.DOTELEMENTO = D.DOTELEMENTO)"},
    {"dotação diferente das suas fontes",
     "SELECT COUNT(*) FROM DOTACOES D WHERE D.DOTVALOR IS DISTINCT FROM "
     "(SELECT SUM(F.DPFVALOR) FROM DOTACOESPORFONTE F WHERE F.DPFREDUZIDO = D.DOTREDUZIDO)"},
    // Expense: commitment, liquidation, payment, bank.
    {"liquidação sem empenho",
     "SELECT COUNT(*) FROM LIQUIDACAO L WHERE NOT EXISTS (SELECT 1 FROM EMPENHO E WHERE E.EMPCOD = L.LIQEMPENHO)"},
    {"pagamento sem a liquidação do seu empenho até a data",
     "SELECT COUNT(*) FROM PAGAMENTO P WHERE NOT EXISTS (SELECT 1 FROM LIQUIDACAO L WHERE L.LIQCOD = P.PAGLIQUIDACAO "
     "AND L.LIQEMPENHO = P.PAGEMPENHO AND L.LIQDATA <= P.PAGDATA)"},
    {"liquidado acima do empenhado menos o anulado",
     "SELECT COUNT(*) FROM EMPENHO E WHERE E.EMPVALOR "
     "- (SELECT COALESCE(SUM(A.EMAVALOR), 0) FROM EMPENHOANULACAO A WHERE A.EMAEMPENHO = E.EMPCOD) < "
     "(SELECT COALESCE(SUM(L.LIQVALOR), 0) FROM LIQUIDACAO L WHERE L.LIQEMPENHO = E.EMPCOD)"},
    {"pago acima do liquidado",
     "SELECT COUNT(*) FROM LIQUIDACAO L WHERE L.LIQVALOR < "
     "(SELECT COALESCE(SUM(P.PAGVALOR), 0) FROM PAGAMENTO P WHERE P.PAGLIQUIDACAO = L.LIQCOD)"},
    {"banco diferente do pago menos o retido",
     "SELECT COUNT(*) FROM PAGAMENTO P WHERE P.PAGVALOR IS DISTINCT FROM "
     "(SELECT SUM(B.MBAVALOR) FROM MOV_BANCO B WHERE B.MBAPAGAMENTO = P.PAGCOD) + "
     "(SELECT COALESCE(SUM(M.MOEVALOR), 0) FROM MOVIMENTO_EXTRA M WHERE M.MOEPAGAMENTO = P.PAGCOD)"},
    {"itens da nota diferentes da liquidação",
     "SELECT COUNT(*) FROM LIQUIDACAO L WHERE L.LIQTIPONOTA IS NOT NULL AND L.LIQVALOR IS DISTINCT FROM "
     "(SELECT SUM(I.LQIVALORTOTALITEM) FROM LIQUIDACAOITEM I WHERE I.LQILIQUIDACAO = L.LIQCOD)"},
    {"folha paga diferente da sua liquidação",
     "SELECT COUNT(*) FROM LIQUIDACAO L JOIN LIQUIDACAOFOLHA F ON F.LQFLIQUIDACAO = L.LIQCOD WHERE L.LIQVALOR "
     "IS DISTINCT FROM (SELECT SUM(P.PAGVALOR) FROM PAGAMENTO P WHERE P.PAGLIQUIDACAO = L.LIQCOD "
     "AND P.PAGFOLHATIPO = F.LQFTIPO AND P.PAGFOLHACOMP = F.LQFCOMPETENCIA AND P.PAGFOLHAEMI = F.LQFEMISSAO)"},
    // Withholdings and extra-budget expenses.
    {"dedução diferente da retenção extra do pagamento",
     "SELECT COUNT(*) FROM PAGAMENTOCENTROCUSTO D WHERE D.PCCRETENCAO IS DISTINCT FROM (SELECT SUM(M.MOEVALOR) "
     "FROM MOVIMENTO_EXTRA M WHERE M.MOEPAGAMENTO = D.PCCPAGAMENTO AND M.MOECONTAEXTRA = D.PCCRECEITAEXTRA)"},
    {"despesa extra sem o seu pagamento bancário",
     "SELECT COUNT(*) FROM MOVIMENTO_EXTRA M WHERE M.MOEPROCESSODESPESA <> '' AND M.MOEVALOR IS DISTINCT FROM "
     "(SELECT SUM(B.MBAVALOR) FROM MOV_BANCO B WHERE B.MBACODRECDESEXT = M.MOECOD AND B.MBATIPOMOVIMENTO = 'C')"},
    {"despesa extra acima do retido na conta",
     "SELECT COUNT(*) FROM CONTAS_EXTRAORC C WHERE (SELECT COALESCE(SUM(M.MOEVALOR), 0) FROM MOVIMENTO_EXTRA M "
     "WHERE M.MOECONTAEXTRA = C.CEOCODIGOSEQ AND M.MOEPROCESSODESPESA <> '') > (SELECT COALESCE(SUM(M.MOEVALOR), 0) "
     "FROM MOVIMENTO_EXTRA M WHERE M.MOECONTAEXTRA = C.CEOCODIGOSEQ AND M.MOETALAORECEITA IS NOT NULL)"},
    {"diária sem o pagamento do seu empenho de diárias, do seu valor",
     "SELECT COUNT(*) FROM DIARIA D WHERE NOT EXISTS (SELECT 1 FROM PAGAMENTO P JOIN EMPENHO E ON E.EMPCOD = "
     "P.PAGEMPENHO WHERE P.PAGDIARIA = D.DIACOD AND E.EMPNATUREZA = '33901400' AND E.EMPORGAO = D.DIACODORGAO "
     "AND E.EMPUNIDADE = D.DIACODUNIDADE AND P.PAGVALOR = D.DIANUMERODIAS * D.DIAVALOR AND P.PAGDATA <= D.DIADATAINICIO)"},
    // Reversals.
    {"estorno de liquidação acima do liquidado não pago",
     "SELECT COUNT(*) FROM LIQUIDACAOANULACAO A JOIN LIQUIDACAO L ON L.LIQCOD = A.LQALIQUIDACAO WHERE A.LQAVALOR > "
     "L.LIQVALOR - (SELECT COALESCE(SUM(P.PAGVALOR), 0) FROM PAGAMENTO P WHERE P.PAGLIQUIDACAO = L.LIQCOD) "
     "OR A.LQADATA < L.LIQDATA"},
    {"estorno de pagamento diferente do pagamento ou sem a devolução ao banco",
     "SELECT COUNT(*) FROM PAGAMENTOESTORNO S JOIN PAGAMENTO P ON P.PAGCOD = S.PAEPAGAMENTO WHERE S.PAEVALOR <> P.PAGVALOR "
     "OR S.PAEDATA < P.PAGDATA OR S.PAEVALOR IS DISTINCT FROM (SELECT SUM(B.MBAVALOR) FROM MOV_BANCO B "
     "WHERE B.MBAPAGAMENTOANULACAO = S.PAECOD AND B.MBATIPOMOVIMENTO = 'D')"},
    // Remains to pay of the year before.
    {"resto pago acima do inscrito, ou não processado pago sem liquidação",
     "SELECT COUNT(*) FROM RPEMPENHO E WHERE E.RPEEXERCICIO >= 2023 OR E.RPEDATA >= '2023-01-01' OR E.RPEVALOR < "
     "(SELECT COALESCE(SUM(P.RPGVALOR), 0) FROM RPPAGAMENTO P WHERE P.RPGRPEMPENHO = E.RPECOD) OR (EXISTS (SELECT 1 "
     "FROM RPLIQUIDACAO L WHERE L.RPLRPEMPENHO = E.RPECOD) AND (SELECT SUM(L.RPLVALOR) FROM RPLIQUIDACAO L WHERE "
     "L.RPLRPEMPENHO = E.RPECOD) < (SELECT COALESCE(SUM(P.RPGVALOR), 0) FROM RPPAGAMENTO P WHERE P.RPGRPEMPENHO = E.RPECOD))"},
    {"pagamento de resto sem a sua saída do banco",
     "SELECT COUNT(*) FROM RPPAGAMENTO P WHERE P.RPGVALOR IS DISTINCT FROM (SELECT SUM(B.MBAVALOR) FROM MOV_BANCO B "
     "WHERE B.MBARPPAGAMENTO = P.RPGCOD AND B.MBATIPOMOVIMENTO = 'C')"},
    // Receipts.
    {"talão diferente das suas fontes ou do seu depósito",
     "SELECT COUNT(*) FROM RECEITA_ORC R WHERE R.REOVALOR IS DISTINCT FROM "
     "(SELECT SUM(F.ROFVALOR) FROM RECEITA_ORC_FONTE F WHERE F.ROFRECEITA = R.REOCOD) "
     "OR R.REOVALOR IS DISTINCT FROM (SELECT SUM(B.MBAVALOR) FROM MOV_BANCO B "
     "WHERE B.MBACODRECEITAORC = R.REOCOD AND B.MBATIPOMOVIMENTO = 'D')"},
    {"anulação de receita diferente do talão, antes dele, sem a devolução da conta ou de um convênio",
     "SELECT COUNT(*) FROM RECEITA_ORC_ANULACAO A JOIN RECEITA_ORC R ON R.REOCOD = A.ROARECEITAORC "
     "WHERE A.ROAVALOR <> R.REOVALOR OR A.ROADATA < R.REODATARECEITA OR NOT EXISTS (SELECT 1 FROM MOV_BANCO B "
     "WHERE B.MBARECEITAORCANULACAO = R.REOCOD AND B.MBATIPOMOVIMENTO = 'C' AND B.MBAVALOR = A.ROAVALOR "
     "AND B.MBACONTACREDITO = R.REOCODCONTA AND B.MBADATALANCA = A.ROADATA) "
     "OR EXISTS (SELECT 1 FROM CONVENIOS C WHERE C.CONTALAO = R.REOTALAO)"},
    {"convênio sem o talão do seu repasse, da sua natureza, na sua conta",
     "SELECT COUNT(*) FROM CONVENIOS C WHERE NOT EXISTS (SELECT 1 FROM RECEITA_ORC R WHERE R.REOTALAO = C.CONTALAO "
     "AND R.REOORCAMENTORECEITA = C.CONORCCOD AND R.REOCODCONTA = C.CONCONTA AND R.REODATARECEITA = C.CONDATA)"},
    // Bank.
    {"transferência sem as duas contas, ou entre unidades gestoras, governos ou fontes diferentes",
     "SELECT COUNT(*) FROM MOV_BANCO B LEFT JOIN CONTA O ON O.CONCOD = B.MBACONTACREDITO "
     "LEFT JOIN CONTA D ON D.CONCOD = B.MBACONTADEBITO WHERE B.MBATRANSFERENCIA = '1' AND (O.CONCOD IS NULL "
     "OR D.CONCOD IS NULL OR O.CONCOD = D.CONCOD OR O.CONUNIDADEGESTORA <> D.CONUNIDADEGESTORA "
     "OR O.CONGOVERNO <> D.CONGOVERNO OR O.CONFONTERECURSO <> D.CONFONTERECURSO)"},
    // Budget.
    {"empenho fora da unidade ou do elemento da dotação",
     "SELECT COUNT(*) FROM EMPENHO E JOIN DOTACOES D ON D.DOTREDUZIDO = E.EMPDOTACAO "
     "WHERE D.DOTCODORGAO <> E.EMPORGAO OR D.DOTCODUNIDADE <> E.EMPUNIDADE OR D.DOTELEMENTO <> E.EMPNATUREZA"},
    {"empenho sem a fonte da dotação",
     "SELECT COUNT(*) FROM EMPENHO E WHERE NOT EXISTS (SELECT 1 FROM DOTACOESPORFONTE F "
     "WHERE F.DPFREDUZIDO = E.EMPDOTACAO AND F.DPFCODFONTE = E.EMPFONTERECURSO)"},
    {"dotação abaixo do empenhado",
     "SELECT COUNT(*) FROM DOTACOES D WHERE D.DOTVALOR < "
     "(SELECT COALESCE(SUM(E.EMPVALOR), 0) FROM EMPENHO E WHERE E.EMPDOTACAO = D.DOTREDUZIDO)"},
    {"estorno de despesa extra diferente da despesa ou sem a devolução ao banco",
     "SELECT COUNT(*) FROM MOVIMENTO_EXTRA_ANULACAO A JOIN MOVIMENTO_EXTRA M ON M.MOECOD = A.MEAMOVIMENTOEXTRA "
     "WHERE M.MOEPROCESSODESPESA IS NOT NULL AND (A.MEAVALOR <> M.MOEVALOR OR A.MEADATA < M.MOEDATA OR NOT EXISTS "
     "(SELECT 1 FROM MOV_BANCO B WHERE B.MBATIPOMOVIMENTO = 'D' AND B.MBAVALOR = A.MEAVALOR AND B.MBADATALANCA = A.MEADATA "
     "AND B.MBANUMDOCUMENTO = LPAD(M.MOECOD, 8, '0')))"},
    {"anulação de receita extra diferente da receita ou sem a devolução pela conta da unidade",
     "SELECT COUNT(*) FROM MOVIMENTO_EXTRA_ANULACAO A JOIN MOVIMENTO_EXTRA M ON M.MOECOD = A.MEAMOVIMENTOEXTRA "
     "WHERE M.MOETALAORECEITA IS NOT NULL AND (A.MEAVALOR <> M.MOEVALOR OR A.MEADATA < M.MOEDATA OR NOT EXISTS "
     "(SELECT 1 FROM MOV_BANCO B JOIN CONTA C ON C.CONCOD = B.MBACONTACREDITO WHERE B.MBATIPOMOVIMENTO = 'C' "
     "AND B.MBAVALOR = A.MEAVALOR AND B.MBADATALANCA = A.MEADATA AND C.CONORGAO = M.MOEORGAO "
     "AND C.CONUNIDADEORCAMENTARIA = M.MOEUNIDADE AND B.MBAHISTORICO CONTAINING M.MOETALAORECEITA))"},
    {"anulação extra que não é de despesa nem de receita",
     "SELECT COUNT(*) FROM MOVIMENTO_EXTRA_ANULACAO A LEFT JOIN MOVIMENTO_EXTRA M ON M.MOECOD = A.MEAMOVIMENTOEXTRA "
     "WHERE M.MOEPROCESSODESPESA IS NULL AND M.MOETALAORECEITA IS NULL"},
    // Additional credits.
    {"crédito por anulação diferente do anulado no seu decreto",
     "SELECT COUNT(*) FROM CREDITOADICIONAL C WHERE (SELECT COALESCE(SUM(D.CADANULACAO), 0) FROM "
     "CREDITOADICIONALDETALHE D WHERE D.CADCREDITOADICIONAL = C.CRACOD AND D.CADTIPO <> 'A') <> "
     "(SELECT COALESCE(SUM(D.CADVALOR), 0) FROM CREDITOADICIONALDETALHE D WHERE D.CADCREDITOADICIONAL = C.CRACOD "
     "AND D.CADTIPO = 'A')"},
    {"crédito fora das dotações ou da sua fonte",
     "SELECT COUNT(*) FROM CREDITOADICIONALDETALHE D WHERE NOT EXISTS (SELECT 1 FROM DOTACOESPORFONTE F "
     "WHERE F.DPFREDUZIDO = D.CADDOTACAO AND F.DPFCODFONTE = D.CADFONTERECURSO)"},
    {"dotação anulada ou transferida de fonte abaixo do empenhado",
     "SELECT COUNT(*) FROM DOTACOES T WHERE T.DOTVALOR - (SELECT COALESCE(SUM(D.CADVALOR), 0) FROM "
     "CREDITOADICIONALDETALHE D WHERE D.CADDOTACAO = T.DOTREDUZIDO AND D.CADTIPO = 'A') - (SELECT "
     "COALESCE(SUM(F.DFTVALOR), 0) FROM DOTACOESFONTETRANSFERENCIA F WHERE F.DFTDOTACAO = T.DOTREDUZIDO) < "
     "(SELECT COALESCE(SUM(E.EMPVALOR), 0) FROM EMPENHO E WHERE E.EMPDOTACAO = T.DOTREDUZIDO)"},
    {"crédito especial ou extraordinário fora de uma dotação nova que só ele abre, do seu tipo",
     "SELECT COUNT(*) FROM CREDITOADICIONALDETALHE D JOIN CREDITOADICIONAL C ON C.CRACOD = D.CADCREDITOADICIONAL "
     "JOIN DOTACOES T ON T.DOTREDUZIDO = D.CADDOTACAO WHERE D.CADTIPO IN ('E', 'X') AND (T.DOTVALOR <> 0 "
     "OR T.DOTTIPOCREDITO <> IIF(D.CADTIPO = 'E', 2, 3) OR NOT EXISTS (SELECT 1 FROM DOTACOESPORFONTE F "
     "WHERE F.DPFREDUZIDO = T.DOTREDUZIDO AND F.DPFCODFONTE = D.CADFONTERECURSO AND F.DPFDATA = C.CRADATADECRETO) "
     "OR EXISTS (SELECT 1 FROM DOTACOES O JOIN DOTACOESPORFONTE F ON F.DPFREDUZIDO = O.DOTREDUZIDO WHERE "
     "O.DOTREDUZIDO <> T.DOTREDUZIDO AND O.DOTCODORGAO = T.DOTCODORGAO AND O.DOTCODUNIDADE = T.DOTCODUNIDADE "
     "AND O.DOTCODTIPO = T.DOTCODTIPO AND O.DOTCODPROJETO = T.DOTCODPROJETO AND O.DOTELEMENTO = T.DOTELEMENTO "
     "AND F.DPFCODFONTE = D.CADFONTERECURSO) OR (SELECT COUNT(*) FROM CREDITOADICIONALDETALHE X "
     "WHERE X.CADDOTACAO = T.DOTREDUZIDO) <> 1)"},
    {"crédito especial ou extraordinário sem o valor da sua fonte",
     "SELECT COUNT(*) FROM CREDITOADICIONALDETALHE D WHERE D.CADTIPO IN ('E', 'X') AND (D.CADVALOR <> "
     "D.CADSUPERAVIT + D.CADEXCESSO + D.CADCREDITO + D.CADANULACAO OR D.CADFONTE NOT IN ('S', 'E', 'O', 'A') "
     "OR D.CADVALOR <= 0)"},
    {"ação aberta no mês sem o crédito da sua dotação",
     "SELECT COUNT(*) FROM PROJETOSATIVIDADES P WHERE P.PRJDATAABERTURA > '2023-01-01' AND NOT EXISTS (SELECT 1 "
     "FROM DOTACOES T JOIN CREDITOADICIONALDETALHE D ON D.CADDOTACAO = T.DOTREDUZIDO WHERE T.DOTNUMIDENT = "
     "P.PRJNUMIDENT AND D.CADTIPO IN ('E', 'X'))"},
    {"transferência entre fontes sem a origem na dotação, ou a uma fonte que não é nova nela, sem valor",
     "SELECT COUNT(*) FROM DOTACOESFONTETRANSFERENCIA T WHERE T.DFTFONTECREDITO = T.DFTFONTEDEBITO OR T.DFTVALOR <= 0 "
     "OR NOT EXISTS (SELECT 1 FROM DOTACOESPORFONTE F WHERE F.DPFREDUZIDO = T.DFTDOTACAO AND F.DPFCODFONTE = "
     "T.DFTFONTECREDITO AND F.DPFVALOR >= T.DFTVALOR) OR NOT EXISTS (SELECT 1 FROM DOTACOESPORFONTE F "
     "WHERE F.DPFREDUZIDO = T.DFTDOTACAO AND F.DPFCODFONTE = T.DFTFONTEDEBITO AND F.DPFVALOR = 0 "
     "AND F.DPFDATA <= T.DFTDATA AND EXTRACT(MONTH FROM F.DPFDATA) = 3)"},
    {"decreto fora do mês ou do executivo",
     "SELECT COUNT(*) FROM CREDITOADICIONAL C WHERE C.CRAGOVERNO <> 1 OR EXTRACT(MONTH FROM C.CRADATADECRETO) <> 3 "
     "OR NOT EXISTS (SELECT 1 FROM LEIMUNICIPAL L WHERE L.LEICOD = C.CRALEI)"},
    // Procurement and contracts.
    {"licitação sem comissão",
     "SELECT COUNT(*) FROM LICITACAO L WHERE NOT EXISTS (SELECT 1 FROM COMISSAOLICITACAO C "
     "WHERE C.COLCOD = L.LICCOMISSAOLICITACAO)"},
    {"licitação do ano sem dotação da sua fonte",
     "SELECT COUNT(*) FROM LICITACAO L WHERE EXTRACT(YEAR FROM L.LICDATA) = 2023 AND NOT EXISTS (SELECT 1 FROM "
     "LICITACAODOTACAO D JOIN DOTACOESPORFONTE F ON F.DPFREDUZIDO = D.LIDDOTACAO AND F.DPFCODFONTE = D.LIDFONTERECURSO "
     "WHERE D.LIDLICITACAO = L.LICCOD)"},
    {"licitação do ano com valor diferente dos seus itens",
     "SELECT COUNT(*) FROM LICITACAO L WHERE EXTRACT(YEAR FROM L.LICDATA) = 2023 AND L.LICVALORORCADO IS DISTINCT FROM "
     "(SELECT SUM(I.LIITOTAL) FROM LICITACAOITEM I WHERE I.LIILICITACAO = L.LICCOD)"},
    {"item ganho por quem não licitou",
     "SELECT COUNT(*) FROM LICITACAOITEM I WHERE NOT EXISTS (SELECT 1 FROM LICITACAOLICITANTE B "
     "WHERE B.LILLICITACAO = I.LIILICITACAO AND B.LILPESSOA = I.LIILICITANTE)"},
    {"contrato sem a sua licitação ou com quem não a venceu",
     "SELECT COUNT(*) FROM CONTRATOS C WHERE C.CTRTIPO <= 3 AND NOT EXISTS (SELECT 1 FROM LICITACAOLICITANTE B "
     "WHERE B.LILLICITACAO = C.CTRLICITACAO AND B.LILPESSOA = C.CTRPESSOA)"},
    {"parceria sem a organização com o seu representante, ou com licitação",
     "SELECT COUNT(*) FROM CONTRATOS C WHERE C.CTRTIPO > 3 AND (C.CTRLICITACAO IS NOT NULL OR NOT EXISTS "
     "(SELECT 1 FROM PESSOA P WHERE P.PESCOD = C.CTRPESSOA AND P.PESTIPO = 1 AND P.PESCNPJ IS NOT NULL "
     "AND P.PESREPRESENTANTE IS NOT NULL AND P.PESCPFREPRESENTANTE IS NOT NULL))"},
    {"contrato sem o termo original (de uma parceria, sem a justificativa)",
     "SELECT COUNT(*) FROM CONTRATOS C WHERE NOT EXISTS (SELECT 1 FROM ADITIVOCONTRATO A "
     "WHERE A.ADCCONTRATO = C.CTRCOD AND A.ADCADITIVO = 0 AND A.ADCMODALIDADE = '1' AND A.ADCASSINATURA = C.CTRDATA "
     "AND (C.CTRTIPO <= 3 OR A.ADCJUSTIFICATIVA IS NOT NULL))"},
    {"aditivo antes do contrato",
     "SELECT COUNT(*) FROM ADITIVOCONTRATO A JOIN CONTRATOS C ON C.CTRCOD = A.ADCCONTRATO "
     "WHERE A.ADCASSINATURA < C.CTRDATA"},
    // Works.
    {"obra sem o seu contrato de obra",
     "SELECT COUNT(*) FROM OBRAS O WHERE NOT EXISTS (SELECT 1 FROM CONTRATOS C WHERE C.CTROBRA = O.OBRCOD "
     "AND C.CTRTIPO = 3 AND C.CTRPESSOA = O.OBREMPRESA AND C.CTRORGAO = O.OBRORGAO AND C.CTRUNIDADE = O.OBRUNIDADE)"},
    {"medição sem o empenho do contrato da obra, do seu valor",
     "SELECT COUNT(*) FROM OBRASMEDICAO M WHERE NOT EXISTS (SELECT 1 FROM EMPENHO E JOIN CONTRATOS C ON "
     "C.CTRCOD = E.EMPCONTRATO WHERE E.EMPCOD = M.OMEEMPENHO AND C.CTROBRA = M.OMEOBRA AND E.EMPVALOR = M.OMEVALOR "
     "AND E.EMPDATA <= M.OMEDATA)"},
    {"obra sem situação no mês",
     "SELECT COUNT(*) FROM OBRAS O WHERE NOT EXISTS (SELECT 1 FROM OBRASSTATUS S WHERE S.OSTOBRA = O.OBRCOD)"},
};

// The kinds of rows the month must hold: a table, or a table's rows of a kind.
const char *const TabelasDoMes[] = {
    "EMPENHO", "EMPENHOANULACAO", "LIQUIDACAO", "LIQUIDACAOITEM", "PAGAMENTO", "MOV_BANCO", "MOVIMENTO_EXTRA",
    "RECEITA_ORC", "PAGAMENTOCENTROCUSTO", "LIQUIDACAOANULACAO", "PAGAMENTOESTORNO", "COMISSAOLICITACAO", "COMISSAOLICITACAOMEMBRO",
    "LICITACAO", "LICITACAOPUBLICACAOEDITAL", "LICITACAOLICITANTE", "LICITACAOITEM", "LICITACAODOTACAO", "CONTRATOS",
    "ADITIVOCONTRATO", "OBRAS", "OBRASSTATUS", "OBRASMEDICAO", "RPEMPENHO", "RPLIQUIDACAO", "RPPAGAMENTO",
    "CONVENIOS", "DIARIA", "CREDITOADICIONAL", "CREDITOADICIONALDETALHE", "MOVIMENTO_EXTRA_ANULACAO",
    "RECEITA_ORC_ANULACAO",
    "MOVIMENTO_EXTRA_ANULACAO A JOIN MOVIMENTO_EXTRA M ON M.MOECOD = A.MEAMOVIMENTOEXTRA WHERE M.MOETALAORECEITA <> ''",
    "MOV_BANCO WHERE MBATRANSFERENCIA = '1'",
    "CONTRATOS WHERE CTRTIPO > 3",
    "CREDITOADICIONALDETALHE WHERE CADTIPO = 'E'", "CREDITOADICIONALDETALHE WHERE CADTIPO = 'X'",
    "PROJETOSATIVIDADES WHERE PRJDATAABERTURA > '2023-01-01'",
    "DOTACOESFONTETRANSFERENCIA",
};

}

// The generated documents hold together: every chain of the table unbroken,
// every kind present, the budget covering what the month commits and balanced.
TEST(GeradorMesSim, DocumentosConsistentes)
{
    TempDatabase t(schema::Content::WithDemoData);
    GeradorMesSim g;
    g.documentos = 120;
    GeraMesSim(t.db(), g);
    auto &db = t.db();
    auto conta = [&](const char *sql) { return db.scalar(QString::fromUtf8(sql)).toInt(); };

    for (const ElosDocumentos &e : Elos)
        EXPECT_EQ(conta(e.violacoes), 0) << e.elo;
    for (const char *tabela : TabelasDoMes)
        EXPECT_GT(db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabela)).toInt(), 0) << tabela;

    // N commitments, the works' measurements', the per diems' and the two payrolls'.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM EMPENHO WHERE EXTRACT(MONTH FROM EMPDATA) = 3"),
              122 + conta("SELECT COUNT(*) FROM OBRASMEDICAO") + conta("SELECT COUNT(*) FROM DIARIA"));
    // One payroll liquidated in each governo, the câmara's in its own unit.
    EXPECT_EQ(conta("SELECT COUNT(DISTINCT U.UNDGOVERNO) FROM LIQUIDACAO L JOIN LIQUIDACAOFOLHA F ON "
                    "F.LQFLIQUIDACAO = L.LIQCOD JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO JOIN UNIDADEORCAMENTARIA U "
                    "ON U.UNDCODORGAO = E.EMPORGAO AND U.UNDCODIGO = E.EMPUNIDADE WHERE L.LIQTIPO = '3'"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LIQUIDACAO L JOIN LIQUIDACAOFOLHA F ON F.LQFLIQUIDACAO = L.LIQCOD "
                    "WHERE L.LIQTIPO = '3'"), 2);
    EXPECT_EQ(centavos(db, QStringLiteral("SELECT SUM(FP_VALOR_ORCAMENTARIO) FROM SIM_FP958")),
              centavos(db, QStringLiteral("SELECT SUM(AF_VALOR_ITEM) FROM SIM_AF959")));
    EXPECT_EQ(centavos(db, QStringLiteral("SELECT SUM(FP_VALOR_ORCAMENTARIO) FROM SIM_FP958")),
              centavos(db, QStringLiteral("SELECT SUM(LIQVALOR) FROM LIQUIDACAO WHERE LIQTIPO = '3'")));
    EXPECT_GE(conta("SELECT COUNT(*) FROM LIQUIDACAO"), 120);
    EXPECT_GT(conta("SELECT COUNT(*) FROM PAGAMENTO"), 100);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM EMPENHOANULACAO"), 6);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LIQUIDACAOANULACAO"), 6);
    EXPECT_GE(conta("SELECT COUNT(*) FROM RECEITA_ORC"), 60);
    const qint64 despesa = centavos(db, QStringLiteral("SELECT SUM(DOTVALOR) FROM DOTACOES"));
    EXPECT_GT(despesa, 0);
    EXPECT_EQ(despesa, centavos(db, QStringLiteral("SELECT SUM(ORCPREVISAO) FROM ORCAMENTORECEITA")));
    EXPECT_EQ(despesa, centavos(db, QStringLiteral("SELECT SUM(DPFVALOR) FROM DOTACOESPORFONTE")));
    // The yearly submission is staged and the month before is locked.
    EXPECT_GT(conta("SELECT COUNT(*) FROM SIM_EP2004 WHERE EP_COMPETENCIA = '002023'"), 0);
    EXPECT_GT(conta("SELECT COUNT(*) FROM SIM_RE201 WHERE RE_COMPETENCIA = '002023'"), 0);
    EXPECT_EQ(SimLeMarca(db, QStringLiteral("022023"), 1), SimEstadoMarca::Bloqueada);
    EXPECT_EQ(SimLeMarca(db, QStringLiteral("032023"), 1), SimEstadoMarca::Livre);
}

// The codes of each kind stay apart of the others' and the chains hold from
// the smallest month to one whose counts reach past the small ones' ranges
// (the additives of the year before's contracts, one per five hundred).
TEST(GeradorMesSim, MesesDeOutrosTamanhosConsistentes)
{
    for (const int documentos : {1, 2500}) {
        TempDatabase t(schema::Content::WithDemoData);
        GeradorMesSim g;
        g.documentos = documentos;
        ASSERT_NO_THROW(GeraMesSim(t.db(), g)) << documentos;
        for (const ElosDocumentos &e : Elos)
            EXPECT_EQ(t.db().scalar(QString::fromUtf8(e.violacoes)).toInt(), 0) << documentos << ": " << e.elo;
    }
}

// One entity's month (the older window's run): no two commitments share a
// number, the câmara's included; the câmara, sending its own SIM there, has
// no works or payroll in it; the chains hold.
TEST(GeradorMesSim, EntidadeUnicaSemNumerosRepetidosNemObrasOuFolhaDaCamara)
{
    TempDatabase t(schema::Content::WithDemoData);
    GeradorMesSim g;
    g.entidadeUnica = true;
    GeraMesSim(t.db(), g);
    const auto conta = [&](const char *sql) { return t.db().scalar(QString::fromLatin1(sql)).toInt(); };
    EXPECT_GT(conta("SELECT COUNT(*) FROM EMPENHO WHERE EMPORGAO = '01'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM OBRAS WHERE OBRORGAO = '01'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_FP958 WHERE FP_CODIGO_ORGAO = '01'"), 0);
    EXPECT_GT(conta("SELECT COUNT(*) FROM OBRAS"), 0);
    EXPECT_GT(conta("SELECT COUNT(*) FROM SIM_FP958"), 0);
    EXPECT_EQ(t.db()
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM EMPENHO A JOIN EMPENHO B ON B.EMPNUMERO = A.EMPNUMERO "
                                         "AND B.EMPCOD > A.EMPCOD"))
                  .toInt(),
              0);
    for (const ElosDocumentos &e : Elos)
        EXPECT_EQ(t.db().scalar(QString::fromUtf8(e.violacoes)).toInt(), 0) << e.elo;
}

namespace {

// The files of the month (their codes) that the generated documents fill.
const char *const ArquivosComLinhas[] = {
    "202", "203", "204",                                                           // the month's budget
    "301", "302", "303", "304", "305", "306", "307", "308",                        // balances
    "401", "402", "403", "404",                                                    // receipts
    "501", "502", "503", "504", "505", "506", "507", "511", "513", "537",          // procurement, contracts, partnerships
    "601", "602", "603", "604", "605", "606", "607", "609", "610", "611", "612", "613",
    "614", "615",                                                                  // expense documents
    "701", "702", "703", "704",                                                    // credits
    "805", "807",                                                                  // per diems, agreements
    "901", "902", "903",                                                           // works
    "999",
};

// Staged rows of the competence that a file's line count alone does not show:
// the kinds that share a file or its code with another.
const char *const HistoricoDoMes[] = {
    "SIM_EF607 WHERE EF_TIPO_REGISTRO = 'T'",                    // transfers between accounts
    "SIM_MF705 WHERE MF_TIPO_MOD = '2'",                         // registered under 603
    "SIM_CA701 WHERE CA_TIPO_CREDITO = 'E'", "SIM_CA701 WHERE CA_TIPO_CREDITO = 'X'",
    "SIM_EP2004 WHERE EP_COMPETENCIA = '032023' AND TPENVIO = 'F'",   // the new source
    "SIM_EP2004 WHERE EP_COMPETENCIA = '032023' AND TPENVIO = 'M'",   // the special credits'
};

}

namespace {

// The ledgers of one governo's month close line by line: the closing is the
// opening plus the debits less the credits, balances signed by their natures
// (a credit below zero, BB's amounts signed already). Debits equal credits in
// each ledger: the budget's control accounts (BA, BE) on their own, the trial
// balance with the bank accounts it leaves to BB. The governo's ledgers hold
// its own managing units only (the câmara's is 99). The câmara collects no
// revenue: its BE is empty.
void verificaRazoes(platform::Database &db, int governo)
{
    const QString doGoverno = QStringLiteral("GOVERNO = %1").arg(governo);
    for (const char *razao : {"BA", "BE", "BC"}) {
        const QString p = QString::fromLatin1(razao);
        const QString tabela = p == QLatin1String("BA") ? QStringLiteral("SIM_BA308")
                               : p == QLatin1String("BE") ? QStringLiteral("SIM_BE307")
                                                          : QStringLiteral("SIM_BC305");
        const QString sinal = QStringLiteral("IIF(%1_NAT_SALDO_%2 = 'C', -1, 1) * %1_SALDO_%2");
        const int linhas = db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabela, doGoverno)).toInt();
        if (governo == 2 && p == QLatin1String("BE"))
            EXPECT_EQ(linhas, 0);
        else
            EXPECT_GT(linhas, 0) << razao << " " << governo;
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %5 AND %2 <> %3 + %4_DEBITOS - %4_CREDITO")
                                .arg(tabela, sinal.arg(p, QStringLiteral("FINAL")), sinal.arg(p, QStringLiteral("INICIAL")),
                                     p, doGoverno))
                      .toInt(),
                  0)
            << razao << " " << governo;
    }
    EXPECT_GT(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_BB306 WHERE ") + doGoverno).toInt(), 0) << governo;
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_BB306 WHERE %1 AND (BB_SALDO_FINAL <> "
                                       "BB_SALDO_INICIAL + BB_DEBITOS - BB_CREDITO OR BB_NAT_SALDO_FINAL <> "
                                       "IIF(BB_SALDO_FINAL < 0, 'C', 'D'))")
                            .arg(doGoverno))
                  .toInt(),
              0)
        << governo;
    const auto diferenca = [&](const char *tabela, const char *prefixo) {
        return centavos(db, QStringLiteral("SELECT COALESCE(SUM(%1_DEBITOS) - SUM(%1_CREDITO), 0) FROM %2 WHERE %3")
                                .arg(QLatin1String(prefixo), QLatin1String(tabela), doGoverno));
    };
    EXPECT_EQ(diferenca("SIM_BA308", "BA"), 0) << governo;
    EXPECT_EQ(diferenca("SIM_BE307", "BE"), 0) << governo;
    EXPECT_NE(diferenca("SIM_BB306", "BB"), 0) << governo;
    EXPECT_EQ(diferenca("SIM_BC305", "BC") + diferenca("SIM_BB306", "BB"), 0) << governo;
    // The budget in the budget-expense ledger: January posts the governo's
    // budget of the yearly submission on the appropriations' account, which
    // carries it to the month's opening.
    const qint64 orcamento = centavos(
        db, QStringLiteral("SELECT SUM(E.EP_VALOR) FROM SIM_EP2004 E JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = "
                           "E.EP_CODIGO_ORGAO AND U.UNDCODIGO = E.EP_CODIGO_UNIDADE WHERE E.EP_COMPETENCIA = '002023' "
                           "AND U.UNDSIMINDIVIDUAL = %1")
                .arg(governo));
    EXPECT_GT(orcamento, 0) << governo;
    const auto dotacao = [&](const char *coluna, const char *competencia) {
        return centavos(db, QStringLiteral("SELECT SUM(%1) FROM SIM_BA308 WHERE BA_CONTA_CONTABIL STARTING WITH "
                                           "'522110100' AND BA_COMPETENCIA = '%2' AND %3")
                                .arg(QLatin1String(coluna), QLatin1String(competencia), doGoverno));
    };
    EXPECT_EQ(dotacao("BA_DEBITOS", "012023"), orcamento) << governo;
    EXPECT_EQ(dotacao("BA_SALDO_INICIAL", "032023"), orcamento) << governo;
    for (const char *tabela : {"SIM_BA308 WHERE BA_UNIDADE_GESTORA", "SIM_BE307 WHERE BE_UNIDADE_GESTORA",
                               "SIM_BB306 WHERE BB_UNIDADE_GESTORA", "SIM_BC305 WHERE BC_UNIDADE_GESTORA"})
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 %2 99 AND %3")
                                .arg(QLatin1String(tabela), governo == 1 ? QStringLiteral("=") : QStringLiteral("<>"),
                                     doGoverno))
                      .toInt(),
                  0)
            << tabela << " " << governo;
}

}

// The monthly run over the generated month: no error, confirmed, locked and
// archived, every file the month feeds with lines.
TEST(GeradorMesSim, GeracaoMensalSemErrosAteOBloqueio)
{
    TempRoot raiz;
    TempDatabase t(schema::Content::WithDemoData);
    GeradorMesSim g;
    g.documentos = 60;
    GeraMesSim(t.db(), g);
    QTemporaryDir saida;
    SimContexto ctx = ContextoMesSim(t.db(), g, saida.filePath(QStringLiteral("032023")));
    SemJanelasExternas semJanelas;
    RespondeSim respostas;
    SimJanelaGeracao janela;
    janela.abrePasta = [](const QString &) {};
    janela.relatorioErros = [](int) {};
    const SimFimGeracao fim = GeraSimSiafic(ctx, t.db(), SimOpcoesGeracao{}, janela);
    EXPECT_EQ(erros(t.db()), 0) << achados(t.db()).toStdString();
    EXPECT_EQ(fim, SimFimGeracao::Bloqueada) << respostas.textos.join(u'\n').toStdString();
    EXPECT_EQ(SimLeMarca(t.db(), ctx.Competencia, 1), SimEstadoMarca::Bloqueada);
    verificaArquivo(arquivoEntrega(ctx));
    // Every file of the month the generated kinds feed holds lines.
    for (const char *codigo : ArquivosComLinhas)
        EXPECT_GT(t.db().scalar(QStringLiteral("SELECT MAX(CAST(LINHAS AS INTEGER)) FROM SIM_ARQUIVOS WHERE MESANO = :M "
                                               "AND GOVERNO = 1 AND CODARQ = :C"),
                                {{QStringLiteral("M"), ctx.Competencia}, {QStringLiteral("C"), QLatin1String(codigo)}})
                      .toInt(),
                  0)
            << codigo;
    for (const char *historico : HistoricoDoMes)
        EXPECT_GT(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(historico)).toInt(), 0)
            << historico;

    verificaRazoes(t.db(), 1);
}

namespace {

// The per-governo monthly run of a governo over the generated month into a
// folder of its own, every answer Yes but, without bloqueia, the lock's.
SimFimGeracao geraMes(platform::Database &db, GeradorMesSim g, int governo, const QString &pasta, bool bloqueia = true)
{
    g.governo = governo;
    SimContexto ctx = ContextoMesSim(db, g, pasta);
    RespondeSim respostas(bloqueia);
    SimJanelaGeracao janela;
    janela.abrePasta = [](const QString &) {};
    janela.relatorioErros = [](int) {};
    return GeraSimSiafic(ctx, db, SimOpcoesGeracao{}, janela);
}

// The files a run left in its folder, by name; the archive aside, as it
// holds them.
std::map<QString, QByteArray> arquivosDaPasta(const QString &pasta)
{
    std::map<QString, QByteArray> r;
    for (const QFileInfo &f : QDir(pasta).entryInfoList(QDir::Files)) {
        if (f.suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) == 0)
            continue;
        QFile arquivo(f.filePath());
        EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << f.filePath().toStdString();
        r[f.fileName()] = arquivo.readAll();
    }
    return r;
}

// The first line where two files differ, for the failure message.
std::string primeiraDiferenca(const QByteArray &a, const QByteArray &b)
{
    const QList<QByteArray> la = a.split('\n'), lb = b.split('\n');
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const QByteArray x = i < la.size() ? la[i] : QByteArray(), y = i < lb.size() ? lb[i] : QByteArray();
        if (x != y)
            return QStringLiteral("line %1:\n  %2\n  %3")
                .arg(i + 1)
                .arg(QString::fromLatin1(x.trimmed()), QString::fromLatin1(y.trimmed()))
                .toStdString();
    }
    return {};
}

// The correction made between the runs: the history of the first commitment
// of each governo (the câmara's organ is 01).
const char *const Corrigidos = "SELECT MIN(EMPCOD) FROM EMPENHO WHERE EMPORGAO = :O";

QString historico(platform::Database &db, const char *orgao)
{
    return db.scalar(QStringLiteral("SELECT EMPHISTORICO FROM EMPENHO WHERE EMPCOD = (%1)").arg(QLatin1String(Corrigidos)),
                     {{QStringLiteral("O"), QLatin1String(orgao)}})
        .toString();
}

void corrige(platform::Database &db)
{
    for (const char *orgao : {"01", "02"})
        db.exec(QStringLiteral("UPDATE EMPENHO SET EMPHISTORICO = 'Historico corrigido do empenho ' || EMPCOD "
                               "WHERE EMPCOD = (%1)")
                    .arg(QLatin1String(Corrigidos)),
                {{QStringLiteral("O"), QLatin1String(orgao)}});
}

// Staged rows of a kind with the organ they name, to tell the governos' apart.
const char *const ComOrgao[] = {"SIM_NE601 NE", "SIM_LQ612 LQ", "SIM_NP604 NP", "SIM_NF602 NF",
                                    "SIM_XD614 XD", "SIM_TX403 TX", "SIM_OS901 OS"};

}

// Both governos' months in one database: the prefeitura's and the câmara's
// run without errors, each with its own rows; after a correction of a source
// row of each (the first runs kept, not locked), both rerun to a locked month
// whose files equal, byte for byte, those of a fresh database generated with
// the correction and run once (the ledgers and liquidations read back from
// rows staged where the clearing freed places included), the
// change sent and the old text in none. The ledger identities hold for each.
TEST(GeradorMesSim, DoisGovernosReexecutadosAposCorrecaoIguaisAUmaGeracaoNova)
{
    TempRoot raiz;
    SemJanelasExternas semJanelas;
    GeradorMesSim g;
    g.documentos = 60;
    QTemporaryDir saida;
    const auto pasta = [&](const char *banco, int governo) {
        return saida.filePath(QStringLiteral("%1/%2/032023").arg(QLatin1String(banco)).arg(governo));
    };

    std::map<int, std::map<QString, QByteArray>> novos;
    {
        TempDatabase t(schema::Content::WithDemoData);
        GeraMesSim(t.db(), g);
        corrige(t.db());
        for (int governo : {1, 2}) {
            EXPECT_EQ(geraMes(t.db(), g, governo, pasta("novo", governo)), SimFimGeracao::Bloqueada) << governo;
            EXPECT_EQ(erros(t.db()), 0) << governo << "\n" << achados(t.db()).toStdString();
            novos[governo] = arquivosDaPasta(pasta("novo", governo));
        }
    }

    TempDatabase t(schema::Content::WithDemoData);
    GeraMesSim(t.db(), g);
    for (int governo : {1, 2}) {
        EXPECT_EQ(geraMes(t.db(), g, governo, pasta("reexecutado", governo), false), SimFimGeracao::Mantida)
            << governo;
        EXPECT_EQ(erros(t.db()), 0) << governo << "\n" << achados(t.db()).toStdString();
    }
    const std::map<int, QString> antes = {{1, historico(t.db(), "02")}, {2, historico(t.db(), "01")}};
    corrige(t.db());
    const std::map<int, QString> depois = {{1, historico(t.db(), "02")}, {2, historico(t.db(), "01")}};
    for (int governo : {1, 2}) {
        ASSERT_NE(antes.at(governo), depois.at(governo));
        EXPECT_EQ(geraMes(t.db(), g, governo, pasta("reexecutado", governo)), SimFimGeracao::Bloqueada) << governo;
        EXPECT_EQ(erros(t.db()), 0) << governo << "\n" << achados(t.db()).toStdString();
        EXPECT_EQ(SimLeMarca(t.db(), CompetenciaSim(g.mes, g.exercicio), governo), SimEstadoMarca::Bloqueada);
        const std::map<QString, QByteArray> arquivos = arquivosDaPasta(pasta("reexecutado", governo));
        QStringList nomes, nomesNovos;
        for (const auto &[nome, dados] : arquivos)
            nomes << nome;
        for (const auto &[nome, dados] : novos[governo])
            nomesNovos << nome;
        EXPECT_EQ(nomes, nomesNovos) << governo;
        for (const auto &[nome, dados] : arquivos) {
            const auto novo = novos[governo].find(nome);
            if (novo == novos[governo].end())
                continue;
            EXPECT_TRUE(dados == novo->second)
                << governo << " " << nome.toStdString() << " " << primeiraDiferenca(dados, novo->second);
        }
        const QByteArray empenhos = arquivos.count(QStringLiteral("NE202303.DCD"))
                                        ? arquivos.at(QStringLiteral("NE202303.DCD")) : QByteArray();
        EXPECT_TRUE(empenhos.contains(depois.at(governo).toLatin1())) << governo;
        EXPECT_FALSE(empenhos.contains(antes.at(governo).toLatin1())) << governo;
    }

    // Each governo's staged rows name its own organs only.
    for (const char *tipo : ComOrgao) {
        const QString tabela = QString::fromLatin1(tipo).section(u' ', 0, 0);
        const QString orgao = QString::fromLatin1(tipo).section(u' ', 1) + QStringLiteral("_CODIGO_ORGAO");
        const auto conta = [&](const QString &condicao) {
            return t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabela, condicao)).toInt();
        };
        EXPECT_GT(conta(QStringLiteral("GOVERNO = 2")), 0) << tipo;
        EXPECT_EQ(conta(QStringLiteral("GOVERNO = 2 AND %1 <> '01'").arg(orgao)), 0) << tipo;
        EXPECT_GT(conta(QStringLiteral("GOVERNO = 1")), 0) << tipo;
        EXPECT_EQ(conta(QStringLiteral("GOVERNO = 1 AND %1 = '01'").arg(orgao)), 0) << tipo;
        EXPECT_EQ(conta(QStringLiteral("GOVERNO IS NULL OR GOVERNO NOT IN (1, 2)")), 0) << tipo;
    }
    // Each governo numbers its commitments on its own: the numbers collide.
    EXPECT_GT(t.db()
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_NE601 A JOIN SIM_NE601 B ON B.NE_EMPENHO = "
                                         "A.NE_EMPENHO AND B.GOVERNO = 2 WHERE A.GOVERNO = 1"))
                  .toInt(),
              0);
    verificaRazoes(t.db(), 1);
    verificaRazoes(t.db(), 2);
}

// The README's demo: a fresh demo environment, the prefeitura's SIM window,
// the month chosen, "Gerar SIM" clicked and every question answered Yes.
TEST(GeradorMesSim, PassosDaDemonstracao)
{
    TempRoot raiz;
    SemJanelasExternas semJanelas;
    // The demo database from a template copy (the scripts already ran on it),
    // filled as the demo program fills it; the environment writes the rest.
    const QString banco = platform::mapFixedPath(QStringLiteral("c:\\quarvo\\contabilidade\\dados"));
    QDir().mkpath(banco);
    {
        TempDatabase t(schema::Content::WithDemoData);
        GeraMesSim(t.db(), GeradorMesSim{});
        PreparaChequeDemo(t.db());
        PreparaTribunaisDemo(t.db(), GeradorMesSim{});
        t.db().close();
        ASSERT_TRUE(QFile::copy(t.path(), banco + QStringLiteral("/VARNEO.FDB")));
    }
    PreparaAmbienteDemo();

    const platform::IniFile ini(platform::settingsFilePath());
    platform::Database db(QStringLiteral("demo-teste"));
    db.configure(platform::ConnectionSettings::fromIni(ini));
    RespondeSim respostas;
    {
        TFrmSimSIAFIC w(db, QStringLiteral("1"));
        w.show();
        const int mes = GeradorMesSim{}.mes;
        w.ComboBox1->setCurrentIndex(mes - 1);
        emit w.ComboBox1->activated(mes - 1);
        ASSERT_EQ(w.contexto().Competencia, CompetenciaSim(mes, GeradorMesSim{}.exercicio));
        ASSERT_TRUE(w.Gera2010->isEnabled());
        w.Gera2010->click();
        EXPECT_EQ(erros(db), 0) << achados(db).toStdString();
        EXPECT_EQ(SimLeMarca(db, w.contexto().Competencia, 1), SimEstadoMarca::Bloqueada)
            << respostas.textos.join(u'\n').toStdString();
        verificaArquivo(arquivoEntrega(w.contexto()));
    }
    db.close();
}

// The environment fills a new demo database once, with forced writes off, and
// hands it over with them on; a failed fill leaves none.
TEST(GeradorMesSim, AmbienteDemoPreencheBancoNovo)
{
    TempRoot raiz;
    const QString banco =
        platform::mapFixedPath(QStringLiteral("c:\\quarvo\\contabilidade\\dados")) + QStringLiteral("/VARNEO.FDB");
    EXPECT_THROW(PreparaAmbienteDemo([](platform::Database &) { throw VarneoError(QStringLiteral("falhou")); }),
                 VarneoError);
    EXPECT_FALSE(QFile::exists(banco));
    int chamadas = 0;
    int gravacaoForcadaAoPreencher = -1;
    PreparaAmbienteDemo([&](platform::Database &db) {
        ++chamadas;
        gravacaoForcadaAoPreencher = db.scalar(QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE")).toInt();
        db.exec(QStringLiteral("INSERT INTO FERIADO (FERCODIGO, FERTIPO) VALUES (1, 5)"));
    });
    PreparaAmbienteDemo([&](platform::Database &) { ++chamadas; });
    EXPECT_EQ(chamadas, 1);
    ASSERT_TRUE(QFile::exists(banco));
    platform::Database db(QStringLiteral("demo-leitura"));
    platform::ConnectionSettings s;
    s.database = banco;
    s.userName = QStringLiteral("SYSDBA");
    db.configure(s);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM FERIADO WHERE FERCODIGO = 1")).toInt(), 1);
    EXPECT_EQ(gravacaoForcadaAoPreencher, 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE")).toInt(), 1);
    db.close();
}

// The demo's payroll and patrimony files imported into the month before its
// run: the prefeitura's run still finds nothing, locks the month and sends the
// imported files with its own.
TEST(GeradorMesSim, ArquivosDeImportacaoDaDemonstracaoNaoTrazemErros)
{
    TempRoot raiz;
    SemJanelasExternas semJanelas;
    TempDatabase t(schema::Content::WithDemoData);
    const GeradorMesSim g;
    GeraMesSim(t.db(), g);
    const QString origem = PastaArquivosImportacaoDemo(g);
    EscreveArquivosImportacaoDemo(t.db(), g, origem);
    QTemporaryDir saida;
    const QString pasta = saida.filePath(QStringLiteral("032023"));
    QDir().mkpath(pasta);
    {
        RespondeSim respostas;
        ContextoImportacaoSim ctx;
        ctx.competencia = CompetenciaSim(g.mes, g.exercicio);
        ctx.pastaOrigem = origem;
        ctx.pastaSaida = pasta;
        ctx.governo = 1;
        ResultadoImportacaoSim folha, patrimonio;
        ASSERT_TRUE(platform::runHandler([&] {
            folha = ImportaFolhaSim(ctx, t.db(), {});
            patrimonio = ImportaPatrimonioSim(ctx, t.db(), {});
        }));
        EXPECT_EQ(folha.totalErros + patrimonio.totalErros, 0) << respostas.textos.join(u'\n').toStdString();
    }
    EXPECT_EQ(geraMes(t.db(), g, 1, pasta), SimFimGeracao::Bloqueada);
    EXPECT_EQ(erros(t.db()), 0) << achados(t.db()).toStdString();
    for (const char *f : {"FP202303.CPF", "AF202303.CPF", "BP202303.PAT", "BO202303.PAT"})
        EXPECT_TRUE(QFileInfo::exists(QDir(pasta).filePath(QString::fromLatin1(f)))) << f;
}

// Under a real window manager (tests/app/janelas-openbox.sh): the demo month's
// run from the SIM window, which belongs to the maximised main window. Each
// time a preview closes the window manager activates the main window; every
// question of the run still belongs to the SIM window and is above the main
// window; after the run the SIM window is on top and stays above the main
// window after a click on it; the conference report saved as a PDF has its
// revenue page on A4 landscape with its page number.
TEST(GeradorMesSim, UnderAWindowManagerTheDemoRunKeepsTheSimWindowInFront)
{
    using namespace testing_support;
    if (!gerenciadorAtivo())
        GTEST_SKIP() << "no X display with a window manager";
    TempRoot raiz;
    SemJanelasExternas semJanelas;
    const QString banco = platform::mapFixedPath(QStringLiteral("c:\\quarvo\\contabilidade\\dados"));
    QDir().mkpath(banco);
    {
        TempDatabase t(schema::Content::WithDemoData);
        GeraMesSim(t.db(), GeradorMesSim{});
        PreparaChequeDemo(t.db());
        PreparaTribunaisDemo(t.db(), GeradorMesSim{});
        t.db().close();
        ASSERT_TRUE(QFile::copy(t.path(), banco + QStringLiteral("/VARNEO.FDB")));
    }
    PreparaAmbienteDemo();
    const platform::IniFile ini(platform::settingsFilePath());
    platform::Database db(QStringLiteral("demo-janelas"));
    db.configure(platform::ConnectionSettings::fromIni(ini));

    QWidget principal;
    principal.setWindowTitle(QStringLiteral("Principal"));
    principal.showMaximized();
    ASSERT_TRUE(aguarda([&] { return gerenciada(principal) && QApplication::activeWindow() == &principal; }));
    {
        TFrmSimSIAFIC w(db, QStringLiteral("1"));
        platform::keepAboveOwner(w, principal);
        w.show();
        ASSERT_TRUE(aguarda([&] { return gerenciada(w) && QApplication::activeWindow() == &w; }));
        const int mes = GeradorMesSim{}.mes;
        w.ComboBox1->setCurrentIndex(mes - 1);
        emit w.ComboBox1->activated(mes - 1);
        ASSERT_TRUE(w.Gera2010->isEnabled());

        // A preview closes: the window manager hands the focus to the main
        // window. The conference report is saved as a PDF from its preview.
        int previas = 0, simAtras = 0, paginaReceita = -1, paginas = 0;
        QTemporaryDir pastaPdf;
        const QString pdf = pastaPdf.filePath(QStringLiteral("conferencia.pdf"));
        platform::report::setPreview([&](const platform::report::PreparedReport &r) {
            ++previas;
            for (size_t i = 0; i < r.pages.size() && paginaReceita < 0; ++i)
                if (r.pages[i].lines().contains(
                        QStringLiteral("Comparativo Balancete da Receita SIM - Balancete da Receita Contábil"))) {
                    r.exportPdf(pdf);
                    paginaReceita = int(i);
                    paginas = int(r.pages.size());
                }
            ativaPeloGerenciador(principal);
            if (!aguarda([&] { return QApplication::activeWindow() == &principal && acimaDe(w, principal); }))
                ++simAtras;
        });
        // Each question, answered Yes once its place was seen.
        platform::setPromptService(nullptr);
        QStringList perguntas, foraDoDono, atras;
        bool ocupado = false;
        QTimer vigia;
        vigia.setInterval(50);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (ocupado || !caixa || !caixa->isVisible())
                return;
            ocupado = true;
            const QString texto = caixa->text();
            perguntas << texto;
            if (caixa->parentWidget() != &w)
                foraDoDono << texto;
            if (!aguarda([&] { return gerenciada(*caixa) && acimaDe(*caixa, principal); }))
                atras << texto;
            QAbstractButton *sim = nullptr;
            for (QAbstractButton *b : caixa->buttons())
                if (caixa->buttonRole(b) == QMessageBox::YesRole || (!sim && caixa->buttonRole(b) == QMessageBox::AcceptRole))
                    sim = b;
            if (sim)
                sim->click();
            else
                caixa->accept();
            ocupado = false;
        });
        vigia.start();
        w.Gera2010->click();
        vigia.stop();
        platform::setPromptService(nullptr);

        EXPECT_GT(previas, 0);
        EXPECT_EQ(simAtras, 0);
        EXPECT_GT(perguntas.size(), 2) << perguntas.join(u'\n').toStdString();
        EXPECT_TRUE(foraDoDono.isEmpty()) << foraDoDono.join(u'\n').toStdString();
        EXPECT_TRUE(atras.isEmpty()) << atras.join(u'\n').toStdString();
        EXPECT_EQ(SimLeMarca(db, w.contexto().Competencia, 1), SimEstadoMarca::Bloqueada)
            << perguntas.join(u'\n').toStdString();
        // The SIM window is on top, and stays above the main window after a
        // click on it.
        EXPECT_TRUE(aguarda([&] { return noTopo(w); }));
        QPoint livre(principal.width() - 10, principal.height() - 10);
        if (w.frameGeometry().contains(principal.mapToGlobal(livre)))
            livre = QPoint(10, principal.height() - 10);
        ASSERT_FALSE(w.frameGeometry().contains(principal.mapToGlobal(livre)));
        clicaEm(principal, livre);
        EXPECT_TRUE(aguarda([&] { return QApplication::activeWindow() == &principal; }));
        EXPECT_TRUE(aguarda([&] { return acimaDe(w, principal); }));

        // The conference PDF: its revenue page on A4 landscape, numbered.
        ASSERT_GE(paginaReceita, 0) << "no conference report was shown";
        const QList<QSizeF> folhas = paginasPdf(pdf);
        ASSERT_EQ(folhas.size(), paginas);
        EXPECT_NEAR(folhas[paginaReceita].width(), 841.9, 1);
        EXPECT_NEAR(folhas[paginaReceita].height(), 595.3, 1);
        const QString texto = textoPdf(pdf, paginaReceita + 1, paginaReceita + 1);
        EXPECT_TRUE(texto.contains(QStringLiteral("Comparativo Balancete da Receita SIM"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("%1 / %2").arg(paginaReceita + 1).arg(paginas))) << texto.toStdString();
    }
    db.close();
}

TEST(GeradorMesSim, UnderAWindowManagerTheSimWindowOfTheMenuStaysAboveTheMaximisedMainWindow)
{
    using namespace testing_support;
    if (!gerenciadorAtivo())
        GTEST_SKIP() << "no X display with a window manager";
    TempRoot raiz;
    ScriptedPrompt prompt;
    TempDatabase t(schema::Content::WithDemoData);
    raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"),
               "[varneoCon]\r\nDatabase=" + t.path().toLocal8Bit() + "\r\nUser_Name=SYSDBA\r\n");
    RegistraModuloSim();
    // Opened from the menu, and as the program's module argument ("sim1"),
    // before the main window is shown.
    for (const bool antes : {false, true}) {
        SCOPED_TRACE(antes ? "module argument" : "menu");
        TPrincipal principal({antes ? QStringLiteral("sim1") : QStringLiteral("-dev")});
        principal.showMaximized();
        ASSERT_TRUE(aguarda([&] { return gerenciada(principal); }));
        if (!antes) {
            ASSERT_TRUE(aguarda([&] { return QApplication::activeWindow() == &principal; }));
            ASSERT_TRUE(principal.executaComando(QStringLiteral("SIM1")));
        }
        QWidget *sim = MenuPrincipal::de(principal)->janela(ClasseSimPorGoverno);
        ASSERT_NE(sim, nullptr);
        ativaPeloGerenciador(*sim);
        ASSERT_TRUE(aguarda([&] { return gerenciada(*sim) && QApplication::activeWindow() == sim; }));

        // The menu bar and the empty area of the main window, each clicked: the
        // main window takes the focus, the SIM window stays in front of it.
        QMenuBar *barra = principal.menuBar();
        QWidget *area = principal.mdiArea()->viewport();
        QPoint livre(area->width() - 10, area->height() - 10);
        if (sim->frameGeometry().contains(area->mapToGlobal(livre)))
            livre = QPoint(10, area->height() - 10);
        const std::vector<std::pair<QWidget *, QPoint>> cliques{
            {barra, barra->actionGeometry(barra->actions().first()).center()}, {area, livre}};
        for (const auto &[alvo, ponto] : cliques) {
            SCOPED_TRACE(alvo->metaObject()->className());
            clicaEm(*alvo, ponto);
            ASSERT_TRUE(aguarda([&] { return QApplication::activeWindow() == &principal; }));
            EXPECT_TRUE(aguarda([&] { return acimaDe(*sim, principal); }));
            if (QWidget *aberto = QApplication::activePopupWidget())
                aberto->close();
            ativaPeloGerenciador(*sim);
            ASSERT_TRUE(aguarda([&] { return QApplication::activeWindow() == sim; }));
        }
        sim->close();
        ASSERT_TRUE(aguarda([&] { return !gerenciada(*sim); }));
    }
}

// The older window's run over generated months of its eras from 2010, one
// entity per database whose câmara's units send their own SIM (its
// commitments are in the database but not in the prefeitura's files): the
// prefeitura's month runs without errors to a lock.
namespace {

// A generated month of the year run by the older window to its end, for the
// entity of that type; the window's messages in textos.
SimFimGeracao geraMesAntigo(platform::Database &db, int ano, QStringList &textos, int tipoEntidade = 1)
{
    GeradorMesSim g;
    g.documentos = 30;
    g.exercicio = ano;
    g.entidadeUnica = true;
    GeraMesSim(db, g);
    // A câmara's database: the window's entity (the first) of type 2, its
    // units of its one managing unit 99, its extra-budget accounts' codes
    // beginning with 2.
    if (tipoEntidade == 2)
        for (const char *comando :
             {"UPDATE ENTIDADE SET ENTTIPO = 2 WHERE ENTCOD = (SELECT MIN(ENTCOD) FROM ENTIDADE)",
              "UPDATE UND_ORC_UND_GES SET UOGUNIDADEGESTORA = 99", "DELETE FROM GESTOR WHERE GESUNIDADEGESTORA <> 99",
              "UPDATE UNIDADEGESTORAASSINATURA SET UGAUNIDADEGESTORA = 99", "UPDATE CONTA SET CONUNIDADEGESTORA = 99",
              "DELETE FROM UNIDADEGESTORA WHERE UNICOD <> 99",
              "UPDATE CONTAS_EXTRAORC SET CEOCOD = CEOCOD + 110000000 WHERE CEOCOD < 200000000"})
            db.exec(QString::fromLatin1(comando));
    QTemporaryDir saida;
    SimContexto ctx;
    CarregaContextoAntigo(ctx, db);
    ctx.Exercicio = ano;
    ctx.Competencia = CompetenciaSim(g.mes, ano);
    ctx.PastaSaida = saida.filePath(ctx.Competencia);
    ctx.TipoEnvioSim = QStringLiteral("M");
    SemJanelasExternas semJanelas;
    RespondeSim respostas;
    SimJanelaGeracao janela;
    janela.abrePasta = [](const QString &) {};
    janela.relatorioErros = [](int) {};
    janela.conferencia = [](const platform::report::PreparedReport &) {};
    SimOpcoesGeracao opcoes;
    opcoes.data = QDate(ano, 4, 10);
    const SimFimGeracao fim = GeraSimAntigo(ctx, db, opcoes, janela);
    textos = respostas.textos;
    return fim;
}

}

// The month of the parameter's year on its own database.
class MesGeradoAntigo : public testing::TestWithParam<int> {
protected:
    SimFimGeracao gera() { return geraMesAntigo(t.db(), GetParam(), textos); }

    TempRoot raiz;
    TempDatabase t{schema::Content::WithDemoData};
    QStringList textos;
};

class MesAntigo : public MesGeradoAntigo {};

TEST_P(MesAntigo, RunsWithoutErrorsToTheLock)
{
    const SimFimGeracao fim = gera();
    EXPECT_EQ(erros(t.db()), 0) << achados(t.db()).toStdString();
    EXPECT_EQ(fim, SimFimGeracao::Bloqueada) << textos.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Eras, MesAntigo, testing::Values(2010, 2014, 2015, 2016, 2017, 2019),
                         [](const testing::TestParamInfo<int> &i) { return std::to_string(i.param); });

// A câmara's database whose unit sends its own SIM: the câmara sends every
// line (its commitments, their documents and its balance alike), and the
// month runs without errors to its lock.
class MesAntigoCamara : public MesGeradoAntigo {};

TEST_P(MesAntigoCamara, SendsTheUnitOfItsOwnSimAndRunsToTheLock)
{
    const SimFimGeracao fim = geraMesAntigo(t.db(), GetParam(), textos, 2);
    EXPECT_EQ(erros(t.db()), 0) << achados(t.db()).toStdString();
    EXPECT_EQ(fim, SimFimGeracao::Bloqueada) << textos.join(u'\n').toStdString();
    // The unit's commitments, their origins and documents and its balance lines were sent.
    for (const char *tabela : {"SIM_NE601 N JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = N.NE_CODIGO_ORGAO "
                               "AND U.UNDCODIGO = N.NE_CODIGO_UNIDADE",
                               "SIM_OR608 N JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = N.OR_CODIGO_ORGAO "
                               "AND U.UNDCODIGO = N.OR_CODIGO_UNIDADE",
                               "SIM_LQ612 N JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = N.LQ_CODIGO_ORGAO "
                               "AND U.UNDCODIGO = N.LQ_CODIGO_UNIDADE",
                               "SIM_NP604 N JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = N.NP_CODIGO_ORGAO "
                               "AND U.UNDCODIGO = N.NP_CODIGO_UNIDADE",
                               "SIM_NF602 N JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = N.NF_CODIGO_ORGAO "
                               "AND U.UNDCODIGO = N.NF_CODIGO_UNIDADE",
                               "SIM_BD302 N JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = N.BD_CODIGO_ORGAO "
                               "AND U.UNDCODIGO = N.BD_CODIGO_UNIDADE"})
        EXPECT_GT(t.db()
                      .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE U.UNDSIMINDIVIDUAL = 2")
                                  .arg(QString::fromLatin1(tabela)))
                      .toInt(),
                  0)
            << tabela;
}

INSTANTIATE_TEST_SUITE_P(Eras, MesAntigoCamara, testing::Values(2014),
                         [](const testing::TestParamInfo<int> &i) { return std::to_string(i.param); });

// From 2010 to 2014 the returns carry no source and every commitment its
// resource origins: the generated month's commitments, their origins and
// annulments and the receipts find their budget lines and add up.
class MesSemFonte : public MesGeradoAntigo {};

TEST_P(MesSemFonte, CommitmentsOriginsAndReceiptsPassTheChecks)
{
    // Checked to the end (a finding of another kind removes the history afterwards).
    const SimFimGeracao fim = gera();
    EXPECT_TRUE(fim == SimFimGeracao::Bloqueada || fim == SimFimGeracao::ComErros)
        << textos.join(u'\n').toStdString();
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS WHERE TABELA STARTING WITH '601' "
                                           "OR TABELA STARTING WITH '606' OR TABELA STARTING WITH '608' "
                                           "OR TABELA STARTING WITH '401'"))
                  .toInt(),
              0)
        << achados(t.db()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Eras, MesSemFonte, testing::Values(2010, 2014),
                         [](const testing::TestParamInfo<int> &i) { return std::to_string(i.param); });
