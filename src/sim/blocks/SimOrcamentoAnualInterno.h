#pragma once
// The yearly budget submission's shared parts: its confirmation title and
// the emptying of its tables, used by the run and by the 2009 submission.
#include "platform/Database.h"

#include <QString>
#include <QStringList>

namespace orcamento_anual {

inline const QString Confirmacao = QStringLiteral("Confirmação");

inline void apagaTabelas(platform::Database &db, const QStringList &tabelas)
{
    for (const QString &t : tabelas)
        db.exec(QStringLiteral("DELETE FROM ") + t);
}

}
