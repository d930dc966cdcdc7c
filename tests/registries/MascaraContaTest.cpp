/*
 * Checks how an account code of up to fifteen characters is spread over a dotted mask.
 */
#include "registries/MascaraConta.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace {

TEST(FormataConta, PlacesTheCodeIntoTheMask)
{
    // Characters fill the places from the left; places without one keep a blank and the dots stay.
    const std::pair<const char *, const char *> cases[] = {
        {"123456789012345", "1.2.3.4.5.67.89.01.23.45"},
        {"1234", "1.2.3.4. .  .  .  .  .  "},
        {"1234567", "1.2.3.4.5.67.  .  .  .  "},
        {"", " . . . . .  .  .  .  .  "},
        {"1234567890123456", "1.2.3.4.5.67.89.01.23.456"}, // an extra character stays at the end
    };
    for (const auto &[code, expected] : cases)
        EXPECT_EQ(FormataConta(QString::fromLatin1(code)), QString::fromLatin1(expected)) << code;
}

} // namespace
