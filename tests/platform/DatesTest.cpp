/*
 * Checks the date helpers against fixed expected values: the end of a month, a day/month/year text
 * packed into one integer, and a month's name from its two-digit code. The tests share no state
 * and can run in any order.
 */
#include "platform/Dates.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace {

// --- Dates and months ----------------------------------------------------------

TEST(UltimoDiaDoMes, LastDayOfTheMonth)
{
    // February covers the century rule: 1900 divides by 100 but not by 400, so it ends on the
    // 28th, while 2000 ends on the 29th.
    const std::pair<QDate, QDate> cases[] = {
        {QDate(2024, 2, 15), QDate(2024, 2, 29)},
        {QDate(2023, 2, 1), QDate(2023, 2, 28)},
        {QDate(2023, 1, 31), QDate(2023, 1, 31)},
        {QDate(2024, 4, 1), QDate(2024, 4, 30)},
        {QDate(2023, 12, 10), QDate(2023, 12, 31)},
        {QDate(2000, 2, 10), QDate(2000, 2, 29)},
        {QDate(1900, 2, 10), QDate(1900, 2, 28)},
    };
    for (const auto &[date, expected] : cases)
        EXPECT_EQ(UltimoDiaDoMes(date), expected) << date.toString(Qt::ISODate).toStdString();
}

TEST(UltimoDiaDoMes, KeepsTheTimeOfDay)
{
    const QDateTime at(QDate(2024, 2, 15), QTime(13, 45, 10));
    EXPECT_EQ(UltimoDiaDoMes(at), QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10)));
}

TEST(DataParaInteiro, ReadsYearMonthDay)
{
    EXPECT_EQ(DataParaInteiro(QStringLiteral("31/05/2023")), 20230531);
    EXPECT_EQ(DataParaInteiro(QStringLiteral("01/01/1900")), 19000101);
    EXPECT_EQ(DataParaInteiro(QString()), 0);
    // Only the picked characters count: separators are not examined, and a
    // short text gives what it has.
    EXPECT_EQ(DataParaInteiro(QStringLiteral("31-05-2023")), 20230531);
    // With no year characters, month "05" and day "31" form "0531", which reads as 531.
    EXPECT_EQ(DataParaInteiro(QStringLiteral("31/05")), 531);
}

TEST(DataParaInteiro, NonDigitsThrow)
{
    // Digits are taken by position, so in "31/5/2023" the month would be "5/". A lone space
    // throws, although empty text gives 0.
    for (const char *text : {"3a/05/2023", "31/05/20x3", "dd/mm/yyyy", " ", "31/5/2023"})
        EXPECT_THROW(DataParaInteiro(QString::fromLatin1(text)), ConversionError) << text;
}

TEST(NomeDoMes, NamesAndFallback)
{
    const char16_t *names[] = {u"Janeiro", u"Fevereiro", u"Março", u"Abril", u"Maio", u"Junho",
                               u"Julho", u"Agosto", u"Setembro", u"Outubro", u"Novembro", u"Dezembro"};
    for (int month = 1; month <= 12; ++month) {
        const QString code = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(NomeDoMes(code), QString::fromUtf16(names[month - 1])) << month;
    }
    // Codes must match exactly: "1" is not "01", and an unmatched code gives the same name as
    // "12", without an error.
    for (const char *other : {"13", "1", "", "00", " 1", "01 ", "xx"})
        EXPECT_EQ(NomeDoMes(QString::fromLatin1(other)), QStringLiteral("Dezembro")) << other;
}

} // namespace
