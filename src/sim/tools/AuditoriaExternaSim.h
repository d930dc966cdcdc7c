#pragma once
// "Auditoria API" of the older SIM window: the suite's outside audit program
// is started and waited for, then the two-page audit report is shown from the
// tables it leaves in the database (SIM_API; SIM_TR and SIM_AT, which
// "Balancete" compares with the accounting into SIM_BR), and the three tables
// are dropped.
#include <QString>
#include <functional>

struct SimContexto;
class RegistroEscritoresSim;
namespace platform {
class Database;
}

// Where the program is set: varneo.ini, [AuditoriaExterna] Programa=<executable>
// and Pasta=<working folder> (default the suite's accounting folder).
inline const QString SecaoAuditoriaExterna = QStringLiteral("AuditoriaExterna");
inline const QString ChaveProgramaAuditoriaExterna = QStringLiteral("Programa");
inline const QString ChavePastaAuditoriaExterna = QStringLiteral("Pasta");

struct ProgramaAuditoriaExterna {
    QString programa;
    QString pasta;
};
ProgramaAuditoriaExterna ProgramaAuditoriaExternaSim();

// The command. The program is started detached without arguments in its
// folder (its start is not examined); the wait asks ProcessoEmExecucao every
// 250 ms, the window's events running meanwhile, until no process of that
// name is left. SIM_API missing: the database error, nothing changed or
// dropped. ModoBalanceteSim is 1 while "Balancete" runs and the report shows,
// and 0 afterwards, also when it fails.
void AuditoriaExternaSim(SimContexto &ctx, platform::Database &db);

// "Button46" of the window before 2023.
void RegistraAuditoriaExterna(RegistroEscritoresSim &registro);
