/*
 * Sorts the engine's refusals into a few kinds and turns an error into a Portuguese sentence for
 * the user. The kind comes from the codes of a status vector, while table, key and column names
 * are found only in the error's English text, so patterns dig them out of it. The sentence is
 * chosen by kind first and by text where the kind says too little, and the original text follows
 * it. The last function spaces out repeated attempts after a conflict.
 */
#include "Database.h"

#include <QRegularExpression>
#include <algorithm>
#include <thread>

#include <firebird/Interface.h>
#include <iberror.h>

namespace platform {

// The refusal a status vector of the engine tells: a key or check refusal as
// soon as it appears, else the most precise conflict (an update conflict is
// reported under a deadlock).
DatabaseError::Refusal refusalOfStatus(const intptr_t *status)
{
    using R = DatabaseError::Refusal;
    // A null vector, or one with no code listed below, ends as Other.
    R found = R::Other;
    const intptr_t *v = status;
    while (v && *v != isc_arg_end) {
        if (v[0] == isc_arg_gds) {
            switch (v[1]) {
            case isc_foreign_key: return R::ForeignKey;
            case isc_unique_key_violation:
            case isc_no_dup: return R::UniqueKey;
            case isc_check_constraint: return R::Check;
            // Recorded only while nothing else was found: a deadlock followed by an update
            // conflict ends as UpdateConflict, and a deadlock that comes after a lock conflict
            // does not replace it.
            case isc_deadlock: found = found == R::Other ? R::Deadlock : found; break;
            case isc_update_conflict: found = R::UpdateConflict; break;
            case isc_lock_conflict:
            case isc_lock_timeout: found = R::LockConflict; break;
            default: break;
            }
        }
        // An entry is a tag and a value, except isc_arg_cstring, which has a tag, a length and a
        // pointer. Stepping by two there would take the pointer for the next tag.
        v += v[0] == isc_arg_cstring ? 3 : 2;
    }
    return found;
}

bool isConflict(const DatabaseError &error)
{
    using R = DatabaseError::Refusal;
    const R r = error.refusal();
    return r == R::Deadlock || r == R::UpdateConflict || r == R::LockConflict;
}

namespace {

// The first quoted name after `after` in an engine text ("BANCO" of `on table "BANCO"`).
QString quotedAfter(const QString &text, const QString &after)
{
    static const QRegularExpression quoted(QStringLiteral("^\\s*\"([^\"]*)\""));
    const int at = text.indexOf(after);
    if (at < 0)
        return {};
    // The view starts right behind the marker and the pattern is anchored, so a quoted name
    // further on in the text is not taken by mistake.
    const QRegularExpressionMatch m = quoted.match(QStringView(text).mid(at + after.size()));
    return m.hasMatch() ? m.captured(1) : QString();
}

// The key of "Problematic key value is ("BANCOD" = 1, "X" = 'A')" as BANCOD = 1, X = 'A'.
QString problematicKey(const QString &text)
{
    // The match is greedy up to the last closing bracket of the line, so a key value that itself
    // contains brackets stays whole.
    static const QRegularExpression key(QStringLiteral("Problematic key value is \\((.*)\\)"));
    const QRegularExpressionMatch m = key.match(text);
    return m.hasMatch() ? m.captured(1).remove(QLatin1Char('"')) : QString();
}

QString withTable(const QString &what, const QString &table)
{
    // The result brings its own leading blank and brackets, or is empty when nothing is known, so
    // it can be put straight behind a word: "BANCOD = 1" and "BANCO" give " (BANCOD = 1, tabela
    // BANCO)".
    if (table.isEmpty())
        return what.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(what);
    return what.isEmpty() ? QStringLiteral(" (tabela %1)").arg(table) : QStringLiteral(" (%1, tabela %2)").arg(what, table);
}

}

QString messageForUser(const DatabaseError &error)
{
    using R = DatabaseError::Refusal;
    const QString text = error.message();
    const QString table = quotedAfter(text, QStringLiteral("on table"));
    QString sentence;
    switch (error.refusal()) {
    case R::UniqueKey: {
        const QString key = problematicKey(text);
        sentence = key.isEmpty() ? QStringLiteral("Já existe um registro com esta chave%1: a gravação foi recusada.")
                                       .arg(withTable({}, table))
                                 : QStringLiteral("Já existe um registro com %1%2: a gravação foi recusada.")
                                       .arg(key, withTable({}, table));
        break;
    }
    case R::ForeignKey:
        // One refusal covers both directions of a foreign key: with these words other rows still
        // point to this one, without them this row points to one that is missing.
        sentence = text.contains(QStringLiteral("references are present"))
                       ? QStringLiteral("Há registros que dependem deste%1: a operação foi recusada.")
                             .arg(withTable(problematicKey(text), table))
                       : QStringLiteral("O registro se refere a um registro que não existe%1: a gravação foi recusada.")
                             .arg(withTable(problematicKey(text), table));
        break;
    case R::Check: {
        static const QRegularExpression rule(QStringLiteral("CHECK constraint \"?([^\" ]+)\"? on view or table \"?([^\" ]+)"));
        const QRegularExpressionMatch m = rule.match(text);
        sentence = m.hasMatch() ? QStringLiteral("Um valor não obedece à regra %1 da tabela %2: a gravação foi recusada.")
                                      .arg(m.captured(1), m.captured(2))
                                : QStringLiteral("Um valor não obedece a uma regra da tabela: a gravação foi recusada.");
        break;
    }
    case R::LockConflict:
    case R::UpdateConflict:
    case R::Deadlock:
        sentence = QStringLiteral("O registro está sendo alterado por outro usuário ou programa: tente de novo em "
                                  "instantes.");
        break;
    case R::OutOfRange:
        return text;
    case R::Other:
        // refusalOfStatus has no kind for a missing mandatory value, so it is known by its text
        // alone.
        if (text.contains(QStringLiteral("validation error for column")) && text.contains(QStringLiteral("*** null ***"))) {
            static const QRegularExpression column(
                QStringLiteral("validation error for column \"([^\"]*)\"\\.\"([^\"]*)\""));
            const QRegularExpressionMatch m = column.match(text);
            // The engine names the table first and the column second; the sentence wants them the
            // other way round.
            sentence = m.hasMatch() ? QStringLiteral("O campo %1 (tabela %2) deve ser preenchido.").arg(m.captured(2), m.captured(1))
                                    : QStringLiteral("Um campo obrigatório não foi preenchido.");
        } else if (text.startsWith(QStringLiteral("Record not found or changed by another user"))) {
            sentence = QStringLiteral("O registro não foi encontrado ou foi alterado por outro usuário: ele foi lido de "
                                      "novo.");
        } else if (text.contains(QStringLiteral("string right truncation"))) {
            sentence = QStringLiteral("Um texto é maior do que o campo aceita: a gravação foi recusada.");
        } else {
            return text;
        }
        break;
    }
    return sentence + QStringLiteral("\n\n") + text;
}

void ConflictRetry::pause(int attempt) const
{
    auto delay = first;
    // The delay doubles with each attempt after the first and stops growing at the limit, so a
    // high attempt number cannot overflow it. With first 50 and longest 300, attempts 1 to 4 wait
    // 50, 100, 200 and 300 (400 cut down).
    for (int i = 1; i < attempt && delay < longest; ++i)
        delay *= 2;
    delay = std::min(delay, longest);
    if (wait)
        wait(delay);
    else
        std::this_thread::sleep_for(delay);
}

}
