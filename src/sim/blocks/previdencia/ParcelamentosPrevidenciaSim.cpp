/*
 * Builds the description that turns PARCELAMENTORPPS rows into PR 972 records and runs it on the
 * shared record writer. The click function reads the run's profile from the context, builds a
 * fresh description and hands it to ExecutaRegistroSim. The profile's exercise decides which
 * columns reach the line, and its per-governo flag adds both the source filter and the GOVERNO
 * column. Registration binds the click function to the key "PR972".
 */
#include "ParcelamentosPrevidenciaSim.h"

#include "sim/core/OrdemEscritoresSim.h"
#include "platform/Text.h"

DescricaoRegistroSim DescricaoParcelamentosSim(const PerfilSim &perfil)
{
    DescricaoRegistroSim d = DescricaoRegistroPrevidenciaSim(QStringLiteral("PR"), QStringLiteral("972"),
                                                             QStringLiteral("PARCELAMENTO DO RPPS"),
                                                             QStringLiteral("20/57"), 1, perfil);
    // The fourth member, the date expression, is empty, so ConsultaPrevidenciaSim adds no month
    // filter. Organ and unit are given, so a per-governo run still joins the budget units. The
    // final false sets no separate row count, as the bar total is fixed at 1.
    DefineOrigemPrevidenciaSim(d,
                               {QStringLiteral("SELECT P.* FROM PARCELAMENTORPPS P"), QStringLiteral("P.UNDCODORGAO"),
                                QStringLiteral("P.UNDCODIGO"), QString(), QStringLiteral("P.PARCOD")},
                               perfil, false);
    d.elementos = elemento::cabecalho(QStringLiteral("PR"), QStringLiteral("972"));
    elemento::acrescenta(
        d.elementos,
        {elemento::exercicio(QStringLiteral("PR_EXERCICIO")),
         elemento::texto(QStringLiteral("PR_CODIGO_ORGAO"), QStringLiteral("UNDCODORGAO")),
         elemento::texto(QStringLiteral("PR_CODIGO_UNIDADE"), QStringLiteral("UNDCODIGO")),
         elemento::texto(QStringLiteral("PR_INT_LEGAL"), QStringLiteral("PAR_LEI")),
         elemento::data(QStringLiteral("PR_DATA_PUBLIC"), QStringLiteral("PAR_DT_PUBLICACAO")),
         CortadoComBrancoPrevidenciaSim(QStringLiteral("PR_NUM_TERMO"), QStringLiteral("PAR_NUM_ACORDO"), 10),
         elemento::data(QStringLiteral("PR_DATA_TERMO"), QStringLiteral("PAR_DT_ACORDO")),
         elemento::texto(QStringLiteral("PR_COMPETENCIAS"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // The competences are cleaned here, before staging, so the staged
                             // column and the line carry the same text.
                             return RemoveCaracteresInvalidos(r.campo(QStringLiteral("PAR_COMPETENCIA_PARCELAS")));
                         }),
         elemento::valor(QStringLiteral("PR_VALOR_PARCELADO"), QStringLiteral("PAR_VALOR")),
         elemento::texto(QStringLiteral("PR_NUM_TERMO_REV"), QStringLiteral("PAR_NUM_REVOGACAO")),
         elemento::data(QStringLiteral("PR_DATA_TERMO_RERV"), QStringLiteral("PAR_DT_REVOGACAO")),
         elemento::anoMes(QStringLiteral("PR_DATA_REF")), elemento::competencia(QStringLiteral("PR_COMPETENCIA")),
         elemento::envio()});
    // The instalments go out from the exercise 2020 on.
    AcrescentaGravadosSim(d, perfil.exercicio > 2019,
                          {elemento::numero(QStringLiteral("PR_QTD_PARCELAS"), QStringLiteral("PAR_QTD_PARCELAS")),
                           elemento::data(QStringLiteral("PR_DT_VENC_PARCELA1"), QStringLiteral("PAR_DT_VENC_PARCELA1")),
                           elemento::valor(QStringLiteral("PR_VL_PARCELA1"), QStringLiteral("PAR_VL_PARCELA1"))});
    // GOVERNO is appended after the instalment columns, and just in the per-governo window; the
    // read-back by governo set in DescricaoRegistroPrevidenciaSim relies on it.
    if (perfil.porGoverno)
        d.elementos.push_back(elemento::governo());
    // An agreement staged already (in any competence) is passed over in silence.
    d.recusas = RecusasPrevidenciaSim(QStringLiteral("972 - Parcelamento"), QStringLiteral("Parcelamento"),
                                      QStringLiteral("PR_INT_LEGAL"));
    return d;
}

void PR972Click(SimContexto &ctx, platform::Database &db)
{
    // The description is rebuilt for each run, because the exercise and the window can change
    // between two clicks.
    ExecutaRegistroSim(DescricaoParcelamentosSim(PerfilPrevidenciaSim(ctx)), ctx, db);
}

void RegistraEscritoresParcelamentos(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("PR972"), PR972Click);
}
