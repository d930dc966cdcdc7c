#include "CurrencyQuotient.h"

#include "Errors.h"

#include <limits>

namespace {

// n ÷ d rounded to the nearest integer (d > 0), a half to the even neighbour
// or away from zero.
__int128 dividido(__int128 n, __int128 d, bool paraPar)
{
    const bool negativo = n < 0;
    const __int128 m = negativo ? -n : n;
    __int128 q = m / d;
    const __int128 resto2 = (m % d) * 2;
    if (resto2 > d || (resto2 == d && (!paraPar || q % 2 != 0)))
        ++q;
    return negativo ? -q : q;
}

}

Currency quotient(Currency dividend, std::int64_t factor, Currency divisor, QuotientRounding rounding)
{
    __int128 n = __int128(dividend.units()) * factor;
    __int128 d = divisor.units();
    if (d == 0)
        throw ConversionError(QStringLiteral("Divisão por zero"));
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // The counts are ten-thousandths on both sides: the quotient in units is
    // n × Scale ÷ d, in cents n × 100 ÷ d.
    __int128 units;
    if (rounding == QuotientRounding::UnitsHalfEven)
        units = dividido(n * Currency::Scale, d, true);
    else
        units = dividido(n * 100, d, false) * (Currency::Scale / 100);
    if (units > std::numeric_limits<std::int64_t>::max() || units < std::numeric_limits<std::int64_t>::min())
        throw ConversionError(QStringLiteral("Valor fora do limite"));
    return Currency::fromUnits(std::int64_t(units));
}
