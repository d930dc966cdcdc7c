// The 2009 monthly run over the demo municipality's generated month of 2009,
// with the real writers of every step, the clicked writers and the checker.
#include "demo/GeradorMesSim.h"
#include "platform/Database.h"
#include "platform/Prompt.h"
#include "schema/Schema.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/ContagemParalelaSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimAntigo.h"
#include "sim/core/SimSiafic.h"
#include "sim/legacy/AuditoriaSim.h"
#include "sim/legacy/Sim2009.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

// Every question answered Yes; the texts kept.
class RespondeSim : public platform::PromptService {
public:
    RespondeSim() { platform::setPromptService(this); }
    ~RespondeSim() override { platform::setPromptService(nullptr); }
    void message(const QString &, const QString &text, platform::PromptIcon) override { textos << text; }
    bool question(const QString &, const QString &text, bool, platform::PromptIcon) override
    {
        textos << text;
        return true;
    }
    platform::PromptButton buttons(const QString &text, platform::PromptIcon,
                                   const std::vector<platform::PromptButton> &standard, const QStringList &) override
    {
        textos << text;
        return standard.empty() ? platform::PromptButton::Yes : standard.front();
    }
    QStringList textos;
};

class Sim2009Demo : public ::testing::Test {
protected:
    Sim2009Demo()
    {
        g.documentos = 30;
        g.exercicio = 2009;
        g.entidadeUnica = true;   // the 2009 window reads one entity's database
        GeraMesSim(t.db(), g);
        CarregaContextoAntigo(ctx, t.db());
        ctx.Exercicio = g.exercicio;
        ctx.Competencia = CompetenciaSim(g.mes, g.exercicio);
        ctx.PastaSaida = QDir(saida.path()).filePath(ctx.Competencia);
        ctx.TipoEnvioSim = QStringLiteral("M");
        janela.relatorioErros = [this](int tag) { relatorios.push_back(tag); };
        janela.abrePasta = [](const QString &) {};
        // The generator answers its own questions and leaves no service behind.
        platform::setPromptService(&respostas);
    }

    QStringList linhas(const QString &consulta) { return testing_support::linhasConsulta(t.db(), consulta); }

    // The audit resend of the month to its end: the folder it wrote ("" when
    // it did not end so).
    QString audita()
    {
        QStringList pastas;
        JanelaAuditoriaSim auditoria;
        auditoria.mostraPasta = [&](const QString &pasta) { pastas << pasta; };
        OpcoesAuditoriaSim opcoes;
        opcoes.mes = g.mes;
        opcoes.exercicio = QString::number(g.exercicio);
        const bool concluida = GeraAuditoriaSim(ctx, t.db(), LayoutAuditoriaSim::Sim2009, opcoes, auditoria)
            == FimAuditoriaSim::Concluida;
        return concluida ? pastas.value(0) : QString();
    }

    testing_support::TempRoot raiz;
    testing_support::TempDatabase t{schema::Content::WithDemoData};
    GeradorMesSim g;
    QTemporaryDir saida;
    SimContexto ctx;
    RespondeSim respostas;
    SimJanelaGeracao janela;
    std::vector<int> relatorios;
};

} // namespace

// Steps 1 to 37 with the real writers: the month's expense documents of every
// kind the generated month holds go out, each staged row a line, without a
// finding of their own.
TEST_F(Sim2009Demo, TheRunsOwnStepsWriteTheMonthsExpenseDocuments)
{
    std::vector<PassoOrdemSim> passos = OrdemSim2009();
    const auto fim = std::find_if(passos.begin(), passos.end(),
                                  [](const PassoOrdemSim &p) { return p.passo == QLatin1String("37/57"); });
    ASSERT_NE(fim, passos.end());
    passos.erase(fim + 1, passos.end());
    QDir().mkpath(ctx.PastaSaida);
    ctx.ContagensSim = std::make_shared<ContagemParalelaSim>(t.db().settings());
    ctx.OrigensSim = std::make_shared<ContagemParalelaSim>(t.db().settings());
    ExecutaOrdemSim(ctx, t.db(), passos, EscritoresSim(), JanelaSimAntiga);

    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS WHERE ERRO LIKE 'Gerador %'")), QStringList{"0"});
    // The month has no payment whose first movement is a cheque and no resource rows: no CP, no RP.
    const std::pair<const char *, const char *> tipos[] = {
        {"601", "SIM_NE601 WHERE NE_COMPETENCIA"}, {"602", "SIM_NF602 WHERE NF_COMPETENCIA"},
        {"603", "SIM_IF603 WHERE IF_COMPETENCIA"}, {"604", "SIM_NP604 WHERE NP_COMPETENCIA"},
        {"606", "SIM_AE606 WHERE AE_COMPETENCIA"}, {"610", "SIM_EL610 WHERE EL_COMPETENCIA"},
        {"611", "SIM_EG611 WHERE EG_COMPETENCIA"}, {"612", "SIM_LQ612 WHERE LQ_COMPETENCIA"},
        {"613", "SIM_PF613 WHERE PF_COMPETENCIA"}, {"614", "SIM_XD614 WHERE XD_COMPETENCIA"}};
    for (const auto &[codigo, tabela] : tipos) {
        // The liquidations' file row is "23 Total" (its payroll rows "231Folha").
        const QStringList registro = linhas(QStringLiteral("SELECT LINHAS, BLOCO, LEFT(ORDEM, 2) FROM SIM_ARQUIVOS "
                                                           "WHERE MESANO = '%1' AND CODARQ = '%2' AND "
                                                           "ORDEM IN ('23', '23 Total')")
                                                .arg(ctx.Competencia, QLatin1String(codigo)));
        const QString staged =
            linhas(QStringLiteral("SELECT COUNT(*) FROM %1 = '%2'").arg(QLatin1String(tabela), ctx.Competencia)).value(0);
        EXPECT_GT(staged.toInt(), 0) << codigo;
        EXPECT_EQ(registro, QStringList{staged + QStringLiteral("|B|23")}) << codigo;
    }
    EXPECT_TRUE(linhas(QStringLiteral("SELECT CODARQ FROM SIM_ARQUIVOS WHERE CODARQ IN ('605', '608')")).isEmpty());
    // No finding of the payment, annulment, reversal and extra-budget kinds (steps 30 to 36).
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS WHERE TABELA IN ('Notas de Pagamento', 'Cheques', "
                                    "'Pagamento de Folhas', 'Anulação Empenho', 'Origem de Recurso', "
                                    "'Estorno Liquidação', 'Estorno Pagamento', 'Despesa Extra', 'Restos a Pagar', "
                                    "'Pag Restos a Pagar') OR OCORRENCIA3 IS NULL")),
              QStringList{"0"});
}

// The whole run: every clicked writer exists, and the generated month has
// the 2009 era's shapes (every invoice its limit date, the paper ones their
// seals, the tenders their notice date, the members the era's types, the
// agreements the grantor's name and bank, the withholdings the entity's own
// accounts, no câmara documents in the prefeitura's
// database, the new lines' credits financed by annulment, the receipts of the
// window's send type): the checker finds nothing, so the month ends locked
// with its expense-balance file and the success message.
TEST_F(Sim2009Demo, TheWholeRunOfTheGeneratedMonthEndsLocked)
{
    EXPECT_EQ(GeraSim2009(ctx, t.db(), SimOpcoesGeracao{}, janela), SimFimGeracao::Bloqueada);
    EXPECT_EQ(linhas(QStringLiteral("SELECT TABELA, RELACAO, ERRO, OCORRENCIA1, OCORRENCIA2 FROM SIM_ERROS")),
              QStringList{});
    EXPECT_TRUE(relatorios.empty());
    const QString mes = ctx.Competencia.mid(2) + ctx.Competencia.left(2);
    EXPECT_TRUE(QFileInfo(QDir(ctx.PastaSaida).filePath(QStringLiteral("BD%1.BAL").arg(mes))).size() > 0);
    EXPECT_TRUE(respostas.textos.contains(MensagemSucessoSim2009 + ctx.PastaSaida)) << respostas.textos.join(u'\n').toStdString();
    // The ledgers agree with the documents they total.
    const std::pair<const char *, const char *> totais[] = {
        {"SELECT SUM(BD_EMPENHADO_MES) FROM SIM_BD302", "SELECT SUM(NE_VALOR_EMPENHO) FROM SIM_NE601"},
        {"SELECT SUM(BD_LIQUIDADO_MES) FROM SIM_BD302", "SELECT SUM(LQ_VALOR_LIQUIDADO) FROM SIM_LQ612"},
        {"SELECT SUM(BD_PAGO_MES) FROM SIM_BD302", "SELECT SUM(NP_VALOR_NOTA) FROM SIM_NP604"},
        {"SELECT SUM(BR_ARECADADO_MES) FROM SIM_BR301", "SELECT SUM(TR_VALOR) FROM SIM_TR401"},
        {"SELECT SUM(DX_PAGO_MES) FROM SIM_DX304", "SELECT SUM(XD_VALOR_DESPESA) FROM SIM_XD614"},
    };
    for (const auto &[balancete, documentos] : totais) {
        const QStringList soma = linhas(QString::fromLatin1(documentos));
        EXPECT_EQ(linhas(QString::fromLatin1(balancete)), soma) << balancete;
        EXPECT_NE(soma, QStringList{QString()}) << documentos;
    }
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = '%1' AND CODARQ = '302'")
                         .arg(ctx.Competencia)),
              QStringList{"1"});
}

// The generated month gives an action of a unit several budget rows, one per
// source: the expense balance stages one line per appropriation key, with the
// key's whole fixed value; after the run no row the run staged lacks its send
// type, and the receipts' register titles upper-case a to z only. The audit
// resend of the month then writes the same balance lines for the lines with
// movement.
TEST_F(Sim2009Demo, SeveralSourcesOfAnAppropriationMakeOneBalanceLine)
{
    const QString chave = QStringLiteral(
        "EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, EP_CODIGO_PROGRAMA, EP_CODIGO_PA, "
        "EP_NUMERO_PA, EP_NUMERO_SUBPA, EP_ELEMENTO");
    EXPECT_EQ(linhas(QStringLiteral("SELECT MIN(N), MAX(N) FROM (SELECT COUNT(*) AS N FROM SIM_EP2004 GROUP BY %1 "
                                    "HAVING COUNT(*) > 1)")
                         .arg(chave)),
              QStringList{QStringLiteral("2|4")});
    // The rows of the competence without a send type, by table (the
    // generator's payroll rows, staged as an import would, have none).
    const auto semEnvio = [this] {
        QStringList r;
        const QStringList tabelas = linhas(QStringLiteral(
            "SELECT TRIM(R.RDB$RELATION_NAME), (SELECT FIRST 1 TRIM(C.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS C "
            "WHERE C.RDB$RELATION_NAME = R.RDB$RELATION_NAME AND TRIM(C.RDB$FIELD_NAME) LIKE '%\\_COMPETENCIA' ESCAPE '\\') "
            "FROM RDB$RELATION_FIELDS R WHERE R.RDB$FIELD_NAME = 'TPENVIO' AND R.RDB$RELATION_NAME STARTING WITH 'SIM_' "
            "ORDER BY 1"));
        for (const QString &t : tabelas) {
            const QString tabela = t.section(u'|', 0, 0), competencia = t.section(u'|', 1);
            if (!competencia.isEmpty())
                r << tabela + u':'
                        + linhas(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = '%3' AND TPENVIO IS NULL")
                                     .arg(tabela, competencia, ctx.Competencia))
                              .value(0);
        }
        return r;
    };
    const QStringList antes = semEnvio();
    ASSERT_GT(antes.size(), 40);
    ASSERT_EQ(GeraSim2009(ctx, t.db(), SimOpcoesGeracao{}, janela), SimFimGeracao::Bloqueada);
    EXPECT_EQ(semEnvio(), antes);
    const QString linhaDe = QStringLiteral(
        "B.BD_CODIGO_ORGAO = E.EP_CODIGO_ORGAO AND B.BD_CODIGO_UNIDADE = E.EP_CODIGO_UNIDADE "
        "AND B.BD_COD_FUNCAO = E.EP_CODIGO_FUNCAO AND B.BD_COD_SUNFUNCAO = E.EP_CODIGO_SUBFUNCAO "
        "AND B.BD_COD_PROGRAMA = E.EP_CODIGO_PROGRAMA AND B.BD_COD_PA = E.EP_CODIGO_PA "
        "AND B.BD_NUMERO_PA = E.EP_NUMERO_PA AND B.BD_NUMERO_SUBPA = E.EP_NUMERO_SUBPA "
        "AND B.BD_ELEMENTO = E.EP_ELEMENTO");
    // One line per key, its fixed value the sum of the key's rows.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_BD302 B WHERE (SELECT COUNT(*) FROM SIM_BD302 C WHERE "
                                    "C.BD_CODIGO_ORGAO = B.BD_CODIGO_ORGAO AND C.BD_CODIGO_UNIDADE = B.BD_CODIGO_UNIDADE "
                                    "AND C.BD_COD_FUNCAO = B.BD_COD_FUNCAO AND C.BD_COD_PA = B.BD_COD_PA "
                                    "AND C.BD_NUMERO_PA = B.BD_NUMERO_PA AND C.BD_ELEMENTO = B.BD_ELEMENTO) > 1")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_BD302 B WHERE B.BD_VALOR_FIXADO <> "
                                    "(SELECT SUM(E.EP_VALOR) FROM SIM_EP2004 E WHERE %1)")
                         .arg(linhaDe)),
              QStringList{QStringLiteral("0")});
    EXPECT_GT(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_BD302 B WHERE (SELECT COUNT(*) FROM SIM_EP2004 E "
                                    "WHERE %1) > 1")
                         .arg(linhaDe))
                  .value(0)
                  .toInt(),
              0);

    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, NOME FROM SIM_ARQUIVOS WHERE CODARQ IN ('401', '402') "
                                    "AND MESANO = '%1' ORDER BY CODARQ")
                         .arg(ctx.Competencia)),
              (QStringList{QStringLiteral("401|TALõES DE RECEITA ORçAMENTáRIA"),
                           QStringLiteral("402|ANUALAçãO DE TALõES DE RECEITA ORçAMENTáRIA")}));

    // The audit resend's balance of the month: one line per key too, each
    // with the fixed value of the month's line of that key.
    const QString mes = ctx.Competencia.mid(2) + ctx.Competencia.left(2);
    const QString arquivo = QStringLiteral("BD%1.BAL").arg(mes);
    // Fields 4 to 12 of a line are its key, field 15 its fixed value.
    const auto porChave = [](const QByteArray &conteudo) {
        std::map<QByteArray, QByteArray> linhas;
        int repetidas = 0;
        for (const QByteArray &linha : conteudo.split('\n')) {
            const QList<QByteArray> campos = linha.trimmed().split(',');
            if (campos.size() < 15)
                continue;
            repetidas += !linhas.emplace(campos.mid(3, 9).join(','), campos[14]).second;
        }
        return std::make_pair(linhas, repetidas);
    };
    const auto [mensais, repetidasMes] = porChave(testing_support::readAll(QDir(ctx.PastaSaida).filePath(arquivo)));
    EXPECT_EQ(repetidasMes, 0);
    const QString pasta = audita();
    ASSERT_FALSE(pasta.isEmpty());
    const auto [auditadas, repetidasAuditoria] = porChave(testing_support::readAll(QDir(pasta).filePath(arquivo)));
    EXPECT_EQ(repetidasAuditoria, 0);
    EXPECT_GT(auditadas.size(), 10u);
    for (const auto &[chave, fixado] : auditadas) {
        const auto mensal = mensais.find(chave);
        ASSERT_NE(mensal, mensais.end()) << chave.toStdString();
        EXPECT_EQ(fixado, mensal->second) << chave.toStdString();
    }
}


// The month run to its lock, then audited: the audit's balance counts each
// document once (its audit row, not beside it the monthly row of the same
// document), so the to-date fields and the balances of every line it writes
// are those of the month's line of its key (the month's fields sum the
// audit's own rows only).
TEST_F(Sim2009Demo, TheAuditOfALockedMonthCountsEachDocumentOnce)
{
    ASSERT_EQ(GeraSim2009(ctx, t.db(), SimOpcoesGeracao{}, janela), SimFimGeracao::Bloqueada);
    const QString arquivo = QStringLiteral("BD%1.BAL").arg(ctx.Competencia.mid(2) + ctx.Competencia.left(2));
    // Fields 4 to 12 of a line are its key; 15 the fixed value, 24 the
    // balance, 29 what is committed and unpaid, the others the to-date sums.
    const auto porChave = [](const QByteArray &conteudo) {
        std::map<QString, QStringList> linhas;
        for (const QByteArray &linha : conteudo.split('\n')) {
            const QStringList campos = QString::fromLatin1(linha.trimmed()).split(u',');
            if (campos.size() != 37)
                continue;
            QStringList valores;
            for (const int campo : {15, 17, 19, 21, 23, 24, 26, 28, 29, 31, 33, 35, 37})
                valores << QStringLiteral("%1=%2").arg(campo).arg(campos[campo - 1]);
            linhas.emplace(campos.mid(3, 9).join(u','), valores);
        }
        return linhas;
    };
    const auto mensais = porChave(testing_support::readAll(QDir(ctx.PastaSaida).filePath(arquivo)));
    const QString pasta = audita();
    ASSERT_FALSE(pasta.isEmpty());
    const auto auditadas = porChave(testing_support::readAll(QDir(pasta).filePath(arquivo)));
    EXPECT_GT(auditadas.size(), 10u);
    for (const auto &[chave, valores] : auditadas) {
        const auto mensal = mensais.find(chave);
        ASSERT_NE(mensal, mensais.end()) << chave.toStdString();
        EXPECT_EQ(valores, mensal->second) << chave.toStdString();
    }
    // The audit staged rows of its own beside the month's (liquidations and
    // credits of the same documents), which the to-date sums counted twice.
    EXPECT_GT(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_LQ612 WHERE TPENVIO = 'A'")).value(0).toInt(), 0);
    EXPECT_GT(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_CA701 WHERE TPENVIO = 'A'")).value(0).toInt(), 0);
}

// Commitments 00000006, 00000010 and 00000014 of the generated month make
// one balance line (03 01, action 2 006, element 33903900), each liquidated
// once in full: 545.95, 862.71 and 1179.47. 00000010's liquidation is
// reversed by 215.67 on its own day, 10/03, so 647.04 of it is liquidated
// again that day: the line shows 545.95 + 862.71 + 1179.47 + 647.04 =
// 3235.17 liquidated and 862.71 reversed, in the month and to date, so that
// 3235.17 - 862.71 = 2372.46 = 545.95 + 647.04 + 1179.47 stay liquidated;
// the audit's line of the key the same to date.
TEST_F(Sim2009Demo, APartialReversalOnTheLiquidationsDayLeavesItsRestLiquidated)
{
    ASSERT_EQ(GeraSim2009(ctx, t.db(), SimOpcoesGeracao{}, janela), SimFimGeracao::Bloqueada);
    EXPECT_EQ(linhas(QStringLiteral("SELECT LQ_DATA_LIQUIDACAO, CAST(LQ_VALOR_LIQUIDADO AS VARCHAR(20)) FROM SIM_LQ612 "
                                    "WHERE LQ_EMPENHO = '00000010' ORDER BY ORDEM_GRAVACAO")),
              (QStringList{QStringLiteral("20090310|862.71"), QStringLiteral("20090310|647.04")}));
    // The fields of the key's line: 30 and 31 liquidated, 32 and 33 reversed, in the month and to date.
    const QString arquivo = QStringLiteral("BD%1.BAL").arg(ctx.Competencia.mid(2) + ctx.Competencia.left(2));
    const auto campos = [&arquivo](const QString &pasta, std::initializer_list<int> numeros) {
        QStringList achadas;
        for (const QByteArray &linha : testing_support::readAll(QDir(pasta).filePath(arquivo)).split('\n')) {
            const QStringList c = QString::fromLatin1(linha.trimmed()).split(u',');
            if (c.size() != 37 || c.mid(3, 2).join(u',') != QLatin1String("\"03\",\"01\"")
                || c.mid(8, 2).join(u',') != QLatin1String("\"2\",\"006\"") || c[11] != QLatin1String("\"33903900\""))
                continue;
            QStringList valores;
            for (const int n : numeros)
                valores << c[n - 1];
            achadas << valores.join(u',');
        }
        return achadas;
    };
    EXPECT_EQ(campos(ctx.PastaSaida, {30, 31, 32, 33}), QStringList{QStringLiteral("3235.17,3235.17,862.71,862.71")});
    const QString pasta = audita();
    ASSERT_FALSE(pasta.isEmpty());
    EXPECT_EQ(campos(pasta, {31, 33}), QStringList{QStringLiteral("3235.17,862.71")});
}
