/*
 * Turns string ids into finished text and owns the fonts. The first call of Instance creates the
 * manager and loads the texts with their overrides, while the fonts wait for LoadFonts; until then
 * GetFont returns null. FormatString looks the text up and hands it to FormatText, which fills the
 * caller's buffer in one pass. ComposeRandomName needs no manager and works on the two lists it is
 * given.
 */
#include "Utils/TextManager.h"
#include "Utils/StringTable.h"
#include "graphics/SegoeFonts.h"
#include "graphics/vyoGraphics.h"
#include "Platform/PlatformPaths.h"
#include "core/vyoRandom.h"
#include "core/vyoString.h"
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string_view>

CTextManager* CTextManager::sm_pInstance = nullptr;

namespace {
const char* const Text_c_szUnknown = "Unknown String Id!!!!";
}

CTextManager* CTextManager::Instance()
{
    if (!sm_pInstance)
        sm_pInstance = new CTextManager();
    return sm_pInstance;
}

void CTextManager::DestroyInstance()
{
    // LoadFonts made one of the manager's own fonts the graphics default, so it is withdrawn
    // before the destructor deletes it.
    if (vyoGraphics* pGraphics = vyoGraphics::Instance())
        pGraphics->SetDefaultFont(nullptr);
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

CTextManager::CTextManager()
{
    m_pStringTable = new CStringTable();
    char szPath[1024];
    StrFormat(szPath, sizeof(szPath), "%s/sm.xml", PlatformBundleFolder());
    // The result is not needed: without a usable file the built-in texts serve.
    m_pStringTable->LoadOverrides(szPath);
}

CTextManager::~CTextManager()
{
    delete m_pStringTable;
    for (vyoFont*& pFont : m_apFonts) {
        delete pFont;
        pFont = nullptr;
    }
}

void CTextManager::LoadFonts()
{
    // A second call keeps the existing fonts, so pointers already handed out stay valid, and only
    // sets the default again.
    if (!m_apFonts[0]) {
        m_apFonts[0] = new Segoe24();
        m_apFonts[1] = new Segoe24Bold();
        m_apFonts[2] = new Segoe32Bold();
        m_apFonts[3] = new Segoe36Bold();
    }
    m_pSmallFont = m_apFonts[0];
    m_pSmallFont2 = m_apFonts[0];
    m_pLargeFont = m_apFonts[2];
    m_pLargestFont = m_apFonts[3];
    if (vyoGraphics* pGraphics = vyoGraphics::Instance())
        pGraphics->SetDefaultFont(m_apFonts[2]);
}

vyoFont* CTextManager::GetFont(i32 iIndex) const
{
    if (iIndex < 0 || iIndex >= TextManager_c_iNumFonts)
        iIndex = 0;
    return m_apFonts[iIndex];
}

const char* CTextManager::GetString(i32 iId) const
{
    if (iId == 0)
        return "";
    const char* szText = m_pStringTable->Find(iId);
    return szText ? szText : Text_c_szUnknown;
}

const char* CTextManager::FindString(i32 iId) const
{
    // Unlike GetString, this lets the caller tell an id without a row from a real text.
    return iId == 0 ? "" : m_pStringTable->Find(iId);
}

const char* CTextManager::FormatString(char* pOut, i32 iLength, i32 iId, const char* szName, bool bMale,
                                       i32 iNumber, const char* szName2, bool bFirstOfPair) const
{
    return FormatText(pOut, iLength, GetString(iId), szName, bMale, iNumber, szName2, bFirstOfPair);
}

// --- placeholders ------------------------------------------------------------

namespace {

struct Placeholder {
    const char* pText; // the replacement (not terminated)
    size_t uLength;
};

// Resolves the braces [pOpen, pClose]; false leaves the '{' as it is.
bool ResolvePlaceholder(const char* pOpen, const char* pClose, const char* szName, bool bMale,
                        const char* szNumber, const char* szName2, bool bFirstOfPair, Placeholder* pOut)
{
    const char* pInner = pOpen + 1;
    const size_t uInner = (size_t)(pClose - pInner);
    const std::string_view inner(pInner, uInner);
    if (inner == "name" || inner == "name2") {
        const char* szValue = inner == "name" ? szName : szName2;
        // Without a name the placeholder stays in the output as written, braces included.
        if (!szValue)
            return false;
        *pOut = {szValue, std::strlen(szValue)};
        return true;
    }
    if (inner == "award") {
        *pOut = {szNumber, std::strlen(szNumber)};
        return true;
    }
    // Has to come before the single slash test, which would split "a/2/b" into "a" and "2/b". Here
    // uPair is 1 and uInner 5, so the second half starts at offset 4 with length 1.
    const size_t uPair = inner.find("/2/");
    if (uPair != std::string_view::npos) {
        *pOut = bFirstOfPair ? Placeholder{pInner, uPair} : Placeholder{pInner + uPair + 3, uInner - uPair - 3};
        return true;
    }
    const size_t uSlash = inner.find('/');
    if (uSlash != std::string_view::npos) {
        *pOut = bMale ? Placeholder{pInner, uSlash} : Placeholder{pInner + uSlash + 1, uInner - uSlash - 1};
        return true;
    }
    return false;
}

} // namespace

const char* FormatText(char* pOut, i32 iLength, const char* szText, const char* szName, bool bMale, i32 iNumber,
                       const char* szName2, bool bFirstOfPair)
{
    if (!pOut || iLength < 1)
        return pOut;
    pOut[0] = 0;
    if (!szText)
        return pOut;
    char szNumber[16];
    std::snprintf(szNumber, sizeof(szNumber), "%d", iNumber);
    const size_t uLimit = (size_t)iLength - 1; // bytes the output may hold
    size_t o = 0;
    const char* p = szText;
    while (*p) {
        // By default the piece is the one character at p; a resolved placeholder replaces it and
        // moves pNext behind the closing brace.
        Placeholder piece{p, 1};
        const char* pNext = p + 1;
        if (*p == '{') {
            const char* pClose = std::strchr(p, '}');
            Placeholder value;
            if (pClose && ResolvePlaceholder(p, pClose, szName, bMale, szNumber, szName2, bFirstOfPair, &value)) {
                piece = value;
                pNext = pClose + 1;
            }
        }
        // The test leaves room for the closing 0, so o never passes uLimit and uLimit - o cannot
        // wrap. With iLength 10, o at 6 and a 5-letter name for {name}, 11 >= 10 holds and the 3
        // bytes "{na" are copied instead.
        if (o + piece.uLength >= (size_t)iLength) {
            // No room for this piece: the rest goes in unchanged, cut to fit.
            const size_t uRest = std::min(std::strlen(p), uLimit - o);
            std::memcpy(pOut + o, p, uRest);
            o += uRest;
            break;
        }
        std::memcpy(pOut + o, piece.pText, piece.uLength);
        o += piece.uLength;
        p = pNext;
    }
    pOut[o] = 0;
    return pOut;
}

// --- random names ------------------------------------------------------------

namespace {

bool IsSeparator(char c)
{
    return c == ' ' || c == ',';
}

// A random word of a list: [*ppWord, *ppWord + length).
size_t RandomWord(const char* szList, const char** ppWord)
{
    const i32 iLength = (i32)std::strlen(szList);
    // Draws a character position, not a word, so longer words come up more often. A separator
    // counts for the word after it: in "Al, Bo" positions 0 and 1 give "Al", 2 to 5 give "Bo".
    const i32 iPos = RandomInt(iLength);
    i32 iStart = iPos;
    if (iPos > 0) {
        if (IsSeparator(szList[iPos])) {
            while (szList[iStart] && IsSeparator(szList[iStart]))
                ++iStart;
            // Only separators followed up to the end of the list, so the search goes back to its
            // start.
            if (!szList[iStart])
                iStart = 0;
        } else {
            // Inside a word, walk back to its first letter so that the whole word is taken.
            while (iStart > 0 && !IsSeparator(szList[iStart - 1]))
                --iStart;
        }
    }
    i32 iEnd = iStart;
    while (szList[iEnd] && !IsSeparator(szList[iEnd]))
        ++iEnd;
    *ppWord = szList + iStart;
    return (size_t)(iEnd - iStart);
}

} // namespace

void ComposeRandomName(char* pOut, i32 iLength, const char* szFirst, const char* szSecond)
{
    if (!pOut || iLength < 1)
        return;
    pOut[0] = 0;
    const char* pFirst = nullptr;
    const size_t uFirst = RandomWord(szFirst ? szFirst : "", &pFirst);
    const char* pSecond = nullptr;
    const size_t uSecond = RandomWord(szSecond ? szSecond : "", &pSecond);
    StrAppendMax(pOut, (size_t)iLength, pFirst, uFirst);
    // The second word is cut to 99 characters, while the first is passed on at full length.
    StrAppendMax(pOut, (size_t)iLength, pSecond, std::min(uSecond, (size_t)99));
}
