/*
 * Checks how one value becomes fixed-width text and how such texts are joined into a line. Single
 * fields go through TextoDoCampo; whole lines go through MontaLinha, either from fields that
 * already hold their values or from a layout that fetches each value by source name through a
 * callback. A width is a minimum, so a longer value is never cut.
 */
#include "courts/LinhaFixa.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace courts;
using namespace Qt::StringLiterals;

TEST(LinhaFixa, EachKindPadsAndFillsAsItsRuleSays)
{
    // Each case compares the exact text, which checks width, padding side and fill together. For
    // -0.5 the amount is 50 cents and the sign takes one of the 14 places: "-", 11 zeros, "50".
    const struct {
        const char *caso;
        CampoFixo campo;
        QString esperado;
    } casos[] = {
        {"text filled with blanks", Texto(6, u"AB"_s), u"AB    "_s},
        {"text longer than its field is kept whole", Texto(3, u"ABCDE"_s), u"ABCDE"_s},
        {"text filled with zeros", TextoZeros(5, u"12"_s), u"12000"_s},
        {"code filled on the left", Codigo(6, u"42"_s), u"000042"_s},
        {"a negative code keeps its sign first", Codigo(6, u"-12"_s), u"-00012"_s},
        {"an empty code is all zeros", Codigo(3, QString()), u"000"_s},
        {"amount in cents", Valor(Currency::fromString(u"12.5"_s)), u"00000000001250"_s},
        {"negative amount", Valor(Currency::fromString(u"-0.5"_s)), u"-"_s + QString(11, u'0') + u"50"_s},
        {"thousands lose their separators", Valor(Currency::fromString(u"1234567.8"_s)), u"00000123456780"_s},
        {"cents round half away from zero", Valor(Currency::fromString(u"-0.005"_s)), u"-"_s + QString(12, u'0') + u"1"_s},
        {"a null sum is zero", CampoFixo{TipoCampo::Valor, 14, QVariant(), {}}, QString(14, u'0')},
        {"blanks", Brancos(3), u"   "_s},
        {"zeros", Zeros(4), u"0000"_s},
        {"date", Data(QDate(2024, 3, 5)), u"05/03/2024"_s},
        {"a null date is blank", Data(QDate()), QString(10, u' ')},
        {"a date in a wider field", Data(QDate(2024, 3, 5), 12), u"05/03/2024  "_s},
        {"first line number", NumeroLinha(1), u"0000000001"_s},
        {"literal", Literal(u"1 "_s), u"1 "_s},
        {"unpadded", Livre(u"abc"_s), u"abc"_s},
        {"a database integer as a code", CampoFixo{TipoCampo::Codigo, 3, QVariant(41), {}}, u"041"_s},
        {"a text with a fill of its own", CampoFixo{TipoCampo::Texto, 4, u"7"_s, u'*'}, u"7***"_s},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(TextoDoCampo(c.campo), c.esperado);
    }
}

// With 120 letters in a field of 100, the code that follows starts at position 121 instead of 101.
TEST(LinhaFixa, ALongerValueLengthensTheLine)
{
    const QString nome(120, u'N');
    const QString linha = MontaLinha({Literal(u"0"_s), Texto(100, nome), Codigo(4, u"7"_s)});
    EXPECT_EQ(linha.size(), 1 + 120 + 4);
    EXPECT_EQ(linha, u"0"_s + nome + u"0007"_s);
}

TEST(LinhaFixa, ALayoutTakesEachColumnsValueBySource)
{
    // The third member is the text itself for a literal and a source name for the other kinds.
    const LayoutFixo layout = {
        {TipoCampo::Literal, 0, u"1 "_s, {}},
        {TipoCampo::Codigo, 3, u"BANCO"_s, {}},
        {TipoCampo::Brancos, 2, u"BANCO"_s, {}},
        {TipoCampo::Texto, 5, u"NOME"_s, {}},
        {TipoCampo::Valor, 14, u"VALOR"_s, {}},
    };
    QStringList pedidas;
    const QString linha = MontaLinha(layout, [&](const QString &fonte) -> QVariant {
        // Recording the requests shows that literals and blanks never ask: BANCO is named by two
        // columns but requested once.
        pedidas << fonte;
        if (fonte == u"BANCO"_s)
            return 1;
        if (fonte == u"NOME"_s)
            return u"Ana"_s;
        // VALOR gets a null value, which an amount field writes as 14 zeros.
        return QVariant();
    });
    EXPECT_EQ(linha, u"1 001  Ana  "_s + QString(14, u'0'));
    EXPECT_EQ(pedidas, (QStringList{u"BANCO"_s, u"NOME"_s, u"VALOR"_s}));
}
