#include "atlas/AtlasPacker.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

namespace atlas {

namespace {

constexpr uint32_t c_uGroupFlags = Staged_Opaque | Staged_OnDemand | Staged_PreferPvrtc;
constexpr uint32_t c_uMaxKhiSide = 4096;

uint32_t Get32(const uint8_t* p) { return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24; }

void Put16(std::vector<uint8_t>& out, int v)
{
    out.push_back((uint8_t)v);
    out.push_back((uint8_t)((unsigned)v >> 8));
}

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
        if (shelfY + h > size) {
            rest.push_back(img);
            continue;
        }
        placed.push_back({img, x + c_iPadding, shelfY + c_iPadding});
        x += w;
        shelfH = std::max(shelfH, h);
    }
    return rest.empty();
}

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
        for (int size = 32; size <= c_iMaxPageSize; size *= 2) {
            page.size = size;
            if (PackShelves(images, size, page.images, rest))
                break;
        }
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

std::string EntryName(const std::string& staged)
{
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
        Page page;
        page.size = NextPowerOfTwo((int)std::max(img.width, img.height));
        page.flags = img.flags & c_uGroupFlags;
        page.format = FormatFor(page.flags);
        page.images.push_back({&img, 0, 0});
        pages.push_back(std::move(page));
    }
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
                const int sx = std::clamp(x, 0, (int)img.width - 1), sy = std::clamp(y, 0, (int)img.height - 1);
                const int dx = p.x + x, dy = p.y + y;
                if (dx >= 0 && dy >= 0 && dx < page.size && dy < page.size)
                    px[(size_t)dy * page.size + dx] = img.rgba[(size_t)sy * img.width + sx];
            }
    }
    return px;
}

std::vector<uint8_t> MakeIndex(const Page& page)
{
    std::vector<uint8_t> out;
    out.push_back((page.flags & Staged_OnDemand) ? 1 : 0);
    Put16(out, page.size);
    Put16(out, (int)page.images.size());
    for (const PlacedImage& p : page.images) {
        const StagedImage& img = *p.image;
        const bool bOffset = img.offsetX != 0 || img.offsetY != 0;
        out.push_back((uint8_t)img.name.size());
        out.insert(out.end(), img.name.begin(), img.name.end());
        // A draw offset travels in a one-frame table of 12-byte records.
        out.push_back(bOffset ? 0x10 : 0);
        Put16(out, p.x);
        Put16(out, p.y);
        Put16(out, (int)img.width);
        Put16(out, (int)img.height);
        Put16(out, (int)(img.drawnWidth ? img.drawnWidth : img.width));
        Put16(out, (int)(img.drawnHeight ? img.drawnHeight : img.height));
        if (bOffset) {
            Put16(out, 1);
            for (int v : {p.x, p.y, (int)img.offsetX, (int)img.offsetY, (int)img.width, (int)img.height})
                Put16(out, v);
        }
    }
    return out;
}

} // namespace atlas
