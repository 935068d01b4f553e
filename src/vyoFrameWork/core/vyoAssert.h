#pragma once
// Invariant checks. A failure names the function, the source file and the
// condition, logs it and stops the program: no outside data may reach one.

[[noreturn]] void vyoAssertFailed(const char* function, const char* file, int line, const char* condition);

#define VYO_ASSERT(cond) \
    ((cond) ? (void)0 : vyoAssertFailed(__func__, __FILE__, __LINE__, #cond))
