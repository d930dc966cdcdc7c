/*
 * Hooks the SIM windows into the shell with one call: it declares the buttons that can be granted
 * as rights under two form names, sets the module's access callbacks and hands over window
 * factories that build on demand. Each of the two factories here keeps its window in a global
 * pointer and binds it to the user control under the form name its rights were declared with, so
 * the names must stay in step.
 */
#include "ModuloSim.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/UserAccess.h"
#include "sim/core/FSim.h"
#include "sim/core/UntSimSiafic.h"
#include "sim/blocks/receita/TaloesReceitaSim.h"
#include "sim/history/ApagaCompetenciaSim.h"
#include "sim/tools/FExporta.h"
#include "sim/tools/FimpLicitacao.h"
#include "sim/tools/FConsultaSIM.h"
#include "sim/tools/FImportacaoSim.h"
#include "sim/tools/FImpTalao.h"
#include "sim/tools/USimLicitacao.h"

namespace {
const QString FormularioSim = QStringLiteral("TFrmSimSIAFIC");
const QString FormularioSimAntigo = QStringLiteral("TSIM");

// The hidden shortcuts' rights and log of one SIM window.
AcessoSim acessoDe(const QString &formulario)
{
    // The form name is captured by value, since the callbacks outlive this call. The main window
    // is looked up at each use: while there is none, every right is refused and no log row is
    // written.
    return {[formulario](const QString &direito) {
                return platform::mainWindow() && platform::mainWindow()->UserControl1.hasButtonRight(formulario, direito);
            },
            [](const QString &acao, const QString &detalhe) {
                if (platform::mainWindow())
                    platform::mainWindow()->UserControl1.log(acao + QStringLiteral(": ") + detalhe);
            }};
}
}

void RegistraModuloSim()
{
    // The hidden shortcuts of the SIM window are rights of their own, granted
    // in "Grupos" like any button, and each use leaves a log row.
    // The budget submission and its deletion are buttons under rights.
    platform::UserAccess::declareButtons(FormularioSim, QStringLiteral("SIM"),
                                         {{QStringLiteral("Button22"), QStringLiteral("Gerar Orçamento")},
                                          {QStringLiteral("Button26"), QStringLiteral("Excluir Orçamento")},
                                          {DireitoSimApagaCompetencia, QStringLiteral("Apagar Competência")},
                                          {DireitoSimApagaErros, QStringLiteral("Apagar erros e avisos do SIM")},
                                          {DireitoSimModoSuporte, QStringLiteral("Modo suporte do SIM")}},
                                         QStringLiteral("Sistema de Informações Municipais-SIM"));
    // This access goes by the newer form's name; the older window puts its own on its context when
    // it is built.
    DefineAcessoSim(acessoDe(FormularioSim));
    platform::UserAccess::declareButtons(FormularioSimAntigo, QStringLiteral("SIM"),
                                         {{QStringLiteral("Button22"), QStringLiteral("Gerar Orçamento")},
                                          {QStringLiteral("Button26"), QStringLiteral("Excluir Orçamento")},
                                          {DireitoSimApagaCompetencia, QStringLiteral("Apagar Competência")},
                                          {DireitoSimReceitaAuditoria, QStringLiteral("Receita")},
                                          {DireitoSimApagaErros, QStringLiteral("Apagar erros e avisos do SIM")},
                                          {DireitoSimModoSuporte, QStringLiteral("Modo suporte do SIM")}},
                                         QStringLiteral("Sistema de Informações Municipais - SIM"));

    // The factory's key is written out here while bindWindow takes FormularioSim; both hold the
    // same text, and a rename has to touch both.
    RegistraFabricaJanela(QStringLiteral("TFrmSimSIAFIC"), [](platform::MainWindow &principal) -> QWidget * {
        // The connection and the governo code are read only when the window is built; later
        // requests get the same window as long as the pointer is set.
        if (!FrmSimSIAFIC) {
            FrmSimSIAFIC = new TFrmSimSIAFIC(principal.SQLConnection1, principal.CodigoGoverno);
            principal.UserControl1.bindWindow(FrmSimSIAFIC, FormularioSim);
        }
        return FrmSimSIAFIC;
    });
    RegistraFabricaJanela(FormularioSimAntigo, [](platform::MainWindow &principal) -> QWidget * {
        if (!SIM) {
            SIM = new TSIM(principal.SQLConnection1);
            // Rights declared for TSIM are asked for under TSIM: without this line the shortcuts
            // would not be checked against the older form's own grants.
            SIM->contexto().acesso = acessoDe(FormularioSimAntigo);
            principal.UserControl1.bindWindow(SIM, FormularioSimAntigo);
        }
        return SIM;
    });
    RegistraFerramentasImportacaoSim();
    RegistraConsultaSim();
    RegistraSimLicitacao();
    RegistraAjustaHistoricoSim();
    RegistraImportaLicitacao();
    RegistraImportaOrcamento();
}
