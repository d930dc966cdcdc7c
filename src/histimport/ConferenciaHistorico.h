#pragma once
// The history's two conference reports: the revenue history by
// classification and month over every exercise held, and the liquidated
// expense history of one exercise by nature and month.
#include "histimport/ImportaDados.h"
#include "platform/Report.h"

#include <QDate>
#include <QString>

namespace platform {
class Database;
}

namespace histimport {

// Both reports end with the given lines of source rows a load could not
// place, under their title, when there are any.

// A4 landscape; deductions (classifications beginning with "9") shown negative.
platform::report::Report RelatorioConferenciaReceita(platform::Database &destino, const QString &nomeEntidade,
                                                     const QStringList &semLugar = {});
// Letter landscape; the exercise is bound as given (an exercise no row has
// gives an empty report).
platform::report::Report RelatorioConferenciaDespesa(platform::Database &destino, const QString &nomeEntidade,
                                                     const QString &exercicio, const QDate &data,
                                                     const QStringList &semLugar = {});

// "Conferir Receita": the revenue report's preview, with the unplaced
// revenue rows kept by the loads of every exercise.
void ConferirReceita(platform::Database &destino, const QString &nomeEntidade);
// "Conferir Despesa": asks the exercise (the field's as default, also when the
// box is cancelled), then the expense report's preview, with the unplaced
// expense rows kept by the last load of that exercise.
void ConferirDespesa(platform::Database &destino, const QString &nomeEntidade, const QString &exercicioDoCampo);

}
