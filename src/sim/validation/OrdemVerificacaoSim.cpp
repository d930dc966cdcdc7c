/*
 * Builds the ordered section lists that VerificadorSim runs over a competence, one for the
 * per-governo window and two for the older window's 2010 and 2009 layouts, and registers the
 * checkers that run them. Each row pairs a title and a name with an optional condition and an
 * executor, and the place in the vector is the place in the run. The per-governo list is written
 * out as one literal, while both older lists come from a single builder that switches on the
 * layout. Every list then gets its reading costs by row name. The registered entry points build a
 * fresh list and a fresh checker on each call, so changes to the context between runs are seen by
 * the conditions.
 */
#include "OrdemVerificacaoSim.h"

#include "sim/blocks/balancetes/ArquivoBD302Sim.h"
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

#include <utility>

namespace {

using Condicao = std::function<bool(const SimContexto &)>;

// These conditions are namespace-scope std::function objects filled during static initialisation.
// An order built from another unit's static initialiser could copy them before they hold their
// lambdas, so the lists should be built only once the program is running.
const Condicao Executivo = [](const SimContexto &c) { return c.TipoGovernoSim == 1; };
// The month is compared as text, so it must arrive with its leading zero: "01" with government
// type 1 passes, while "1", "02" or type 2 does not.
const Condicao OrcamentoDoAno = [](const SimContexto &c) {
    return c.mesCompetencia() == QStringLiteral("01") && c.TipoGovernoSim == 1;
};

// Both callables default to empty std::function objects: no condition, and no executor. Calling an
// empty std::function throws std::bad_function_call, so code that walks the rows has to test them
// first.
SecaoOrdemVerificacaoSim linha(const char *titulo, const char *nome, Condicao roda = {},
                                std::function<void(VerificadorSim &)> executa = {})
{
    // The texts are decoded as UTF-8 because the titles carry accents. Designated initialisers
    // must follow the declaration order of the struct, and the fields left out here (skip
    // behaviour, step settings, reading cost) keep the defaults of the struct until a caller
    // changes them.
    return {.titulo = QString::fromUtf8(titulo), .nome = QString::fromUtf8(nome), .roda = std::move(roda),
            .executa = std::move(executa)};
}

// A row whose title shows and whose steps advance even when it does not run.
SecaoOrdemVerificacaoSim mesmoPulada(SecaoOrdemVerificacaoSim s, int passos)
{
    // Works on its own copy of the row and returns it, so it can wrap a linha(...) call directly
    // inside a list. The condition is untouched: these two fields matter only when that condition
    // is false.
    s.tituloSePulada = true;
    s.passosSePulada = passos;
    return s;
}

// The sections over the month's documents and how long each takes to read
// (tenths of a second at 100,000 documents, as measured in the run); the
// others are short.
std::vector<SecaoOrdemVerificacaoSim> comCustosLeitura(std::vector<SecaoOrdemVerificacaoSim> ordem)
{
    // Matching is by the exact row name, so renaming a row here or in an order drops its cost
    // without any error; a name such as "951 AP por cargo" would not match an entry "951 AP".
    // Values are tenths of a second: 20 for "602 NF" means 2.0 s, and the nine together make 98,
    // or 9.8 s. All nine names occur in each of the three orders.
    static const std::pair<QLatin1StringView, int> custos[] = {
        {QLatin1StringView("602 NF"), 20}, {QLatin1StringView("603 IF"), 17}, {QLatin1StringView("612 LQ"), 17},
        {QLatin1StringView("601 NE"), 14}, {QLatin1StringView("604 NP"), 10}, {QLatin1StringView("605 CP"), 9},
        {QLatin1StringView("401 TR"), 6},  {QLatin1StringView("403 TX"), 3},  {QLatin1StringView("609 DP"), 2},
    };
    // A plain nested scan is enough for a few dozen rows against nine costs. Rows with no match
    // are left as they came, so they keep their default cost.
    for (SecaoOrdemVerificacaoSim &s : ordem)
        for (const auto &[nome, custo] : custos)
            if (s.nome == nome)
                s.custoLeitura = custo;
    return ordem;
}

}

// The rows run in the order written, so moving one changes the sequence of findings and titles.
// Sections are created here without a layout argument, unlike those of the older orders, which
// pass theirs explicitly.
std::vector<SecaoOrdemVerificacaoSim> OrdemVerificacaoSiafic()
{
    // The 2015 condition is written inline for "969 ME" because the shared ExercicioDesde2015 is
    // declared further down. "902 MO" and "903 SO" run here in every exercise, whereas the 2010
    // order holds them back until 2015. The five budget rows from "201 RE" to "205 PG" must keep
    // the same condition: only the first carries the step for a skipped group, so in month "02"
    // all five are skipped and the counter moves by one.
    return comCustosLeitura({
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
                              // The government type is tested here, while the older orders test
                              // TipoEntidadeSim for the same row. In month "01" types 1 and 2 run
                              // the count; type 3, or month "02" with any type, skips it and still
                              // advances one step.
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
    });
}

namespace {

// For a whole-year exercise, 2014 fails and 2015 passes. It looks at Exercicio, not at the year of
// the competence that the "608 OR" row compares.
const Condicao ExercicioDesde2015 = [](const SimContexto &c) { return c.Exercicio > 2014; };

// The older checkers' order: the rows both run, those of the 2010 checker
// alone left out of the 2009 one. In the 2009 checker no row has a condition.
std::vector<SecaoOrdemVerificacaoSim> ordemAntiga(bool de2010)
{
    // The layout is handed to the section factories below, so one row list can serve both checkers
    // with different section details. It has to agree with the layout given to VerificadorSim by
    // the callers that run the list.
    const FormaVerificadorSim forma = de2010 ? FormaVerificadorSim::Antigo2010 : FormaVerificadorSim::Antigo2009;
    std::vector<SecaoOrdemVerificacaoSim> r;
    // Appends a row to both orders, but keeps the condition only for 2010; for 2009 it is replaced
    // by an empty one. A condition passed here therefore never restricts the 2009 run.
    const auto ambos = [&r, de2010](const char *titulo, const char *nome, Condicao roda = {}) {
        r.push_back(linha(titulo, nome, de2010 ? std::move(roda) : Condicao{}));
        // The pointer is good only until the next push_back, which may reallocate the vector.
        // Callers finish setting the row's fields before adding another and must not keep the
        // pointer.
        return &r.back();
    };
    // Appends the row for 2010 only and otherwise returns null, which is why its callers test the
    // result before setting fields. For 2009 nothing is added at all, so the row leaves no title,
    // step or finding there.
    const auto so2010 = [&r, de2010](const char *titulo, const char *nome, Condicao roda = {}) {
        if (de2010)
            r.push_back(linha(titulo, nome, std::move(roda)));
        // Returning &r.back() without the test would hand back the previous row in the 2009 order,
        // and the caller would overwrite that row's executor.
        return de2010 ? &r.back() : nullptr;
    };
    // The flag is captured by value because the lambda is stored in the row and runs after this
    // function has returned. It picks the table of totals for the layout.
    ambos("", "Totais Cruzados")->executa = [de2010](VerificadorSim &v) {
        VerificaTotaisCruzadosSim(v, de2010 ? TotaisCruzados2010Sim() : TotaisCruzados2009Sim());
    };
    // Opening the council members sets the step counter to 100: from the
    // next step on the bar stays full.
    if (SecaoOrdemVerificacaoSim *s = so2010("", "969 ME", ExercicioDesde2015)) {
        // These settings are tied to this row, which exists only in the 2010 order and has a
        // condition on the exercise. With exercise 2014 the condition fails, so the council
        // section does not run.
        s->passosAoAbrir = 100;
        s->semPasso = true;
        s->executa = secao(SecaoConselhoSim(forma));
    }
    // Unlike the agents row that follows it, the payroll row belongs to both orders, with the
    // layout passed to its section.
    ambos("folhas de pagamento", "958 FP")->executa = secao(SecaoFolhasPagamentoSim(forma));
    if (SecaoOrdemVerificacaoSim *s = so2010("Agentes da folhas de pagamento", "959 AF"))
        s->executa = secao(SecaoAgentesFolhaSim(forma));
    // ambos never returns null, so this test always holds; it serves to name the row while two
    // fields are set. Both layouts get the flag, including 2010, where the council row may have
    // moved the counter to 100 before.
    if (SecaoOrdemVerificacaoSim *s = ambos("Gestores", "101 GE")) {
        s->barraZeradaAoAbrir = true;
        s->executa = secao(SecaoGestoresSim(forma));
    }
    if (SecaoOrdemVerificacaoSim *s = so2010("MEDIÇÕES DE OBRAS", "902 MO", ExercicioDesde2015))
        s->executa = secao(SecaoMedicoesObrasSim(forma));
    if (SecaoOrdemVerificacaoSim *s = so2010("STATUS DA OBRA", "903 SO", ExercicioDesde2015))
        s->executa = secao(SecaoStatusObrasSim(forma));
    // No government condition here or on "104 UO" below: the older orders run them for every
    // entity, whereas the per-governo order limits both to Executivo.
    ambos("Órgãos", "103 OR")->executa = secao(SecaoOrgaosSim(forma));
    // In January the budget units of every competence, before the month's.
    if (SecaoOrdemVerificacaoSim *s = so2010("Unidades Orçamentárias", "104 UO de todas as competências",
                                             [](const SimContexto &c) { return c.mesCompetencia() == QLatin1String("01"); })) {
        // Uses the same section factory as "104 UO com 108 UG" of the per-governo order, but here
        // it depends on the month rather than on the government type. Marked as taking no step of
        // its own, since the "104 UO" row that follows shares its title.
        s->semPasso = true;
        s->executa = secao(SecaoUnidadesSemGestoraSim(forma));
    }
    // In January the 2010 order has two consecutive rows with this title; the names tell them
    // apart. In other months, and in the 2009 order, only this one runs.
    ambos("Unidades Orçamentárias", "104 UO")->executa = secao(SecaoUnidadesOrcamentariasSim(forma));
    ambos("Contas Bancárias", "106 CB")->executa = secao(SecaoContasBancariasSim(forma));
    ambos("Contas Extra", "107 CX")->executa = secao(SecaoContasExtraSim(forma));
    ambos("Unidades Gestoras", "108 UG")->executa = secao(SecaoUnidadesGestorasSim(forma));
    ambos("Ordenadores", "109 OD")->executa = secao(SecaoOrdenadoresSim(forma));
    // The budget kinds in every month, for every entity.
    ambos("Orçamento da Receita", "201 RE")->executa = secao(SecaoOrcamentoReceitaSim(forma));
    ambos("Orçamento da Despesa Elementos", "202 DE")->executa = secao(SecaoOrcamentoDespesaElementosSim(forma));
    ambos("Orçamento da Despesa Projetos e Atividades", "203 PA")->executa = secao(SecaoOrcamentoProjetosSim(forma));
    ambos("Elementos da Despesa Projetos e Atividades", "2004 EP")->executa = secao(SecaoElementosProjetosSim(forma));
    ambos("Programas de Governo", "205 PG")->executa = secao(SecaoProgramasGovernoSim(forma));
    ambos("Balancete da Receita Orçamentária", "301 BR")->executa = secao(SecaoBalanceteReceitaSim(forma));
    ambos("Balancete da Despesa Orçamentária", "302 BD")->executa = secao(SecaoBalanceteDespesaSim(forma));
    ambos("Talões de Receita Orçamentária", "401 TR")->executa = secao(SecaoTaloesReceitaSim(forma));
    if (SecaoOrdemVerificacaoSim *s = so2010("Estornos e Transferências", "607 EF"))
        s->executa = secao(SecaoTransferenciasFinanceirasSim(forma));
    ambos("Balancete de Receita Extra", "303 RX")->executa = secao(SecaoBalanceteReceitaExtraSim(forma));
    ambos("Balancete da Despesa Extra", "304 DX")->executa = secao(SecaoBalanceteDespesaExtraSim(forma));
    ambos("Anualçao Talões de Receita Orçamentária", "402 AT")->executa = secao(SecaoAnulacoesTaloesReceitaSim(forma));
    ambos("Talões de Receita Extra", "403 TX")->executa = secao(SecaoTaloesReceitaExtraSim(forma));
    ambos("Anulação de Talões de Receita Extra", "404 AX")->executa = secao(SecaoAnulacoesTaloesExtraSim(forma));
    ambos("pagamento de Folhas", "613 PF")->executa = secao(SecaoPagamentoFolhasSim(forma));
    // The position counts of kind 951 come first, in January for a prefeitura
    // or a câmara; their place advances the step counter in every month.
    r.push_back(mesmoPulada(linha("", "951 AP por cargo",
                                  [](const SimContexto &c) {
                                      // This row is pushed directly instead of through ambos, so
                                      // its condition stays in force for 2009 as well. Going
                                      // through ambos would drop it there and run the position
                                      // counts in every month. The executor takes no layout, so
                                      // both orders share the same one.
                                      return c.mesCompetencia() == QLatin1String("01")
                                             && (c.TipoEntidadeSim == 1 || c.TipoEntidadeSim == 2);
                                  },
                                  VerificaCargosSim),
                            1));
    ambos("Agentes Públicos", "951 AP")->executa = secao(SecaoAgentesPublicosSim(forma));
    ambos("Notas de Empenho", "601 NE")->executa = secao(SecaoEmpenhosSim(forma));
    ambos("Notas de Anulação de Empenhos", "606 AE")->executa = secao(SecaoAnulacoesEmpenhosSim(forma));
    // The competence year is compared as text, which orders four-digit years correctly: "2014" is
    // skipped and "2015" runs. In the 2009 order ambos drops the condition, so the row runs
    // whatever the year.
    ambos("Recurso para Empenhos", "608 OR",
          [](const SimContexto &c) { return c.anoCompetencia() >= QLatin1String("2015"); })
        ->executa = secao(SecaoOrigemRecursosSim(forma));
    ambos("Notas de pagamento", "604 NP")->executa = secao(SecaoNotasPagamentoSim(forma));
    ambos("Dedução de Notas de pagamento", "609 DP")->executa = secao(SecaoDeducoesPagamentosSim(forma));
    ambos("Estorno de Notas de pagamento", "611 EG")->executa = secao(SecaoEstornosPagamentosSim(forma));
    ambos("Estorno de Liquidações", "610 EL")->executa = secao(SecaoEstornosLiquidacoesSim(forma));
    // The two credit rows carry no condition in the older orders, so the special skipped-title
    // handling they have in the per-governo order is not needed here.
    ambos("Abertura de Créditos", "701 CA")->executa = secao(SecaoAberturaCreditosSim(forma));
    ambos("Fontes para Abertura de Créditos", "702 FA")->executa = secao(SecaoFontesCreditosSim(forma));
    ambos("Licitações", "501 LI")->executa = secao(SecaoLicitacoesSim(forma));
    ambos("Publicação de Editais de Licitações", "502 PE")->executa = secao(SecaoPublicacoesEditaisSim(forma));
    ambos("Comissão de Licitações", "503 CL")->executa = secao(SecaoComissoesLicitacaoSim(forma));
    ambos("Membros da Comissão de Licitações", "504 MC")->executa = secao(SecaoMembrosComissaoSim(forma));
    ambos("Licitantes", "505 LT")->executa = secao(SecaoLicitantesSim(forma));
    ambos("Intens das Licitações", "506 TL")->executa = secao(SecaoItensLicitadosSim(forma));
    if (SecaoOrdemVerificacaoSim *s = so2010("Dotações de Licitações", "507 DL"))
        s->executa = secao(SecaoDotacoesLicitacaoSim(forma));
    ambos("Contratos", "511 CO")->executa = secao(SecaoContratosSim(forma));
    // Only the title shown differs between the layouts; the row name is the same, so anything that
    // looks rows up by name treats them alike.
    ambos(de2010 ? "Contratados" : "Contratsdos", "513 CT")->executa = secao(SecaoContratadosSim(forma));
    ambos("Assinaturas", "999 RC")->executa = secao(SecaoAssinaturasSim(forma));
    ambos("Liquidações", "612 LQ")->executa = secao(SecaoLiquidacoesSim(forma));
    ambos("Notas Fiscais", "602 NF")->executa = secao(SecaoNotasFiscaisSim(forma));
    ambos("Ítens das Notas Fiscais", "603 IF")->executa = secao(SecaoItensNotasFiscaisSim(forma));
    ambos("Cheques de Notas de Pagamento", "605 CP")->executa = secao(SecaoChequesSim(forma));
    ambos("Notas de Pagamento Extra", "614 XD")->executa = secao(SecaoDespesasExtraSim(forma));
    // The agreements are checked for the exercise "2010" alone, the transfers
    // for every other.
    ambos("Convênio Firmados", "802 CF", [](const SimContexto &c) { return c.Exercicio == 2010; })->executa =
        secao(SecaoConveniosSim(forma));
    // The two conditions are exact opposites, so the 2010 order runs one of the two kinds and
    // never both: exercise 2010 checks "802 CF", 2011 checks "807 TF". The 2009 order has no
    // transfers row, and ambos removes the condition from the agreements, which are then checked
    // in every exercise.
    if (SecaoOrdemVerificacaoSim *s =
            so2010("Transferencias", "807 TF", [](const SimContexto &c) { return c.Exercicio != 2010; }))
        s->executa = secao(SecaoTransferenciasRecebidasSim(forma));
    ambos("Diárias", "805 DA")->executa = secao(SecaoDiariasSim(forma));
    ambos("Obras e Serviços de Engenharia", "901 OS")->executa = secao(SecaoObrasSim(forma));
    ambos("Bens Incorporados", "980 BP")->executa = secao(SecaoBensIncorporadosSim(forma));
    ambos("Bens por unidades orçamrntárias", "981 BO")->executa = secao(SecaoBensPorUnidadeSim(forma));
    ambos("Baixa de Bens Incorporados", "982 RB")->executa = secao(SecaoBaixasBensSim(forma));
    ambos("Bens Por Notas de Empenhos", "983 BN")->executa = secao(SecaoBensPorEmpenhoSim(forma));
    // The list is moved, not copied, into the cost step. ambos and so2010 still refer to r, so
    // neither may be called after this point.
    return comCustosLeitura(std::move(r));
}

}

// Includes the rows added through so2010 and keeps the conditions given to ambos.
std::vector<SecaoOrdemVerificacaoSim> OrdemVerificacao2010()
{
    return ordemAntiga(true);
}

// Shares the builder with the 2010 order, so a row added there through ambos appears here too,
// unconditionally. Use so2010 for a kind that must stay out of this list.
std::vector<SecaoOrdemVerificacaoSim> OrdemVerificacao2009()
{
    return ordemAntiga(false);
}

// The checker is a temporary that lives for this one statement, and the same object is passed to
// each executor that runs. No checker state is carried into the next call except what sits in the
// context or the database.
void ChecaSimSiafic(SimContexto &ctx, platform::Database &db)
{
    VerificadorSim(ctx, db).executa(OrdemVerificacaoSiafic());
}

void ChecaSimAntigo2010(SimContexto &ctx, platform::Database &db)
{
    // Must stay ahead of the checker, so that the sections see the register rows of the file just
    // written. The 2010 checker alone does this; the other two work on what is already there.
    GravaArquivoBD302(ctx, db);
    // The layout enters twice, through the checker's constructor and through the order, and the
    // two must match; otherwise sections of one layout would run under a checker set for the
    // other.
    VerificadorSim(ctx, db, FormaVerificadorSim::Antigo2010).executa(OrdemVerificacao2010());
}

// Writes no file beforehand, so running it leaves the expense-balance file as it was.
void ChecaSimAntigo2009(SimContexto &ctx, platform::Database &db)
{
    VerificadorSim(ctx, db, FormaVerificadorSim::Antigo2009).executa(OrdemVerificacao2009());
}

// Both registrations go into the registry passed by the caller, which keeps the service names
// independent of the functions behind them.
void RegistraVerificadorSim(RegistroEscritoresSim &registro)
{
    // One service name covers all windows, and the choice is made when the service runs, not when
    // it is registered. The context's PorGoverno flag must therefore be set before the call: true
    // gives the per-governo order, false the 2010 layout, never the 2009 one.
    registro.registra(
        ServicoVerificadorSim,
        [](SimContexto &ctx, platform::Database &db) {
            if (ctx.PorGoverno)
                ChecaSimSiafic(ctx, db);
            else
                ChecaSimAntigo2010(ctx, db);
        },
        JanelasSimTodas);
    // The function already has the signature of a service, so it is registered without a wrapper.
    // It is offered to the older window only and does not look at PorGoverno.
    registro.registra(ServicoVerificador2009Sim, ChecaSimAntigo2009, JanelaSimAntiga);
}
