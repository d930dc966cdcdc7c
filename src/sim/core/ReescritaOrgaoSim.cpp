#include "ReescritaOrgaoSim.h"

#include "sim/blocks/SimCreditos.h"
#include "sim/blocks/balancetes/ArquivoBD302Sim.h"
#include "sim/blocks/despesa/AnulacoesEstornosSim.h"
#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/blocks/despesa/EmpenhosSim.h"
#include "sim/blocks/despesa/LiquidacoesSim.h"
#include "sim/blocks/despesa/NotasPagamentoSim.h"
#include "sim/blocks/despesa/OrigemRecursosSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimPreparacao.h"

namespace {

// The older layouts: the forms before 2015 of the older window.
const PerfilSim Anterior2015{2014, false};

struct ReescritaOrgao {
    DescricaoRegistroSim escritor;
    const char *prefixo;     // the table's column prefix
    const char *letras;      // the file's letters
    const char *extensao;
    const char *codigo;
    const char *nome;
    const char *ordem;
};

DescricaoRegistroSim balanceteAnterior2015()
{
    SimContexto anterior;
    anterior.PorGoverno = false;
    anterior.Competencia = QStringLiteral("012014");
    return DescricaoArquivoBD302(anterior);
}

DescricaoRegistroSim reescrita(const ReescritaOrgao &k, const SimContexto &ctx)
{
    DescricaoRegistroSim escritor = k.escritor;
    const QString prefixo = QString::fromLatin1(k.prefixo);
    escritor.colunaCompetencia = prefixo + QStringLiteral("_COMPETENCIA");
    escritor.competencia.clear();
    escritor.leituraAnoMes = false;
    escritor.leituraTodas = false;
    escritor.leituraEnvio.clear();
    escritor.leituraPorGoverno = false;
    escritor.condicaoLeitura = prefixo + QStringLiteral("_CODIGO_ORGAO = :ORGAOREESCRITA");
    escritor.parametrosLeitura = {{QStringLiteral("ORGAOREESCRITA"), ctx.OrgaoUnidadeSim}};
    DescricaoRegistroSim d = ReescritaSim(escritor);
    d.arquivo = {QString::fromLatin1(k.codigo), QString::fromLatin1(k.letras), QString::fromLatin1(k.extensao),
                 QString::fromUtf8(k.nome), QStringLiteral("B"), QString::fromUtf8(k.ordem)};
    d.codigoLinha.clear();
    d.destino = DestinoArquivoSim::Saida;
    d.contadorLeitura = 100;
    return d;
}

} // namespace

std::vector<DescricaoRegistroSim> DescricoesReescritaOrgaoSim(const SimContexto &ctx)
{
    const ReescritaOrgao kinds[] = {
        {DescricaoLiquidacoesLQ612(Anterior2015), "LQ", "LQ", "DCD", "612", "LIQUIDAÇÕES", "23 Total"},
        {DescricaoFontesAnulacao2011FA702(Anterior2015), "FA", "FA", "CRD", "702",
         "FONTE PARA ABERTURA DE CRÉDITOS POR ANULAÇÃO", "25"},
        {DescricaoAberturaCreditosCA701(Anterior2015), "CA", "CA", "CRD", "701", "ABERTURA DE CRÉDITOS ADICONAIS",
         "24 Crédito Total"},
        {DescricaoEmpenhosNE601(Anterior2015), "NE", "NE", "DCD", "601", "NOTAS DE EMPENHOS", "23"},
        {DescricaoOrigemRecursosOR608(Anterior2015), "OR", "RP", "DCD", "608", "ORIGEM DE RECURSO PARA EMPENHO", "23"},
        {DescricaoAnulacoesAE606(Anterior2015), "AE", "AE", "DCD", "606", "NOTAS DE ANULAÇÃO DE EMPENHOS", "23"},
        {DescricaoNotasPagamentoNP604(Anterior2015), "NP", "NP", "DCD", "604", "NOTAS DE PAGAMNETO", "23"},
        {DescricaoEstornosLiquidacaoEL610(Anterior2015), "EL", "EL", "DCD", "610", "ESTORNO DE LIQUIDAÇÃO", "23"},
        {DescricaoEstornosPagamentoEG611(Anterior2015), "EG", "EG", "DCD", "611", "ESTORNO DE PAGAMENTO", "23"},
        {balanceteAnterior2015(), "BD", "BD", "BAL", "302", "BALANCETE DE DESPESAS ORÇAMENTÁRIAS", "15 Empenhado"},
    };
    std::vector<DescricaoRegistroSim> r;
    for (const ReescritaOrgao &k : kinds)
        r.push_back(reescrita(k, ctx));
    // The liquidations are registered also without a line.
    r.front().registraSemLinhas = true;
    return r;
}

void SpeedButton2Click(SimContexto &ctx, platform::Database &db)
{
    if (ctx.mostraProgressoItens)
        ctx.mostraProgressoItens(0);
    for (const DescricaoRegistroSim &d : DescricoesReescritaOrgaoSim(ctx))
        ExecutaRegistroSim(d, ctx, db);
    SimInforma(QStringLiteral("Arquivo OK"));
}

void RegistraReescritaOrgao(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("SpeedButton2"), SpeedButton2Click, JanelaSimAntiga);
}
