/*
 * Describes and runs the DR 976 and AD 977 writers, which first delete their competence's staged
 * rows and then stage the month's source records again. Both build on the shared pension
 * description and add the deletion, the source, the columns and the refusal rules. The competence
 * column must be final before RestagiaCompetencia and AcrescentaFimPrevidenciaSim are called,
 * since both read it from the description. AD 977 follows the run's window, while DR 976 forces a
 * profile without governo.
 */
#include "RepassesPrevidenciaSim.h"

#include "platform/Database.h"
#include "sim/core/OrdemEscritoresSim.h"

namespace {

// Block order "24"; the competence's staged rows (per governo those of the
// governo or of none) are deleted before the month's records are staged.
void RestagiaCompetencia(DescricaoRegistroSim &d, bool doGoverno)
{
    // Replaces the order "23" that DescricaoRegistroPrevidenciaSim gives to the pension kinds.
    d.arquivo.ordem = QStringLiteral("24");
    // Table and column names are copied now, not when the run starts, so a later change to the
    // description would not reach this DELETE. Identifiers go into the text with arg, whereas
    // competence and governo are bound as parameters.
    d.aoIniciar = [tabela = d.tabela, coluna = d.colunaCompetencia, doGoverno](ExecucaoRegistroSim &e) {
        QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = :COMPETENCIA").arg(tabela, coluna);
        platform::Params p{{QStringLiteral("COMPETENCIA"), e.competencia()}};
        if (doGoverno) {
            // Rows of another governo survive, so the per-governo runs of one competence do not
            // erase each other's records. Rows with a null GOVERNO need their own test, because an
            // equality never matches null.
            sql += QStringLiteral(" AND (GOVERNO = :PGOV OR GOVERNO IS NULL)");
            p.emplace_back(QStringLiteral("PGOV"), e.contexto().GovernoAtual);
        }
        e.banco().exec(sql, p);
    };
}

// A duplicate or a missing reference is passed over; any other refusal is
// an error carrying the reference month.
RecusasSim Recusas(const QString &tabela, const QString &relacao, const QString &referencia)
{
    // Starts from the shared pension rules, which already pass over duplicates, and changes just
    // the treatment of a missing reference.
    RecusasSim r = RecusasPrevidenciaSim(tabela, relacao, referencia);
    r.estrangeira = TratamentoRecusaSim::Ignora;
    return r;
}

} // namespace

DescricaoRegistroSim DescricaoRepassesSim(const PerfilSim &perfil)
{
    // Alike in both windows: every unit, no GOVERNO column; only the file's
    // register row carries the window's governo.
    const PerfilSim semGoverno{perfil.exercicio, false};
    // The missing fixed total makes the bar count the source rows. Passing semGoverno keeps the
    // read-back free of a governo filter, which this table could not answer without a GOVERNO
    // column.
    DescricaoRegistroSim d = DescricaoRegistroPrevidenciaSim(
        QStringLiteral("DR"), QStringLiteral("976"),
        QStringLiteral("DEMONSTRATIVO DE INFORMAÇÕES PREVIDENCIÁRIAS E REPASSES (DIPR)"), QStringLiteral("20/57"),
        std::nullopt, semGoverno);
    RestagiaCompetencia(d, false);
    // Organ and unit are empty, so no join to the budget units is made. RPRCOMPETENCIA is compared
    // by month and year: for competence March 2020, a date of 2020-03-31 is taken and 2019-03-31
    // is not.
    DefineOrigemPrevidenciaSim(d,
                               {QStringLiteral("SELECT R.* FROM RPPS_REPASSE R"), QString(), QString(),
                                QStringLiteral("R.RPRCOMPETENCIA"), QStringLiteral("R.RPRCOD")},
                               semGoverno, false);
    d.elementos = elemento::cabecalho(QStringLiteral("DR"), QStringLiteral("976"));
    elemento::acrescenta(d.elementos,
                         {elemento::exercicio(QStringLiteral("DR_EXERCICIO")),
                          elemento::texto(QStringLiteral("DR_CODIGO_ORGAO"), QStringLiteral("RPRORGAO")),
                          elemento::texto(QStringLiteral("DR_CODIGO_UNIDADE"), QStringLiteral("RPRUNIDADE")),
                          elemento::anoMes(QStringLiteral("DR_DATA_REF")),
                          elemento::texto(QStringLiteral("DR_DADO_PATRONAL"), QStringLiteral("RPRPATRONAL")),
                          elemento::texto(QStringLiteral("DR_TP_PLANO"), QStringLiteral("RPRPLANO")),
                          elemento::texto(QStringLiteral("DR_TP_FOLHA"), QStringLiteral("RPRTIPOFOLHA")),
                          elemento::valor(QStringLiteral("DR_VALOR_BASE"), QStringLiteral("RPRVALORBASE")),
                          elemento::valor(QStringLiteral("DR_VALOR_REPASSE"), QStringLiteral("RPRVALORCONTRIBUICAO")),
                          elemento::valor(QStringLiteral("DR_VALOR_DED_D"), QStringLiteral("RPRDEDUCOESDIRETA")),
                          elemento::valor(QStringLiteral("DR_VALOR_DED_I"), QStringLiteral("RPRDEDUCOESINDERIRETA"))});
    // The reference column is passed empty because DR_DATA_REF already stands in the list above;
    // naming it here would stage it twice.
    AcrescentaFimPrevidenciaSim(d, QString(), semGoverno);
    d.recusas = Recusas(QStringLiteral("976-DIPR"), QStringLiteral("976-DIPR REPASSES"), QStringLiteral("DR_DATA_REF"));
    return d;
}

DescricaoRegistroSim DescricaoAportesSim(const PerfilSim &perfil)
{
    DescricaoRegistroSim d = DescricaoRegistroPrevidenciaSim(QStringLiteral("AD"), QStringLiteral("977"),
                                                             QStringLiteral("APORTES E DESPESAS ESPECÍFICAS DO RPPS"),
                                                             QStringLiteral("20/57"), std::nullopt, perfil);
    // This table's competence column has the prefix PR, not the AD that the shared description
    // derives. The assignment must stay above RestagiaCompetencia, or the DELETE would name
    // AD_COMPETENCIA, and above AcrescentaFimPrevidenciaSim, which stages the column.
    d.colunaCompetencia = QStringLiteral("PR_COMPETENCIA");
    RestagiaCompetencia(d, perfil.porGoverno);
    // The final true gives the bar its own count, taken without the governo join. If the month has
    // 10 rows and the governo owns 4, the total is 10 while 4 are offered for staging.
    DefineOrigemPrevidenciaSim(d,
                               {QStringLiteral("SELECT A.* FROM RPPS_APORTEDESPESA A"), QStringLiteral("A.RADORGAO"),
                                QStringLiteral("A.RADUNIDADE"), QStringLiteral("A.RADCOMPETENCIA"),
                                QStringLiteral("A.RADCOD")},
                               perfil, true);
    d.elementos = elemento::cabecalho(QStringLiteral("AD"), QStringLiteral("977"));
    elemento::acrescenta(d.elementos,
                         {elemento::exercicio(QStringLiteral("AD_EXERCICIO")),
                          elemento::texto(QStringLiteral("AD_CODIGO_ORGAO"), QStringLiteral("RADORGAO")),
                          elemento::texto(QStringLiteral("AD_CODIGO_UNIDADE"), QStringLiteral("RADUNIDADE")),
                          elemento::anoMes(QStringLiteral("AD_DATA_REF")),
                          elemento::texto(QStringLiteral("AD_NAT_LACAMENTO"), QStringLiteral("RADNATUREZA")),
                          elemento::texto(QStringLiteral("AD_TP_APORTE"), QStringLiteral("RADTIPO")),
                          elemento::valor(QStringLiteral("AD_VALOR"), QStringLiteral("RADVALOR"))});
    // Besides competence and send type this adds GOVERNO in a per-governo run, the column by which
    // the next run's DELETE finds these rows again.
    AcrescentaFimPrevidenciaSim(d, QString(), perfil);
    d.recusas =
        Recusas(QStringLiteral("977-APORTES RPPS"), QStringLiteral("977-APORTES DESPESAS"), QStringLiteral("AD_DATA_REF"));
    return d;
}

void DR976Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoRepassesSim(PerfilPrevidenciaSim(ctx)), ctx, db);
}

void AD977Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoAportesSim(PerfilPrevidenciaSim(ctx)), ctx, db);
}

void RegistraEscritoresRepassesPrevidencia(RegistroEscritoresSim &registro)
{
    // Both writers are registered under letters plus code, the same pair that forms their table
    // names.
    registro.registra(QStringLiteral("DR976"), DR976Click);
    registro.registra(QStringLiteral("AD977"), AD977Click);
}
