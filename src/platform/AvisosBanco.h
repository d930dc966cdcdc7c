#pragma once
// The warning box and the generator read that every program of the suite
// carries (the accounting, cheque and history programs share these).
#include <QString>

namespace platform {
class Database;
}

// Message box captioned "Atenção" with a warning icon.
void MostraAviso(const QString &mensagem);

// Next value of a database generator. The name must be a plain identifier
// (letters, digits, "_" and "$", at most 31); anything else is refused before
// any statement runs.
qint64 ProximoValorGerador(platform::Database &db, const QString &gerador);
