#include "net/Utf8.h"
#include "core/vyoTypes.h"

namespace {

// Length of the sequence a lead byte opens and the smallest code point it
// may carry, or 0 for a byte that cannot open one.
int SequenceLength(u8 c, u32& uMin)
{
    if (c < 0x80) {
        uMin = 0;
        return 1;
    }
    if ((c & 0xE0) == 0xC0) {
        uMin = 0x80;
        return 2;
    }
    if ((c & 0xF0) == 0xE0) {
        uMin = 0x800;
        return 3;
    }
    if ((c & 0xF8) == 0xF0) {
        uMin = 0x10000;
        return 4;
    }
    return 0;
}

} // namespace

bool IsValidUtf8(const char* pText, size_t uLength)
{
    const u8* p = (const u8*)pText;
    size_t i = 0;
    while (i < uLength) {
        u32 uMin = 0;
        int n = SequenceLength(p[i], uMin);
        if (n == 0 || (size_t)n > uLength - i)
            return false;
        u32 cp = n == 1 ? p[i] : (u32)(p[i] & (0x7F >> n));
        for (int k = 1; k < n; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (cp < uMin || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += (size_t)n;
    }
    return true;
}
