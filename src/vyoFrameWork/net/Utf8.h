#pragma once
// Strict UTF-8 check: no overlong forms, no surrogates, nothing above
// U+10FFFF, no cut sequence at the end.
#include <cstddef>

bool IsValidUtf8(const char* pText, size_t uLength);
