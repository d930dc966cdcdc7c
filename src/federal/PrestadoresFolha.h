#pragma once
// The service-provider file for the payroll program: the month's liquidations
// of nature 339036 with an amount withheld to the social-security account,
// checked against a rule table; the people refused go to an inconsistency
// report.
#include "platform/Report.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace platform {
class Database;
}

namespace federal {

// The account of the social-security withholding the file reads.
inline constexpr int ContaInssPrestadores = 100040000;

struct InconsistenciaPrestador {
    qint64 Codigo = 0;     // PESCOD
    QString Nome;          // PESNOME
    QString Mensagem;
};

struct ResultadoPrestadores {
    QStringList Linhas;
    std::vector<InconsistenciaPrestador> Inconsistencias;
};

// "MM/YYYY" with a month 01-12 and a four-digit year.
bool ReferenciaPrestadoresValida(const QString &referencia);

// An amount of the file: decimal comma, two decimals, no grouping ("1500,00").
QString ValorPrestadores(const Currency &valor);

// Reads the reference's liquidations and builds the lines and inconsistencies.
// eventos runs after each row (may be empty).
ResultadoPrestadores GeraPrestadores(const QString &referencia, platform::Database &db,
                                     const std::function<void()> &eventos = {});

// The inconsistency report: ENTNOME in bold, the title with the reference,
// one row per inconsistency, the footer with the page count.
platform::report::Report RelatorioInconsistenciasPrestadores(const QString &nomeEntidade,
                                                              const QString &referencia,
                                                              const std::vector<InconsistenciaPrestador> &linhas);

}
