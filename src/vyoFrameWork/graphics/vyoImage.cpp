/*
 * Resolves a name to an atlas entry and answers whether a pixel of that image is opaque.
 * Construction looks up the entry first and then tries the mask file, because a mask is checked
 * against the entry's drawn height. File data passes from LoadMask through SetMask, which keeps a
 * copy only if IsMaskValid accepts it; HitTest then walks that copy. A vyoImage forwards its size
 * queries to whichever vyoImageData is selected, its own or a part supplied by a derived grid.
 */
#include "graphics/vyoImage.h"

#include "core/vyoFolders.h"
#include "core/vyoLog.h"
#include "core/vyoString.h"
#include "graphics/vyoTexturePages.h"

#include <cstdio>

namespace {

constexpr u16 c_uEmptyRow = 0xFFFF;
constexpr size_t c_uMaxMaskBytes = 4u << 20; // far above any image's mask

// Checks that every row word points at a run list that ends inside the mask.
bool IsMaskValid(const u16* pWords, size_t uCount, i32 iRows)
{
    if (iRows < 0 || uCount < (size_t)iRows)
        return false;
    for (i32 y = 0; y < iRows; ++y) {
        u16 uStart = pWords[y];
        if (uStart == c_uEmptyRow)
            continue;
        // A start is a word index counted from the beginning of the mask; below iRows it would
        // land in the row table instead of the runs.
        if (uStart < (size_t)iRows || uStart >= uCount)
            return false;
        size_t i = uStart;
        while (i < uCount && pWords[i] != 0)
            ++i;
        if (i >= uCount)
            return false;
    }
    return true;
}

vyoAtlasEntry* FindInPages(const char* szName)
{
    return vyoTexturePages::FindEntry(szName);
}

vyoImageData::EntryLookup s_pLookup = FindInPages;

} // namespace

void vyoImageData::SetEntryLookup(EntryLookup pLookup)
{
    s_pLookup = pLookup ? pLookup : FindInPages;
}

vyoImageData::vyoImageData(const char* szName)
{
    m_pEntry = szName ? s_pLookup(szName) : nullptr;
    LoadMask(szName);
}

i32 vyoImageData::GetDrawnWidth() const
{
    return m_pEntry ? m_pEntry->drawnWidth : 0;
}

i32 vyoImageData::GetDrawnHeight() const
{
    return m_pEntry ? m_pEntry->drawnHeight : 0;
}

bool vyoImageData::LoadMask(const char* szName)
{
    if (!szName)
        return false;
    char szPath[1024];
    if (!StrFormat(szPath, sizeof(szPath), "%s/%s.msk", vyoFolders::BundleFolder(), szName))
        return false;
    std::FILE* pFile = std::fopen(szPath, "rb");
    if (!pFile)
        return false;
    bool bOk = false;
    long lLength = -1;
    if (std::fseek(pFile, 0, SEEK_END) == 0)
        lLength = std::ftell(pFile);
    // A failed ftell leaves -1, which is refused here along with empty, odd-sized and oversized
    // files, before anything is allocated.
    if (lLength > 0 && (size_t)lLength <= c_uMaxMaskBytes && lLength % 2 == 0 && std::fseek(pFile, 0, SEEK_SET) == 0) {
        size_t uBytes = (size_t)lLength;
        std::unique_ptr<u8[]> pBytes(new u8[uBytes]);
        if (std::fread(pBytes.get(), 1, uBytes, pFile) == uBytes) {
            size_t uWords = uBytes / 2;
            std::unique_ptr<u16[]> pWords(new u16[uWords]);
            // Words are stored low byte first: bytes 05 0C become 0x0C05 on any host.
            for (size_t i = 0; i < uWords; ++i)
                pWords[i] = (u16)(pBytes[2 * i] | (pBytes[2 * i + 1] << 8));
            bOk = SetMask(pWords.get(), uWords);
        }
    }
    std::fclose(pFile);
    if (!bOk)
        vyoLog::Instance()->Write("Hit mask %s.msk is malformed, ignored", szName);
    return bOk;
}

bool vyoImageData::SetMask(const u16* pWords, size_t uWordCount)
{
    // The old mask goes before the check, so a refused mask does not leave the previous one in
    // force.
    m_pMask.reset();
    m_uMaskWords = 0;
    if (!pWords || !IsMaskValid(pWords, uWordCount, GetDrawnHeight()))
        return false;
    m_pMask.reset(new u16[uWordCount]);
    for (size_t i = 0; i < uWordCount; ++i)
        m_pMask[i] = pWords[i];
    m_uMaskWords = uWordCount;
    return true;
}

bool vyoImageData::HitTest(i32 x, i32 y) const
{
    if (!m_pMask)
        return true;
    if (x < 0 || y < 0 || x >= GetDrawnWidth() || y >= GetDrawnHeight())
        return false;
    u16 uStart = m_pMask[y];
    if (uStart == c_uEmptyRow)
        return false;
    // The mask was checked when it was taken; the bound keeps the walk safe
    // even so.
    for (size_t i = uStart; i < m_uMaskWords && m_pMask[i] != 0; ++i) {
        // A run holds its first x in the low 10 bits and its length in the upper 6: 0x0C05 covers
        // 3 pixels from x = 5, that is 5 to 7. One run spans at most 63 pixels, so longer
        // stretches need several.
        i32 iFirst = m_pMask[i] & 0x3FF;
        i32 iLength = m_pMask[i] >> 10;
        if (x >= iFirst && x < iFirst + iLength)
            return true;
    }
    return false;
}

vyoImage::vyoImage(const char* szName)
    : m_pOwnData(new vyoImageData(szName))
{
    // Split grids use the default constructor instead, which leaves m_pData null until SelectData.
    m_pData = m_pOwnData.get();
}

vyoImage::vyoImage() = default;

vyoImage::~vyoImage() = default;

vyoAtlasEntry* vyoImage::GetEntry() const
{
    return m_pData ? m_pData->GetEntry() : nullptr;
}

i32 vyoImage::EntryField(i16 vyoAtlasEntry::*pField) const
{
    vyoAtlasEntry* pEntry = GetEntry();
    return pEntry ? pEntry->*pField : 0;
}

i32 vyoImage::GetWidth() const
{
    return EntryField(&vyoAtlasEntry::drawnWidth);
}

i32 vyoImage::GetHeight() const
{
    return EntryField(&vyoAtlasEntry::drawnHeight);
}

i32 vyoImage::GetSourceWidth() const
{
    return EntryField(&vyoAtlasEntry::width);
}

i32 vyoImage::GetSourceHeight() const
{
    return EntryField(&vyoAtlasEntry::height);
}
