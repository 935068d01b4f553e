#pragma once
// Finds atlas entries by name without walking every page: a hash table over
// the entries of all pages, built once the indexes are read. It answers as
// a walk in page and entry order would: a name matches an entry of the same
// length that is equal to it ignoring case, except for the last four
// characters (the extension), so "chair.png" finds "CHAIR.jpg"; of entries
// alike in that way the first one wins.
#include "core/vyoTypes.h"
#include <cstddef>
#include <memory>

struct vyoAtlasEntry;
class vyoTexturePage;

// The match rule above, for a request of uRequestLength characters.
bool AtlasNameMatches(const char* szEntry, const char* szRequest, size_t uRequestLength);

class vyoAtlasNameIndex {
public:
    // Indexes the entries of the pages, in their order; false (and an empty
    // index) when there is no memory for it.
    bool Build(const std::unique_ptr<vyoTexturePage>* pPages, i32 iPageCount);
    void Clear();
    bool IsBuilt() const { return m_pSlots != nullptr; }
    // The entry for a request whose folder and separators are already
    // normalised; null when none matches.
    vyoAtlasEntry* Find(const char* szRequest) const;

private:
    struct Slot {
        vyoAtlasEntry* entry = nullptr; // null: empty
        u32 hash = 0;
    };
    // Where the request's entry is, or the empty slot where it would go.
    Slot& Probe(const char* szName, size_t uLength, u32 uHash) const;

    std::unique_ptr<Slot[]> m_pSlots;
    u32 m_uMask = 0;
};
