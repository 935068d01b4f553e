#pragma once
// Where the game's files live on this platform.
//   documents folder: $XDG_DATA_HOME/kinhollow2 (default ~/.local/share/kinhollow2),
//                     created on first use;
//   home folder:      $HOME;
//   bundle folder:    $KINHOLLOW_BUNDLE, else <executable's folder>/bundle.
//
// A folder holds at most PlatformPaths_c_uMaxFolder characters. One that
// would be longer is refused, never cut (a cut folder names some other
// place, which the documents folder would even create): its function
// answers "" and says once, on standard error and in the log, why.
#include <cstddef>

constexpr size_t PlatformPaths_c_uMaxFolder = 511;

const char* PlatformDocumentsFolder();
const char* PlatformHomeFolder();
const char* PlatformBundleFolder();
// Finds every folder now, so that each refusal is told at start-up; false
// when the documents or the bundle folder is refused, without which the
// game cannot run (the home folder only offers a second vyo.ini).
bool PlatformFoldersUsable();
// Whether the bundle folder holds the game's data (the index of atlas page
// 0, which every bundle has). When it does not (a folder that is missing,
// empty or some other one), says once, on standard error and in the log,
// which folder was looked in and how to name another.
bool PlatformBundleHoldsData();
// Forgets the cached folders so that the next call reads the environment
// again (tests point the folders at temporary directories).
void PlatformResetPaths();
