/*
 * Deletes the history rows and the output files of a competence. The work is laid down as data:
 * Passos for the per-governo window, PassosAntigos for the older one, each step naming a table,
 * how far in time it reaches and which rows are spared. apagaPassos walks a list, aplica decides
 * whether a step runs and comando writes its DELETE, whose placeholders must match the parameters
 * bound by apagaPassos. The rows go in one transaction with the '000' rows of SIM_ARQUIVOS last;
 * files are removed before it and do not come back on a rollback. The public functions differ in
 * whether they check the block, touch files or reach later competences.
 */
#include "LimpaCompetencia.h"

#include "platform/AvisosBanco.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "sim/core/SimContexto.h"
#include "sim/core/SimEntrega.h"
#include "sim/core/SimMarcas.h"
#include "sim/core/SimPreparacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Which rows of a table a step deletes.
enum class Alcance {
    Esta,      // the competence
    Seguintes, // the competence and every later one
};

// Has effect only in the per-governo window; the older one never filters by governo. The first
// enumerator must stay the ordinary case, here and in Condicao and Extra: a {} in the step tables
// means the enumerator with value 0, not the default written in Passo.
enum class Governo {
    DoGoverno,     // the window's governo or none
    SoDoGoverno,   // the window's governo only
    Qualquer,      // whatever the governo
};

// When a step runs at all. The Exercicio conditions look at the window's year, the Ano ones at the
// year inside the competence, and the two need not agree.
enum class Condicao {
    Sempre,
    ExercicioApos2014,
    ExercicioApos2015,
    ExercicioApos2015OuConsorcio, // a consortium's ledgers are sent every year
    GovernoTipo1,
    GovernoTipo1ou2,
    AnoApos2010,
    AnoAte2010,
};

// A step can have only one of these, so a table that needed two would need a new value and its
// branch in comando.
enum class Extra {
    Nenhum,
    EnvioMensal,          // TPENVIO "M"
    ExcetoImportados,     // TPENVIO other than "I" or empty
    TambemSemCompetencia, // and rows with an empty competence
};

// One DELETE. The members are filled by position in the lists below, so a new member belongs at
// the end, with a default.
struct Passo {
    // Must be SIM_ followed by the table's two letters, because comando cuts the competence
    // column's prefix out of the name; SIM_ARQUIVOS is the one exception it knows.
    const char *tabela;
    Alcance alcance;
    Governo governo = Governo::DoGoverno;
    Condicao condicao = Condicao::Sempre;
    Extra extra = Extra::Nenhum;
    // SIM_EC102 and SIM_OS901 have messages of their own in apagaPassos and show them whatever
    // this says.
    bool status = true;   // shows the table's name once deleted
};

constexpr Alcance E = Alcance::Esta;
constexpr Alcance S = Alcance::Seguintes;

// Steps run from top to bottom. The SIM_RP984 step, for example, deletes the rows of this
// competence that belong to this governo and have TPENVIO 'M', and shows no message; rows without
// a governo stay, unlike with the {} of most steps. LimpezaAlcancaTabelaSim reads this list too,
// so a step added or given another condition changes its answers.
const Passo Passos[] = {
    {"SIM_EF607", E, {}, {}, {}, false},
    {"SIM_AX404", E, {}, {}, {}, false},
    {"SIM_DL507", S},
    {"SIM_PS537", E, {}, {}, {}, false},
    {"SIM_PR972", E, {}, {}, {}, false},
    {"SIM_CI965", E, {}, {}, {}, false},
    {"SIM_MI966", E, {}, {}, {}, false},
    {"SIM_IN967", E, {}, {}, {}, false},
    {"SIM_CN968", E, {}, {}, {}, false},
    {"SIM_ME969", E, {}, {}, {}, false},
    {"SIM_LR970", E, {}, {}, {}, false},
    {"SIM_AR971", E, {}, {}, {}, false},
    {"SIM_MO902", E, {}, {}, {}, false},
    {"SIM_SO903", E, {}, {}, {}, false},
    {"SIM_RP984", E, Governo::SoDoGoverno, {}, Extra::EnvioMensal, false},
    {"SIM_MF705", E, {}, {}, {}, false},
    {"SIM_BN983", E, {}, {}, Extra::EnvioMensal, false},
    {"SIM_DS952", S, {}, {}, {}, false},
    {"SIM_RC999", S, {}, {}, {}, false},
    {"SIM_CS101", S, Governo::Qualquer, {}, {}, false},
    {"SIM_EC102", S, Governo::Qualquer, {}, {}, false},
    {"SIM_AT402", S},
    {"SIM_DP609", S},
    {"SIM_EG611", S},
    {"SIM_EL610", S},
    {"SIM_AE606", S},
    {"SIM_BD302", S},
    {"SIM_BA308", S, {}, Condicao::ExercicioApos2015},
    {"SIM_BE307", S, {}, Condicao::ExercicioApos2015},
    {"SIM_BB306", S, {}, Condicao::ExercicioApos2015},
    {"SIM_BC305", S, {}, Condicao::ExercicioApos2015},
    {"SIM_DX304", S},
    {"SIM_TX403", S},
    {"SIM_RX303", S},
    {"SIM_BR301", S},
    {"SIM_DA805", S},
    {"SIM_DT704", S},
    {"SIM_RT703", S},
    {"SIM_FA702", S, Governo::Qualquer, Condicao::GovernoTipo1},
    {"SIM_CA701", S, Governo::Qualquer, Condicao::GovernoTipo1},
    {"SIM_XE615", S},
    {"SIM_XD614", S},
    {"SIM_OR608", S},
    {"SIM_CP605", S},
    {"SIM_PF613", S},
    {"SIM_NP604", S},
    {"SIM_IF603", S},
    {"SIM_NF602", S},
    {"SIM_LQ612", S},
    {"SIM_NE601", S},
    {"SIM_CT513", S, {}, {}, Extra::TambemSemCompetencia},
    {"SIM_CO511", E},
    {"SIM_TL506", S},
    {"SIM_LT505", S},
    {"SIM_PE502", S},
    {"SIM_LI501", E},
    {"SIM_MC504", S},
    {"SIM_CL503", E},
    {"SIM_TR401", E},
    {"SIM_ARQUIVOS", E},
    {"SIM_CX107", E, {}, Condicao::GovernoTipo1ou2},
    {"SIM_OD109", E, {}, Condicao::GovernoTipo1ou2},
    {"SIM_GE101", E, {}, Condicao::GovernoTipo1ou2},
    {"SIM_UG108", E, {}, Condicao::GovernoTipo1ou2},
    {"SIM_OS901", E},
    {"SIM_CB106", E, {}, {}, Extra::ExcetoImportados},
    {"SIM_EP2004", E, Governo::Qualquer, Condicao::GovernoTipo1},
    {"SIM_PA203", E, Governo::Qualquer, Condicao::GovernoTipo1},
    {"SIM_PG205", E, Governo::Qualquer, Condicao::GovernoTipo1},
    {"SIM_DE202", E, Governo::Qualquer, Condicao::GovernoTipo1},
    {"SIM_RE201", E, Governo::Qualquer, Condicao::GovernoTipo1, Extra::ExcetoImportados},
    {"SIM_TF807", E, {}, Condicao::GovernoTipo1},
    {"SIM_UO104", E, Governo::Qualquer, Condicao::GovernoTipo1},
    {"SIM_OR103", E, Governo::Qualquer, Condicao::GovernoTipo1},
};

// The older window (no governo): the same tables with its own conditions and
// order: the pension and partnership tables from 2015, the ledgers after 2015
// (a consortium's in every year), SIM_DL507 among the procurement tables, the
// registries after the register and the budget's transfers by the
// competence's year.
constexpr Condicao Apos2014 = Condicao::ExercicioApos2014;

// Has no governo settings, since this window does not filter by it. SIM_TF807 and SIM_CF802
// exclude each other: competence "122010" clears SIM_CF802, "012011" clears SIM_TF807. The
// registries such as SIM_CX107 run for each type of government here, but keep their imported rows.
const Passo PassosAntigos[] = {
    {"SIM_EF607", E, {}, {}, {}, false},
    {"SIM_AX404", E, {}, {}, {}, false},
    {"SIM_PS537", E, {}, Apos2014, {}, false},
    {"SIM_PR972", E, {}, Apos2014, {}, false},
    {"SIM_CI965", E, {}, Apos2014, {}, false},
    {"SIM_MI966", E, {}, Apos2014, {}, false},
    {"SIM_IN967", E, {}, Apos2014, {}, false},
    {"SIM_CN968", E, {}, Apos2014, {}, false},
    {"SIM_ME969", E, {}, Apos2014, {}, false},
    {"SIM_LR970", E, {}, Apos2014, {}, false},
    {"SIM_AR971", E, {}, Apos2014, {}, false},
    {"SIM_MO902", E, {}, Apos2014, {}, false},
    {"SIM_SO903", E, {}, Apos2014, {}, false},
    {"SIM_RP984", E, {}, Apos2014, Extra::EnvioMensal, false},
    {"SIM_MF705", E, {}, Apos2014, {}, false},
    {"SIM_BN983", E, {}, {}, Extra::EnvioMensal, false},
    {"SIM_DS952", S, {}, {}, {}, false},
    {"SIM_RC999", S, {}, {}, {}, false},
    {"SIM_CS101", S, {}, {}, {}, false},
    {"SIM_EC102", S, {}, {}, {}, false},
    {"SIM_AT402", S},
    {"SIM_DP609", S},
    {"SIM_EG611", S},
    {"SIM_EL610", S},
    {"SIM_AE606", S},
    {"SIM_BD302", S},
    {"SIM_BA308", S, {}, Condicao::ExercicioApos2015OuConsorcio},
    {"SIM_BE307", S, {}, Condicao::ExercicioApos2015OuConsorcio},
    {"SIM_BB306", S, {}, Condicao::ExercicioApos2015OuConsorcio},
    {"SIM_BC305", S, {}, Condicao::ExercicioApos2015OuConsorcio},
    {"SIM_DX304", S},
    {"SIM_TX403", S},
    {"SIM_RX303", S},
    {"SIM_BR301", S},
    {"SIM_DA805", S},
    {"SIM_DT704", S},
    {"SIM_RT703", S},
    {"SIM_FA702", S},
    {"SIM_CA701", S},
    {"SIM_XE615", S},
    {"SIM_XD614", S},
    {"SIM_OR608", S},
    {"SIM_CP605", S},
    {"SIM_PF613", S},
    {"SIM_NP604", S},
    {"SIM_IF603", S},
    {"SIM_NF602", S},
    {"SIM_LQ612", S},
    {"SIM_NE601", S},
    {"SIM_CT513", S, {}, {}, Extra::TambemSemCompetencia},
    {"SIM_CO511", E},
    {"SIM_DL507", S},
    {"SIM_TL506", S},
    {"SIM_LT505", S},
    {"SIM_PE502", S},
    {"SIM_LI501", E},
    {"SIM_MC504", S},
    {"SIM_CL503", E},
    {"SIM_TR401", E},
    {"SIM_ARQUIVOS", E},
    {"SIM_CB106", E, {}, {}, Extra::ExcetoImportados},
    {"SIM_CX107", E, {}, {}, Extra::ExcetoImportados},
    {"SIM_OD109", E, {}, {}, Extra::ExcetoImportados},
    {"SIM_GE101", E, {}, {}, Extra::ExcetoImportados},
    {"SIM_UG108", E, {}, {}, Extra::ExcetoImportados},
    {"SIM_EP2004", E},
    {"SIM_PA203", E},
    {"SIM_PG205", E},
    {"SIM_DE202", E},
    {"SIM_RE201", E, {}, {}, Extra::ExcetoImportados},
    {"SIM_TF807", E, {}, Condicao::AnoApos2010},
    {"SIM_CF802", E, {}, Condicao::AnoAte2010},
    {"SIM_OS901", E},
    {"SIM_UO104", E},
    {"SIM_OR103", E},
};

// With the dot, as they are joined straight to the year and month. The loop in apagaArquivos
// matches only these.
const char *const ExtensoesBloco[] = {".BAS", ".ORC", ".BAL", ".DCR", ".LCO", ".OSC",
                                      ".DCD", ".CRD", ".OUT", ".OSE", ".CTR"};

// Has no default branch, so a compiler that checks enum switches can point at a condition added
// without its test. A value that matches nothing gives false, which deletes nothing.
bool aplica(Condicao condicao, const SimContexto &ctx)
{
    switch (condicao) {
    case Condicao::Sempre: return true;
    case Condicao::ExercicioApos2014: return ctx.Exercicio > 2014;
    case Condicao::ExercicioApos2015: return ctx.Exercicio > 2015;
    // With Exercicio 2015 an entity of type 5 has its ledgers cleared and one of type 1 does not;
    // from 2016 both do.
    case Condicao::ExercicioApos2015OuConsorcio: return ctx.Exercicio > 2015 || ctx.TipoEntidadeSim == 5;
    case Condicao::AnoApos2010: return ctx.anoCompetencia().toInt() > 2010;
    // The exact opposite of the condition before, so one of the two holds for any year.
    case Condicao::AnoAte2010: return ctx.anoCompetencia().toInt() <= 2010;
    case Condicao::GovernoTipo1: return ctx.TipoGovernoSim == 1;
    case Condicao::GovernoTipo1ou2: return ctx.TipoGovernoSim == 1 || ctx.TipoGovernoSim == 2;
    }
    return false;
}

// Only builds the text. It uses :COMP or :CHAVE by the reach of the step, and :PGOV only when a
// governo condition is added; apagaPassos has to bind those same names and no others.
QString comando(const Passo &passo, bool porGoverno)
{
    const QString tabela = QString::fromLatin1(passo.tabela);
    const bool registro = tabela == QLatin1String("SIM_ARQUIVOS");
    // Characters 4 and 5 of the name are the prefix: SIM_DL507 gives DL_COMPETENCIA and SIM_EP2004
    // gives EP_COMPETENCIA. SIM_ARQUIVOS has no such column and uses MESANO.
    const QString coluna = registro ? QStringLiteral("MESANO") : tabela.mid(4, 2) + QStringLiteral("_COMPETENCIA");
    // Later competences compare by year, then month (the texts are MMYYYY).
    QString competencia = passo.alcance == Alcance::Esta ? coluna + QStringLiteral(" = :COMP")
                                                         : SimChaveAnoMesSql(coluna) + QStringLiteral(" >= :CHAVE");
    // The outer parentheses keep the OR together. Without them the conditions joined later with
    // AND would bind only to the last part, and the rows of the competence would go for any
    // governo.
    if (passo.extra == Extra::TambemSemCompetencia)
        competencia = QStringLiteral("(%1 OR %2 IS NULL OR %2 = '')").arg(competencia, coluna);
    QStringList condicoes{competencia};
    // Rows without a governo are taken along, so clearing one governo also removes the rows that
    // carry none.
    if (porGoverno && passo.governo == Governo::DoGoverno)
        condicoes << QStringLiteral("(GOVERNO = :PGOV OR GOVERNO IS NULL)");
    else if (porGoverno && passo.governo == Governo::SoDoGoverno)
        condicoes << QStringLiteral("GOVERNO = :PGOV");
    // 'M' leaves null out by itself. The other branch has to name null, because TPENVIO <> 'I' is
    // not true for a null and those rows would stay.
    if (passo.extra == Extra::EnvioMensal)
        condicoes << QStringLiteral("TPENVIO = 'M'");
    else if (passo.extra == Extra::ExcetoImportados)
        condicoes << QStringLiteral("(TPENVIO <> 'I' OR TPENVIO IS NULL)");
    // Rows with ORDEM '3' are kept for good, here and in the final delete. The null tests make
    // rows with an empty ORDEM or CODARQ go like the ordinary ones.
    if (registro)   // the mark row goes last (apagaMarca)
        condicoes << QStringLiteral("(ORDEM <> '3' OR ORDEM IS NULL) AND (CODARQ <> '000' OR CODARQ IS NULL)");
    return QStringLiteral("DELETE FROM %1 WHERE %2").arg(tabela, condicoes.join(QStringLiteral(" AND ")));
}

void apagaArquivos(const SimContexto &ctx)
{
    QDir pasta(ctx.PastaSaida);
    // The test for an empty path matters: a QDir made from an empty string is the current
    // directory, which exists, and its .zip files would be deleted.
    if (ctx.PastaSaida.isEmpty() || !pasta.exists())
        return;
    // Hidden and system files are listed only when asked for, and would otherwise stay behind
    // unnoticed.
    const auto filtro = QDir::Files | QDir::Hidden | QDir::System;
    // Every .zip of the folder goes, whatever competence it was made for.
    for (const QString &zip : pasta.entryList({QStringLiteral("*.zip")}, filtro))
        QFile::remove(pasta.filePath(zip));
    ApagaTemporariosEntregaSim(ctx.PastaSaida);
    // The file names have the year first, unlike Competencia: "032024" becomes "202403".
    const QString mesAno = ctx.anoCompetencia() + ctx.mesCompetencia();
    for (const char *extensao : ExtensoesBloco) {
        const QString ext = QString::fromLatin1(extensao);
        for (const QString &nome : pasta.entryList({QStringLiteral("??") + mesAno + ext}, filtro)) {
            // A file that can't be removed gives a warning and the loop goes on to the next.
            if (!QFile::remove(pasta.filePath(nome)))
                MostraAviso(QStringLiteral("Não consegui excluir ") + ctx.Competencia + ext + nome);
        }
    }
}

// The array size is deduced, so both lists go through the same code. With soEsta the later
// competences are spared; the tables named in mantidas are skipped altogether.
template <std::size_t N>
void apagaPassos(SimContexto &ctx, platform::Database &db, const Passo (&passos)[N], bool soEsta = false,
                 const QSet<QString> &mantidas = {})
{
    // A copy, because soEsta may change its reach and the lists are constant.
    for (Passo passo : passos) {
        if (!aplica(passo.condicao, ctx) || mantidas.contains(QString::fromLatin1(passo.tabela)))
            continue;
        // Must come before the parameters and the command, which both depend on the reach.
        if (soEsta)
            passo.alcance = Alcance::Esta;
        // For "032024" a step on the competence alone binds COMP as "032024"; one that reaches
        // later months binds CHAVE as "202403". With the year first, "202312" sorts below it and
        // "202501" above, which MMYYYY texts would get wrong.
        platform::Params params;
        if (passo.alcance == Alcance::Esta)
            params.emplace_back(QStringLiteral("COMP"), ctx.Competencia);
        else
            params.emplace_back(QStringLiteral("CHAVE"), ctx.anoCompetencia() + ctx.mesCompetencia());
        // The same two conditions under which comando writes :PGOV; change them together.
        if (passo.governo != Governo::Qualquer && ctx.PorGoverno)
            params.emplace_back(QStringLiteral("PGOV"), ctx.GovernoAtual);
        db.exec(comando(passo, ctx.PorGoverno), params);
        const QString tabela = QString::fromLatin1(passo.tabela);
        // These two names are tested before passo.status, so each closes its group with one
        // message for several tables.
        if (tabela == QLatin1String("SIM_OS901")) {
            ctx.status(QStringLiteral("Apagado Histórico dos Arquivos para competência informada"));
            ctx.eventos();
        } else if (tabela == QLatin1String("SIM_EC102")) {
            // The consortium tables close the group that began with the senders.
            ctx.status(QStringLiteral("Apagado Histórico do Arquivo SIM_RC999"));
            ctx.eventos();
        } else if (passo.status) {
            ctx.status(QStringLiteral("Apagado Histórico do Arquivo ") + tabela);
            ctx.eventos();
        }
    }
}

// Opens no transaction itself, so a caller has to wrap it: a failure halfway must bring back the
// steps already done.
void apagaHistorico(SimContexto &ctx, platform::Database &db, bool soEsta = false, const QSet<QString> &mantidas = {})
{
    if (!ctx.PorGoverno) {
        apagaPassos(ctx, db, PassosAntigos, soEsta, mantidas);
        // The '000' rows that the SIM_ARQUIVOS step left. They go after everything else, so a
        // competence keeps its mark as long as any of its history is still there.
        db.exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS WHERE MESANO = :COMP AND CODARQ = '000' "
                               "AND (ORDEM <> '3' OR ORDEM IS NULL)"),
                {{QStringLiteral("COMP"), ctx.Competencia}});
        return;
    }
    apagaPassos(ctx, db, Passos, soEsta, mantidas);
    // As for the older window, but limited to this governo and to rows without one, so another
    // governo's mark stays.
    db.exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS WHERE MESANO = :COMP AND CODARQ = '000' "
                           "AND (ORDEM <> '3' OR ORDEM IS NULL) AND (GOVERNO = :PGOV OR GOVERNO IS NULL)"),
            {{QStringLiteral("COMP"), ctx.Competencia}, {QStringLiteral("PGOV"), ctx.GovernoAtual}});
}

}

// The older window takes its answer from the mark read by SimLeMarcaAntiga. The per-governo window
// looks for a '000' row with ORDEM 'S'; one without a governo blocks the competence for every
// governo.
bool CompetenciaBloqueadaSim(platform::Database &db, const SimContexto &ctx)
{
    if (!ctx.PorGoverno)
        return SimLeMarcaAntiga(db, ctx.Competencia, ctx.Exercicio) == SimEstadoMarca::Bloqueada;
    return db.exists(QStringLiteral("SELECT FIRST 1 1 FROM SIM_ARQUIVOS WHERE MESANO = :COMP AND ORDEM = 'S' "
                                    "AND CODARQ = '000' AND (GOVERNO = :PGOV OR GOVERNO IS NULL)"),
                     {{QStringLiteral("COMP"), ctx.Competencia}, {QStringLiteral("PGOV"), ctx.GovernoAtual}});
}

namespace {
// The callers go straight on to deleting, so the refusal rests on silentAbort leaving the
// operation and not returning here.
void recusaBloqueada(platform::Database &db, const SimContexto &ctx)
{
    if (CompetenciaBloqueadaSim(db, ctx)) {
        MostraAviso(QStringLiteral("Operação rejeitada. Arquivos do SIM Já Gerados e o Sistema encontra-se "
                                   "bloqueado para a compet~encia selecionada."));
        platform::silentAbort();
    }
}
}

// Tells whether the type of government lets the clearing reach a table. It goes by Passos in both
// windows. With type 2, SIM_CX107 gives true and SIM_UO104 false; a table that Passos does not
// name gives true.
bool LimpezaAlcancaTabelaSim(const SimContexto &ctx, const QString &tabela)
{
    bool nomeada = false;
    for (const Passo &passo : Passos) {
        if (tabela.compare(QLatin1String(passo.tabela), Qt::CaseInsensitive) != 0)
            continue;
        // Only conditions on the type can make the answer false. A step bound to a year, such as
        // SIM_BA308, counts as reached even when Exercicio would skip it.
        const bool porTipo = passo.condicao == Condicao::GovernoTipo1 || passo.condicao == Condicao::GovernoTipo1ou2;
        if (!porTipo || aplica(passo.condicao, ctx))
            return true;
        // The table was found but its type condition failed; the search goes on, as a later step
        // could still name it.
        nomeada = true;
    }
    return !nomeada;
}

// Clears rows only and leaves the output folder as it is. The names in mantidas must be written
// exactly as in the step lists, in capitals, because the set compares case, unlike
// LimpezaAlcancaTabelaSim.
void LimpaHistoricoCompetenciaSim(SimContexto &ctx, platform::Database &db, const QSet<QString> &mantidas)
{
    recusaBloqueada(db, ctx);
    platform::inTransaction(db, [&] { apagaHistorico(ctx, db, false, mantidas); });
}

// Does not ask whether the competence is blocked and touches no table.
void ApagaArquivosCompetenciaSim(const SimContexto &ctx)
{
    apagaArquivos(ctx);
}

// The check comes before the files, so a blocked competence loses nothing.
void LimpaCompetencia(SimContexto &ctx, platform::Database &db)
{
    recusaBloqueada(db, ctx);
    LimpaCompetenciaDesbloqueadaSim(ctx, db);
}

// Makes no check of the block, and its last delete removes the blocking row too, since only ORDEM
// '3' is spared. The caller has to have settled that the competence may be cleared.
void LimpaCompetenciaDesbloqueadaSim(SimContexto &ctx, platform::Database &db)
{
    // Stands outside the transaction, as a database rollback can't restore files; after a failure
    // the rows are back but the files are gone.
    apagaArquivos(ctx);
    // One transaction, the competence's mark row last: a cut leaves the mark
    // with all of the history, which the next run takes over.
    platform::inTransaction(db, [&] { apagaHistorico(ctx, db); });
}

// For "032024" SIM_NE601 loses only the rows of that month, where LimpaCompetencia would also take
// "042024" and everything later. Conditions, governo and spared rows stay the same.
void LimpaSoCompetenciaSim(SimContexto &ctx, platform::Database &db)
{
    recusaBloqueada(db, ctx);
    apagaArquivos(ctx);
    platform::inTransaction(db, [&] { apagaHistorico(ctx, db, true); });
}
