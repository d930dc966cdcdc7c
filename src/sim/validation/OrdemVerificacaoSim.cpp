#include "OrdemVerificacaoSim.h"

#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimGeracao.h"
#include "sim/validation/TotaisCruzadosSim.h"
#include "sim/validation/VerificacoesBalancetesSim.h"
#include "sim/validation/VerificacoesCadastroSim.h"
#include "sim/validation/VerificacoesContratosSim.h"
#include "sim/validation/VerificacoesCreditosSim.h"
#include "sim/validation/VerificacoesEmpenhoSim.h"
#include "sim/validation/VerificacoesEstornosSim.h"
#include "sim/validation/VerificacoesFolhaSim.h"
#include "sim/validation/VerificacoesLicitacaoSim.h"
#include "sim/validation/VerificacoesLiquidacaoSim.h"
#include "sim/validation/VerificacoesObrasSim.h"
#include "sim/validation/VerificacoesOrcamentoSim.h"
#include "sim/validation/VerificacoesPatrimonioSim.h"
#include "sim/validation/VerificacoesReceitaSim.h"
#include "sim/validation/VerificacoesTransferenciasSim.h"

namespace {

using Condicao = std::function<bool(const SimContexto &)>;

const Condicao Executivo = [](const SimContexto &c) { return c.TipoGovernoSim == 1; };
const Condicao OrcamentoDoAno = [](const SimContexto &c) {
    return c.mesCompetencia() == QStringLiteral("01") && c.TipoGovernoSim == 1;
};

SecaoOrdemVerificacaoSim linha(const char *titulo, const char *nome, Condicao roda = {},
                                std::function<void(VerificadorSim &)> executa = {})
{
    return {.titulo = QString::fromUtf8(titulo), .nome = QString::fromUtf8(nome), .roda = std::move(roda),
            .executa = std::move(executa)};
}

// A row whose title shows and whose steps advance even when it does not run.
SecaoOrdemVerificacaoSim mesmoPulada(SecaoOrdemVerificacaoSim s, int passos)
{
    s.tituloSePulada = true;
    s.passosSePulada = passos;
    return s;
}

}

std::vector<SecaoOrdemVerificacaoSim> OrdemVerificacaoSiafic()
{
    return {
        linha("", "Totais Cruzados", {}, [](VerificadorSim &v) { VerificaTotaisCruzadosSim(v); }),
        linha("", "969 ME", [](const SimContexto &c) { return c.Exercicio > 2014; }, secao(SecaoConselhoSim())),
        linha("folhas de pagamento", "958 FP", {}, secao(SecaoFolhasPagamentoSim())),
        linha("Agentes da folhas de pagamento", "959 AF", {}, secao(SecaoAgentesFolhaSim())),
        linha("Gestores", "101 GE", {}, secao(SecaoGestoresSim())),
        linha("MEDIÇÕES DE OBRAS", "902 MO", {}, secao(SecaoMedicoesObrasSim())),
        linha("STATUS DA OBRA", "903 SO", {}, secao(SecaoStatusObrasSim())),
        linha("Órgãos", "103 OR", Executivo, secao(SecaoOrgaosSim())),
        linha("Unidades Orçamentárias", "104 UO com 108 UG", Executivo, secao(SecaoUnidadesSemGestoraSim())),
        linha("Unidades Orçamentárias", "104 UO", Executivo, secao(SecaoUnidadesOrcamentariasSim())),
        linha("Contas Bancárias", "106 CB", {}, secao(SecaoContasBancariasSim())),
        linha("Contas Extra", "107 CX", {}, secao(SecaoContasExtraSim())),
        linha("Unidades Gestoras", "108 UG", {}, secao(SecaoUnidadesGestorasSim())),
        linha("Ordenadores", "109 OD", {}, secao(SecaoOrdenadoresSim())),
        // When the budget sections do not run, the first title still shows and
        // the step counter advances once for the five.
        mesmoPulada(linha("Orçamento da Receita", "201 RE", OrcamentoDoAno, secao(SecaoOrcamentoReceitaSim())), 1),
        linha("Orçamento da Despesa Elementos", "202 DE", OrcamentoDoAno, secao(SecaoOrcamentoDespesaElementosSim())),
        linha("Orçamento da Despesa Projetos e Atividades", "203 PA", OrcamentoDoAno,
              secao(SecaoOrcamentoProjetosSim())),
        linha("Elementos da Despesa Projetos e Atividades", "2004 EP", OrcamentoDoAno,
              secao(SecaoElementosProjetosSim())),
        linha("Programas de Governo", "205 PG", OrcamentoDoAno, secao(SecaoProgramasGovernoSim())),
        linha("Balancete da Receita Orçamentária", "301 BR", {}, secao(SecaoBalanceteReceitaSim())),
        linha("Balancete da Despesa Orçamentária", "302 BD", {}, secao(SecaoBalanceteDespesaSim())),
        linha("Talões de Receita Orçamentária", "401 TR", {}, secao(SecaoTaloesReceitaSim())),
        linha("Estornos e Transferências", "607 EF", {}, secao(SecaoTransferenciasFinanceirasSim())),
        linha("Balancete de Receita Extra", "303 RX", {}, secao(SecaoBalanceteReceitaExtraSim())),
        linha("Balancete da Despesa Extra", "304 DX", {}, secao(SecaoBalanceteDespesaExtraSim())),
        linha("Anualçao Talões de Receita Orçamentária", "402 AT", {}, secao(SecaoAnulacoesTaloesReceitaSim())),
        linha("Talões de Receita Extra", "403 TX", {}, secao(SecaoTaloesReceitaExtraSim())),
        linha("Anulação de Talões de Receita Extra", "404 AX", {}, secao(SecaoAnulacoesTaloesExtraSim())),
        linha("pagamento de Folhas", "613 PF", {}, secao(SecaoPagamentoFolhasSim())),
        // The office counts advance the step counter in every month.
        mesmoPulada(linha("", "951 AP por cargo",
                          [](const SimContexto &c) {
                              return c.mesCompetencia() == QStringLiteral("01")
                                     && (c.TipoGovernoSim == 1 || c.TipoGovernoSim == 2);
                          },
                          VerificaCargosSim),
                    1),
        linha("Agentes Públicos", "951 AP", {}, secao(SecaoAgentesPublicosSim())),
        linha("Notas de Empenho", "601 NE", {}, secao(SecaoEmpenhosSim())),
        linha("Notas de Anulação de Empenhos", "606 AE", {}, secao(SecaoAnulacoesEmpenhosSim())),
        // Before 2015 the commitments' own check compares their resources.
        linha("Recurso para Empenhos", "608 OR",
              [](const SimContexto &c) { return c.anoCompetencia() >= QStringLiteral("2015"); },
              secao(SecaoOrigemRecursosSim())),
        linha("Notas de pagamento", "604 NP", {}, secao(SecaoNotasPagamentoSim())),
        linha("Dedução de Notas de pagamento", "609 DP", {}, secao(SecaoDeducoesPagamentosSim())),
        linha("Estorno de Notas de pagamento", "611 EG", {}, secao(SecaoEstornosPagamentosSim())),
        linha("Estorno de Liquidações", "610 EL", {}, secao(SecaoEstornosLiquidacoesSim())),
        // When the credit sections do not run, their title still shows and the
        // step counter advances once for the two.
        mesmoPulada(linha("Abertura de Créditos", "701 CA", Executivo, secao(SecaoAberturaCreditosSim())), 1),
        linha("Fontes para Abertura de Créditos", "702 FA", Executivo, secao(SecaoFontesCreditosSim())),
        linha("Licitações", "501 LI", {}, secao(SecaoLicitacoesSim())),
        linha("Publicação de Editais de Licitações", "502 PE", {}, secao(SecaoPublicacoesEditaisSim())),
        linha("Comissão de Licitações", "503 CL", {}, secao(SecaoComissoesLicitacaoSim())),
        linha("Membros da Comissão de Licitações", "504 MC", {}, secao(SecaoMembrosComissaoSim())),
        linha("Licitantes", "505 LT", {}, secao(SecaoLicitantesSim())),
        linha("Intens das Licitações", "506 TL", {}, secao(SecaoItensLicitadosSim())),
        linha("Dotações de Licitações", "507 DL", {}, secao(SecaoDotacoesLicitacaoSim())),
        linha("Contratos", "511 CO", {}, secao(SecaoContratosSim())),
        linha("Contratados", "513 CT", {}, secao(SecaoContratadosSim())),
        linha("Assinaturas", "999 RC", {}, secao(SecaoAssinaturasSim())),
        linha("Liquidações", "612 LQ", {}, secao(SecaoLiquidacoesSim())),
        linha("Notas Fiscais", "602 NF", {}, secao(SecaoNotasFiscaisSim())),
        linha("Ítens das Notas Fiscais", "603 IF", {}, secao(SecaoItensNotasFiscaisSim())),
        linha("Cheques de Notas de Pagamento", "605 CP", {}, secao(SecaoChequesSim())),
        linha("Notas de Pagamento Extra", "614 XD", {}, secao(SecaoDespesasExtraSim())),
        linha("Transferencias", "807 TF", {}, secao(SecaoTransferenciasRecebidasSim())),
        linha("Diárias", "805 DA", {}, secao(SecaoDiariasSim())),
        linha("Obras e Serviços de Engenharia", "901 OS", {}, secao(SecaoObrasSim())),
        linha("Bens Incorporados", "980 BP", {}, secao(SecaoBensIncorporadosSim())),
        linha("Bens por unidades orçamrntárias", "981 BO", {}, secao(SecaoBensPorUnidadeSim())),
        linha("Baixa de Bens Incorporados", "982 RB", {}, secao(SecaoBaixasBensSim())),
        linha("Bens Por Notas de Empenhos", "983 BN", {}, secao(SecaoBensPorEmpenhoSim())),
    };
}

void ChecaSimSiafic(SimContexto &ctx, platform::Database &db)
{
    VerificadorSim(ctx, db).executa(OrdemVerificacaoSiafic());
}

void RegistraVerificadorSim(RegistroEscritoresSim &registro)
{
    registro.registra(ServicoVerificadorSim, ChecaSimSiafic);
}
