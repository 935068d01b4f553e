#pragma once
// The game's built-in texts by id, and the overrides of "sm.xml" that
// replace them by key without a new build.
#include "core/vyoTypes.h"

struct CStringRow {
    i32 id;
    const char* szKey;
    const char* szText;
};

// Room for the game's ids (up to 2958) and the behaviours' doing texts
// (from 3000).
constexpr i32 StringTable_c_iIndexSize = 3400;
// A larger "sm.xml" is refused (built-in texts only).
constexpr long StringTable_c_lMaxOverrideBytes = 16L * 1024 * 1024;

class CStringTable {
public:
    CStringTable();
    ~CStringTable();
    CStringTable(const CStringTable&) = delete;
    CStringTable& operator=(const CStringTable&) = delete;

    // Reads the overrides from a file; false when there is none (or it is
    // refused). Missing keys and unclosed elements are logged.
    bool LoadOverrides(const char* szPath);
    // Override when set, else the built-in text; null for an id without row.
    const char* Find(i32 iId) const;
    const CStringRow* FindRow(i32 iId) const;
    const char* GetOverride(i32 iId) const;

    static const CStringRow* Rows();
    static i32 RowCount();

private:
    void ApplyOverrides(char* pBuffer, size_t uLength);

    i32 m_aiIndex[StringTable_c_iIndexSize];  // row of each id, -1 for none
    const char** m_apOverride = nullptr;       // per row, null unless overridden
    char* m_pOverrideBuffer = nullptr;          // the whole rewritten file
};
