#include "graphics/vyoAtlasNameIndex.h"
#include "graphics/vyoTexturePages.h"
#include <cctype>
#include <cstring>
#include <new>

namespace {

// How many characters take part in a match of a name of this length.
size_t MatchedLength(size_t uLength) { return uLength > 4 ? uLength - 4 : uLength; }

// FNV-1a over the matched characters, lower-cased, and the length: names
// that match hash alike.
u32 NameHash(const char* szName, size_t uLength)
{
    u32 h = 2166136261u ^ (u32)uLength;
    const size_t n = MatchedLength(uLength);
    for (size_t i = 0; i < n; ++i) {
        h ^= (u32)std::tolower((unsigned char)szName[i]);
        h *= 16777619u;
    }
    return h;
}

} // namespace

bool AtlasNameMatches(const char* szEntry, const char* szRequest, size_t uRequestLength)
{
    if (std::strlen(szEntry) != uRequestLength)
        return false;
    const size_t n = MatchedLength(uRequestLength);
    for (size_t i = 0; i < n; ++i)
        if (std::tolower((unsigned char)szEntry[i]) != std::tolower((unsigned char)szRequest[i]))
            return false;
    return true;
}

vyoAtlasNameIndex::Slot& vyoAtlasNameIndex::Probe(const char* szName, size_t uLength, u32 uHash) const
{
    // The table is never more than half full, so an empty slot ends the walk.
    for (u32 i = uHash & m_uMask;; i = (i + 1) & m_uMask) {
        Slot& slot = m_pSlots[i];
        if (!slot.entry || (slot.hash == uHash && AtlasNameMatches(slot.entry->name, szName, uLength)))
            return slot;
    }
}

bool vyoAtlasNameIndex::Build(const std::unique_ptr<vyoTexturePage>* pPages, i32 iPageCount)
{
    Clear();
    size_t count = 0;
    for (i32 p = 0; p < iPageCount; ++p)
        count += pPages[p] ? (size_t)pPages[p]->GetEntryCount() : 0;
    size_t capacity = 16;
    while (capacity < 2 * count)
        capacity *= 2;
    m_pSlots.reset(new (std::nothrow) Slot[capacity]);
    if (!m_pSlots)
        return false;
    m_uMask = (u32)(capacity - 1);
    for (i32 p = 0; p < iPageCount; ++p)
        for (i32 i = 0; pPages[p] && i < pPages[p]->GetEntryCount(); ++i) {
            vyoAtlasEntry* e = pPages[p]->GetEntry(i);
            const size_t len = std::strlen(e->name);
            const u32 h = NameHash(e->name, len);
            Slot& slot = Probe(e->name, len, h);
            if (!slot.entry) // an earlier entry alike keeps the slot
                slot = {e, h};
        }
    return true;
}

void vyoAtlasNameIndex::Clear()
{
    m_pSlots.reset();
    m_uMask = 0;
}

vyoAtlasEntry* vyoAtlasNameIndex::Find(const char* szRequest) const
{
    if (!m_pSlots)
        return nullptr;
    const size_t len = std::strlen(szRequest);
    return Probe(szRequest, len, NameHash(szRequest, len)).entry;
}
