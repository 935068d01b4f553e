#pragma once
// Where the sound files live: the table's name with its last three
// characters replaced ("song1.ogg" with "mp3" is "song1.mp3"), in the
// bundle's resource folder.
#include "core/vyoTypes.h"

// False when the name is too short or the path does not fit.
bool MakeSoundPath(char* szOut, size_t uSize, const char* szName, const char* szExtension);
