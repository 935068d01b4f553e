/*
 * Copies, joins and formats C strings in fixed buffers. StrCopy, StrAppend and StrAppendMax all
 * end in StrCopyMax, which does the cutting and terminating, while StrFormat hands its arguments
 * to StrFormatV. Text that is cut still leaves a terminated prefix in the buffer.
 */
#include "core/vyoString.h"
#include <cstdio>
#include <cstring>
#include <strings.h>

char* StrCopyN(char* dst, const char* src, int n)
{
    int i = 0;
    for (; i < n && src[i] != '\0'; ++i)
        dst[i] = src[i];
    dst[i] = '\0';
    return dst + i;
}

bool StrCopyMax(char* dst, size_t size, const char* src, size_t n)
{
    if (size == 0)
        return false;
    size_t i = 0;
    for (; i < n && src[i] != '\0'; ++i) {
        // One byte is kept for the terminator: "hello" into size 4 stops at i = 3, leaves "hel"
        // and returns false, while "abc" just fits.
        if (i + 1 >= size) {
            dst[size - 1] = '\0';
            return false;
        }
        dst[i] = src[i];
    }
    dst[i] = '\0';
    return true;
}

bool StrCopy(char* dst, size_t size, const char* src) { return StrCopyMax(dst, size, src, (size_t)-1); }

bool StrAppendMax(char* dst, size_t size, const char* src, size_t n)
{
    // strnlen: an unterminated buffer must not be read past its end.
    size_t len = strnlen(dst, size);
    // No terminator within size bytes: dst is left as it is.
    if (len >= size)
        return false;
    return StrCopyMax(dst + len, size - len, src, n);
}

bool StrAppend(char* dst, size_t size, const char* src) { return StrAppendMax(dst, size, src, (size_t)-1); }

bool StrFormatV(char* dst, size_t size, const char* format, va_list args)
{
    if (size == 0)
        return false;
    int n = std::vsnprintf(dst, size, format, args);
    if (n < 0) {
        dst[0] = '\0';
        return false;
    }
    // vsnprintf returns the length the whole text needs, so n == size already means one character
    // was lost.
    return (size_t)n < size;
}

bool StrFormat(char* dst, size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    bool bOk = StrFormatV(dst, size, format, args);
    va_end(args);
    return bOk;
}

int StrCompareNoCase(const char* a, const char* b) { return strcasecmp(a, b); }

void StrToLower(char* s)
{
    for (; *s; ++s)
        if (*s >= 'A' && *s <= 'Z')
            *s = (char)(*s - 'A' + 'a');
}
