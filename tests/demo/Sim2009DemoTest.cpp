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
#include "sim/legacy/Sim2009.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
// accounts, one action per source, no câmara documents in the prefeitura's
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
