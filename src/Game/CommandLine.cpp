/*
 * Turns the program's arguments into run options, or answers at once with help, version or a usage
 * error. Arguments are taken from left to right and the first one that ends the run decides: a bad
 * option before --help is refused, one after it is not seen. The result is an exit status, or
 * CommandLine_c_iRun when the program should go on.
 */
#include "Game/CommandLine.h"
#include "Game/BuildInfo.h"
#include <cstdlib>
#include <cstring>

namespace {

// Fits both i32 and a 32-bit long, so the narrowing in ParseCount loses nothing.
constexpr long c_iMaxCount = 999999999L;

void PrintUsage(FILE* f, const char* szProgram)
{
    std::fprintf(f,
                 "Usage: %s [--frames N] [--tap N]\n"
                 "       %s --help | --version\n"
                 "  --frames N   quit after N drawn frames\n"
                 "  --tap N      tap the middle of the window after N drawn frames\n"
                 "  --help       show this text and exit\n"
                 "  --version    show the version and the commit and exit\n"
                 "N is a whole number from 1 to %ld.\n",
                 szProgram, szProgram, c_iMaxCount);
}

i32* ValueOption(const char* szArg, vyoAppOptions& options)
{
    if (std::strcmp(szArg, "--frames") == 0)
        return &options.iMaxFrames;
    if (std::strcmp(szArg, "--tap") == 0)
        return &options.iTapAfterFrames;
    return nullptr;
}

bool ParseCount(const char* szValue, i32& iOut)
{
    // strtol would skip leading spaces and accept a sign; requiring a digit first refuses both,
    // and empty text too.
    if (!szValue || szValue[0] < '0' || szValue[0] > '9')
        return false;
    char* pEnd = nullptr;
    const long n = std::strtol(szValue, &pEnd, 10);
    // Text after the digits is refused, as in 12x. On overflow strtol gives the largest long,
    // which is above the limit and so refused as well.
    if (*pEnd != '\0' || n < 1 || n > c_iMaxCount)
        return false;
    iOut = (i32)n;
    return true;
}

int Refuse(FILE* err, const char* szProgram, const char* szWhat, const char* szOption, const char* szValue)
{
    std::fprintf(err, "%s: %s %s%s%s\n", szProgram, szWhat, szOption, szValue ? ": " : "", szValue ? szValue : "");
    PrintUsage(err, szProgram);
    return CommandLine_c_iUsageStatus;
}

} // namespace

int ParseCommandLine(int argc, const char* const* argv, vyoAppOptions& options, FILE* out, FILE* err)
{
    const char* szProgram = argc > 0 && argv[0] && argv[0][0] ? argv[0] : "kinhollow2";
    for (int i = 1; i < argc; ++i) {
        const char* szArg = argv[i];
        if (std::strcmp(szArg, "--help") == 0) {
            PrintUsage(out, szProgram);
            return 0;
        }
        if (std::strcmp(szArg, "--version") == 0) {
            std::fprintf(out, "%s\n", BuildProgramLine());
            return 0;
        }
        i32* pValue = ValueOption(szArg, options);
        if (!pValue)
            return Refuse(err, szProgram, "unknown option", szArg, nullptr);
        if (i + 1 >= argc)
            return Refuse(err, szProgram, "missing value for", szArg, nullptr);
        // The value goes straight into the options, so a repeated option keeps its last value.
        if (!ParseCount(argv[i + 1], *pValue))
            return Refuse(err, szProgram, "bad value for", szArg, argv[i + 1]);
        // Steps over the value, which would otherwise be read as an option.
        ++i;
    }
    return CommandLine_c_iRun;
}
