/*
 * Deletes a month of SIM history in stages that must stay in this order: right, competence, lock
 * and questions first, then the deletions. ctx.PorGoverno picks the rule set at each stage. The
 * small SQL helpers build conditions with named placeholders, and parametros and usados supply the
 * matching values, so a new placeholder needs an entry in parametros too. Up to the last question
 * nothing has been written, which lets a refusal or a declined question simply leave.
 */
#include "ApagaCompetenciaSim.h"

#include "LimpaCompetencia.h"
#include "platform/AvisosBanco.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "sim/core/SimContexto.h"
#include "sim/core/SimMarcas.h"

// Each name must be SIM_ followed by the two letters that prefix its columns, because the deletion
// loop cuts the competence column's name out of the table's.
const char *const TabelasImportadasSim[10] = {"SIM_BN983", "SIM_BO981", "SIM_RB982", "SIM_BP980", "SIM_AF959",
                                              "SIM_CR956", "SIM_FP958", "SIM_DS952", "SIM_AP951", "SIM_IR954"};

namespace {

const QString Confirmacao = QStringLiteral("Confirmação");

// A competence column MMYYYY as YYYYMM, for comparing months across years.
QString anoMes(const QString &coluna)
{
    // Turns '032024' into '202403', so that text order is time order: '122023' sorts after
    // '012024', but '202312' sorts before '202401'.
    return QStringLiteral("(SUBSTRING(%1 FROM 3 FOR 4) || SUBSTRING(%1 FROM 1 FOR 2))").arg(coluna);
}

// The month and the later ones; never a row whose text is no month ("00" + year).
QString desdeOMes(const QString &coluna)
{
    // With :ANOMES = '202403' this takes '032024', '042024' and '012025' and leaves '122023'.
    return QStringLiteral("CHAR_LENGTH(%1) = 6 AND SUBSTRING(%1 FROM 1 FOR 2) BETWEEN '01' AND '12' AND %2 >= :ANOMES")
        .arg(coluna, anoMes(coluna));
}

QString doGoverno(const SimContexto &ctx)
{
    // Starts with AND, so it must follow a condition. Rows without a governo count as the current
    // one's. :PGOV appears under the same flag that makes parametros supply it.
    return ctx.PorGoverno ? QStringLiteral(" AND (GOVERNO = :PGOV OR GOVERNO IS NULL)") : QString();
}

platform::Params parametros(const SimContexto &ctx)
{
    // ANOMES joins year and month in that order, to compare with what anoMes builds.
    platform::Params p{{QStringLiteral("COMP"), ctx.Competencia},
                       {QStringLiteral("ANOMES"), ctx.anoCompetencia() + ctx.mesCompetencia()}};
    if (ctx.PorGoverno)
        p.emplace_back(QStringLiteral("PGOV"), ctx.GovernoAtual);
    return p;
}

// The parameters the statement names.
platform::Params usados(const QString &sql, const platform::Params &p)
{
    // One parameter list serves statements that differ in their placeholders: the per-governo
    // register deletion names COMP and PGOV, for instance, but not ANOMES.
    const QStringList nomes = platform::parameterNames(sql);
    platform::Params r;
    for (const auto &par : p)
        if (nomes.contains(par.first, Qt::CaseInsensitive))
            r.push_back(par);
    return r;
}

void executa(platform::Database &db, const QString &sql, const platform::Params &p)
{
    db.exec(sql, usados(sql, p));
}

bool existeTabela(platform::Database &db, const QString &tabela)
{
    // Firebird's catalogue holds unquoted names in upper case, so the name has to be passed that
    // way, as the table list does.
    return db.exists(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :T"),
                     {{QStringLiteral("T"), tabela}});
}

[[noreturn]] void recusa(const QString &texto, const std::function<void()> &focoMes)
{
    MostraAviso(texto);
    if (focoMes)
        focoMes();
    platform::silentAbort();
}

} // namespace

void ApagaCompetenciaSim(SimContexto &ctx, platform::Database &db, const std::function<void()> &focoMes)
{
    if (!ctx.temDireito(DireitoSimApagaCompetencia))
        return;
    const bool porGoverno = ctx.PorGoverno;
    const bool orcamento = ctx.Competencia.startsWith(QLatin1String("00"));
    // A competence such as "002024" belongs to the budget and has no month to delete. The older
    // window gives one message for both cases; the two tests below are reached only per governo
    // and tell them apart.
    if (!porGoverno && (ctx.Competencia.isEmpty() || orcamento))
        recusa(QStringLiteral("Escolha o Mês de Geração"), focoMes);
    if (ctx.Competencia.isEmpty())
        recusa(QStringLiteral("Informe a competência"), focoMes);
    if (orcamento)
        recusa(QStringLiteral("Escolha a Competência"), focoMes);
    const bool bloqueada = porGoverno ? CompetenciaBloqueadaSim(db, ctx)
                                      : SimExclusaoRecusadaAntiga(db, ctx.Competencia, ctx.Exercicio);
    if (bloqueada) {
        MostraAviso(porGoverno ? QStringLiteral("Arquivos do SIM Já Gerados e o Sistema encontra-se bloqueado para "
                                                "competência selecionada. Operação rejeitada")
                               : QStringLiteral("Arquivos do SIM Já Gerados e o Sistema encontra-se bloqueado para "
                                                "modificação no SIM"));
        platform::silentAbort();
    }
    if (porGoverno
        && !platform::prompt().question(Confirmacao,
                                        QStringLiteral("Todos os arquivos da competência serão apagados, inclusive "
                                                       "os arquivos importados(.CPF,.PAT,.LCO). Continua?"),
                                        true))
        return;
    const platform::Params p = parametros(ctx);
    // Strictly later months: for 032024 a row of 042024 counts, one of 032024 does not. SIM_BD302
    // alone decides whether the second question is asked; the deletions below are the same either
    // way.
    const QString posteriores = QStringLiteral("SELECT FIRST 1 1 FROM SIM_BD302 WHERE CHAR_LENGTH(BD_COMPETENCIA) = 6 "
                                               "AND SUBSTRING(BD_COMPETENCIA FROM 1 FOR 2) BETWEEN '01' AND '12' AND ")
                                + anoMes(QStringLiteral("BD_COMPETENCIA")) + QStringLiteral(" > :ANOMES")
                                + doGoverno(ctx);
    if (db.exists(posteriores, usados(posteriores, p))) {
        platform::prompt().message(QString(), QStringLiteral(" Existe SIM de Competencias Posteriores!!!"),
                                   platform::PromptIcon::Information);
        if (!platform::prompt().question(
                Confirmacao, QStringLiteral("Existe SIM de Competencias Posteriores! Exclui a partir desta Competência?"),
                false))
            return;
    }

    // Opened after the last question, so no dialog waits inside the transaction.
    platform::Transaction transacao(db);
    // The register rows: per governo the competence's; in the older window the
    // competence's and the later months', never a later month's lock row.
    if (porGoverno)
        executa(db, QStringLiteral("DELETE FROM SIM_ARQUIVOS WHERE MESANO = :COMP") + doGoverno(ctx), p);
    else
        executa(db, QStringLiteral("DELETE FROM SIM_ARQUIVOS WHERE ") + desdeOMes(QStringLiteral("MESANO"))
                    + QStringLiteral(" AND NOT (MESANO <> :COMP AND CODARQ = '000' AND ORDEM = 'S')"),
                p);
    for (const char *t : TabelasImportadasSim) {
        const QString tabela = QString::fromLatin1(t);
        if (!existeTabela(db, tabela))
            continue;
        // "SIM_BN983" gives "BN", hence BN_COMPETENCIA.
        const QString coluna = tabela.mid(4, 2) + QStringLiteral("_COMPETENCIA");
        executa(db, QStringLiteral("DELETE FROM %1 WHERE ").arg(tabela) + desdeOMes(coluna) + doGoverno(ctx), p);
    }
    // The lock was tested above, by the window's own rule.
    LimpaCompetenciaDesbloqueadaSim(ctx, db);
    transacao.commit();
    // Logged after the commit, so the entry describes a deletion that took effect.
    ctx.registraLog(QStringLiteral("Apagou a competência do SIM"),
                    QStringLiteral("Competência %1, governo %2").arg(ctx.Competencia).arg(ctx.GovernoAtual));
    platform::prompt().message(QString(), QStringLiteral("Todo Histórico desta competência foi excluído"),
                               platform::PromptIcon::Information);
}
