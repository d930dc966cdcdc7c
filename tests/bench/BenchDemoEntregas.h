#pragma once
// The returns' benchmark on the demo: each return run over its demo period on
// a copy of the demo's database and, in the same run on the same rows, the
// floor of that return's own benchmark. Each measure below lives in a file of
// its own beside the return's benchmark, whose floor it calls.
#include <QString>

namespace platform {
class Database;
}

#include <vector>

namespace bench::demo {

// One run and its floor, in seconds; what stopped the run, when it stopped.
struct TempoEntrega {
    QString entrega;
    QString periodo;
    double run = 0;
    double piso = 0;
    QString falha;
};

// The SIM's monthly run of March on a copy of the original: of 2023 from its
// window (governo 1), before 2023 from the older window (the whole entity).
TempoEntrega medeSim(const QString &original, const QString &copia, int exercicio, const QString &pasta);
// The courts' exports of the demo year one after the other on the database
// (a copy): SIAI, SICAP, SAGRES, SIGER.
std::vector<TempoEntrega> medeTribunais(const QString &banco, const QString &pasta);
// "Gerar PCG" of the database's exercise.
TempoEntrega medeContasGoverno(const QString &banco, int exercicio, const QString &pasta);
// The DIRF of the database's exercise, as its demo walk fills the window.
TempoEntrega medeDirf(const QString &banco, int exercicio, const QString &pasta);
// The MANAD of March of a database whose March SIM is delivered.
TempoEntrega medeManad(const QString &banco, const QString &pasta);
// The budget copy from the year's database into the empty next one.
TempoEntrega medeCopiaOrcamento(const QString &atual, const QString &anterior, const QString &pasta);
// The history program's "Todos" from the former exercise into the year's database.
TempoEntrega medeHistorico(const QString &atual, const QString &anterior, const QString &pasta);
// The trial-balance history's floor (of the exercise 2022), for the history
// program's measure.
double pisoBalanceteContabil(platform::Database &destino, platform::Database &fonte);
// The e-Contas run of March for the prefeitura's unit.
TempoEntrega medeEcontas(const QString &banco, const QString &pasta);
// The demo cheque's front printed to a file port.
TempoEntrega medeCheque(const QString &banco, const QString &pasta);

// The connection configured for the database file, as the engine's owner.
void abreBanco(platform::Database &db, const QString &arquivo);

}
