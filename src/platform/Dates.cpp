/*
 * Finds month ends and turns date and month text into numbers and names, testing that the
 * characters it takes are digits before converting them.
 */
#include "platform/Dates.h"

#include "platform/AsciiDigits.h"
#include "platform/Errors.h"

#include <array>

// --- Dates and months ------------------------------------------------------

QDate UltimoDiaDoMes(const QDate &date)
{
    if (!date.isValid())
        return date;
    return QDate(date.year(), date.month(), date.daysInMonth());
}

QDateTime UltimoDiaDoMes(const QDateTime &dateTime)
{
    QDateTime result = dateTime;
    result.setDate(UltimoDiaDoMes(dateTime.date()));
    return result;
}

int DataParaInteiro(const QString &date)
{
    if (date.isEmpty())
        return 0;
    // "05/03/2024" gives "2024" + "03" + "05", so the result 20240305 sorts by date; eight digits
    // fit an int.
    const QString picked = date.mid(6, 4) + date.mid(3, 2) + date.left(2);
    if (!platform::ascii::allDigits(picked))
        throw ConversionError(QStringLiteral("\"%1\" não é uma data válida").arg(date));
    return picked.toInt();
}

QString NomeDoMes(const QString &month)
{
    static const std::array<const char16_t *, 11> names = {
        u"Janeiro", u"Fevereiro", u"Março", u"Abril", u"Maio", u"Junho",
        u"Julho", u"Agosto", u"Setembro", u"Outubro", u"Novembro"};
    // One-digit text such as "1" fails the length test and, like "12", falls through to the last
    // return.
    if (month.size() == 2 && platform::ascii::allDigits(month)) {
        const int number = month.toInt();
        if (number >= 1 && number <= 11)
            return QString::fromUtf16(names[number - 1]);
    }
    return QStringLiteral("Dezembro");
}
