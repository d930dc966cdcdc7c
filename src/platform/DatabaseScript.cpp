/*
 * Splits an SQL script into statements and executes them in order on the connection. splitScript
 * scans the text once, dropping comments and the client-side commands it recognises; runScript
 * then sorts each statement with changesRowsOnly to decide where commits fall. If the caller
 * already has a transaction open, the statements run in it and nothing is committed here.
 */
#include "DatabaseStatement.h"

#include <QRegularExpression>

namespace platform {

namespace {

// A statement on rows, not on the schema: a run of them shares a transaction.
bool changesRowsOnly(const QString &statement)
{
    static const QRegularExpression rows(QStringLiteral("^\\s*(INSERT|UPDATE|DELETE|MERGE)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return rows.match(statement).hasMatch();
}

}

void Database::runScript(const QString &script)
{
    open();
    m_conn->forgetIdle();
    // Outside a transaction of the caller: each schema statement commits on
    // its own (the next may use what it made), and a run of statements on
    // rows commits once, before the next schema statement or at the end.
    ITransaction *own = nullptr;
    // The error text is copied before the transaction is given up, and just the transaction begun
    // here is abandoned, not the caller's. Runs committed earlier in the script stay committed.
    const auto fail = [&](Status &st, const QString &statement) {
        const QString failure = st.text();
        const auto refusal = st.refusal();
        if (own)
            abandon(own);
        throw DatabaseError(QStringLiteral("%1\n\n%2").arg(failure, statement.left(400)), refusal);
    };
    const auto commitOwn = [&](const QString &statement) {
        if (!own)
            return;
        Status st;
        own->commit(&st);
        if (st.failed())
            fail(st, statement);
        own = nullptr;
    };
    QString last;
    for (const QString &statement : splitScript(script)) {
        const bool rowsOnly = changesRowsOnly(statement);
        // Rows still pending are committed before a schema statement runs. INSERT, INSERT, CREATE,
        // INSERT thus takes three commits: both first inserts, the CREATE, the last insert. A
        // failure of this commit is reported with the last statement of the run.
        if (!rowsOnly)
            commitOwn(last);
        last = statement;
        const QByteArray text = toWin1252(statement);
        Status st;
        if (!m_conn->transaction && !own)
            own = m_conn->begin();
        m_conn->attachment->execute(&st, own ? own : m_conn->transaction, 0, text.constData(), 3, nullptr, nullptr,
                                    nullptr, nullptr);
        if (st.failed())
            fail(st, statement);
        if (!rowsOnly)
            commitOwn(statement);
    }
    commitOwn(last);
}

QStringList splitScript(const QString &script)
{
    QStringList statements;
    QString terminator = QStringLiteral(";");
    QString current;
    const qsizetype n = script.size();
    qsizetype i = 0;

    // Ends the statement gathered so far. "SET TERM ^" is not passed on but changes the
    // terminator, so a procedure body may hold ";" without being cut.
    auto finish = [&]() {
        const QString statement = current.trimmed();
        current.clear();
        if (statement.isEmpty())
            return;
        static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)\\s*$"),
                                                QRegularExpression::CaseInsensitiveOption);
        const auto m = setTerm.match(statement);
        if (m.hasMatch()) {
            terminator = m.captured(1);
            return;
        }
        static const QRegularExpression dropped(
            QStringLiteral("^(COMMIT(\\s+WORK)?|SET\\s+(SQL\\s+DIALECT|NAMES|AUTODDL)\\b.*)$"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        // A COMMIT in the script is dropped too, so the inserts on either side of it still share
        // one transaction.
        if (dropped.match(statement).hasMatch())
            return;
        statements << statement;
    };

    while (i < n) {
        const QChar c = script[i];
        if (c == u'-' && i + 1 < n && script[i + 1] == u'-') {
            while (i < n && script[i] != u'\n')
                ++i;
            current += u'\n';
            continue;
        }
        if (c == u'/' && i + 1 < n && script[i + 1] == u'*') {
            const qsizetype end = script.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            current += u' ';
            continue;
        }
        if (c == u'\'' || c == u'"') {
            // Quoted text is copied whole, so a terminator or "--" inside it has no effect. A
            // doubled quote stays inside: 'a;''b' is one literal. Without a closing quote, the
            // rest of the script is taken.
            qsizetype j = i + 1;
            while (j < n) {
                if (script[j] == c) {
                    if (j + 1 < n && script[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            current += script.mid(i, j - i + 1);
            i = j + 1;
            continue;
        }
        if (QStringView(script).mid(i).startsWith(terminator)) {
            finish();
            i += terminator.size();
            continue;
        }
        current += c;
        ++i;
    }
    // The last statement needs no terminator.
    finish();
    return statements;
}

}
