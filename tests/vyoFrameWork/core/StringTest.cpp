/*
 * Checks the bounded string helpers with a table: a row gives an operation, the buffer's text
 * before, the arguments and the expected return and text. One loop sends the rows through Apply on
 * a 16-byte buffer and compares it with a snapshot. Two shorter tests cover StrCopyN's returned
 * pointer and the case-insensitive helpers.
 */
#include "core/vyoString.h"
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

enum eOp { eCopy, eCopyMax, eAppend, eAppendMax, eFormat };

struct Case {
    const char* what;
    eOp op;
    const char* start; // the buffer's text before (nullptr: filled with 'Z', unterminated)
    const char* src;
    // The bound given to the helper, terminator included: "abc" fits in 4 and is cut to "ab" in 3.
    size_t size;
    // Read only by the two Max operations. A cut made by n still returns true, a cut made by size
    // returns false.
    size_t n;
    bool result;
    const char* after; // nullptr: the buffer is unchanged
};

bool Apply(const Case& c, char* buf)
{
    switch (c.op) {
    case eCopy:
        return StrCopy(buf, c.size, c.src);
    case eCopyMax:
        return StrCopyMax(buf, c.size, c.src, c.n);
    case eAppend:
        return StrAppend(buf, c.size, c.src);
    case eAppendMax:
        return StrAppendMax(buf, c.size, c.src, c.n);
    case eFormat:
        return StrFormat(buf, c.size, "%d", std::atoi(c.src));
    }
    return false;
}

TEST(StringTest, BoundedHelpersCutAndReport)
{
    const Case cases[] = {
        {"copy fits", eCopy, "", "abc", 4, 0, true, "abc"},
        {"copy cut", eCopy, "", "abc", 3, 0, false, "ab"},
        {"copy into nothing", eCopy, "q", "abc", 0, 0, false, nullptr},
        {"copy empty", eCopy, "q", "", 1, 0, true, ""},
        {"copy max takes n", eCopyMax, "", "abcdef", 8, 3, true, "abc"},
        {"copy max of zero", eCopyMax, "q", "abc", 8, 0, true, ""},
        {"copy max cut", eCopyMax, "", "abcdef", 3, 5, false, "ab"},
        {"append fits", eAppend, "ab", "cd", 5, 0, true, "abcd"},
        {"append without room", eAppend, "abc", "d", 4, 0, false, "abc"},
        {"append cut", eAppend, "ab", "cde", 4, 0, false, "abc"},
        {"append to a full unterminated buffer", eAppend, nullptr, "d", 3, 0, false, nullptr},
        {"append max", eAppendMax, "ab", "cdef", 8, 2, true, "abcd"},
        {"format fits", eFormat, "", "12345", 6, 0, true, "12345"},
        {"format cut", eFormat, "", "12345", 4, 0, false, "123"},
        {"format into nothing", eFormat, "q", "1", 0, 0, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char buf[16];
        // Filled before the start text goes in, so a row without one finds no terminator within
        // its size.
        std::memset(buf, 'Z', sizeof buf);
        if (c.start)
            std::memcpy(buf, c.start, std::strlen(c.start) + 1);
        char before[16];
        std::memcpy(before, buf, sizeof buf);
        EXPECT_EQ(Apply(c, buf), c.result);
        if (c.after)
            EXPECT_STREQ(buf, c.after);
        else
            EXPECT_EQ(std::memcmp(buf, before, sizeof buf), 0);
        // Nothing is written past size bytes.
        for (size_t i = c.size; i < sizeof buf; ++i)
            EXPECT_EQ(buf[i], before[i]) << "byte " << i;
    }
}

TEST(StringTest, CopyNStopsAtNAndReturnsTheTerminator)
{
    char buf[8];
    char* end = StrCopyN(buf, "abc", 2);
    EXPECT_STREQ(buf, "ab");
    EXPECT_EQ(end, buf + 2);
    EXPECT_EQ(StrCopyN(buf, "abc", 10), buf + 3);
    EXPECT_STREQ(buf, "abc");
    // A negative n copies nothing but still terminates, so the returned pointer is the buffer's
    // start.
    EXPECT_EQ(StrCopyN(buf, "abc", -1), buf);
    EXPECT_STREQ(buf, "");
}

TEST(StringTest, LowerAndCompareTouchOnlyAsciiLetters)
{
    // '@' and '[' sit just before 'A' and just after 'Z', so a range check off by one would change
    // them.
    char s[] = "AbC-Z\xC4@[";
    StrToLower(s);
    EXPECT_STREQ(s, "abc-z\xC4@[");
    EXPECT_EQ(StrCompareNoCase("Kinhollow", "kINHOLLOW"), 0);
    // As raw bytes 'a' (97) is above 'B' (66); only folded case puts it first.
    EXPECT_LT(StrCompareNoCase("a", "B"), 0);
}

} // namespace
