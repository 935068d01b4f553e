/*
 * Joins the compiled-in text rows with replacements read from a file. The constructor builds the
 * index from id to row first, because ApplyOverrides and the lookups depend on it. LoadOverrides
 * reads the whole file, rewrites its line breaks in place and has ApplyOverrides store pointers
 * into that buffer, so the buffer must live as long as the overrides. Find then prefers a row's
 * override to its built-in text.
 */
#include "Utils/StringTable.h"
#include "Utils/BundleNotes.h"
#include "core/vyoLog.h"
#include "core/vyoString.h"
#include <cstdio>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

constexpr CStringRow s_aRows[] = {
#define KH_STRING(id, key, text) {id, #key, text},
#define KH_STRING_AGAIN(id, key, text) {id, #key, text},
#include "Utils/StringTable.inc"
// The doing texts of the behaviours, made from the behaviour list.
#include "Villagers/Behaviours/BehaviorTexts.inc"
#undef KH_STRING
#undef KH_STRING_AGAIN
};
constexpr i32 s_iRowCount = (i32)vyoCountOf(s_aRows);

// The constructor skips ids outside the index, so such a row could never be found; the build stops
// instead.
constexpr bool EveryIdIndexed()
{
    for (const CStringRow& row : s_aRows)
        if (row.id <= 0 || row.id >= StringTable_c_iIndexSize)
            return false;
    return true;
}
static_assert(EveryIdIndexed(), "every string id has a place in the index");

// "\n" written as two characters becomes a line break; real line feeds and
// carriage returns are dropped. Returns the new length.
size_t RewriteLineBreaks(char* p, size_t uLength)
{
    // The write position o never passes the read position i, so the text can be rewritten in its
    // own buffer. The closing 0 may land at p[uLength], so the buffer needs one byte more than
    // uLength.
    size_t o = 0;
    for (size_t i = 0; i < uLength; ++i) {
        if (p[i] == '\\' && i + 1 < uLength && p[i + 1] == 'n') {
            p[o++] = '\n';
            ++i;
        } else if (p[i] != '\n' && p[i] != '\r') {
            p[o++] = p[i];
        }
    }
    p[o] = 0;
    return o;
}

const char* FindText(const char* p, const char* pEnd, std::string_view what)
{
    while (p && (size_t)(pEnd - p) >= what.size()) {
        // Only starts where the whole text still fits are searched, which keeps memcmp inside the
        // buffer: with 10 bytes left and a 7-byte text, the first 4 positions.
        p = (const char*)std::memchr(p, what[0], (size_t)(pEnd - p) - what.size() + 1);
        if (!p)
            return nullptr;
        if (std::memcmp(p, what.data(), what.size()) == 0)
            return p;
        ++p;
    }
    return nullptr;
}

// Where each key's attribute text id="key" first occurs in the file.
std::unordered_map<std::string_view, size_t> IndexAttributes(const char* pBuffer, size_t uLength)
{
    std::unordered_map<std::string_view, size_t> index;
    const char* pEnd = pBuffer + uLength;
    for (const char* p = FindText(pBuffer, pEnd, "id=\""); p; p = FindText(p + 1, pEnd, "id=\"")) {
        const char* pKey = p + 4;
        const char* pQuote = (const char*)std::memchr(pKey, '"', (size_t)(pEnd - pKey));
        // emplace keeps the entry already there, so a repeated key stays with its first place. The
        // keys are views into the buffer, not copies.
        if (pQuote)
            index.emplace(std::string_view(pKey, (size_t)(pQuote - pKey)), (size_t)(p - pBuffer));
    }
    return index;
}

} // namespace

CStringTable::CStringTable()
{
    for (i32& iRow : m_aiIndex)
        iRow = -1;
    // The first row of an id serves; later rows with the same id are never reached.
    for (i32 i = s_iRowCount - 1; i >= 0; --i) {
        // Rows are visited from last to first, so the earliest one writes last: if rows 5 and 9
        // share an id, the index ends at 5.
        const i32 id = s_aRows[i].id;
        if (id > 0 && id < StringTable_c_iIndexSize)
            m_aiIndex[id] = i;
    }
    m_apOverride = new const char*[s_iRowCount]();
}

CStringTable::~CStringTable()
{
    delete[] m_apOverride;
    delete[] m_pOverrideBuffer;
}

const CStringRow* CStringTable::Rows()
{
    return s_aRows;
}

i32 CStringTable::RowCount()
{
    return s_iRowCount;
}

bool CStringTable::LoadOverrides(const char* szPath)
{
    std::FILE* pFile = szPath ? std::fopen(szPath, "rb") : nullptr;
    if (!pFile) {
        NoteBundleFile("sm.xml", "is missing", "the built-in texts are shown");
        return false;
    }
    // Stays -1 when the seek fails, so an unreadable size is refused by the same test as one that
    // is too large.
    long lSize = -1;
    if (std::fseek(pFile, 0, SEEK_END) == 0)
        lSize = std::ftell(pFile);
    if (lSize < 0 || lSize > StringTable_c_lMaxOverrideBytes || std::fseek(pFile, 0, SEEK_SET) != 0) {
        vyoLog::Instance()->Write("String Table (sm.xml) refused: %ld bytes", lSize);
        std::fclose(pFile);
        return false;
    }
    char* pBuffer = new char[(size_t)lSize + 1];
    const size_t uRead = std::fread(pBuffer, 1, (size_t)lSize, pFile);
    std::fclose(pFile);
    pBuffer[uRead] = 0;
    // Old overrides point into the old buffer, so every one is reset before new ones are set. A
    // refused file returns earlier and leaves the previous overrides in place.
    delete[] m_pOverrideBuffer;
    m_pOverrideBuffer = pBuffer;
    for (i32 i = 0; i < s_iRowCount; ++i)
        m_apOverride[i] = nullptr;
    ApplyOverrides(pBuffer, RewriteLineBreaks(pBuffer, uRead));
    return true;
}

void CStringTable::ApplyOverrides(char* pBuffer, size_t uLength)
{
    const char* pEnd = pBuffer + uLength;
    const auto attributes = IndexAttributes(pBuffer, uLength);
    char* apClose[StringTable_c_iIndexSize] = {};
    for (i32 id = 1; id < StringTable_c_iIndexSize; ++id) {
        const i32 iRow = m_aiIndex[id];
        if (iRow < 0)
            continue;
        const char* szKey = s_aRows[iRow].szKey;
        const auto it = attributes.find(std::string_view(szKey));
        if (it == attributes.end()) {
            vyoLog::Instance()->Write("String Table (sm.xml) malformed near id=\"%s\"", szKey);
            continue;
        }
        const char* pAttribute = pBuffer + it->second;
        const char* pOpen = (const char*)std::memchr(pAttribute, '>', (size_t)(pEnd - pAttribute));
        if (!pOpen)
            continue;
        const char* pStart = pOpen + 1;
        const char* pClose = FindText(pStart, pEnd, "</Text>");
        if (!pClose) {
            vyoLog::Instance()->Write("String Table (sm.xml) malformed looking for </Text> after %s", szKey);
            continue;
        }
        m_apOverride[iRow] = pStart;
        // Adds the offset to the writable buffer, since the search result is const.
        apClose[id] = pBuffer + (pClose - pBuffer);
    }
    // Ends are cut only after every element was found: an element that runs
    // into the next one must not hide that one's closing tag.
    for (char* pClose : apClose) {
        if (pClose)
            *pClose = 0;
    }
}

const CStringRow* CStringTable::FindRow(i32 iId) const
{
    if (iId <= 0 || iId >= StringTable_c_iIndexSize || m_aiIndex[iId] < 0)
        return nullptr;
    return &s_aRows[m_aiIndex[iId]];
}

const char* CStringTable::GetOverride(i32 iId) const
{
    const CStringRow* pRow = FindRow(iId);
    // The distance from the first row is the row number, which is how m_apOverride is indexed.
    return pRow ? m_apOverride[pRow - s_aRows] : nullptr;
}

const char* CStringTable::Find(i32 iId) const
{
    const CStringRow* pRow = FindRow(iId);
    if (!pRow)
        return nullptr;
    const char* szOverride = m_apOverride[pRow - s_aRows];
    return szOverride ? szOverride : pRow->szText;
}
