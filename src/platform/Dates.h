#pragma once
// Date and month routines of the file layouts. Pure.
#include <QDate>
#include <QDateTime>
#include <QString>

// --- Dates and months ------------------------------------------------------

// The last day of the date's month (the time of day is kept by the QDateTime form).
QDate UltimoDiaDoMes(const QDate &date);
QDateTime UltimoDiaDoMes(const QDateTime &dateTime);

// "dd/mm/yyyy" to yyyymmdd, taken from characters 7-10, 4-5 and 1-2 (the
// separators are not looked at). Empty text gives 0; picked characters that
// are not all digits throw ConversionError.
int DataParaInteiro(const QString &date);

// "01".."11" to the Portuguese month name; any other text gives "Dezembro".
QString NomeDoMes(const QString &month);
