#pragma once
// Packs staged images into texture-atlas pages and writes each page's index
// ("tp%d.dat") and texture ("tp%d.pvr") in the game's formats.
//
// Images share a page only with images of the same kind (opaque, on-demand,
// may be PVRTC); an own-page image is alone on a page of the next power of
// two. Pages of images that may be PVRTC are stored as PVRTC 4 bpp, other
// opaque pages as RGB 565, the rest as RGBA 8888. Entry names lose their
// first folder and have ' ' and '-' as '_', the way the game looks them up.
// A staged draw offset becomes a one-frame table of 12-byte records, the
// only place an index carries offsets. Each image's border pixels are
// repeated around it so that filtering never reaches a neighbour.
#include "atlas/PvrWriter.h"
#include <cstdint>
#include <string>
#include <vector>

namespace atlas {

enum StagedFlags : uint32_t {
    Staged_Opaque = 1u << 0,
    Staged_OnDemand = 1u << 1,
    Staged_PreferPvrtc = 1u << 2,
    Staged_OwnPage = 1u << 3,
};

struct StagedImage {
    std::string name; // as the game looks it up: no folder, ' ' and '-' as '_'
    uint32_t width = 0, height = 0, flags = 0;
    int32_t offsetX = 0, offsetY = 0;
    uint32_t drawnWidth = 0, drawnHeight = 0;
    std::vector<uint32_t> rgba;
};

struct PlacedImage {
    const StagedImage* image = nullptr;
    int x = 0, y = 0; // top-left of the pixels in the page
};

struct Page {
    int size = 0;
    uint32_t flags = 0; // the staged flags its images share
    PvrFormat format = PvrFormat::RGBA8888;
    std::vector<PlacedImage> images;
};

constexpr int c_iMaxPageSize = 2048;
constexpr int c_iPadding = 1;       // border pixels repeated around each image
constexpr int c_iMaxNameLength = 48; // an index entry's name field

// The key under which the game finds an entry name: its length and all but
// the last four characters, ignoring case. Names with the same key shadow
// each other.
std::string MatchKey(const std::string& name);
// Only the images named in permanent (as the game matches names) keep their
// page loaded for the whole run; every other image goes to a page that
// loads when it is first drawn. An image staged as on-demand stays so even
// when named. Returns the names that matched no staged image.
std::vector<std::string> KeepPermanentOnly(std::vector<StagedImage>& images, const std::vector<std::string>& permanent);
// Reads one staged ".khi" file; false (with a reason) when it is malformed.
bool ReadKhi(const std::string& path, StagedImage& out, std::string& reason);
// The entry name the game will look up for a staged name.
std::string EntryName(const std::string& staged);
// Packs the images into pages; images that cannot fit any page are left
// out and named in skipped.
std::vector<Page> PackPages(const std::vector<StagedImage>& images, std::vector<std::string>& skipped);
// The page's pixels with every image and its repeated border.
std::vector<uint32_t> RenderPage(const Page& page);
// The index file of a page.
std::vector<uint8_t> MakeIndex(const Page& page);

} // namespace atlas
