#pragma once
// The game's log as a test reads it back.
#include "core/vyoLog.h"
#include "support/TempFolders.h"
#include <string>

namespace LogText {

// The log written so far (closed first, so that it is all on disk).
inline std::string Read(const TempFolders& folders)
{
    vyoLog::Destroy();
    return folders.ReadFile("vyoLog.txt");
}

// How often what occurs in text.
inline size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

} // namespace LogText
