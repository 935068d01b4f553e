#include "Platform/TypedText.h"
#include <gtest/gtest.h>

TEST(TypedText, Filter)
{
    struct Case { const char* szText; bool bAllowed; i32 iChar; };
    const Case cases[] = {
        {"a", true, 'a'},
        {"Z", true, 'Z'},
        {"0", true, '0'},
        {"9", true, '9'},
        {"-", true, '-'},
        {"\n", true, 10},
        {" ", false, -1},
        {"_", false, -1},
        {"\xC3\xA9", false, -1},         // e acute: one character of two bytes
        {"\xC5\x81", false, -1},         // L stroke, whose low byte is 'A'
        {"\xF0\x9F\x98\x80", false, -1}, // one emoji
        {"ab", true, 8},                 // two pasted characters: one backspace
        {"a\xC3\xA9", true, 8},
        {"", true, 8},                   // a deletion
        {"\xC3", false, -1},             // broken UTF-8 is refused
        {"\x80z", false, -1},
    };
    for (const Case& c : cases) {
        vyoTextEdit e = FilterTextEdit(c.szText);
        EXPECT_EQ(e.bAllowed, c.bAllowed) << '"' << c.szText << '"';
        EXPECT_EQ(e.iChar, c.iChar) << '"' << c.szText << '"';
    }
    EXPECT_EQ(FilterTextEdit(nullptr).iChar, 8);
}
