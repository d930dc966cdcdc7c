/*
 * Checks that exactly fourteen accented letters, in both cases, lose their accents while other
 * accented letters pass unchanged.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

TEST(RemoveAcentos, FoldsExactlyItsTwentyEightLetters)
{
    EXPECT_EQ(RemoveAcentos(QString::fromUtf16(u"àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ")),
              QStringLiteral("aaeouaoaeioucuAAEOUAOAEIOUCU"));
    EXPECT_EQ(RemoveAcentos(QString::fromUtf16(u"èìòùñäëïöÈ São")), QString::fromUtf16(u"èìòùñäëïöÈ Sao"));
    EXPECT_EQ(RemoveAcentos(QString()), QString());
}
