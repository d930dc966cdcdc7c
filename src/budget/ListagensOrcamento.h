#pragma once
// The two matrix-printer listings of the budget entry: the revenue forecast
// by budget unit with the fund-source page, and the appropriations by fund
// source as a tree of organ, unit, P.A., element and source.
#include "platform/MatrixPrint.h"

#include <QDate>
#include <QString>

namespace platform {
class Database;
}

namespace budget {

// The revenue forecast listing; porDescricao orders each unit's forecasts by
// title instead of classification.
platform::MatrixReport ListagemReceitaPrevisao(platform::Database &db, const QString &nomeEntidade, const QDate &data,
                                               bool porDescricao);

// Filters of the appropriation listing; an empty one is not in force.
struct FiltrosDotacao {
    QString orgao;      // organ code
    QString unidade;    // unit code (characters 3-4 of the organ and unit code)
    QString projeto;    // P.A. number
};
platform::MatrixReport ListagemDotacoes(platform::Database &db, const QString &nomeEntidade, const QDate &data,
                                        const FiltrosDotacao &filtros = {});

}
