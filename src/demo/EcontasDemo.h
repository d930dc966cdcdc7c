#pragma once
// What the demo month lacks for the e-Contas return of its month: documents of
// the kinds the month generator does not make, so that every kind of entry the
// monthly "Gera 2018" writes has a row.
#include <QString>

namespace platform {
class Database;
}

// The demo municipality's code at the court.
inline const QString CodigoMunicipioEcontasDemo = QStringLiteral("150901");

// Throws DatabaseError when the month lacks what the documents refer to.
void PreparaEcontasDemo(platform::Database &db);
