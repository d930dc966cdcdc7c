/*
 * Stages a consortium's tender budget links, contracts and contracted parties, reusing the element
 * lists and SQL of the tender block. Each description starts from the common consortium one and
 * reads the year's documents up to the competence's month, so documents of earlier months come up
 * again in each run. Links and parties already staged are skipped by a lookup, while contracts
 * name an incremental key instead. A party is staged only if its contract is found in SIM_CO511
 * for the same competence, so the contracts have to be written before the parties.
 */
#include "ContratosConsorcioSim.h"

#include "platform/Database.h"
#include "sim/blocks/licitacao/ContratosSim.h"
#include "sim/blocks/licitacao/DotacoesLicitacaoSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "platform/Text.h"
#include "platform/Documents.h"

namespace {

// A record staged in any competence before: not staged again, nor checked.
bool enviadoAntes(ExecucaoRegistroSim &e, const RegistroSim &r, const QString &tabela, const QStringList &chave)
{
    // Each key column serves twice, as the table's column name and as the name of the record's
    // value. The competence is found only if the caller lists it, which is how a row staged in an
    // earlier month is recognised.
    platform::Params p;
    for (const QString &c : chave)
        p.emplace_back(c, r.value(c));
    return e.existe(tabela, p);
}

// The text passed in has to end where a condition can follow, because the date limit is appended
// directly and then the order. The parameters returned are the ones that limit needs.
ConsultaSim ateOMes(const SimContexto &ctx, const QString &sql, const QString &coluna, const QString &ordem)
{
    return {sql + AteOMesLicitacaoSim(coluna) + QStringLiteral(" ORDER BY ") + ordem, MesAnoLicitacaoSim(ctx)};
}

} // namespace

// --- DL 507 ------------------------------------------------------------------

DescricaoRegistroSim DescricaoDotacoesConsorcio(const PerfilSim &perfil)
{
    DescricaoRegistroSim d =
        DescricaoLicitacaoConsorcioSim(QStringLiteral("DLCONS"), ElementosDotacaoLicitacaoSim(true), {});
    // The source columns depend on the fiscal year and are appended ahead of the references, after
    // the elements the description already has.
    elemento::acrescenta(d.elementos, FonteDotacaoLicitacaoElementosSim(FonteDotacaoSimDe(false, perfil.exercicio)));
    elemento::acrescenta(d.elementos, ReferenciasDotacaoLicitacaoSim());
    // The links of the year's tenders up to the month; each staged once.
    d.origem = [](const SimContexto &ctx) {
        return ateOMes(ctx, DotacoesLicitacaoSql(), QStringLiteral("L.LICDATA"),
                       QStringLiteral("L.LICNUMERO, LD.LIDDOTACAO"));
    };
    // Group and specification checks that log and let the link go on.
    d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
        // The participation test stands first, which spares the lookup for those links. The key is
        // the tender together with the allocation, so a second allocation of a tender already
        // staged still goes through.
        if (r.valorCampo(QStringLiteral("LICPARTICIPASIM")).toInt() == 2
            || enviadoAntes(e, r, QStringLiteral("SIM_DL507"), {QStringLiteral("DL_LICITACAO"), QStringLiteral("DL_DOTACAO")}))
            return false;
        const QString numero = r.campo(QStringLiteral("LICNUMERO"));
        // Both checks below report through this lambda, with the same message. Capturing by
        // reference is enough because it is called only while the row is being checked.
        const auto invalida = [&](const QString &valor) {
            e.achado({OcorrenciaErro, QStringLiteral("507-Dotação Licitação"), QStringLiteral("Fonte"), QString(),
                      QStringLiteral("Grupo de Fonte Inválida"), valor, numero, {}});
        };
        const QString grupo = r.text(QStringLiteral("DL_GRUPO_FONTE"));
        if (!GrupoFonteAceitoSim(grupo))
            invalida(grupo);
        const QString especificacao = r.text(QStringLiteral("DL_ESPECIFICA_FONTE"));
        // Only digits count: "150.000.000" has nine and passes, "1500000" has seven and is logged.
        // The finding shows the text as it was, punctuation included.
        if (SoNumeros(especificacao).size() != 9)
            invalida(especificacao);
        return true;
    };
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                           const QString &textoBanco, int) {
        // A refused link is reported as a warning, where a refused contract or party counts as an
        // error.
        return AchadoRecusaDotacaoLicitacaoSim(textoBanco, TextoColunaSim(c, QStringLiteral("DL_NUMERO")), false,
                                               OcorrenciaAviso);
    };
    return d;
}

// --- CO 511 ------------------------------------------------------------------

DescricaoRegistroSim DescricaoContratosConsorcio(const PerfilSim &perfil)
{
    // From 2019 on, this flag shapes the element list, adds the original manager's element and
    // turns on the second CPF check. The three have to change together, since the check reads a
    // column that the elements must provide.
    const bool gestorOriginal = perfil.exercicio >= 2019;
    DescricaoRegistroSim d = DescricaoLicitacaoConsorcioSim(
        QStringLiteral("COCONS"), ElementosContratoSim({false, GestorContratoSim::Qualquer, gestorOriginal}), {});
    if (gestorOriginal)
        d.elementos.push_back(GestorOriginalContratoSim());
    d.origem = [](const SimContexto &ctx) {
        // The empty argument removes the placeholder for extra columns; the parties' query fills
        // the same place with columns of its own.
        return ateOMes(ctx, DocumentosContratoSql().arg(QString()) + QStringLiteral("WHERE "),
                       QStringLiteral("A.ADCASSINATURA"), QStringLiteral("C.CTRCOD, A.ADCCOD"));
    };
    // Number and date together identify a contract, so the same number with another date is a
    // different one.
    d.chaveIncremental = {QStringLiteral("CO_NUM_CONTRATO"), QStringLiteral("CO_DATA_CONTRATO")};
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                           const QString &textoBanco, int) -> std::optional<AchadoSim> {
        if (ClassificaRecusaSim(textoBanco) == RecusaSim::ChavePrimaria)
            return std::nullopt;
        const QString numero = TextoColunaSim(c, QStringLiteral("CO_NUM_CONTRATO"));
        return AchadoSim{OcorrenciaErro, QStringLiteral("511-Contratos"), QStringLiteral("Contratos"), QString(),
                         QStringLiteral("Erro no Contrato verifique o tamanho do numero do contrato"), numero, numero, {}};
    };
    // The CPF checks of the lines read back (numbered by line); the line goes out anyway.
    d.linha = [gestorOriginal](ExecucaoRegistroSim &e, const RegistroSim &r, LinhaRegistroSim &) {
        // The count covers the lines already out, so the current one is the next: after 12 lines a
        // finding carries 13.
        const int linha = e.linhas() + 1;
        const QString gestor = r.text(QStringLiteral("CO_CPF_GESTOR"));
        if (!ValidaCpf(gestor))
            e.achado({OcorrenciaErro, QStringLiteral("511 Contratos"), QStringLiteral("Gestor"),
                      QStringLiteral("CPF do Gestor"), QStringLiteral("CPF Inválido"), gestor,
                      r.text(QStringLiteral("CO_NUM_CONTRATO")), linha});
        // The original manager is checked only from 2019 on, and not for contracts of modality
        // "OR".
        if (!gestorOriginal || r.text(QStringLiteral("CO_MODALIDADE")) == u"OR")
            return;
        const QString original = r.text(QStringLiteral("CO_CPF_GESTRO_ORIG"));
        if (!ValidaCpf(original))
            e.achado({OcorrenciaErro, QStringLiteral("Adt. Contratos"), QStringLiteral("Con. Original"),
                      QStringLiteral("CPF do Gestor"), QStringLiteral("CPF Inválido"), original,
                      r.text(QStringLiteral("CO_NUM_ORIGINAL")), linha});
    };
    return d;
}

// --- CT 513 ------------------------------------------------------------------

namespace {

// Shared by the lookup before staging and by the foreign key refusal, so a party without its
// contract reads the same in the log whichever of them finds it.
AchadoSim AchadoContratoNaoEncenado(const QString &numero)
{
    return AchadoSim{OcorrenciaErro, QStringLiteral("513-Contratados"), QStringLiteral("Contratos"), QString(),
                     QStringLiteral("Registro não localizado na Tabela Contratos"), numero, numero, {}};
}

} // namespace

DescricaoRegistroSim DescricaoContratadosConsorcio(const PerfilSim &)
{
    DescricaoRegistroSim d = DescricaoLicitacaoConsorcioSim(
        QStringLiteral("CTCONS"), ElementosContratadoSim({false, GestorContratoSim::Qualquer, false}), {});
    d.origem = [](const SimContexto &ctx) {
        // The extra columns use the aliases PE and CI, which the joined ContratadoSql text has to
        // supply, so the two pieces belong together. The joins must come before the WHERE.
        return ateOMes(ctx,
                       DocumentosContratoSql().arg(QStringLiteral(", PE.*, CI.CIDADEDESC")) + ContratadoSql()
                           + QStringLiteral("WHERE "),
                       QStringLiteral("A.ADCASSINATURA"), QStringLiteral("C.CTRCOD, A.ADCCOD"));
    };
    d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
        // The display callback may be unset, so it is tested before the call. It runs ahead of the
        // skip below, and so rows staged earlier are shown too.
        if (e.contexto().mostraDado)
            e.contexto().mostraDado(r.campo(QStringLiteral("CTRNUMERO")));
        if (enviadoAntes(e, r, QStringLiteral("SIM_CT513"),
                         {QStringLiteral("CT_NUM_CONTRATO"), QStringLiteral("CT_DATA_CONTRATO")}))
            return false;
        if (ContratadoSemCidadeSim(r))
            e.para(MensagemCidadeContratadoSim(r));
        // The contract staged in the competence, as the table's key towards
        // it would find it: that key does not hold for a row of no governo.
        const QVariantList &contrato = e.procura(
            QStringLiteral("SELECT FIRST 1 1 FROM SIM_CO511 WHERE CO_COMPETENCIA = :C AND GOVERNO IS NULL "
                           "AND CO_NUM_CONTRATO = :N AND CO_DATA_CONTRATO = :D"),
            {{QStringLiteral("C"), r.value(QStringLiteral("CT_COMPETENCIA"))},
             {QStringLiteral("N"), r.value(QStringLiteral("CT_NUM_CONTRATO"))},
             {QStringLiteral("D"), r.value(QStringLiteral("CT_DATA_CONTRATO"))}});
        // The lookup is bound to the row's own competence. A party read in April whose contract
        // was staged in March finds nothing, is logged and is not staged.
        if (contrato.isEmpty()) {
            e.achado(AchadoContratoNaoEncenado(r.text(QStringLiteral("CT_NUM_CONTRATO"))));
            return false;
        }
        return true;
    };
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                           const QString &textoBanco, int) -> std::optional<AchadoSim> {
        const QString numero = TextoColunaSim(c, QStringLiteral("CT_NUM_CONTRATO"));
        switch (ClassificaRecusaSim(textoBanco)) {
        // The database may still refuse a row that passed the lookup; a missing contract then
        // gives the same finding, and a duplicate gives none.
        case RecusaSim::ChaveEstrangeira:
            return AchadoContratoNaoEncenado(numero);
        case RecusaSim::ChavePrimaria:
            return std::nullopt;
        // Listed by name instead of a default, so the compiler can warn when a new kind of refusal
        // is added.
        case RecusaSim::Outra:
            break;
        }
        return AchadoSim{OcorrenciaErro, QStringLiteral("511-Contratados"), QStringLiteral("Contratados"), QString(),
                         QStringLiteral("Erro no Contrato verifique o tamanho do número do contrato"), numero, numero, {}};
    };
    return d;
}

// --- The writers ---------------------------------------------------------------

void DLCONSClick(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoDotacoesConsorcio(PerfilSim::de(ctx)), ctx, db);
}

void COCONSClick(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoContratosConsorcio(PerfilSim::de(ctx)), ctx, db);
}

void CTCONSClick(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoContratadosConsorcio(PerfilSim::de(ctx)), ctx, db);
}

void RegistraEscritoresContratosConsorcio(RegistroEscritoresSim &registro)
{
    // Each key is also the name its description passes to DescricaoLicitacaoConsorcioSim, so a
    // rename has to cover both places.
    registro.registra(QStringLiteral("DLCONS"), DLCONSClick);
    registro.registra(QStringLiteral("COCONS"), COCONSClick);
    registro.registra(QStringLiteral("CTCONS"), CTCONSClick);
}
