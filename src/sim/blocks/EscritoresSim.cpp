/*
 * Builds the table that the SIM runs use to find the routine behind a button name. Each block
 * contributes its own entries through a function that receives the registry, and this code is
 * where those functions are brought together. The registry is filled once, on the first call of
 * EscritoresSim, and handed out read-only from then on. A block whose function isn't called here
 * has no entries in it, even if its writers are linked into the program.
 */
#include "EscritoresSim.h"

#include "sim/blocks/SimCreditos.h"
#include "sim/blocks/SimOrcamento.h"
#include "sim/blocks/SimRemanejamentos.h"
#include "sim/blocks/balancetes/ArquivoBD302Sim.h"
#include "sim/blocks/balancetes/BalanceteContabilSim.h"
#include "sim/blocks/balancetes/BalanceteDespesaSim.h"
#include "sim/blocks/balancetes/BalancetesSim.h"
#include "sim/blocks/balancetes/SaldosReceitaExtraSim.h"
#include "sim/blocks/cadastro/CadastroSim.h"
#include "sim/blocks/despesa/AnulacoesEstornosSim.h"
#include "sim/blocks/despesa/OrigemRecursosSim.h"
#include "sim/blocks/despesa/DeducoesPagamentoSim.h"
#include "sim/blocks/despesa/DocumentosPagamentoSim.h"
#include "sim/blocks/despesa/NotasPagamentoSim.h"
#include "sim/blocks/cadastro/ContasSim.h"
#include "sim/blocks/cadastro/ResponsaveisSim.h"
#include "sim/blocks/consorcio/ConsorcioSim.h"
#include "sim/blocks/consorcio/ContratosConsorcioSim.h"
#include "sim/blocks/consorcio/DetalhesLicitacaoConsorcioSim.h"
#include "sim/blocks/consorcio/LicitacoesConsorcioSim.h"
#include "sim/blocks/despesa/EmpenhosSim.h"
#include "sim/blocks/receita/TaloesReceitaSim.h"
#include "sim/blocks/despesa/DespesasExtraSim.h"
#include "sim/blocks/despesa/NotasFiscaisSim.h"
#include "sim/blocks/despesa/TransferenciasFinanceirasSim.h"
#include "sim/blocks/licitacao/ComissoesSim.h"
#include "sim/blocks/licitacao/ContratosSim.h"
#include "sim/blocks/licitacao/DotacoesLicitacaoSim.h"
#include "sim/blocks/patrimonio/PatrimonioSim.h"
#include "sim/core/SimContasGoverno.h"
#include "sim/blocks/licitacao/ItensLicitadosSim.h"
#include "sim/blocks/licitacao/LicitantesSim.h"
#include "sim/blocks/licitacao/ParceriasSim.h"
#include "sim/blocks/licitacao/ProcessosSim.h"
#include "sim/blocks/licitacao/PublicacoesSim.h"
#include "sim/blocks/obras/ObrasSim.h"
#include "sim/blocks/previdencia/AlocacaoRecursosSim.h"
#include "sim/blocks/previdencia/ComitesPrevidenciaSim.h"
#include "sim/blocks/previdencia/LegislacaoInvestimentosSim.h"
#include "sim/blocks/previdencia/ParcelamentosPrevidenciaSim.h"
#include "sim/blocks/previdencia/RepassesPrevidenciaSim.h"
#include "sim/validation/OrdemVerificacaoSim.h"
#include "sim/tools/AuditoriaDespesaSim.h"
#include "sim/tools/AuditoriaExternaSim.h"
#include "sim/tools/BalanceteReceitaSim.h"
#include "sim/tools/OrcamentoTribunalSim.h"
#include "sim/history/ExportaHistoricoSim.h"
#include "sim/legacy/AuditoriaSim.h"
#include "sim/legacy/Orcamento2009Sim.h"
#include "sim/core/ReescritaEmpenhosSim.h"
#include "sim/core/ReescritaOrgaoSim.h"
#include "sim/core/AtualizacaoEmpenhosSim.h"

const RegistroEscritoresSim &EscritoresSim()
{
    // The lambda runs once, when control first reaches this line, and the language makes that
    // initialisation safe when several threads arrive together. Filling it here rather than in a
    // global object means that no entry is made before the program first asks for the registry.
    static const RegistroEscritoresSim registro = [] {
        // The registry is filled through this local, because the static one is const. A new block
        // needs two changes: its header among the includes and its call in this list.
        RegistroEscritoresSim r;
        RegistraEscritoresOrcamento(r);
        RegistraEscritoresCreditos(r);
        RegistraEscritoresRemanejamento(r);
        RegistraEscritoresCadastro(r);
        RegistraEscritoresContas(r);
        RegistraEscritoresResponsaveis(r);
        RegistraEscritoresConsorcio(r);
        RegistraEscritoresLicitacoesConsorcio(r);
        RegistraEscritoresContratosConsorcio(r);
        RegistraEscritoresDetalhesLicitacaoConsorcio(r);
        // For example, the credits' call further up adds CA2015, FA2015, B701, B702, FA2011 and
        // MF2015, each with its routine and the windows that offer it; the other calls receive the
        // same object and add to it.
        RegistraEscritoresEmpenhos(r);
        RegistraEscritoresReceita(r);
        RegistraEscritoresNotasFiscais(r);
        RegistraEscritoresAnulacoes(r);
        RegistraEscritoresOrigemRecursos(r);
        RegistraEscritoresTransferenciasFinanceiras(r);
        RegistraEscritoresDespesasExtra(r);
        RegistraEscritoresNotasPagamento(r);
        RegistraEscritoresDocumentosPagamento(r);
        RegistraEscritoresDeducoes(r);
        RegistraEscritoresComissoes(r);
        RegistraEscritoresProcessos(r);
        RegistraEscritoresPublicacoes(r);
        RegistraEscritoresLicitantes(r);
        RegistraEscritoresItensLicitados(r);
        RegistraEscritoresContratos(r);
        RegistraEscritoresDotacoesLicitacao(r);
        RegistraEscritoresParcerias(r);
        RegistraEscritoresObras(r);
        RegistraEscritoresComitesPrevidencia(r);
        RegistraEscritoresAlocacaoRecursos(r);
        RegistraEscritoresLegislacaoInvestimentos(r);
        RegistraEscritoresParcelamentos(r);
        RegistraEscritoresRepassesPrevidencia(r);
        RegistraVerificadorSim(r);
        RegistraBalanceteReceita(r);
        RegistraEscritoresBalancetes(r);
        RegistraArquivoBD302(r);
        RegistraEscritoresBalanceteContabil(r);
        RegistraEscritoresBalanceteDespesa(r);
        RegistraEscritoresPatrimonio(r);
        RegistraEscritoresSaldosReceitaExtra(r);
        RegistraExportacaoHistorico(r);
        RegistraEscritoresOrcamento2009(r);
        RegistraEscritoresAuditoriaSim(r);
        RegistraReescritaEmpenhos(r);
        RegistraReescritaOrgao(r);
        RegistraAtualizacaoEmpenhos(r);
        RegistraContasGovernoSim(r);
        RegistraImportacaoOrcamentoTribunal(r);
        RegistraAuditoriaExterna(r);
        RegistraAuditoriaDespesa(r);
        // The window before 2023: its older forms, and the writers and
        // services that read the window (SimContexto::PorGoverno).
        r.serveTambem(JanelaSimAntiga, BotoesJanelaAntigaSim());
        // The old window's names are added after the last registration, so that step works on the
        // complete set of entries.
        return r;
    }();
    // Callers get a reference to the static object, valid until the program ends; they should keep
    // the reference rather than copy the whole table.
    return registro;
}
