/*
 * Finds atlas images by name and keeps the textures of their pages in memory within a fixed number
 * of slots. The first lookup reads the page indexes in number order into one global manager; a
 * permanent page loads its texture in that same pass. A lookup normalises the requested name and
 * returns an entry that its page owns. Before drawing from that entry's page, EnsureResident must
 * be called: it loads an on-demand page into a slot and may unload another page to make room.
 * Entry pointers stay good until Shutdown deletes the pages.
 */
#include "graphics/vyoTexturePages.h"
#include "graphics/vyoAtlasIndex.h"
#include "graphics/vyoAtlasNameIndex.h"
#include "core/vyoFolders.h"
#include "core/vyoLog.h"
#include "core/vyoResourcePaths.h"
#include "core/vyoString.h"
#include "core/vyoTime.h"
#include "graphics/vyoTexture.h"
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Index files are a few kilobytes; anything far larger is not one of ours.
constexpr long c_lMaxIndexBytes = 8 * 1024 * 1024;
// The smallest entry record: its length byte and the fixed fields.
const size_t c_uMinEntryBytes = 1 + RecordFileSize(AtlasIndex_c_aEntryFields, vyoCountOf(AtlasIndex_c_aEntryFields));

template <size_t N>
bool Read(vyoByteReader& r, void* pRecord, const vyoRecordField (&fields)[N])
{
    // N is deduced from the field table, so the count passed on cannot disagree with the table.
    return ReadRecord(r, pRecord, fields, N);
}

// The two overloads let ReadFrameTable convert either record size with the same call.
vyoAtlasFrame ToFrame(const vyoAtlasFrame8Record& f) { return {(i16)f.x, (i16)f.y, f.offsetX, f.offsetY, f.width, f.height}; }
vyoAtlasFrame ToFrame(const vyoAtlasFrame12Record& f) { return {f.x, f.y, f.offsetX, f.offsetY, f.width, f.height}; }

// n must be at least 1, which ReadFrames has checked.
template <typename Record, size_t N>
bool ReadFrameTable(vyoByteReader& r, vyoAtlasEntry& e, i16 n, const vyoRecordField (&fields)[N])
{
    // Comparing with the bytes left before allocating keeps a damaged count from asking for memory
    // the file could never fill.
    if ((size_t)n * RecordFileSize(fields, N) > r.Remaining())
        return false;
    e.frames.reset(new (std::nothrow) vyoAtlasFrame[(size_t)n]);
    if (!e.frames)
        return false;
    for (i16 i = 0; i < n; ++i) {
        Record record;
        if (!Read(r, &record, fields))
            return false;
        e.frames[i] = ToFrame(record);
    }
    // Set only once the whole table is read, so a failure part way leaves the count at 0.
    e.frameCount = n;
    return true;
}

bool ReadFrames(vyoByteReader& r, vyoAtlasEntry& e)
{
    // The count is read unsigned and then taken as signed: a stored 65535 becomes -1 and falls
    // under the n < 1 case. In that case only the two count bytes are consumed, and the next entry
    // is read from right behind them.
    u16 raw = 0;
    if (!r.ReadU16(raw))
        return false;
    const i16 n = (i16)raw;
    if (n < 1 || n > AtlasEntry_c_iMaxFrames)
        return true; // stored as no frame table
    // With both frame flags set, the 12-byte layout wins.
    if (e.flags & eAtlasFlag_Frames12)
        return ReadFrameTable<vyoAtlasFrame12Record>(r, e, n, AtlasIndex_c_aFrame12Fields);
    return ReadFrameTable<vyoAtlasFrame8Record>(r, e, n, AtlasIndex_c_aFrame8Fields);
}

// One entry record; false when the file is malformed there.
bool ReadEntry(vyoByteReader& r, vyoAtlasEntry& e)
{
    u8 len = 0;
    vyoAtlasEntryRecord record;
    // The entry must arrive freshly reset: its name array is 49 zero bytes, so even a name of the
    // full 48 characters still ends in a zero.
    if (!r.ReadU8(len) || len > AtlasEntry_c_iMaxName || !r.ReadBytes(e.name, len) || !Read(r, &record, AtlasIndex_c_aEntryFields))
        return false;
    e.flags = record.flags;
    e.x = record.x;
    e.y = record.y;
    e.width = record.width;
    e.height = record.height;
    e.drawnWidth = record.drawnWidth;
    e.drawnHeight = record.drawnHeight;
    // Without a frame flag the record ends here; reading a count anyway would eat into the next
    // entry.
    return !(e.flags & (eAtlasFlag_Frames8 | eAtlasFlag_Frames12)) || ReadFrames(r, e);
}

// A rectangle of the page, either way round for rotated entries.
bool FitsPage(i32 x, i32 y, i32 w, i32 h, i32 size, bool bEitherWay)
{
    if (x < 0 || y < 0 || w < 0 || h < 0)
        return false;
    if (x + w <= size && y + h <= size)
        return true;
    // A rotated entry may have its width and height swapped in the page. At size 1024, x 1000, y
    // 0, width 60 and height 20 fail upright (1060), but pass turned (1020 across, 60 down).
    return bEitherWay && x + h <= size && y + w <= size;
}

// One frame outside the page is enough to reject the whole entry, so later code can use any frame
// of a kept entry without checking its bounds.
bool EntryFitsPage(const vyoAtlasEntry& e, i32 size)
{
    if (!FitsPage(e.x, e.y, e.width, e.height, size, e.IsRotated()))
        return false;
    for (i32 i = 0; i < e.frameCount; ++i) {
        const vyoAtlasFrame& f = e.frames[i];
        if (!FitsPage(f.x, f.y, f.width, f.height, size, e.IsRotated()))
            return false;
    }
    return true;
}

// The requested name as entries are matched: after its first '/', with
// ' ' and '-' as '_'. False when it is longer than a request may be.
bool NormaliseRequest(const char* szName, char (&out)[TexturePages_c_iMaxRequest + 1])
{
    // Only the first '/' counts and the length limit applies to what follows it: "ui/red-button 2"
    // becomes "red_button_2", while "a/b/c" becomes "b/c".
    const char* slash = std::strchr(szName, '/');
    if (!StrCopy(out, slash ? slash + 1 : szName))
        return false;
    for (char* p = out; *p; ++p)
        if (*p == ' ' || *p == '-')
            *p = '_';
    return true;
}

// An empty file succeeds with an empty vector; a file over the limit or a short read fails just
// like a missing one.
bool ReadWholeFile(const char* szPath, std::vector<u8>& out)
{
    std::FILE* f = std::fopen(szPath, "rb");
    if (!f)
        return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    const long length = ok ? std::ftell(f) : -1;
    ok = ok && length >= 0 && length <= c_lMaxIndexBytes && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        out.resize((size_t)length);
        ok = std::fread(out.data(), 1, out.size(), f) == out.size();
    }
    std::fclose(f);
    return ok;
}

} // namespace

// ---- vyoTexturePage ----

vyoTexturePage::vyoTexturePage(i32 iPage) : m_iPageNumber((i16)iPage) {}

// Defined here because the header only forward-declares vyoTexture, and unique_ptr needs the
// complete type to delete it.
vyoTexturePage::~vyoTexturePage() = default;

// Drops the entries but leaves the texture and the on-demand flag alone.
void vyoTexturePage::Clear()
{
    m_pEntries.reset();
    m_iEntryCount = 0;
    m_iPageSize = 0;
}

bool vyoTexturePage::ParseIndex(const u8* pData, size_t uLength)
{
    // Clearing first means that every failing return below leaves an empty page, not the entries
    // of an earlier parse.
    Clear();
    vyoByteReader r(pData, uLength);
    vyoAtlasIndexHeader header;
    const bool bRead = Read(r, &header, AtlasIndex_c_aHeaderFields);
    m_bOnDemand = header.onDemand != 0;
    const i16 size = header.pageSize, count = header.entryCount;
    // Each entry takes at least c_uMinEntryBytes, so a count the remaining bytes cannot hold is
    // refused before the array is allocated.
    if (!bRead || size <= 0 || (u32)size > Pvr_c_uMaxSize || count < 0 || (size_t)count * c_uMinEntryBytes > r.Remaining()) {
        vyoLog::Instance()->Write("Texture page %d: bad index header (size %d, %d entries)", m_iPageNumber, size, count);
        return false;
    }
    std::unique_ptr<vyoAtlasEntry[]> entries(new (std::nothrow) vyoAtlasEntry[(size_t)count]);
    if (!entries && count > 0)
        return false;
    i32 kept = 0;
    for (i32 i = 0; i < count; ++i) {
        // Entries are written at kept, not i, so a dropped one is overwritten by the next. With
        // the second of three dropped, the third lands at index 1 and the count is 2. The reset
        // clears the name and frames left by the dropped entry.
        vyoAtlasEntry& e = entries[kept];
        e = vyoAtlasEntry();
        if (!ReadEntry(r, e)) {
            vyoLog::Instance()->Write("Texture page %d: index is malformed at entry %d", m_iPageNumber, i);
            return false;
        }
        e.page = m_iPageNumber;
        if (!EntryFitsPage(e, size)) {
            vyoLog::Instance()->Write("Texture page %d: entry \"%s\" lies outside the page, dropped", m_iPageNumber, e.name);
            continue;
        }
        ++kept;
    }
    // The page takes over the array only after the last entry has parsed.
    m_pEntries = std::move(entries);
    m_iEntryCount = (i16)kept;
    m_iPageSize = size;
    return true;
}

bool vyoTexturePage::LoadIndex()
{
    char path[512];
    std::vector<u8> data;
    // False here ends the scan in LoadIndexes, so it is kept for an unreadable file and not used
    // for a malformed one.
    if (!vyoTexturePages::MakePagePath(path, sizeof path, m_iPageNumber, "dat") || !ReadWholeFile(path, data))
        return false;
    // A malformed index leaves an empty page; the pages after it still load.
    if (ParseIndex(data.data(), data.size()) && !m_bOnDemand)
        LoadTexture();
    return true;
}

bool vyoTexturePage::LoadTexture()
{
    char path[512];
    if (!vyoTexturePages::MakePagePath(path, sizeof path, m_iPageNumber, "pvr"))
        return false;
    // The object is kept even when its name is 0. IsTextureLoaded then reports true, and a
    // permanent page with a bad file is not read again on each EnsureResident.
    m_pTexture.reset(new (std::nothrow) vyoTexture(path));
    if (!m_pTexture)
        return false;
    if (m_pTexture->GetName() == 0)
        vyoLog::Instance()->Write("Texture page %d: \"%s\" could not be loaded", m_iPageNumber, path);
    else if (m_pTexture->GetWidth() != m_iPageSize || m_pTexture->GetHeight() != m_iPageSize)
        vyoLog::Instance()->Write("Texture page %d: texture is %d x %d, index says %d", m_iPageNumber,
                                  m_pTexture->GetWidth(), m_pTexture->GetHeight(), m_iPageSize);
    return true;
}

void vyoTexturePage::UnloadTexture() { m_pTexture.reset(); }

u32 vyoTexturePage::GetTextureName() const { return m_pTexture ? m_pTexture->GetName() : 0; }

bool vyoTexturePage::IsTextureOpaque() const { return m_pTexture && m_pTexture->IsOpaque(); }

namespace {

// szRequest must already be normalised. The walk is linear and the first match wins.
vyoAtlasEntry* FindNormalised(vyoTexturePage& page, const char* szRequest)
{
    const size_t len = std::strlen(szRequest);
    for (i32 i = 0; i < page.GetEntryCount(); ++i)
        if (AtlasNameMatches(page.GetEntry(i)->name, szRequest, len))
            return page.GetEntry(i);
    return nullptr;
}

} // namespace

vyoAtlasEntry* vyoTexturePage::FindEntry(const char* szName)
{
    char request[TexturePages_c_iMaxRequest + 1];
    if (!szName || !NormaliseRequest(szName, request))
        return nullptr;
    return FindNormalised(*this, request);
}

// ---- vyoTexturePages ----

namespace {

struct ResidencySlot {
    i32 lastUse = 0; // wall-clock seconds, 0 = never used
    i32 page = -1;
};

// Pages below pageCount are non-null, which lets callers index them directly within that range.
struct PageManager {
    std::unique_ptr<vyoTexturePage> pages[TexturePages_c_iMaxPages];
    i32 pageCount = 0;
    ResidencySlot slots[TexturePages_c_iMaxSlots];
    i32 slotCount = TexturePages_c_iMaxSlots;
    vyoAtlasNameIndex names;
};

PageManager g_manager;

// Also turns the -1 of an empty slot into null, so EmptySlot may be called on a slot that holds
// nothing.
vyoTexturePage* PageAt(i32 iPage)
{
    if (iPage < 0 || iPage >= g_manager.pageCount)
        return nullptr;
    return g_manager.pages[iPage].get();
}

void EmptySlot(ResidencySlot& slot)
{
    // The unload has to come before the reset, which wipes the page number it needs.
    if (vyoTexturePage* page = PageAt(slot.page))
        page->UnloadTexture();
    slot = ResidencySlot();
}

// The first never-used slot, else the one used longest ago (the earliest
// wins ties).
i32 ChooseSlot(i32 now)
{
    // Starting at -1 lets an age of 0 win. With now 100 and last uses 90, 70 and 70, the ages are
    // 10, 30 and 30, and slot 1 is chosen.
    i32 best = 0, bestAge = -1;
    for (i32 i = 0; i < g_manager.slotCount; ++i) {
        const ResidencySlot& s = g_manager.slots[i];
        if (s.lastUse == 0)
            return i;
        if (now - s.lastUse > bestAge) {
            bestAge = now - s.lastUse;
            best = i;
        }
    }
    return best;
}

} // namespace

void vyoTexturePages::Init(i32 iSlotCount)
{
    if (iSlotCount < 1)
        iSlotCount = 1;
    if (iSlotCount > TexturePages_c_iMaxSlots)
        iSlotCount = TexturePages_c_iMaxSlots;
    g_manager.slotCount = iSlotCount;
    // Resets the whole array, not just the slots in use, because UnloadRange and GetResidentCount
    // walk all of it. Textures held by the pages are not unloaded here.
    for (ResidencySlot& s : g_manager.slots)
        s = ResidencySlot();
}

void vyoTexturePages::LoadIndexes()
{
    if (g_manager.pageCount > 0)
        return;
    for (i32 n = 0; n < TexturePages_c_iMaxPages; ++n) {
        std::unique_ptr<vyoTexturePage> page(new (std::nothrow) vyoTexturePage(n));
        if (!page)
            break;
        // The first unreadable index after page 0 ends the scan: with tp0 to tp4 present and tp5
        // missing there are 5 pages, and tp6 is never tried. Page 0 is kept even when unreadable,
        // so pageCount leaves 0 and the guard above stops a second scan.
        if (!page->LoadIndex() && n > 0)
            break;
        g_manager.pages[n] = std::move(page);
        g_manager.pageCount = n + 1;
    }
    // Without room for the name index, lookups walk the pages instead.
    if (!g_manager.names.Build(g_manager.pages, g_manager.pageCount))
        vyoLog::Instance()->Write("Texture pages: no memory for the name index");
}

vyoAtlasEntry* vyoTexturePages::FindEntry(const char* szName)
{
    LoadIndexes();
    char request[TexturePages_c_iMaxRequest + 1];
    if (!szName || !NormaliseRequest(szName, request)) {
        vyoLog::Instance()->Write("Texture pages: image name too long: %.40s...", szName ? szName : "");
        return nullptr;
    }
    if (g_manager.names.IsBuilt())
        return g_manager.names.Find(request);
    // Walks pages and entries in ascending order, so the lowest page with a match wins.
    for (i32 n = 0; n < g_manager.pageCount; ++n)
        if (vyoAtlasEntry* e = FindNormalised(*g_manager.pages[n], request))
            return e;
    return nullptr;
}

// True means the page exists, not that its texture is usable: after a failed load GetTextureName
// still gives 0.
bool vyoTexturePages::EnsureResident(i32 iPage)
{
    vyoTexturePage* page = PageAt(iPage);
    if (!page)
        return false;
    // A loaded permanent page returns before the slots are touched, so it neither takes one nor
    // gets evicted.
    if (page->IsTextureLoaded() && !page->IsOnDemand())
        return true;
    const i32 now = GetUnixTime();
    for (i32 i = 0; i < g_manager.slotCount; ++i)
        if (g_manager.slots[i].page == iPage) {
            // Renewing the time is what keeps a page in use from being the oldest in ChooseSlot.
            g_manager.slots[i].lastUse = now;
            return true;
        }
    ResidencySlot& slot = g_manager.slots[ChooseSlot(now)];
    // The old page is unloaded before the new one loads, so both textures are not held at once.
    // The slot is taken even if the load fails, which avoids a new attempt on every call.
    EmptySlot(slot);
    page->LoadTexture();
    slot.page = iPage;
    slot.lastUse = now;
    return true;
}

// Gives -1 for a page that does not exist, but 0 for one whose index was malformed.
i32 vyoTexturePages::GetPageSize(i32 iPage)
{
    vyoTexturePage* page = PageAt(iPage);
    return page ? page->GetPageSize() : -1;
}

u32 vyoTexturePages::GetTextureName(i32 iPage)
{
    vyoTexturePage* page = PageAt(iPage);
    return page ? page->GetTextureName() : 0;
}

bool vyoTexturePages::IsOpaque(i32 iPage)
{
    vyoTexturePage* page = PageAt(iPage);
    return page && page->IsTextureOpaque();
}

void vyoTexturePages::UnloadAll() { UnloadRange(0, TexturePages_c_iMaxPages - 1); }

void vyoTexturePages::UnloadRange(i32 iFirst, i32 iLast)
{
    if (iLast == -1)
        iLast = iFirst;
    // The test for s.page >= 0 skips empty slots, which a negative iFirst would otherwise match.
    for (ResidencySlot& s : g_manager.slots)
        if (s.page >= 0 && s.page >= iFirst && s.page <= iLast)
            EmptySlot(s);
}

// Does not trigger loading, so it is 0 until the indexes have been read.
i32 vyoTexturePages::GetPageCount() { return g_manager.pageCount; }

vyoTexturePage* vyoTexturePages::GetPage(i32 iPage) { return PageAt(iPage); }

i32 vyoTexturePages::GetSlotPage(i32 iSlot)
{
    // Checked against the full array; slots beyond the number in use stay empty and give -1.
    return iSlot >= 0 && iSlot < TexturePages_c_iMaxSlots ? g_manager.slots[iSlot].page : -1;
}

i32 vyoTexturePages::GetResidentCount()
{
    i32 n = 0;
    for (const ResidencySlot& s : g_manager.slots)
        n += s.page >= 0 ? 1 : 0;
    return n;
}

void vyoTexturePages::Shutdown()
{
    for (ResidencySlot& s : g_manager.slots)
        s = ResidencySlot();
    // The name index leads to entries the pages own, so it is cleared before they are deleted.
    g_manager.names.Clear();
    for (auto& page : g_manager.pages)
        page.reset();
    // Back at 0, this lets LoadIndexes run again.
    g_manager.pageCount = 0;
}

bool vyoTexturePages::MakePagePath(char* szOut, size_t uSize, i32 iPage, const char* szExtension)
{
    // 32 bytes hold any 32-bit page number with a three-letter extension, so only the full path
    // below can fail to fit.
    char name[32];
    StrFormat(name, sizeof name, "tp%d.%s", iPage, szExtension);
    // The game state knows the resource folder; before it exists (tools,
    // tests of the pages alone) the bundle folder is asked directly.
    if (vyoResourcePaths* pPaths = vyoResourcePaths::Current())
        return StrCopy(szOut, uSize, pPaths->GetResourcePath(name));
    return StrFormat(szOut, uSize, "%s/%s", vyoFolders::BundleFolder(), name);
}
