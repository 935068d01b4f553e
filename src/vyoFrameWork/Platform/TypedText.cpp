#include "Platform/TypedText.h"

namespace {

bool IsPassedOn(unsigned char c)
{
    return c == '\n' || c == '-' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Counts the code points of a UTF-8 text; -1 when it is not valid UTF-8.
i32 CountCodePoints(const unsigned char* s)
{
    i32 iCount = 0;
    while (*s) {
        unsigned char c = *s;
        i32 iTail = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (iTail < 0)
            return -1;
        ++s;
        for (i32 i = 0; i < iTail; ++i, ++s) {
            if ((*s & 0xC0) != 0x80)
                return -1;
        }
        ++iCount;
    }
    return iCount;
}

} // namespace

vyoTextEdit FilterTextEdit(const char* szUtf8)
{
    vyoTextEdit edit;
    const unsigned char* s = (const unsigned char*)(szUtf8 ? szUtf8 : "");
    i32 iCount = CountCodePoints(s);
    if (iCount < 0)
        return edit; // not text at all: refused
    if (iCount == 1) {
        // One character: only ASCII can pass. A character of several bytes
        // is refused as a whole, never folded onto one of its bytes.
        if (s[1] == '\0' && IsPassedOn(s[0])) {
            edit.bAllowed = true;
            edit.iChar = s[0];
        }
        return edit;
    }
    edit.bAllowed = true;
    edit.iChar = Key_c_iBackspace;
    return edit;
}
