/*
 * Stages the deductions retained on payment notes as kind 609 rows. DescricaoDeducoesDP609 builds
 * a description from the profile: a query that yields the retentions of the month, the columns
 * derived from each of its rows, and the labels for refused rows. B609Click runs that description
 * at once, while RegistraEscritoresDeducoes registers it under B609 to be built from the context's
 * profile. Whether a retention names an extra-budget account decides both the account column and
 * the classification, so both ask temConta.
 */
#include "DeducoesPagamentoSim.h"

#include "platform/Database.h"
#include "sim/blocks/despesa/DocumentosPagamentoSim.h"
#include "sim/core/OrdemEscritoresSim.h"

namespace {

// Per governo a retention without an account goes to the extra-budget account
// of withheld income tax.
constexpr qint64 ContaRetencaoSemContaPorGoverno = 100070000;

// Null, zero and negative keys all count as no account; a PCCRECEITAEXTRA of 1 is the lowest that
// passes.
bool temConta(const RegistroSim &r)
{
    const QVariant conta = r.valorCampo(QStringLiteral("PCCRECEITAEXTRA"));
    return !conta.isNull() && conta.toLongLong() >= 1;
}

} // namespace

DescricaoRegistroSim DescricaoDeducoesDP609(const PerfilSim &perfil)
{
    using namespace elemento;
    // Wraps a lambda as a RegraElementoSim, so that the column helpers below take it as a rule and
    // not as the name of a source field.
    const auto regra = [](auto f) { return RegraElementoSim(f); };
    DescricaoRegistroSim d = DescricaoRegistroDocumentoSim(QStringLiteral("609"), perfil);
    if (!perfil.porGoverno)
        d.filtroUnidade = FiltroUnidadeSim{QStringLiteral("EMPORGAO"), QStringLiteral("EMPUNIDADE"), true, true};
    // The LEFT JOIN keeps a retention whose account key is null or has no match in
    // CONTAS_EXTRAORC; an inner join would drop its row. CEOCOD comes back null in both cases, so
    // the account rule has to look at PCCRECEITAEXTRA to tell them apart.
    const QString sql =
        QStringLiteral("SELECT D.PCCCOD, D.PCCRETENCAO, D.PCCRECEITAEXTRA, C.CEOCOD, P.PAGSUBEMPENHO, P.PAGDOC, "
                       "P.PAGFOLHACOMP, E.EMPNUMERO, E.EMPORGAO, E.EMPDATA, E.EMPUNIDADE "
                       "FROM PAGAMENTOCENTROCUSTO D JOIN PAGAMENTO P ON D.PCCPAGAMENTO = P.PAGCOD "
                       "JOIN EMPENHO E ON P.PAGEMPENHO = E.EMPCOD")
        + JuncaoGovernoEmpenhoSim(perfil)
        + QStringLiteral(" LEFT JOIN CONTAS_EXTRAORC C ON C.CEOCODIGOSEQ = D.PCCRECEITAEXTRA "
                         "WHERE EXTRACT(MONTH FROM P.PAGDATA) = :MES AND D.PCCRETENCAO > 0 ORDER BY D.PCCCOD");
    // The text is captured by value because the description outlives this function.
    d.origem = [sql](const SimContexto &ctx) -> ConsultaSim {
        return {sql, {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
    };
    const bool porGoverno = perfil.porGoverno;
    // The account's code; an account the registry lacks leaves it empty.
    ElementoSim conta =
        numero(QStringLiteral("DP_CONTAEXTRA"), regra([porGoverno](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                   // A key of 1 or more takes CEOCOD even when that is null: the fallbacks below
                   // serve retentions without a key, not those whose key finds no account.
                   if (temConta(r))
                       return r.valorCampo(QStringLiteral("CEOCOD"));
                   if (porGoverno)
                       return ContaRetencaoSemContaPorGoverno;
                   // The older window: the registry's first account by key.
                   const QVariantList &l = x.procura(
                       QStringLiteral("SELECT FIRST 1 CEOCOD FROM CONTAS_EXTRAORC ORDER BY CEOCODIGOSEQ"), {});
                   // With an empty registry there is no first account and the column stays null.
                   return l.isEmpty() ? QVariant() : l[0];
               }));
    conta.tipo = TipoElementoSim::Original;
    d.elementos = cabecalho(QStringLiteral("DP"), QStringLiteral("609"));
    acrescenta(d.elementos,
               {exercicio(QStringLiteral("DP_EXERCICIO")),
                texto(QStringLiteral("DP_CODIGO_ORGAO"), QStringLiteral("EMPORGAO")),
                texto(QStringLiteral("DP_CODIGO_UNIDADE"), QStringLiteral("EMPUNIDADE")),
                data(QStringLiteral("DP_DATA_EMPENHO"), QStringLiteral("EMPDATA")),
                texto(QStringLiteral("DP_EMPENHO"), QStringLiteral("EMPNUMERO")),
                texto(QStringLiteral("DP_SUBEMPENHO"), QStringLiteral("PAGSUBEMPENHO")),
                texto(QStringLiteral("DP_NOTA_PAGAMENTO"), QStringLiteral("PAGDOC")),
                conta,
                bruto(QStringLiteral("DP_DATA_REFERENCIA"), regra([](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                          return ReferenciaFolhaSim(x.contexto(), r.valorCampo(QStringLiteral("PAGFOLHACOMP")));
                      })),
                valor(QStringLiteral("DP_VALOR"), QStringLiteral("PCCRETENCAO")),
                texto(QStringLiteral("DP_CLASSIFICACAO"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                          // The same test as the account's, so a row that got a fallback account
                          // is classified O although its account column is filled.
                          return temConta(r) ? QStringLiteral("E") : QStringLiteral("O");
                      })),
                competencia(QStringLiteral("DP_COMPETENCIA")),
                gravado(numero(QStringLiteral("DP_CODIGO_PARTE"), QStringLiteral("PCCCOD")))});
    if (porGoverno)
        d.elementos.push_back(governo());
    // Every refusal is an error with the database's text.
    RecusasSim recusas;
    recusas.tabela = QStringLiteral("609-Deduções");
    recusas.relacao = QStringLiteral("Notas de Pagamento");
    // A duplicate key is reported as a finding like the other refusals, naming the payment note
    // first and the commitment second.
    recusas.primaria = TratamentoRecusaSim::Achado;
    recusas.ocorrencia1 = QStringLiteral("DP_NOTA_PAGAMENTO");
    recusas.ocorrencia2 = QStringLiteral("DP_EMPENHO");
    d.recusas = recusas;
    return d;
}

void B609Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoDeducoesDP609(PerfilSim::de(ctx)), ctx, db);
}

void RegistraEscritoresDeducoes(RegistroEscritoresSim &registro)
{
    registro.registraDescrito(QStringLiteral("B609"),
                              [](const SimContexto &c) { return DescricaoDeducoesDP609(PerfilSim::de(c)); });
}
