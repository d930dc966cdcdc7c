/*
 * Formats account codes and padded text, and verifies PIS/PASEP and CNPJ numbers by their modulo
 * 11 check digits. The functions keep no state between calls. Both validators read digits through
 * requireDigit, so a wrong length gives false while a non-digit among the characters it reads
 * throws ConversionError.
 */
#include "app/uMascaras.h"

#include "platform/Errors.h"
#include "sim/core/SimRotinas.h"

#include <array>

namespace {

// Narrower than QChar::isDigit, which accepts digits of other scripts; requireDigit subtracts '0'
// and needs this range.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The digit at index, or ConversionError naming what was being read.
int requireDigit(const QString &text, qsizetype index, const QString &what)
{
    const QChar c = text.at(index);
    if (!isAsciiDigit(c))
        throw ConversionError(QStringLiteral("\"%1\" não é um %2 válido").arg(text, what));
    return c.unicode() - u'0';
}

} // namespace

// --- Text helpers ----------------------------------------------------------

QString FormataConta(const QString &code)
{
    // Five groups of one and five of two make fifteen places. "111110101" gives "1.1.1.1.1.01.01"
    // followed by three groups of two blanks, each after its dot.
    static constexpr std::array<int, 10> groupSizes = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2};
    QString result;
    qsizetype next = 0;
    for (size_t group = 0; group < groupSizes.size(); ++group) {
        if (group > 0)
            result += u'.';
        for (int place = 0; place < groupSizes[group]; ++place)
            result += next < code.size() ? code.at(next++) : QChar(u' ');
    }
    // Characters beyond the fifteen places are kept at the end, as the mask does.
    return result + code.mid(next);
}

QString RepeteTexto(const QString &text, int count)
{
    return count > 0 ? text.repeated(count) : QString();
}

QString ZerosAEsquerda(const QVariant &value, int width)
{
    // Pads but does not cut: with width 3, 7 becomes "007" and 1234 stays "1234".
    return value.toString().rightJustified(width, u'0');
}

// --- Check digits ----------------------------------------------------------

bool ValidaPisNit(const QString &text)
{
    if (text.isEmpty() || text.contains(u' ') || AparaBrancos(text).size() != 11)
        return false;

    // Weights 2..9, 2, 3 from the 10th character leftwards.
    static constexpr std::array<int, 10> weights = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    const QString what = QStringLiteral("PIS/PASEP");
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += requireDigit(text, i, what) * weights[i];
    const int remainder = sum % 11;
    // Remainders 0 and 1 give 0. For 12000000004 the sum is 1*3 + 2*2 = 7, so the digit is 11 - 7
    // = 4 and matches.
    const int expected = remainder > 1 ? 11 - remainder : 0;
    return requireDigit(text, 10, what) == expected;
}

bool cgc(const QString &text)
{
    if (text.size() != 14)
        return false;

    const auto checkDigit = [](int sum) {
        const int digit = 11 - sum % 11;
        // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
        return digit >= 10 ? 0 : digit;
    };
    static constexpr std::array<int, 13> weights = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    const QString what = QStringLiteral("CNPJ");

    std::array<int, 13> digits{};
    for (int i = 0; i < 12; ++i)
        digits[i] = requireDigit(text, i, what);

    // The first check digit uses the weights from 5 on, the second all of them.
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += digits[i] * weights[i + 1];
    const int first = checkDigit(sum);
    // The second sum uses the computed first digit, not the typed one. For 11222333000181 the sums
    // are 102 and 120, giving 8 and 1.
    digits[12] = first;

    sum = 0;
    for (int i = 0; i < 13; ++i)
        sum += digits[i] * weights[i];
    const int second = checkDigit(sum);

    // Compared as characters, so a non-digit in the last two places returns false instead of
    // throwing.
    if (text.at(12) != QChar(u'0' + first) || text.at(13) != QChar(u'0' + second))
        return false;

    // Fourteen equal digits can satisfy the arithmetic, as fourteen zeros do, so they are refused
    // separately.
    bool oneDigit = true;
    for (int i = 1; i < 12; ++i)
        oneDigit = oneDigit && digits[i] == digits[0];
    return !(oneDigit && first == digits[0] && second == digits[0]);
}
