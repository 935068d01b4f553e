// The check that decides whether a reply body reaches its callback.
#include "net/Utf8.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// One row of the verdict table; bytes carries its own length, and what is printed when the row
// fails.
struct Utf8Case {
    const char* what;
    std::string bytes;
    bool bValid;
};

// Valid rows sit right at the limits and bad rows just past them. For instance ED 9F BF is U+D7FF
// and passes, while ED A0 80 would be U+D800, the first surrogate, and must fail. E0 9F BF carries
// only 0x7FF, which fits in two bytes, so it is overlong.
TEST(Utf8Test, StrictVerdictsOnEdgesAndEveryKindOfBadSequence)
{
    // A plain literal converted to std::string ends at its first NUL, so the NUL row passes the
    // length 3 itself. The row with a lone C3 splits its literal because a hex escape would
    // otherwise take the following letter a as another digit.
    const Utf8Case cases[] = {
        {"empty", "", true},
        {"ascii with a NUL", std::string("a\0b", 3), true},
        {"U+0080, smallest two-byte", "\xC2\x80", true},
        {"U+07FF", "\xDF\xBF", true},
        {"U+0800, smallest three-byte", "\xE0\xA0\x80", true},
        {"U+D7FF, below the surrogates", "\xED\x9F\xBF", true},
        {"U+E000, above the surrogates", "\xEE\x80\x80", true},
        {"U+FFFF", "\xEF\xBF\xBF", true},
        {"U+10000, smallest four-byte", "\xF0\x90\x80\x80", true},
        {"U+10FFFF, the last code point", "\xF4\x8F\xBF\xBF", true},
        {"first surrogate U+D800", "\xED\xA0\x80", false},
        {"last high surrogate U+DBFF", "\xED\xAF\xBF", false},
        {"first low surrogate U+DC00", "\xED\xB0\x80", false},
        {"last surrogate U+DFFF", "\xED\xBF\xBF", false},
        {"surrogate pair written out", "\xED\xA0\xBD\xED\xB8\x80", false},
        {"U+110000, above the last", "\xF4\x90\x80\x80", false},
        {"lead F5", "\xF5\x80\x80\x80", false},
        {"lead F7", "\xF7\xBF\xBF\xBF", false},
        {"lead F8, five-byte form", "\xF8\x88\x80\x80\x80", false},
        {"lead FC, six-byte form", "\xFC\x84\x80\x80\x80\x80", false},
        // Read as four-byte leads these would carry U+10000 and U+100000.
        {"lead F8 with three continuations", "\xF8\x90\x80\x80", false},
        {"lead FC with three continuations", "\xFC\x80\x80\x80", false},
        {"lead FE", "\xFE", false},
        {"lead FF", "\xFF", false},
        {"lead C0, overlong NUL", "\xC0\x80", false},
        {"lead C0, overlong slash", "\xC0\xAF", false},
        {"lead C1", "\xC1\xBF", false},
        {"overlong three-byte NUL", "\xE0\x80\x80", false},
        {"overlong three-byte U+07FF", "\xE0\x9F\xBF", false},
        {"overlong four-byte NUL", "\xF0\x80\x80\x80", false},
        {"overlong four-byte U+FFFF", "\xF0\x8F\xBF\xBF", false},
        {"lone continuation byte", "a\x80", false},
        {"lead without its continuation", "\xC3" "a", false},
        {"three-byte cut at the end", "ok\xE2\x82", false},
        {"four-byte cut at the end", "\xF0\x9F\x98", false},
    };
    // EXPECT rather than ASSERT, so one wrong verdict does not hide the rows after it.
    for (const Utf8Case& c : cases)
        EXPECT_EQ(IsValidUtf8(c.bytes.data(), c.bytes.size()), c.bValid) << c.what;
}

} // namespace
