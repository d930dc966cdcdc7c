#pragma once
// How a history table keeps its columns, and a value stored in one as the
// column gives it back.
#include "platform/Currency.h"
#include "platform/Database.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>

// How a table keeps a column: the catalogue's field type (RDB$FIELD_TYPE),
// scale and length in characters.
struct TipoColunaSim {
    int tipo = 0;
    int escala = 0;
    int caracteres = 0;
};
// The columns of a table by name, from the catalogue.
QHash<QString, TipoColunaSim> TiposColunasSim(platform::Database &db, const QString &tabela);
// A value stored in a column as the column gives it back when read, written
// over lido's value: the driver's binding and the database's conversion
// applied (a CHAR padded, a scaled NUMERIC rounded and given as the driver's
// text, a text made a number); for a scaled column of at most four decimals
// also the amount read back as money (comoDinheiro, else empty). False, lido
// unchanged, where that cannot be told without the database.
bool ValorLidoDeVoltaSim(const TipoColunaSim &coluna, const QVariant &gravado, QVariant &lido,
                         std::optional<Currency> &comoDinheiro);
