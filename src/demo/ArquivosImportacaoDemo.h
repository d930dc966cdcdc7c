#pragma once
// The files the demo month brings from outside the accounting, so that the
// SIM file imports can be tried on it: the month's payroll as the payroll
// system hands it over (.CPF) and two assets incorporated in the month as the
// patrimony system does (.PAT), of the prefeitura.
#include <QString>
#include <QStringList>

namespace platform {
class Database;
}
struct GeradorMesSim;

// The folder of the demo's files of a month under the drive root:
// quarvo/demo/<MMYYYY>.
QString PastaArquivosImportacaoDemo(const GeradorMesSim &g);

// Writes into the folder (created when absent), from a database the month
// generator filled for g: FP<YYYY><MM>.CPF and AF<YYYY><MM>.CPF, the sheet and
// its agents' items as the month staged them for governo 1; BP<YYYY><MM>.PAT and
// BO<YYYY><MM>.PAT, two movable assets under the first agent of that governo,
// in the agent's unit. The paths written, in that order. Throws FileError.
QStringList EscreveArquivosImportacaoDemo(platform::Database &db, const GeradorMesSim &g, const QString &pasta);
