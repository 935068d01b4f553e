#pragma once
// Owner of the game's four fonts and its texts: resolves string ids (with
// the "sm.xml" overrides), fills in the placeholders of a text and composes
// random names from word lists.
#include "Utils/StringIds.h"

class vyoFont;
class CStringTable;

constexpr i32 TextManager_c_iNumFonts = 4;

class CTextManager {
public:
    static CTextManager* Instance();
    static void DestroyInstance();

    // Creates the four fonts; Segoe32Bold becomes the graphics default font.
    void LoadFonts();
    // Fonts by index: 0 Segoe24, 1 Segoe24Bold, 2 Segoe32Bold, 3 Segoe36Bold;
    // any other index gives font 0.
    vyoFont* GetFont(i32 iIndex) const;
    vyoFont* GetFont32Bold() const { return m_apFonts[2]; }
    vyoFont* GetFont36Bold() const { return m_apFonts[3]; }

    // "" for id 0; "Unknown String Id!!!!" for an id without row.
    const char* GetString(i32 iId) const;
    // The text of iId; null for an id without row.
    const char* FindString(i32 iId) const;
    // The text of iId with its placeholders filled in, written into pOut.
    const char* FormatString(char* pOut, i32 iLength, i32 iId, const char* szName, bool bMale, i32 iNumber,
                             const char* szName2, bool bFirstOfPair) const;

private:
    CTextManager();
    ~CTextManager();
    CTextManager(const CTextManager&) = delete;
    CTextManager& operator=(const CTextManager&) = delete;

    vyoFont* m_pSmallFont = nullptr;
    vyoFont* m_pSmallFont2 = nullptr;
    vyoFont* m_pLargeFont = nullptr;
    vyoFont* m_pLargestFont = nullptr;
    vyoFont* m_apFonts[TextManager_c_iNumFonts] = {};
    CStringTable* m_pStringTable = nullptr;

    static CTextManager* sm_pInstance;
};

// Replaces the placeholders of szText: {name}, {name2}, {award}, {a/2/b} by
// the first-of-pair flag and {a/b} by the male flag (see FormatString).
const char* FormatText(char* pOut, i32 iLength, const char* szText, const char* szName, bool bMale, i32 iNumber,
                       const char* szName2, bool bFirstOfPair);

// A random word of the first list followed directly by a random word of the
// second; lists are words separated by spaces and/or commas.
void ComposeRandomName(char* pOut, i32 iLength, const char* szFirst, const char* szSecond);
