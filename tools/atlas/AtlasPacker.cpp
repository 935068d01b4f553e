/*
 * Turns staged image files into page layouts, page pixels and index bytes. ReadKhi loads one image
 * at a time, KeepPermanentOnly may then add the on-demand flag, and PackPages sorts the images
 * into pages by their flags, so the flags must be final before it runs. A page holds pointers into
 * the caller's image vector, which must stay alive and must not grow until RenderPage and
 * MakeIndex are done. Both of those read the same placements, so pixels and index agree on where
 * an image lies.
 */
#include "atlas/AtlasPacker.h"
#include "graphics/vyoAtlasIndex.h"
#include "graphics/vyoTexturePages.h"
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <set>

namespace atlas {

namespace {

// The flags that split images into groups. Staged_OwnPage is left out because PackPages deals with
// it before grouping.
constexpr uint32_t c_uGroupFlags = Staged_Opaque | Staged_OnDemand | Staged_PreferPvrtc;
constexpr uint32_t c_uMaxKhiSide = 4096;

uint32_t Get32(const uint8_t* p) { return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24; }

// The result is at least 32: 20 gives 32, 33 gives 64, and an exact power such as 256 stays as it
// is.
int NextPowerOfTwo(int v)
{
    int p = 32;
    while (p < v)
        p *= 2;
    return p;
}

// Shelf packing, tallest first: true when every image fits a page of the
// size; placed receives what fitted.
bool PackShelves(const std::vector<const StagedImage*>& images, int size, std::vector<PlacedImage>& placed,
                 std::vector<const StagedImage*>& rest)
{
    placed.clear();
    rest.clear();
    int shelfY = 0, shelfH = 0, x = 0;
    for (const StagedImage* img : images) {
        // The border counts on both sides, so a 30 x 30 image fills a 32 page exactly and 2046 is
        // the longest side that fits a 2048 page.
        const int w = (int)img->width + 2 * c_iPadding, h = (int)img->height + 2 * c_iPadding;
        if (w > size || h > size) {
            rest.push_back(img);
            continue;
        }
        if (x + w > size) {
            shelfY += shelfH;
            x = 0;
            shelfH = 0;
        }
        // Too tall for what is left below. The loop goes on, because a later, lower image may
        // still fit on this shelf.
        if (shelfY + h > size) {
            rest.push_back(img);
            continue;
        }
        // The stored position is that of the pixels, past the border: the first image of a page
        // lands at 1, 1.
        placed.push_back({img, x + c_iPadding, shelfY + c_iPadding});
        x += w;
        shelfH = std::max(shelfH, h);
    }
    return rest.empty();
}

// Staged_PreferPvrtc wins over Staged_Opaque, so an opaque image with both flags still becomes
// PVRTC.
PvrFormat FormatFor(uint32_t flags)
{
    if (flags & Staged_PreferPvrtc)
        return PvrFormat::PVRTC4;
    return (flags & Staged_Opaque) ? PvrFormat::RGB565 : PvrFormat::RGBA8888;
}

// Pages of one group: the smallest power of two that takes everything that
// is left, or a full page of the largest size.
void PackGroup(std::vector<const StagedImage*> images, uint32_t flags, std::vector<Page>& pages,
               std::vector<std::string>& skipped)
{
    // PackShelves relies on this order: the first image of a shelf is its tallest, so later ones
    // cannot outgrow it. The name settles ties, which keeps the layout the same from run to run.
    std::sort(images.begin(), images.end(), [](const StagedImage* a, const StagedImage* b) {
        if (a->height != b->height)
            return a->height > b->height;
        if (a->width != b->width)
            return a->width > b->width;
        return a->name < b->name;
    });
    while (!images.empty()) {
        Page page;
        page.flags = flags;
        page.format = FormatFor(flags);
        std::vector<const StagedImage*> rest;
        // Each try clears page.images and rest. If no size takes everything, the loop ends with
        // the 2048 layout in the page and the leftovers in rest.
        for (int size = 32; size <= c_iMaxPageSize; size *= 2) {
            page.size = size;
            if (PackShelves(images, size, page.images, rest))
                break;
        }
        // An empty page takes any image that fits its size, so nothing placed at 2048 means that
        // all the remaining images are too large. Otherwise each round places at least one image,
        // which is what ends the outer loop.
        if (page.images.empty()) {
            for (const StagedImage* img : rest)
                skipped.push_back(img->name);
            return;
        }
        pages.push_back(std::move(page));
        images = rest;
    }
}

} // namespace

std::string MatchKey(const std::string& name)
{
    // "Menu_Bg.png" becomes "menu_bg#11". A name of four characters or fewer is kept whole, so
    // "Logo" gives "logo#4".
    std::string key = name.substr(0, name.size() > 4 ? name.size() - 4 : name.size());
    for (char& c : key)
        c = (char)std::tolower((unsigned char)c);
    return key + '#' + std::to_string(name.size());
}

std::vector<std::string> KeepPermanentOnly(std::vector<StagedImage>& images, const std::vector<std::string>& permanent)
{
    std::set<std::string> unmatched;
    for (const std::string& name : permanent)
        unmatched.insert(MatchKey(name));
    // A copy, because unmatched shrinks as images are found and a second image with the same key
    // must still count as listed.
    const std::set<std::string> listed = unmatched;
    for (StagedImage& img : images) {
        const std::string key = MatchKey(img.name);
        if (!listed.count(key))
            img.flags |= Staged_OnDemand;
        unmatched.erase(key);
    }
    std::vector<std::string> missing;
    // Walks the list again to return the names in their given spelling and order; two names that
    // share a key are both reported.
    for (const std::string& name : permanent)
        if (unmatched.count(MatchKey(name)))
            missing.push_back(name);
    return missing;
}

std::string EntryName(const std::string& staged)
{
    // Only the first folder goes: "ui/main-menu bg.png" becomes "main_menu_bg.png", but
    // "a/b/c.png" keeps "b/c.png".
    const size_t slash = staged.find('/');
    std::string name = slash == std::string::npos ? staged : staged.substr(slash + 1);
    for (char& c : name)
        if (c == ' ' || c == '-')
            c = '_';
    return name;
}

bool ReadKhi(const std::string& path, StagedImage& out, std::string& reason)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        reason = "cannot open";
        return false;
    }
    uint8_t h[96];
    bool ok = std::fread(h, 1, sizeof h, f) == sizeof h && std::memcmp(h, "KHI1", 4) == 0;
    out.width = Get32(h + 4);
    out.height = Get32(h + 8);
    // The zero at byte 79 ends the name field that starts at 16, so building the string below
    // cannot run on into the offsets. The side limit caps the pixel buffer at 4096 * 4096 * 4
    // bytes before it is allocated.
    ok = ok && out.width > 0 && out.height > 0 && out.width <= c_uMaxKhiSide && out.height <= c_uMaxKhiSide && h[79] == 0;
    if (ok) {
        out.flags = Get32(h + 12);
        out.name = EntryName(std::string((const char*)h + 16));
        out.offsetX = (int32_t)Get32(h + 80);
        out.offsetY = (int32_t)Get32(h + 84);
        out.drawnWidth = Get32(h + 88);
        out.drawnHeight = Get32(h + 92);
        out.rgba.resize((size_t)out.width * out.height);
        std::vector<uint8_t> px(out.rgba.size() * 4);
        ok = std::fread(px.data(), 1, px.size(), f) == px.size();
        for (size_t i = 0; ok && i < out.rgba.size(); ++i)
            out.rgba[i] = Get32(&px[i * 4]);
    }
    std::fclose(f);
    if (!ok)
        reason = "bad header or short pixel data";
    else if (out.name.empty() || out.name.size() > (size_t)c_iMaxNameLength) {
        reason = "entry name empty or longer than 48 characters";
        ok = false;
    }
    return ok;
}

std::vector<Page> PackPages(const std::vector<StagedImage>& images, std::vector<std::string>& skipped)
{
    std::vector<Page> pages;
    std::map<uint32_t, std::vector<const StagedImage*>> groups;
    for (const StagedImage& img : images) {
        if (!(img.flags & Staged_OwnPage)) {
            groups[img.flags & c_uGroupFlags].push_back(&img);
            continue;
        }
        // No padding here: the image sits at 0, 0, so 100 x 40 takes a 128 page. The side may
        // reach 4096, beyond c_iMaxPageSize.
        Page page;
        page.size = NextPowerOfTwo((int)std::max(img.width, img.height));
        page.flags = img.flags & c_uGroupFlags;
        page.format = FormatFor(page.flags);
        page.images.push_back({&img, 0, 0});
        pages.push_back(std::move(page));
    }
    // Own pages are already in the list, so shared pages follow them, in ascending order of flags.
    for (auto& [flags, members] : groups)
        PackGroup(members, flags, pages, skipped);
    return pages;
}

std::vector<uint32_t> RenderPage(const Page& page)
{
    std::vector<uint32_t> px((size_t)page.size * page.size, 0);
    for (const PlacedImage& p : page.images) {
        const StagedImage& img = *p.image;
        const int pad = c_iPadding;
        for (int y = -pad; y < (int)img.height + pad; ++y)
            for (int x = -pad; x < (int)img.width + pad; ++x) {
                // Clamping makes the border: x = -1 reads column 0 and x = width reads the last
                // column, likewise for rows and corners.
                const int sx = std::clamp(x, 0, (int)img.width - 1), sy = std::clamp(y, 0, (int)img.height - 1);
                const int dx = p.x + x, dy = p.y + y;
                // Needed for own-page images, whose border at -1 lies outside the page.
                if (dx >= 0 && dy >= 0 && dx < page.size && dy < page.size)
                    px[(size_t)dy * page.size + dx] = img.rgba[(size_t)sy * img.width + sx];
            }
    }
    return px;
}

namespace {

template <size_t N>
bool Write(vyoByteWriter& w, const void* pRecord, const vyoRecordField (&fields)[N])
{
    return WriteRecord(w, pRecord, fields, N);
}

// Writes the name's length in one byte, the name without a terminator, the entry record and, with
// an offset, a frame count of 1 and that frame. It stops at the first write that fails.
bool WriteEntry(vyoByteWriter& w, const PlacedImage& p)
{
    const StagedImage& img = *p.image;
    const bool bOffset = img.offsetX != 0 || img.offsetY != 0;
    vyoAtlasEntryRecord e;
    // A draw offset travels in a one-frame table of 12-byte records.
    e.flags = bOffset ? eAtlasFlag_Frames12 : 0;
    e.x = (i16)p.x;
    e.y = (i16)p.y;
    e.width = (i16)img.width;
    e.height = (i16)img.height;
    // A drawn size of 0 means the image is drawn at its own size.
    e.drawnWidth = (i16)(img.drawnWidth ? img.drawnWidth : img.width);
    e.drawnHeight = (i16)(img.drawnHeight ? img.drawnHeight : img.height);
    bool ok = w.WriteU8((u8)img.name.size()) && w.WriteBytes(img.name.data(), img.name.size()) &&
              Write(w, &e, AtlasIndex_c_aEntryFields);
    if (ok && bOffset) {
        const vyoAtlasFrame12Record f = {e.x, e.y, (i16)img.offsetX, (i16)img.offsetY, e.width, e.height};
        ok = w.WriteU16(1) && Write(w, &f, AtlasIndex_c_aFrame12Fields);
    }
    return ok;
}

} // namespace

std::vector<uint8_t> MakeIndex(const Page& page)
{
    // Room for the longest entries, cut to what was written.
    const size_t entryMax = 1 + c_iMaxNameLength + RecordFileSize(AtlasIndex_c_aEntryFields, std::size(AtlasIndex_c_aEntryFields)) +
                            2 + RecordFileSize(AtlasIndex_c_aFrame12Fields, std::size(AtlasIndex_c_aFrame12Fields));
    std::vector<uint8_t> out(RecordFileSize(AtlasIndex_c_aHeaderFields, std::size(AtlasIndex_c_aHeaderFields)) +
                             page.images.size() * entryMax);
    vyoByteWriter w(out.data(), out.size());
    vyoAtlasIndexHeader h;
    h.onDemand = (page.flags & Staged_OnDemand) ? 1 : 0;
    h.pageSize = (i16)page.size;
    h.entryCount = (i16)page.images.size();
    bool ok = Write(w, &h, AtlasIndex_c_aHeaderFields);
    for (const PlacedImage& p : page.images)
        ok = ok && WriteEntry(w, p);
    // A failed write gives an empty vector rather than part of an index.
    out.resize(ok ? w.Position() : 0);
    return out;
}

} // namespace atlas
