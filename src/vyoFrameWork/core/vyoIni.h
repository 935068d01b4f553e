#pragma once
// The optional settings file ("vyo.ini"), read from the documents folder or
// else the home folder. The whole file is lower-cased and a key is found by
// a plain search for "key=" anywhere in it: no sections, comments or line
// starts are recognised, so "fullscreen=" is also found inside
// "forcefullscreen=". The last file read is cached by name.
#include "core/vyoTypes.h"

// atoi of the value (0 when it is not a number); the default when the key
// or the file is missing.
i32 ReadIniInt(const char* szKey, i32 iDefault, const char* szIniFile);
// The value up to the end of its line, lower-cased, at most iMaxLength
// characters; the default when missing or empty. out holds iMaxLength + 1.
void ReadIniString(char* szOut, i32 iMaxLength, const char* szKey, const char* szDefault, const char* szIniFile);
// The same as ReadIniString, but the value keeps the case it was written
// in (keys and ids of outside services).
void ReadIniStringKeepCase(char* szOut, i32 iMaxLength, const char* szKey, const char* szDefault,
                           const char* szIniFile);
// Forgets the cached file (tests, or after the file was changed).
void ResetIniCache();
