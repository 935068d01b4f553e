#pragma once
// Bounded string helpers. "size" is the destination's capacity in bytes,
// terminator included. They never write past size bytes and return false
// when the text had to be cut.
#include <cstdarg>
#include <cstddef>

// Copies at most n characters and terminates; returns the terminator's
// address. dst must hold n + 1 bytes. n <= 0 only terminates dst.
char* StrCopyN(char* dst, const char* src, int n);
bool StrCopy(char* dst, size_t size, const char* src);
bool StrCopyMax(char* dst, size_t size, const char* src, size_t n);
bool StrAppend(char* dst, size_t size, const char* src);
bool StrAppendMax(char* dst, size_t size, const char* src, size_t n);
bool StrFormat(char* dst, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
bool StrFormatV(char* dst, size_t size, const char* format, va_list args);
int StrCompareNoCase(const char* a, const char* b);
void StrToLower(char* s);

template <size_t N>
inline bool StrCopy(char (&dst)[N], const char* src) { return StrCopy(dst, N, src); }
template <size_t N>
inline bool StrAppend(char (&dst)[N], const char* src) { return StrAppend(dst, N, src); }
