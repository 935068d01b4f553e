#pragma once
// Image handles on texture-atlas entries. A vyoImage is one entry found by
// name, with an optional hit mask "<name>.msk" from the bundle that tells
// which pixels are opaque (touch tests on furniture and other objects).
#include "core/vyoTypes.h"
#include <cstddef>
#include <memory>

struct vyoAtlasEntry;

// The part of an image that refers to the atlas.
class vyoImageData {
public:
    // How names become entries: the atlas pages unless a test installs its
    // own lookup (nullptr restores the pages).
    typedef vyoAtlasEntry* (*EntryLookup)(const char* szName);
    static void SetEntryLookup(EntryLookup pLookup);

    // Finds the entry and reads the mask file of that name when there is one.
    explicit vyoImageData(const char* szName);
    vyoImageData(const vyoImageData&) = delete;
    vyoImageData& operator=(const vyoImageData&) = delete;

    vyoAtlasEntry* GetEntry() const { return m_pEntry; }
    bool HasMask() const { return m_pMask != nullptr; }
    // Takes a mask held in memory (the words of a mask file). A mask that
    // does not fit the entry's drawn height is refused: false, no mask.
    bool SetMask(const u16* pWords, size_t uWordCount);
    // Whether (x, y), in drawn pixels of the whole image, is opaque. Without
    // a mask every point hits.
    bool HitTest(i32 x, i32 y) const;

    i32 GetDrawnWidth() const;
    i32 GetDrawnHeight() const;

private:
    bool LoadMask(const char* szName);

    vyoAtlasEntry* m_pEntry = nullptr;
    std::unique_ptr<u16[]> m_pMask;
    size_t m_uMaskWords = 0;
};

class vyoImage {
public:
    explicit vyoImage(const char* szName);
    virtual ~vyoImage();
    vyoImage(const vyoImage&) = delete;
    vyoImage& operator=(const vyoImage&) = delete;

    // Drawn size and size in the page; 0 without entry.
    i32 GetWidth() const;
    i32 GetHeight() const;
    i32 GetSourceWidth() const;
    i32 GetSourceHeight() const;

    // The data the next draw uses: in a split grid, the part selected by
    // the last cell lookup (null before the first).
    vyoImageData* GetData() const { return m_pData; }
    vyoAtlasEntry* GetEntry() const;

protected:
    // For split grids, whose data are their parts.
    vyoImage();
    void SelectData(vyoImageData* pData) { m_pData = pData; }

private:
    // A size field of the entry; 0 without entry.
    i32 EntryField(i16 vyoAtlasEntry::*pField) const;

    std::unique_ptr<vyoImageData> m_pOwnData;
    vyoImageData* m_pData = nullptr;
};
