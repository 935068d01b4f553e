#pragma once
// The user defaults: a small key file, "defaults.txt" in the documents
// folder, one "key=value" line per entry. Keys are letters, digits and '_'
// (at most 31); values are printable text without '=' (at most 63). The
// file is read once, on first use; a line of any other shape, a file too
// long or missing only costs its entries, never the defaults. A change is
// kept in memory until Synchronize writes the whole file (a temporary file
// renamed over the old one, so a failed write leaves the old file).
#include "core/vyoTypes.h"

class vyoUserDefaults {
public:
    static constexpr const char* c_szFile = "defaults.txt";
    static constexpr i32 c_iKeyMax = 31;
    static constexpr i32 c_iValueMax = 63;
    static constexpr i32 c_iMaxEntries = 32;
    static constexpr u32 c_uMaxFileBytes = 4096;

    static bool GetBool(const char* szKey, bool bDefault);
    // False when the key is not a valid key or the table is full.
    static bool SetBool(const char* szKey, bool bValue);
    // Writes every entry to the file; false when it could not.
    static bool Synchronize();
    // Forgets what was read, so the next use reads the file again (tests).
    static void Reset();
};
