#pragma once
// Exact quotients of money: a × k ÷ b formed on the counts of ten-thousandths
// and rounded once, for the ratios, shares and percentages the statements
// compute from kept amounts.
#include "platform/Currency.h"

#include <cstdint>

enum class QuotientRounding {
    UnitsHalfEven,   // to four decimals, a half to the even neighbour
    CentsHalfUp,     // to two decimals, a half away from zero (the files' amount form)
};

// dividend × factor ÷ divisor, exact until its one rounding. The divisor is
// not zero; a result beyond the 64-bit count throws ConversionError.
Currency quotient(Currency dividend, std::int64_t factor, Currency divisor, QuotientRounding rounding);
