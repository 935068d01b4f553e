/*
 * Proves that the test build links and runs, copying "abc" and its terminator into exactly four
 * bytes.
 */
#include "core/vyoString.h"
#include <gtest/gtest.h>

TEST(Smoke, BuildRuns)
{
    char buf[4];
    EXPECT_TRUE(StrCopy(buf, "abc"));
}
