/*
 * Keeps the generation mark of a competence in the database and runs the tests that decide whether
 * a SIM run may go on, only for conference, or not at all. State is read from the "000" rows of
 * SIM_ARQUIVOS, and from FERIADO for the older window. The writers read it again while holding a
 * row of GOVERNOS or ENTIDADE, so that what they decide on still holds when they write. A run
 * tests the lock first, marks the competence in progress, confirms that it still holds the mark
 * while it writes, and at the end swaps the mark for the lock.
 */
#include "SimMarcas.h"

#include "platform/Dates.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"

#include <QDate>

namespace {

const QString kBloqueada = QStringLiteral(
    "Sim Já Gerado para esta Competência e o Sistema encontra-se bloqueado para nova geração");
const QString kEmProcessamento = QStringLiteral(
    "SIM em processamento em outro terminal ou teve uma tentativa interrompida. Continua a Geração?");

// Holds the governo's GOVERNOS row for the rest of the transaction. A second
// workstation waits here until the first one's transaction ends, and then gets
// an update conflict, after which it starts again (after a pause that grows
// with every conflict, so that eight workstations at once all get through) and
// sees the first one's mark. A governo without its row could be marked by two
// workstations at once, so it is refused.
struct GovernoNaoLido {};

void travaGoverno(platform::Database &db, int governo)
{
    // Firebird locks a row of a WITH LOCK select when it is fetched, so the next() below is what
    // takes the lock, not only a test that the row exists.
    platform::Query q = db.query(QStringLiteral("SELECT GOVCOD FROM GOVERNOS WHERE GOVCOD = :G WITH LOCK"));
    q.bind(QStringLiteral("G"), governo).exec();
    if (!q.next())
        throw GovernoNaoLido{};
}

// The same for the window before 2023, on the first entity row.
void travaEntidade(platform::Database &db, const QVariant &entidade)
{
    platform::Query q = db.query(QStringLiteral("SELECT ENTCOD FROM ENTIDADE WHERE ENTCOD = :E WITH LOCK"));
    q.bind(QStringLiteral("E"), entidade).exec();
    // The same signal as for a missing governo, caught in sobTravaDaEntidade, which decides
    // between another try and the error for the user.
    if (!q.next())
        throw GovernoNaoLido{};
}

// Runs acao in a transaction that first locks the entity row with the lowest ENTCOD. Every
// workstation picks the same row by that order, so that one row serialises them all. The result of
// acao is handed back. Since a conflict runs acao again from its start, it must do nothing that
// cannot be repeated.
template <typename F>
auto sobTravaDaEntidade(platform::Database &db, F &&acao)
{
    const platform::ConflictRetry novamente;
    for (int tentativa = 1;; ++tentativa) {
        // Read again on each attempt, so a retry locks the row that is first at that moment. With
        // no entity at all there is nothing to lock and the mark is refused at once, without a
        // retry.
        const QVariant entidade = db.scalar(QStringLiteral("SELECT FIRST 1 ENTCOD FROM ENTIDADE ORDER BY ENTCOD"));
        if (!entidade.isValid() || entidade.isNull())
            throw VarneoError(QStringLiteral("Entidade não cadastrada: a competência não pode ser marcada."));
        try {
            return platform::inTransactionRetried(db, [&] {
                travaEntidade(db, entidade);
                return acao();
            });
        } catch (const GovernoNaoLido &) {
            // A transaction still open here was begun by the caller, so a retry could not start a
            // fresh one; the error is final then, as it is on the last attempt.
            if (db.inTransaction() || tentativa >= novamente.attempts)
                throw VarneoError(QStringLiteral("Entidade não cadastrada: a competência não pode ser marcada."));
        }
        novamente.pause(tentativa);
    }
}

// The per-governo counterpart of sobTravaDaEntidade: locks the GOVERNOS row, runs acao and returns
// its result. Code that reads the mark and then writes it has to do both inside one acao; with the
// read outside, another workstation could write between the two.
template <typename F>
auto sobTravaDoGoverno(platform::Database &db, int governo, F &&acao)
{
    // With several workstations locking the row at once, the engine has been
    // seen to hide it from one transaction's reads: a row that a transaction
    // of its own still finds is locked again.
    const platform::ConflictRetry novamente;
    for (int tentativa = 1;; ++tentativa) {
        try {
            return platform::inTransactionRetried(db, [&] {
                travaGoverno(db, governo);
                return acao();
            });
        } catch (const GovernoNaoLido &) {
            // Tells a governo that is really missing from a row that was only hidden. The COUNT
            // runs after the failed transaction has ended: 0 means not registered and stops at
            // once, 1 means the lock is worth another attempt until the attempts run out.
            if (db.inTransaction() || tentativa >= novamente.attempts
                || db.scalar(QStringLiteral("SELECT COUNT(*) FROM GOVERNOS WHERE GOVCOD = :G"),
                             {{QStringLiteral("G"), governo}})
                           .toInt()
                       == 0)
                throw VarneoError(QStringLiteral("Governo %1 não cadastrado em GOVERNOS: a competência não pode "
                                                 "ser marcada.")
                                      .arg(governo));
        }
        novamente.pause(tentativa);
    }
}

// Adds a row without looking for an old one, so the callers that replace a mark delete it first. A
// null dono is stored as an empty text, never passed on as null.
void insereMarca(platform::Database &db, const QString &competencia, int governo, const QString &ordem,
                 const QString &dono = QString())
{
    db.exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (LINHAS, ARQUIVO, NOME, MESANO, CODARQ, ORDEM, GOVERNO) "
                           "VALUES ('0', '', :NOME, :MESANO, '000', :ORDEM, :GOVERNO)"),
            {{QStringLiteral("NOME"), dono.isNull() ? QStringLiteral("") : dono},
             {QStringLiteral("MESANO"), competencia},
             {QStringLiteral("ORDEM"), ordem},
             {QStringLiteral("GOVERNO"), governo}});
}

// ORDEM is fixed at 'N', so a locked competence gives no rows here and counts as held by nobody.
// The text ends in its WHERE clause because marcaDe may append WITH LOCK.
const QString kSqlMarcaEmProcessamento = QStringLiteral(
    "SELECT NOME FROM SIM_ARQUIVOS WHERE MESANO = :MESANO AND CODARQ = '000' AND GOVERNO = :GOVERNO AND ORDEM = 'N'");

// Whether the in-progress mark rows of the competence name dono, and only dono.
bool marcaDe(platform::Database &db, const QString &competencia, int governo, const QString &dono, bool trava)
{
    platform::Query q = db.query(kSqlMarcaEmProcessamento + (trava ? QStringLiteral(" WITH LOCK") : QString()));
    q.bind(QStringLiteral("MESANO"), competencia).bind(QStringLiteral("GOVERNO"), governo).exec();
    bool nossa = false;
    // No row gives false, two rows that both name dono give true, and one foreign name among them
    // gives false. NOME is trimmed but dono is not, so a dono with blanks at its ends would never
    // match.
    while (q.next()) {
        if (q.text(QStringLiteral("NOME")).trimmed() != dono)
            return false;
        nossa = true;
    }
    return nossa;
}

const QString kMarcaAssumida = QStringLiteral(
    "A geração do SIM desta competência foi assumida por outro terminal. Esta geração foi interrompida e nada "
    "mais dela será gravado.");

// The filter on ORDEM is what protects a lock: the callers here pass "N", and a row with "S" stays
// untouched.
void apagaMarca(platform::Database &db, const QString &competencia, int governo, const QString &ordem)
{
    db.exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS WHERE MESANO = :MESANO AND CODARQ = '000' "
                           "AND GOVERNO = :GOVERNO AND ORDEM = :ORDEM"),
            {{QStringLiteral("MESANO"), competencia},
             {QStringLiteral("GOVERNO"), governo},
             {QStringLiteral("ORDEM"), ordem}});
}

// Declared ahead because assumeCompetencia calls it. As it never returns, the switch cases that
// end in this call need no break and do not fall into the next case.
[[noreturn]] void paraBloqueada(const SimLigacoesJanela &janela);

// The question of a competence in progress; Yes takes the mark over at once
// (the run that held it stops at its next check: it can no longer commit a
// writer nor lock) and then clears the month for this run. Both steps hold the
// governo's lock, so a second takeover waits for each; the clearing, in one
// transaction with the mark written again for this run (it deletes the mark
// with the history), leaves the competence in progress throughout, and a
// conflict with the last writes of the run taken over starts it again. A
// takeover by yet another run in between ends this one (MarcaAssumidaSim).
void assumeCompetencia(platform::Database &db, const SimParametrosGeracao &p, const SimLigacoesJanela &janela)
{
    if (!SimPergunta(kEmProcessamento, true))
        platform::silentAbort();
    janela.desabilitaApoio();
    // Evaluated inside both locked steps and not just once before them, because the run being
    // taken over may finish and lock the competence while the question is on the screen.
    const auto bloqueada = [&] { return SimLeMarca(db, p.competencia, p.governo) == SimEstadoMarca::Bloqueada; };
    // First step, in a transaction of its own: once it commits, the holder check of the old run
    // finds another name and fails. A run without a dono has no name to write and goes straight to
    // the clearing.
    if (!p.dono.isEmpty()) {
        const bool jaBloqueada = sobTravaDoGoverno(db, p.governo, [&] {
            if (bloqueada())
                return true;
            db.exec(QStringLiteral("UPDATE SIM_ARQUIVOS SET NOME = :NOME WHERE MESANO = :MESANO AND CODARQ = '000' "
                                   "AND GOVERNO = :GOVERNO AND ORDEM = 'N'"),
                    {{QStringLiteral("NOME"), p.dono},
                     {QStringLiteral("MESANO"), p.competencia},
                     {QStringLiteral("GOVERNO"), p.governo}});
            return false;
        });
        // The locked step only reports the lock by its result; the message comes after the
        // transaction has ended, so other workstations do not wait on the GOVERNOS row while the
        // user reads it.
        if (jaBloqueada)
            paraBloqueada(janela);
    }
    const bool jaBloqueada = sobTravaDoGoverno(db, p.governo, [&] {
        if (bloqueada())
            return true;
        // The lock was released between the two steps, so the name is tested again before anything
        // is deleted; clearing the month now would destroy the work of a newer holder.
        if (!p.dono.isEmpty() && !marcaDe(db, p.competencia, p.governo, p.dono, false))
            throw MarcaAssumidaSim{};
        // Runs inside the retried transaction, so the callback may be called more than once for a
        // single takeover and has to bear that.
        janela.limpa();
        SimApagaBalanceteDaCompetencia(db, p);
        if (!p.dono.isEmpty()) {
            apagaMarca(db, p.competencia, p.governo, QStringLiteral("N"));
            insereMarca(db, p.competencia, p.governo, QStringLiteral("N"), p.dono);
        }
        return false;
    });
    if (jaBloqueada)
        paraBloqueada(janela);
    // Reported once, after the commit; inside the transaction it would be repeated with every
    // conflict.
    janela.etapa(QStringLiteral("Apagado Histórico do Arquivo SIM_BD302"));
}

[[noreturn]] void paraBloqueada(const SimLigacoesJanela &janela)
{
    SimInforma(kBloqueada);
    // The window has to be told before silentAbort, which does not come back.
    janela.sair();
    platform::silentAbort();
}

}

SimEstadoMarca SimLeMarca(platform::Database &db, const QString &competencia, int governo)
{
    platform::Query q = db.query(QStringLiteral("SELECT ORDEM FROM SIM_ARQUIVOS WHERE MESANO = :MESANO "
                                                "AND CODARQ = '000' AND GOVERNO = :GOVERNO"));
    q.bind(QStringLiteral("MESANO"), competencia).bind(QStringLiteral("GOVERNO"), governo).exec();
    SimEstadoMarca estado = SimEstadoMarca::Livre;
    // Any row whose ORDEM is not "S" counts as in progress, and no row at all means free. The
    // order of the rows does not matter, because "S" ends the search wherever it stands.
    while (q.next()) {
        // A lock wins over an in-progress row left beside it.
        if (q.text(QStringLiteral("ORDEM")) == QLatin1String("S"))
            return SimEstadoMarca::Bloqueada;
        estado = SimEstadoMarca::EmProcessamento;
    }
    return estado;
}

void SimApagaBalanceteDaCompetencia(platform::Database &db, const SimParametrosGeracao &p)
{
    // MESANO-style values start with the month, so as plain text "012024" would sort before
    // "122023". Both sides are therefore compared by a key of year and month, which lets >= also
    // take the competences of later years.
    db.exec(QStringLiteral("DELETE FROM SIM_BC305 WHERE %1 >= :CHAVE%2")
                .arg(SimChaveAnoMesSql(QStringLiteral("BC_COMPETENCIA")), p.filtroGoverno(QStringLiteral("GOVERNO"))),
            p.comGoverno({{QStringLiteral("CHAVE"), p.chaveAnoMes()}}));
}

bool SimTestaBloqueio(platform::Database &db, const SimParametrosGeracao &p, const SimLigacoesJanela &janela)
{
    switch (SimLeMarca(db, p.competencia, p.governo)) {
    case SimEstadoMarca::Livre:
        break;
    case SimEstadoMarca::Bloqueada:
        paraBloqueada(janela);
    case SimEstadoMarca::EmProcessamento:
        assumeCompetencia(db, p, janela);
        break;
    }
    // Reached by a free competence and by one just taken over. A lock or a refused takeover has
    // already left the run.
    return true;
}

void SimTestaHistoricoDoMes(platform::Database &db, const SimParametrosGeracao &p, const SimLigacoesJanela &janela)
{
    // The window before 2023: the consortium's SIM_BA308, any other entity's SIM_BD302.
    const bool despesa = !p.porGoverno && p.tipoEntidade != 5;
    // The older window reads SIM_BD302 by BD_COMPETENCIA, unless tipoEntidade is 5; that type and
    // every per-governo run read SIM_BA308 by BA_COMPETENCIA. One row is enough to have the whole
    // month cleared.
    if (!db.exists(QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE %2_COMPETENCIA = :COMPETENCIA")
                           .arg(despesa ? QStringLiteral("SIM_BD302") : QStringLiteral("SIM_BA308"),
                                despesa ? QStringLiteral("BD") : QStringLiteral("BA"))
                       + p.filtroGoverno(QStringLiteral("GOVERNO")),
                   p.comGoverno({{QStringLiteral("COMPETENCIA"), p.competencia}})))
        return;
    janela.etapa(QStringLiteral("Apagado Histórico do Mês"));
    janela.limpa();
}

void SimTestaBalancoEncerrado(platform::Database &db, const SimParametrosGeracao &p, bool &fechamento)
{
    // Any other month, or a governo whose tipoGoverno is not 1, leaves fechamento as it came in.
    if (p.mes() != QLatin1String("12") || p.tipoGoverno != 1)
        return;
    platform::Query q = db.query(
        QStringLiteral("SELECT FIRST 1 FERSITUACAO FROM FERIADO WHERE FERTIPO = 6 ORDER BY FERCODIGO"));
    q.exec();
    // Only the FERTIPO 6 row with the lowest FERCODIGO decides. Situation "1" means still open,
    // and so does having no such row: next() is then false and the run becomes conference only.
    const bool encerrado = q.next() && q.text(QStringLiteral("FERSITUACAO")).trimmed() != QLatin1String("1");
    if (encerrado)
        return;
    SimInforma(QStringLiteral("Balanço não encerrado! O SIM Será Gerado Apenas Para Conferência!"));
    // Only ever cleared here, never set to true, so a conference-only result from an earlier test
    // survives this one.
    fechamento = false;
}

void SimTestaMesEncerrado(platform::Database &db, const SimParametrosGeracao &p, const SimLigacoesJanela &janela,
                          bool &fechamento)
{
    // The closing rows are found by the last day of the month, so for competence 02 of 2024 the
    // date looked up is 29/02/2024.
    const QDate ultimoDia = UltimoDiaDoMes(QDate(p.anoNumero(), p.mesNumero(), 1));
    platform::Query governos = db.query(QStringLiteral(
        "SELECT DISTINCT UNDGOVERNO FROM UNIDADEORCAMENTARIA WHERE UNDSIMINDIVIDUAL = :GOVERNO ORDER BY UNDGOVERNO"));
    governos.bind(QStringLiteral("GOVERNO"), p.governo).exec();
    QString lista;
    while (governos.next()) {
        const QVariant governo = governos.value(QStringLiteral("UNDGOVERNO"));
        // A unit without a governo cannot have a closing row, so it counts as not closed and the
        // user is asked.
        const bool encerrado =
            !governo.isNull()
            && db.exists(QStringLiteral("SELECT FIRST 1 1 FROM FERIADO WHERE FERDATAFINAL = :DATA AND FERTIPO = 99 "
                                        "AND FERSITUACAO = '2' AND FERORIGEM = '2' AND FERGOVERNO = :GOVERNO"),
                         {{QStringLiteral("DATA"), ultimoDia}, {QStringLiteral("GOVERNO"), governo}});
        // Collects the open governos for the question: with 3 and 7 open the text starts
        // "Governo(s):3-7-". An empty list afterwards means that none was found open, and the run
        // goes on without asking.
        if (!encerrado)
            lista += governos.text(QStringLiteral("UNDGOVERNO")) + u'-';
    }
    if (lista.isEmpty())
        return;
    // Asked before anything is cleared, so a No leaves the history and the SIM_BC305 rows as they
    // were.
    if (!SimPergunta(QStringLiteral("Governo(s):") + lista
                         + QStringLiteral("Competência Não Encerrada. Gera SIM Apenas para Conferência?"),
                     true))
        platform::silentAbort();
    janela.desabilitaApoio();
    janela.limpa();
    SimApagaBalanceteDaCompetencia(db, p);
    janela.etapa(QStringLiteral("Apagado Histórico do Arquivo SIM_BC305"));
    fechamento = false;
}

void SimTestaCompetenciasPosteriores(platform::Database &db, const SimParametrosGeracao &p,
                                     const SimLigacoesJanela &janela)
{
    // The same expression fills both places of %1, so the row named in the message is the earliest
    // of the later competences.
    const QString chave = SimChaveAnoMesSql(QStringLiteral("MESANO"));
    // Rows whose MESANO is no month (the budget's "00", a year alone) are no competence.
    platform::Query q = db.query(QStringLiteral("SELECT FIRST 1 MESANO FROM SIM_ARQUIVOS WHERE "
                                                "CHAR_LENGTH(MESANO) = 6 AND SUBSTRING(MESANO FROM 1 FOR 2) "
                                                "BETWEEN '01' AND '12' AND %1 > :CHAVE%2 ORDER BY %1")
                                     .arg(chave, p.filtroGoverno(QStringLiteral("GOVERNO"))));
    if (p.porGoverno)
        q.bind(QStringLiteral("GOVERNO"), p.governo);
    q.bind(QStringLiteral("CHAVE"), p.chaveAnoMes()).exec();
    if (!q.next())
        return;
    // Unlike the lock test, this one offers no way to go on: the run ends whatever the state of
    // the later competence, in progress or locked.
    SimInforma(q.text(QStringLiteral("MESANO")) + QStringLiteral(" - Gerado SIM de Competencias Posteriores! "));
    janela.sair();
    platform::silentAbort();
}

QString SimMensagemMarcaAssumida()
{
    return kMarcaAssumida;
}

void SimConfereDonoDaMarca(platform::Database &db, const QString &competencia, int governo, const QString &dono)
{
    // A plain read first: outside a transaction it is the whole check, and inside one it spares
    // the lock when the mark is already lost.
    if (!marcaDe(db, competencia, governo, dono, false))
        throw MarcaAssumidaSim{};
    if (!db.inTransaction())
        return;
    // The latest mark, locked: a takeover committed since this transaction
    // began is a conflict, one under way waits for this commit.
    try {
        if (!marcaDe(db, competencia, governo, dono, true))
            throw MarcaAssumidaSim{};
    } catch (const DatabaseError &e) {
        // Only a conflict is read as a takeover; any other database error goes on to the caller
        // unchanged. MarcaAssumidaSim is no DatabaseError, so the one thrown inside the try passes
        // this handler.
        if (!platform::isConflict(e))
            throw;
        throw MarcaAssumidaSim{};
    }
}

SimEstadoMarca SimGravaMarcaEmProcessamento(platform::Database &db, const QString &competencia, int governo,
                                            bool assume, const QString &dono)
{
    return sobTravaDoGoverno(db, governo, [&] {
        // Read under the governo's lock, so the state cannot change before the mark is written.
        // This is what stops two workstations that both saw a free competence in their lock test.
        const SimEstadoMarca estado = SimLeMarca(db, competencia, governo);
        // The run's own mark (taken over at the lock test) is its to replace.
        const bool propria = !dono.isEmpty() && marcaDe(db, competencia, governo, dono, false);
        // An in-progress mark held by "A" refuses a run "B" without assume and is returned as
        // found. It is replaced when the run is "A" itself or passes assume. An empty dono never
        // counts as the own mark, since unnamed marks cannot be told apart.
        if (estado == SimEstadoMarca::Bloqueada
            || (estado == SimEstadoMarca::EmProcessamento && !assume && !propria))
            return estado;
        apagaMarca(db, competencia, governo, QStringLiteral("N"));
        insereMarca(db, competencia, governo, QStringLiteral("N"), dono);
        // Livre means here that the mark was written, even when it replaced one in progress.
        return SimEstadoMarca::Livre;
    });
}

void SimMarcaEmProcessamento(platform::Database &db, const SimParametrosGeracao &p, const SimLigacoesJanela &janela)
{
    switch (SimGravaMarcaEmProcessamento(db, p.competencia, p.governo, false, p.dono)) {
    case SimEstadoMarca::Livre:
        return;
    case SimEstadoMarca::Bloqueada:
        paraBloqueada(janela);
    case SimEstadoMarca::EmProcessamento:
        assumeCompetencia(db, p, janela);
        // With assume the call no longer refuses a mark in progress, so a lock set since the
        // takeover is the one refusal left to handle.
        if (SimGravaMarcaEmProcessamento(db, p.competencia, p.governo, true, p.dono) == SimEstadoMarca::Bloqueada)
            paraBloqueada(janela);
        return;
    }
}

void SimRemoveMarcaEmProcessamento(platform::Database &db, const QString &competencia, int governo)
{
    // Deletes the row whatever holder it names and takes no governo lock; a repeated call simply
    // finds nothing to delete.
    apagaMarca(db, competencia, governo, QStringLiteral("N"));
}

bool SimGravaBloqueio(platform::Database &db, const QString &competencia, int governo, const QString &dono)
{
    return sobTravaDoGoverno(db, governo, [&] {
        // Tested before the holder: a lock replaces the "N" row, so marcaDe would fail on a locked
        // competence too and report a takeover instead of a lock.
        if (SimLeMarca(db, competencia, governo) == SimEstadoMarca::Bloqueada)
            return false;
        if (!dono.isEmpty() && !marcaDe(db, competencia, governo, dono, false))
            throw MarcaAssumidaSim{};
        apagaMarca(db, competencia, governo, QStringLiteral("N"));
        // The lock row carries no holder; the name matters only while a run is writing.
        insereMarca(db, competencia, governo, QStringLiteral("S"));
        return true;
    });
}

QString SimPerguntaBloqueio(const QString &competencia)
{
    // The competence is month then year: "032023" gives the name of month "03" followed by " de
    // 2023". The question shows it twice.
    const QString mesAno = NomeDoMes(competencia.left(2)) + QStringLiteral(" de ") + competencia.mid(2, 4);
    return QStringLiteral("Com esta operação o usuário Bloqueará o sistema para novos lançamentos até o mês ") + mesAno
           + QStringLiteral(" e o Desbloqueio só será possível através de uma senha de liberação fornecida pela "
                            "Quarvo. Confirma Bloqueio de Lançamentos de Dados até o mês ")
           + mesAno + QStringLiteral(" ?");
}

bool SimBloqueiaCompetencia(platform::Database &db, const SimParametrosGeracao &p,
                            const std::function<void()> &antesDoBloqueio)
{
    if (!SimPergunta(SimPerguntaBloqueio(p.competencia), false))
        return false;
    // Runs before SimGravaBloqueio takes the governo's lock, so other workstations do not wait for
    // it. An exception from it leaves the competence unlocked.
    if (antesDoBloqueio)
        antesDoBloqueio();
    // Another workstation locked it meanwhile: this run delivers nothing.
    if (!SimGravaBloqueio(db, p.competencia, p.governo, p.dono))
        SimParaComMensagem(kBloqueada);
    return true;
}

// --- The window before 2023 -------------------------------------------------

namespace {

// These two texts are stored data as well as messages: SimLeMarcaAntiga compares FERDESCRICAO with
// them exactly. If the locked text were changed, months already locked would be read as in
// progress.
const QString kDescricaoEmProcessamento = QStringLiteral("Sim Em Processamento");
const QString kDescricaoBloqueada = QStringLiteral("Sim para esta data já Gerado");

bool marcaEmFeriado(int exercicio)
{
    // The exercise decides the table: 2021 still marks in FERIADO, 2022 in SIM_ARQUIVOS. Reading,
    // writing and removing all ask here, so they stay on the same table.
    return exercicio <= 2021;
}

QDate ultimoDiaDa(const QString &competencia)
{
    // "022020" becomes 1 February 2020 and from there 29 February 2020, the FERDATAFINAL under
    // which the month's rows are stored.
    return UltimoDiaDoMes(QDate(competencia.mid(2, 4).toInt(), competencia.left(2).toInt(), 1));
}

// The mark rows of origin "1"; the month-closed row of origin "2" stays.
void apagaMarcaFeriado(platform::Database &db, const QString &competencia, const QString &soDescricao = {})
{
    // :DESCRICAO stands in the text only when a description is given, so the parameter list is
    // built to match. Without one, every row of origin '1' goes, a lock included; callers that
    // must keep a lock pass a description or test first.
    db.exec(QStringLiteral("DELETE FROM FERIADO WHERE FERDATAFINAL = :DATA AND FERTIPO = 99 AND FERORIGEM = '1'%1")
                .arg(soDescricao.isEmpty() ? QString() : QStringLiteral(" AND FERDESCRICAO = :DESCRICAO")),
            soDescricao.isEmpty()
                ? platform::Params{{QStringLiteral("DATA"), ultimoDiaDa(competencia)}}
                : platform::Params{{QStringLiteral("DATA"), ultimoDiaDa(competencia)},
                                   {QStringLiteral("DESCRICAO"), soDescricao}});
}

void apagaMarcaArquivos(platform::Database &db, const QString &competencia, const QString &soOrdem = {})
{
    // Works on the whole entity: there is no GOVERNO in the filter. Without soOrdem a lock goes
    // too, which is why SimGravaMarcaAntiga tests for one before it calls this.
    db.exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS WHERE MESANO = :MESANO AND CODARQ = '000'%1")
                .arg(soOrdem.isEmpty() ? QString() : QStringLiteral(" AND ORDEM = :ORDEM")),
            soOrdem.isEmpty() ? platform::Params{{QStringLiteral("MESANO"), competencia}}
                              : platform::Params{{QStringLiteral("MESANO"), competencia},
                                                 {QStringLiteral("ORDEM"), soOrdem}});
}

}

QString SimMensagemCompetenciaBloqueada()
{
    return kBloqueada;
}

SimEstadoMarca SimLeMarcaAntiga(platform::Database &db, const QString &competencia, int exercicio)
{
    SimEstadoMarca estado = SimEstadoMarca::Livre;
    platform::Query q = db.query(
        QStringLiteral("SELECT ORDEM FROM SIM_ARQUIVOS WHERE MESANO = :MESANO AND CODARQ = '000'"));
    q.bind(QStringLiteral("MESANO"), competencia).exec();
    while (q.next()) {
        if (q.text(QStringLiteral("ORDEM")) == QLatin1String("S"))
            return SimEstadoMarca::Bloqueada;
        estado = SimEstadoMarca::EmProcessamento;
    }
    // From 2022 the "000" rows are the whole answer. Up to 2021 the state found so far is kept and
    // FERIADO can only raise it, to in progress or to locked.
    if (!marcaEmFeriado(exercicio))
        return estado;
    platform::Query f = db.query(QStringLiteral("SELECT FERDESCRICAO FROM FERIADO WHERE FERDATAFINAL = :DATA "
                                                "AND FERTIPO = 99 AND FERORIGEM = '1'"));
    f.bind(QStringLiteral("DATA"), ultimoDiaDa(competencia)).exec();
    while (f.next()) {
        // Any other description of a mark row counts as in progress, so an unknown text makes the
        // run ask and does not let it start as if the month were free.
        if (f.text(QStringLiteral("FERDESCRICAO")) == kDescricaoBloqueada)
            return SimEstadoMarca::Bloqueada;
        estado = SimEstadoMarca::EmProcessamento;
    }
    return estado;
}

bool SimExclusaoRecusadaAntiga(platform::Database &db, const QString &competencia, int exercicio)
{
    if (!marcaEmFeriado(exercicio))
        return SimLeMarcaAntiga(db, competencia, exercicio) == SimEstadoMarca::Bloqueada;
    const QDate ultimo = ultimoDiaDa(competencia);
    platform::Query f = db.query(QStringLiteral("SELECT FIRST 1 FERSITUACAO FROM FERIADO WHERE FERDATAFINAL = :DATA "
                                                "AND FERTIPO = 99 ORDER BY FERCODIGO"));
    f.bind(QStringLiteral("DATA"), ultimo).exec();
    // The row with the lowest FERCODIGO decides whatever its origin, so the bookkeeping's own
    // closing of the month refuses the deletion as well.
    if (f.next() && f.value(QStringLiteral("FERSITUACAO")).toInt() == 2)
        return true;
    // Needed when the in-progress row is not the first one: it is written with situation '2', but
    // a row with a lower FERCODIGO and another situation would hide it from the test above.
    return db.exists(QStringLiteral("SELECT FIRST 1 1 FROM FERIADO WHERE FERDATAFINAL = :DATA AND FERTIPO = 99 "
                                    "AND FERORIGEM = '1' AND FERDESCRICAO = :DESCRICAO"),
                     {{QStringLiteral("DATA"), ultimo}, {QStringLiteral("DESCRICAO"), kDescricaoEmProcessamento}});
}

void SimGravaFechoImportado(platform::Database &db, const QString &competencia, int governo)
{
    apagaMarcaFeriado(db, competencia);
    // For "032020" FERDATA is 01/01/2020 and FERDATAFINAL 31/03/2020. The readers search by the
    // final date, so that is the one that ties the row to its month.
    db.exec(QStringLiteral("INSERT INTO FERIADO (FERCODIGO, FERDATA, FERDESCRICAO, FERTIPO, FERSITUACAO, FERORIGEM, "
                           "FERDATAFINAL, FERUNIDADEORC) VALUES (GEN_ID(GEN_FERIADO_ID, 1), :DATA, :DESCRICAO, 99, "
                           "'2', '1', :FINAL, '')"),
            {{QStringLiteral("DATA"), QDate(competencia.mid(2, 4).toInt(), 1, 1)},
             {QStringLiteral("DESCRICAO"), kDescricaoBloqueada},
             {QStringLiteral("FINAL"), ultimoDiaDa(competencia)}});
    insereMarca(db, competencia, governo, QStringLiteral("S"));
}

bool SimGravaMarcaAntiga(platform::Database &db, const QString &competencia, int exercicio, bool emProcessamento)
{
    // Only a lock refuses. A mark in progress is replaced without a question, because the lock
    // test has already asked the user about it. The test and the writing share one transaction, so
    // a lock written by another workstation cannot be overwritten.
    return sobTravaDaEntidade(db, [&] {
        if (SimLeMarcaAntiga(db, competencia, exercicio) == SimEstadoMarca::Bloqueada)
            return false;
        if (marcaEmFeriado(exercicio)) {
            apagaMarcaFeriado(db, competencia);
            // The key comes from the generator: a fixed code breaks the
            // primary key at the second month marked.
            db.exec(QStringLiteral(
                        "INSERT INTO FERIADO (FERCODIGO, FERDATA, FERDESCRICAO, FERTIPO, FERSITUACAO, FERORIGEM, "
                        "FERDATAFINAL, FERUNIDADEORC) VALUES (GEN_ID(GEN_FERIADO_ID, 1), :DATA, :DESCRICAO, 99, "
                        "'2', '1', :FINAL, '')"),
                    {{QStringLiteral("DATA"), QDate(competencia.mid(2, 4).toInt(), 1, 1)},
                     {QStringLiteral("DESCRICAO"), emProcessamento ? kDescricaoEmProcessamento : kDescricaoBloqueada},
                     {QStringLiteral("FINAL"), ultimoDiaDa(competencia)}});
        } else {
            // Old rows go before the new one is added, so a lock is not left beside an "N" row.
            // GOVERNO is not filled in, and SimLeMarcaAntiga reads these rows without it.
            apagaMarcaArquivos(db, competencia);
            db.exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (LINHAS, ARQUIVO, NOME, MESANO, CODARQ, ORDEM) "
                                   "VALUES ('0', '', '', :MESANO, '000', :ORDEM)"),
                    {{QStringLiteral("MESANO"), competencia},
                     {QStringLiteral("ORDEM"), emProcessamento ? QStringLiteral("N") : QStringLiteral("S")}});
        }
        return true;
    });
}

void SimRemoveMarcaAntiga(platform::Database &db, const QString &competencia, int exercicio)
{
    // Each branch narrows the deletion to the in-progress row by its own sign, the description in
    // FERIADO or ORDEM "N" in SIM_ARQUIVOS.
    if (marcaEmFeriado(exercicio))
        apagaMarcaFeriado(db, competencia, kDescricaoEmProcessamento);
    else
        apagaMarcaArquivos(db, competencia, QStringLiteral("N"));
}

bool SimMesEncerradoAntigo(platform::Database &db, const QString &competencia)
{
    // One closing row of origin '2' answers for the whole entity, where SimTestaMesEncerrado looks
    // for one per governo.
    return db.exists(QStringLiteral("SELECT FIRST 1 1 FROM FERIADO WHERE FERDATAFINAL = :DATA AND FERTIPO = 99 "
                                    "AND FERSITUACAO = '2' AND FERORIGEM = '2'"),
                     {{QStringLiteral("DATA"), ultimoDiaDa(competencia)}});
}

void SimTestaBloqueioAntigo(platform::Database &db, const SimParametrosGeracao &p, const SimLigacoesJanela &janela)
{
    switch (SimLeMarcaAntiga(db, p.competencia, p.exercicio)) {
    case SimEstadoMarca::Livre:
        return;
    case SimEstadoMarca::Bloqueada:
        paraBloqueada(janela);
    case SimEstadoMarca::EmProcessamento:
        assumeCompetencia(db, p, janela);
        return;
    }
}

bool SimTestaMesEncerradoAntigo(platform::Database &db, const SimParametrosGeracao &p,
                                const SimLigacoesJanela &janela)
{
    if (SimMesEncerradoAntigo(db, p.competencia))
        return true;
    if (!SimPergunta(QStringLiteral("Competência Não Encerrada. Gera SIM Apenas para Conferência?"), true))
        platform::silentAbort();
    janela.desabilitaApoio();
    // Reached only after a Yes. The cleared month is then written again by a run that knows from
    // the false result that it may not lock.
    janela.limpa();
    SimApagaBalanceteDaCompetencia(db, p);
    janela.etapa(QStringLiteral("Apagado Histórico do Arquivo SIM_BD302"));
    return false;
}

bool SimBloqueiaCompetenciaAntiga(platform::Database &db, const SimParametrosGeracao &p,
                                  const std::function<void()> &antesDoBloqueio)
{
    if (!SimPergunta(SimPerguntaBloqueio(p.competencia), false))
        return false;
    if (antesDoBloqueio)
        antesDoBloqueio();
    // The false argument asks for the lock in place of the in-progress mark. A refusal means that
    // the competence was found locked, and the run ends with that message.
    if (!SimGravaMarcaAntiga(db, p.competencia, p.exercicio, false))
        SimParaComMensagem(kBloqueada);
    return true;
}
