#pragma once
// The texture-atlas pages: a square texture "tp%d.pvr" per page with an
// index "tp%d.dat" naming its entries. Every index is read on the first
// lookup; permanent pages load their texture with the index and keep it,
// on-demand pages load it when a quad of theirs is first batched and share
// the residency slots, the least recently used page giving way.
#include "core/vyoTypes.h"
#include <cstddef>
#include <memory>

class vyoTexture;

constexpr i32 TexturePages_c_iMaxPages = 370;
constexpr i32 TexturePages_c_iMaxSlots = 80;
constexpr i32 AtlasEntry_c_iMaxName = 48;
constexpr i32 AtlasEntry_c_iMaxFrames = 999;
constexpr i32 TexturePages_c_iMaxRequest = 99;

enum eAtlasFlag {
    eAtlasFlag_Premultiplied = 1 << 0,
    eAtlasFlag_Frames8 = 1 << 1,  // frame table of 8-byte records
    eAtlasFlag_Rotated = 1 << 2,
    eAtlasFlag_Frames12 = 1 << 4, // frame table of 12-byte records
};

// One frame of an entry's frame table, whichever record size the file used.
struct vyoAtlasFrame {
    i16 x = 0, y = 0;             // position in the page
    i16 offsetX = 0, offsetY = 0; // draw offset
    i16 width = 0, height = 0;    // size in the page
};

// One image in a page.
struct vyoAtlasEntry {
    char name[AtlasEntry_c_iMaxName + 1] = {};
    u8 flags = 0;
    i16 x = 0, y = 0;             // top-left in the page, rows from the top
    i16 offsetX = 0, offsetY = 0; // draw offset; 0 after loading, set by frame lookups
    i16 width = 0, height = 0;    // size in the page
    i16 drawnWidth = 0, drawnHeight = 0; // size on the screen at scale 1
    i16 page = 0;
    i16 frameCount = 0;
    std::unique_ptr<vyoAtlasFrame[]> frames; // null without a frame table

    bool IsPremultiplied() const { return (flags & eAtlasFlag_Premultiplied) != 0; }
    bool IsRotated() const { return (flags & eAtlasFlag_Rotated) != 0; }
};

class vyoTexturePage {
public:
    explicit vyoTexturePage(i32 iPage);
    ~vyoTexturePage();
    vyoTexturePage(const vyoTexturePage&) = delete;
    vyoTexturePage& operator=(const vyoTexturePage&) = delete;

    // Reads "tp%d.dat" from the bundle; false only when it cannot be read
    // at all. A malformed index is logged and leaves the page without
    // entries; single entries out of the page's bounds are dropped.
    bool LoadIndex();
    // Parses an index held in memory (what LoadIndex reads).
    bool ParseIndex(const u8* pData, size_t uLength);
    // Creates the texture from "tp%d.pvr"; true even when the file is missing.
    bool LoadTexture();
    void UnloadTexture();
    vyoAtlasEntry* FindEntry(const char* szName);

    bool IsTextureLoaded() const { return m_pTexture != nullptr; }
    u32 GetTextureName() const;
    bool IsTextureOpaque() const;
    i16 GetPageSize() const { return m_iPageSize; }
    i16 GetEntryCount() const { return m_iEntryCount; }
    i16 GetPageNumber() const { return m_iPageNumber; }
    bool IsOnDemand() const { return m_bOnDemand; }
    vyoAtlasEntry* GetEntry(i32 i) { return i >= 0 && i < m_iEntryCount ? &m_pEntries[i] : nullptr; }

private:
    void Clear();

    std::unique_ptr<vyoTexture> m_pTexture;
    std::unique_ptr<vyoAtlasEntry[]> m_pEntries;
    i16 m_iPageSize = 0;
    i16 m_iEntryCount = 0;
    i16 m_iPageNumber = 0;
    bool m_bOnDemand = false;
};

// The page manager: one object for the whole run, reached through static
// operations.
class vyoTexturePages {
public:
    // Sets the number of residency slots in use (1..80) and empties them.
    static void Init(i32 iSlotCount);
    // Reads every index on the first call; then the first entry, in page and
    // entry order, whose name matches; null when none does.
    static vyoAtlasEntry* FindEntry(const char* szName);
    // Loads the page's texture if needed, taking a residency slot for an
    // on-demand page. False for a page that does not exist.
    static bool EnsureResident(i32 iPage);
    static i32 GetPageSize(i32 iPage);
    static u32 GetTextureName(i32 iPage);
    static bool IsOpaque(i32 iPage);
    // Unloads every on-demand page held in a slot; permanent pages stay.
    static void UnloadAll();
    // The same for slots whose page lies in [iFirst, iLast]; iLast -1: iFirst only.
    static void UnloadRange(i32 iFirst, i32 iLast);

    // Reads the indexes now if no lookup has done it yet.
    static void LoadIndexes();
    static i32 GetPageCount();
    static vyoTexturePage* GetPage(i32 iPage);
    // The page held in slot i, -1 when empty.
    static i32 GetSlotPage(i32 iSlot);
    static i32 GetResidentCount();
    // Deletes every page (with its texture) and forgets the indexes, so the
    // next lookup reads them again. For shutdown while GL is still current,
    // and for tests.
    static void Shutdown();

    // Builds the file name of page iPage ("tp%d.dat" or "tp%d.pvr") in the
    // bundle folder; false when it does not fit.
    static bool MakePagePath(char* szOut, size_t uSize, i32 iPage, const char* szExtension);
};
