/*
 * Stages the details of the month's tenders: publications, bidders and items each get a
 * description that ExecutaRegistroSim runs. A description starts from
 * DescricaoLicitacaoConsorcioSim, which supplies the header, competence and send-type columns and
 * the handling of database refusals, and is then given its own query and row check. The queries
 * all pass through doMes, which adds the tender filter and the order, and the checks all end in
 * enviada, so a tender marked 2 stages no details. The items description also shares one running
 * number between its columns, its refusal findings and its hooks.
 */
#include "DetalhesLicitacaoConsorcioSim.h"

#include "platform/AvisosBanco.h"
#include "platform/Database.h"
#include "sim/blocks/licitacao/ItensLicitadosSim.h"
#include "sim/blocks/licitacao/LicitacaoSim.h"
#include "sim/blocks/licitacao/PublicacoesSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "platform/Text.h"

#include <memory>

namespace {

bool enviada(const RegistroSim &r)
{
    // Only 2 holds a tender back. An empty or non-numeric value converts to 0 and counts as sent,
    // as do 1 and 3.
    return r.valorCampo(QStringLiteral("LICPARTICIPASIM")).toInt() != 2;
}

void mostra(ExecucaoRegistroSim &e, const QString &texto)
{
    // The callback is optional, so a run with no display attached skips it.
    if (e.contexto().mostraDado)
        e.contexto().mostraDado(texto);
}

// Both occurrences from a field of the source row or a staged column.
auto doCampo(const char *campo)
{
    // The field name is captured as its own QString, because the lambda is kept in the refusal and
    // called long after this function has returned.
    return [c = QString::fromLatin1(campo)](const platform::Query &o, const ColunasSim &) {
        return std::pair{o.text(c), o.text(c)};
    };
}
auto daColuna(const char *coluna)
{
    return [c = QString::fromLatin1(coluna)](const platform::Query &, const ColunasSim &colunas) {
        const QString v = TextoColunaSim(colunas, c);
        return std::pair{v, v};
    };
}

ConsultaSim doMes(const SimContexto &ctx, const QString &sql, const QString &ordem)
{
    // The filter is glued straight onto sql, so sql has to end where a condition can follow, as
    // the bidders' query does with "WHERE ", and it has to give LICITACAO the alias L.
    // MesAnoLicitacaoSim supplies the values for that filter's parameters.
    return {sql + DataOuEnvioContinuoLicitacaoSim(QStringLiteral("L")) + QStringLiteral(" ORDER BY ") + ordem,
            MesAnoLicitacaoSim(ctx)};
}

} // namespace

// --- PE 502 ------------------------------------------------------------------

DescricaoRegistroSim DescricaoPublicacoesConsorcio(const PerfilSim &)
{
    ColunasPublicacaoSim colunas = ColunasPublicacaoDe(false);
    DescricaoRegistroSim d = DescricaoLicitacaoConsorcioSim(
        QStringLiteral("PECONS"), std::move(colunas.elementos),
        {QStringLiteral("502-P. Edital"), QStringLiteral("Licitaçõa"),
         QStringLiteral("Licitação não localizada na Tabela de Licitações"), QStringLiteral("P. Edital"),
         doCampo("LICNUMERO"), doCampo("LICNUMERO")});
    // Only elementos was moved out above, so aoIniciar is still intact here. Both come from the
    // same ColunasPublicacaoDe call and should stay paired.
    d.aoIniciar = colunas.aoIniciar;
    d.origem = [](const SimContexto &ctx) {
        return doMes(ctx, PublicacoesSql(), QStringLiteral("L.LICNUMERO, P.LPECOD"));
    };
    // A tender that is not sent keeps its publications' numbers, none staged.
    d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
        mostra(e, r.campo(QStringLiteral("LICNUMERO")));
        return enviada(r);
    };
    return d;
}

// --- LT 505 ------------------------------------------------------------------

DescricaoRegistroSim DescricaoLicitantesConsorcio(const PerfilSim &perfil)
{
    const auto cidade = [](const RegistroSim &r) { return r.campo(QStringLiteral("CIDADEDESC")).left(30); };
    DescricaoRegistroSim d = DescricaoLicitacaoConsorcioSim(
        QStringLiteral("LTCONS"),
        {elemento::data(QStringLiteral("LI_DATA_ABERTURA"), QStringLiteral("LICDATAAUTUACAO")),
         elemento::texto(QStringLiteral("LT_NUMERO"), QStringLiteral("LICNUMERO")),
         elemento::texto(QStringLiteral("LT_TIPO_DOC_LICITANTE"), QStringLiteral("PESTIPO")),
         elemento::texto(QStringLiteral("LT_DOC_LICITANTE"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // Person type 2 is identified by CPF; every other value, an empty one
                             // included, takes the CNPJ.
                             return r.campo(QStringLiteral("PESTIPO")) == u"2" ? r.campo(QStringLiteral("PESCPF"))
                                                                               : r.campo(QStringLiteral("PESCNPJ"));
                         }),
         elemento::texto(QStringLiteral("LT_LICITANTE"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             return r.campo(QStringLiteral("PESNOME")).left(60);
                         }),
         elemento::texto(QStringLiteral("LT_ENDERECO"),
                         [cidade](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // The separators are written even when a part is empty: street "RUA
                             // A", no district, CEP 60000000, city FORTALEZA and state CE give
                             // "RUA A,,CEP60000000,FORTALEZA,CE" before cleaning.
                             return RemoveCaracteresInvalidos(
                                 r.campo(QStringLiteral("PESENDERECO")) + u',' + r.campo(QStringLiteral("PESBAIRRO"))
                                 + QStringLiteral(",CEP") + r.campo(QStringLiteral("PESCEP")) + u',' + cidade(r) + u','
                                 + r.campo(QStringLiteral("PESUF")));
                         }),
         elemento::texto(QStringLiteral("LT_FONE"),
                         [](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                             return FoneLicitacaoSim(r.campo(QStringLiteral("PESTELEFONE")),
                                                     e.contexto().FoneEntidadeSim);
                         }),
         elemento::texto(QStringLiteral("LT_CEP"), QStringLiteral("PESCEP")),
         elemento::texto(QStringLiteral("LT_MUNICIPIO"),
                         [cidade](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant { return cidade(r); }),
         elemento::texto(QStringLiteral("LT_UF"), QStringLiteral("PESUF"))},
        {QStringLiteral("505-Licitantes"), QStringLiteral("Licitação"),
         QStringLiteral("Registro não localizado na Tabela de Licitação"), QStringLiteral("Licitantes"),
         daColuna("LT_NUMERO"), daColuna("LT_NUMERO")});
    d.origem = [](const SimContexto &ctx) {
        // The left joins keep a bidder whose person or city is not found, which lets verifica
        // report the missing city instead of the row vanishing. The city code is cast to text
        // because PESCIDADE is compared as text, trimmed of blanks.
        return doMes(ctx,
                     QStringLiteral("SELECT B.*, L.*, P.*, CI.CIDADEDESC FROM LICITACAOLICITANTE B "
                                    "JOIN LICITACAO L ON L.LICCOD = B.LILLICITACAO "
                                    "LEFT JOIN PESSOA P ON P.PESCOD = B.LILPESSOA LEFT JOIN CIDADE CI ON "
                                    "CAST(CI.CIDADECOD AS VARCHAR(40)) = TRIM(P.PESCIDADE) WHERE "),
                     QStringLiteral("L.LICNUMERO, B.LILPESSOA"));
    };
    const bool porGoverno = perfil.porGoverno;
    d.verifica = [porGoverno](ExecucaoRegistroSim &e, RegistroSim &r) {
        mostra(e, r.campo(QStringLiteral("LICNUMERO")));
        // An empty, blank, non-numeric or zero city code all end up as 0 here. The test comes
        // before enviada, so a bidder of a tender that is not sent also stops the older window or
        // raises the notice in the per-governo one.
        if (r.campo(QStringLiteral("PESCIDADE")).trimmed().toInt() == 0) {
            const QString mensagem = QStringLiteral("Informe a cidade do Licitante - ") + r.campo(QStringLiteral("PESCOD"))
                + u'-' + r.campo(QStringLiteral("PESNOME"));
            if (!porGoverno)
                e.para(mensagem);
            MostraAviso(mensagem);
        }
        return enviada(r);
    };
    return d;
}

// --- TL 506 ------------------------------------------------------------------

DescricaoRegistroSim DescricaoItensConsorcio(const PerfilSim &)
{
    // The item sequence numbers the items stored and their findings.
    auto sequencia = std::make_shared<int>(1);
    // Findings point at the item by its running number, read when the refusal happens and not when
    // this lambda is made.
    const auto pelaSequencia = [sequencia](const platform::Query &, const ColunasSim &) {
        return std::pair{QString::number(*sequencia), QString::number(*sequencia)};
    };
    // The two empty texts belong to the missing-reference finding, which this writer never raises:
    // its family entry ignores foreign-key refusals.
    DescricaoRegistroSim d = DescricaoLicitacaoConsorcioSim(
        QStringLiteral("TLCONS"), ElementosItemLicitadoSim(false, sequencia),
        {QStringLiteral("506-Ítens"), QString(), QString(), QStringLiteral("Ítens"), pelaSequencia, pelaSequencia});
    // The counter lives as long as the description, so it is put back to 1 at the start for a
    // second run of the same description to number from 1 again.
    d.aoIniciar = [sequencia](ExecucaoRegistroSim &) { *sequencia = 1; };
    d.origem = [](const SimContexto &ctx) {
        return doMes(ctx, ItensLicitadosSql(), QStringLiteral("L.LICNUMERO, I.LIICOD"));
    };
    // An item sent before is passed over without using a number.
    d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
        mostra(e, r.campo(QStringLiteral("LICNUMERO")) + u'-' + r.text(QStringLiteral("TL_UNIDADE_ITEM")));
        return !ItemLicitadoEnviadoSim(e, r) && enviada(r);
    };
    // The number moves on only after an item is stored. With three items of which the second was
    // sent before, the first takes 1 and the third takes 2.
    d.gravado = [sequencia](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &) { ++*sequencia; };
    // The family's handler is copied before the member is replaced, since the new one calls it. It
    // still decides whether there is a finding; the wrapper only overwrites the line with the
    // item's number. Foreign and primary key refusals return nothing for this writer, so other
    // database errors are the ones that get numbered.
    auto recusa = d.recusaDetalhada;
    d.recusaDetalhada = [recusa, sequencia](ExecucaoRegistroSim &e, const platform::Query &o, const ColunasSim &c,
                                            const QString &textoBanco, int n) {
        std::optional<AchadoSim> a = recusa(e, o, c, textoBanco, n);
        if (a)
            a->linha = *sequencia;
        return a;
    };
    return d;
}

// --- The writers ---------------------------------------------------------------

void PECONSClick(SimContexto &ctx, platform::Database &db)
{
    // The description is built anew for each run, from the profile of the current context.
    ExecutaRegistroSim(DescricaoPublicacoesConsorcio(PerfilSim::de(ctx)), ctx, db);
}

void LTCONSClick(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoLicitantesConsorcio(PerfilSim::de(ctx)), ctx, db);
}

void TLCONSClick(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoItensConsorcio(PerfilSim::de(ctx)), ctx, db);
}

void RegistraEscritoresDetalhesLicitacaoConsorcio(RegistroEscritoresSim &registro)
{
    // The name given here is the one under which the family table lists the writer.
    registro.registra(QStringLiteral("PECONS"), PECONSClick);
    registro.registra(QStringLiteral("LTCONS"), LTCONSClick);
    registro.registra(QStringLiteral("TLCONS"), TLCONSClick);
}
