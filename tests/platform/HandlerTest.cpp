/*
 * Checks that runHandler returns false when its handler is aborted or throws and true when it
 * finishes. ScriptedPrompt records the message boxes, so a silent abort must leave no entry and a
 * database error exactly one.
 */
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using testing_support::ScriptedPrompt;

TEST(Handler, SilentAbortEndsQuietly)
{
    ScriptedPrompt prompt;
    bool after = false;
    EXPECT_FALSE(platform::runHandler([&] {
        platform::silentAbort();
        after = true;
    }));
    EXPECT_FALSE(after);
    EXPECT_TRUE(prompt.entries().empty());
}

TEST(Handler, FailuresShowTheErrorBoxAndEndOnlyThatHandler)
{
    ScriptedPrompt prompt;
    EXPECT_FALSE(platform::runHandler([] { throw DatabaseError(QStringLiteral("violation of FOREIGN KEY")); }));
    EXPECT_TRUE(platform::runHandler([] {}));
    ASSERT_EQ(prompt.entries().size(), 1u);
    EXPECT_EQ(prompt.entries()[0].text, QStringLiteral("violation of FOREIGN KEY"));
    EXPECT_EQ(prompt.entries()[0].icon, platform::PromptIcon::Error);
}
