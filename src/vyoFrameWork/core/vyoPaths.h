#pragma once
// Places a file name in the user's documents folder (homeFolder false) or
// in the home folder. The text lives in a static buffer of 1024 characters
// that the next call overwrites; a path that does not fit, or one in a
// folder that was refused, comes back empty.
const char* MakeUserPath(const char* szName, bool bHomeFolder);
