#pragma once
// Where the game's files live on this platform.
//   documents folder: $XDG_DATA_HOME/kinhollow2 (default ~/.local/share/kinhollow2),
//                     created on first use;
//   home folder:      $HOME;
//   bundle folder:    $KINHOLLOW_BUNDLE, else <executable's folder>/bundle.

const char* PlatformDocumentsFolder();
const char* PlatformHomeFolder();
const char* PlatformBundleFolder();
// Forgets the cached folders so that the next call reads the environment
// again (tests point the folders at temporary directories).
void PlatformResetPaths();
