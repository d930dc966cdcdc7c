/*
 * Builds one comma-separated record by chained calls and compares the finished line, since each
 * call appends one element in its own form.
 */
#include "platform/LinhaRegistro.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace {

Currency dinheiro(const char *texto)
{
    return Currency::fromString(QString::fromLatin1(texto));
}

}

TEST(LinhaRegistroSim, ElementForms)
{
    // Texts are quoted and numbers bare. Amounts take a decimal point and two places, so 0.004
    // becomes 0.00. Dates become yyyymmdd, and a null QDate leaves the element empty.
    const QString linha = LinhaRegistroSim(QStringLiteral("103"))
                              .texto(QStringLiteral("027"))
                              .texto(QStringLiteral("Sala \"A\", térreo"))
                              .numero(2023)
                              .bruto(QStringLiteral("202305"))
                              .valor(dinheiro("1234567.8"))
                              .valor(dinheiro("-15.5"))
                              .valor(dinheiro("0.004"))
                              .data(QStringLiteral("31/05/2023"))
                              .data(QDate())
                              .data(QDate(2023, 1, 2))
                              .vazio()
                              .textoVazio();
    EXPECT_EQ(linha, QStringLiteral("\"103\",\"027\",\"Sala \"A\", térreo\",2023,202305,1234567.80,-15.50,0.00,"
                                    "20230531,,20230102,,\"\""));
}

TEST(LinhaRegistroSim, DateTextThatIsNotADateIsRefused)
{
    EXPECT_THROW(LinhaRegistroSim().data(QStringLiteral("31/xx/2023")), ConversionError);
    // An empty date given as text writes 0, unlike the null QDate above.
    EXPECT_EQ(LinhaRegistroSim().data(QString()).str(), QStringLiteral("0"));
}
