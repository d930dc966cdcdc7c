#pragma once
#include <QString>
#include <functional>

namespace platform {
class Database;
}

// The initial password of the administrator ADM written into the demo's
// settings ([UserControl] SenhaInicialADM); a setting of the demo, not a
// password built into the program.
inline const QString SenhaInicialDemo = QStringLiteral("varneo");

// Fills a new demo database after its scripts ran (the demo's month).
using PreencheBancoDemo = std::function<void(platform::Database &)>;

// Creates, when absent, the demo database (filled by preenche when given) and
// the settings file that points at it, under the drive root. Returns a line
// saying what was created.
QString PreparaAmbienteDemo(const PreencheBancoDemo &preenche = {});

// Creates, when absent, a former exercise's database of the demo municipality
// (file name under the demo's data folder), filled by preenche, for the
// history program to import. Returns a line saying what was created.
QString PreparaBancoAnteriorDemo(const QString &arquivo, const PreencheBancoDemo &preenche);

// Creates, when absent, the demo municipality's database of the exercise after
// the demo's (file name under the demo's data folder), filled by preenche, for
// the budget copy. Returns a line saying what was created.
QString PreparaBancoSeguinteDemo(const QString &arquivo, const PreencheBancoDemo &preenche);
