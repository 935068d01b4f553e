/*
 * Joins the version and commit macros into constant strings at compile time.
 */
#include "Game/BuildInfo.h"
#include "BuildInfo.inc"

const char* BuildVersion() { return KH_BUILD_VERSION; }
const char* BuildCommit() { return KH_BUILD_COMMIT; }
const char* BuildProgramLine() { return "Kinhollow 2 " KH_BUILD_VERSION " (commit " KH_BUILD_COMMIT ")"; }
