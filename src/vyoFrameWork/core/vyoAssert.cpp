/*
 * Reports a failed check on standard error, then in the log, which is destroyed explicitly because
 * abort runs no destructors.
 */
#include "core/vyoAssert.h"
#include "core/vyoLog.h"
#include <cstdio>
#include <cstdlib>

void vyoAssertFailed(const char* function, const char* file, int line, const char* condition)
{
    std::fprintf(stderr, "Assertion failed in %s (%s:%d): %s\n", function, file, line, condition);
    vyoLog::Instance()->Write("Assertion failed in %s (%s:%d): %s", function, file, line, condition);
    vyoLog::Destroy();
    std::abort();
}
