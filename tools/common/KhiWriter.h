#pragma once
// Writes one staged atlas image (".khi") for the atlas packer. See
// docs/BUNDLE.md for the layout. Header-only so that every generator can use
// it without linking anything.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace khi {

enum Flags : uint32_t {
    Opaque = 1u << 0,    // every pixel opaque: the page may be drawn without blending
    OnDemand = 1u << 1,  // the page is loaded when first drawn and may be evicted
    PreferPvrtc = 1u << 2, // the page may be stored as PVRTC
    OwnPage = 1u << 3,   // the image gets a page of its own (e.g. 512 x 512 map tiles)
};

struct Image {
    std::string name;          // atlas entry name, at most 63 characters
    uint32_t width = 0, height = 0;
    uint32_t flags = 0;
    int32_t offsetX = 0, offsetY = 0;      // draw offset of the entry
    uint32_t drawnWidth = 0, drawnHeight = 0; // 0: the pixel size
    std::vector<uint32_t> rgba;  // width * height pixels, 0xAABBGGRR, top row first
};

inline void PutU32(std::FILE* f, uint32_t v)
{
    unsigned char b[4] = {(unsigned char)v, (unsigned char)(v >> 8), (unsigned char)(v >> 16), (unsigned char)(v >> 24)};
    std::fwrite(b, 1, 4, f);
}

inline bool Write(const std::string& path, const Image& img)
{
    if (img.name.size() > 63 || img.rgba.size() != (size_t)img.width * img.height)
        return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    std::fwrite("KHI1", 1, 4, f);
    PutU32(f, img.width);
    PutU32(f, img.height);
    PutU32(f, img.flags);
    char name[64] = {};
    std::memcpy(name, img.name.data(), img.name.size());
    std::fwrite(name, 1, 64, f);
    PutU32(f, (uint32_t)img.offsetX);
    PutU32(f, (uint32_t)img.offsetY);
    PutU32(f, img.drawnWidth);
    PutU32(f, img.drawnHeight);
    for (uint32_t px : img.rgba)
        PutU32(f, px);
    bool ok = std::ferror(f) == 0;
    return std::fclose(f) == 0 && ok;
}

} // namespace khi
