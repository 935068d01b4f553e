#pragma once
// The program's command line:
//   --frames N   quit after N drawn frames;
//   --tap N      tap the middle of the window after N drawn frames;
//   --help       print the usage and exit;
//   --version    print the version and the commit and exit.
// N is a whole number from 1 to 999999999. An unknown option, a missing value
// or a bad one prints the usage on standard error and exits with status 2.
#include "Platform/PlatformApp.h"
#include <cstdio>

constexpr int CommandLine_c_iRun = -1;
constexpr int CommandLine_c_iUsageStatus = 2;

// Fills options from argv; answers CommandLine_c_iRun when the game is to
// run, otherwise the status to exit with (what was asked for is printed on
// out, a refusal on err).
int ParseCommandLine(int argc, const char* const* argv, vyoAppOptions& options, FILE* out, FILE* err);
