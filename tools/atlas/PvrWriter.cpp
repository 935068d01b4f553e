/*
 * Builds a texture file in memory and puts finished bytes on disk. MakePvr turns the rows over,
 * has them encoded as PVRTC or converted by Uncompressed, and hands the level to MakePvrRaw, which
 * puts the header in front. WriteFile knows nothing of the format and serves any byte vector.
 */
#include "atlas/PvrWriter.h"
#include "atlas/PvrtcEncoder.h"
#include <algorithm>
#include <cstddef>
#include <cstdio>

namespace atlas {

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back((uint8_t)(v >> (8 * i)));
}

void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back((uint8_t)v);
    out.push_back((uint8_t)(v >> 8));
}

uint32_t Ch(uint32_t c, int k) { return (c >> (8 * k)) & 0xFF; }
// Scales to the smaller range with rounding: 255 in 5 bits gives 31, and 128 gives (128 * 31 +
// 127) / 255 = 16.
uint32_t To(uint32_t v8, int bits) { return (v8 * ((1u << bits) - 1) + 127) / 255; }

// Uncompressed rows are padded to 8 bytes, the unpack alignment of the loader.
std::vector<uint8_t> Uncompressed(const uint32_t* rgba, int width, int height, PvrFormat format)
{
    std::vector<uint8_t> out;
    const size_t bpp = format == PvrFormat::RGBA8888 ? 4 : 2;
    // A 16-bit row of 3 pixels has 6 bytes and a stride of 8, so 2 zero bytes follow it. A row
    // that is already a multiple of 8 gets none.
    const size_t row = (size_t)width * bpp, stride = (row + 7) / 8 * 8;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t c = rgba[(size_t)y * width + x];
            if (format == PvrFormat::RGBA8888)
                Put32(out, c);
            else if (format == PvrFormat::RGBA4444)
                Put16(out, To(Ch(c, 0), 4) << 12 | To(Ch(c, 1), 4) << 8 | To(Ch(c, 2), 4) << 4 | To(Ch(c, 3), 4));
            else
                Put16(out, To(Ch(c, 0), 5) << 11 | To(Ch(c, 1), 6) << 5 | To(Ch(c, 2), 5));
        }
        out.resize(out.size() + stride - row, 0);
    }
    return out;
}

} // namespace

std::vector<uint8_t> MakePvrRaw(uint32_t formatCode, int width, int height, uint32_t bitsPerPixel,
                                uint32_t alphaMask, const std::vector<uint8_t>& level)
{
    std::vector<uint8_t> out;
    // The header's own size: the thirteen 32-bit values written here. Height comes before width.
    Put32(out, 52);
    Put32(out, (uint32_t)height);
    Put32(out, (uint32_t)width);
    Put32(out, 0); // mipmaps
    Put32(out, formatCode);
    Put32(out, (uint32_t)level.size());
    Put32(out, bitsPerPixel);
    Put32(out, 0); // red, green and blue masks: not read
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, alphaMask);
    Put32(out, 0x21525650); // "PVR!"
    Put32(out, 1);
    out.insert(out.end(), level.begin(), level.end());
    return out;
}

// bAlpha matters only for PVRTC4; the other formats have a fixed alpha mask.
std::vector<uint8_t> MakePvr(const uint32_t* topFirst, int width, int height, PvrFormat format, bool bAlpha)
{
    // GL takes the first stored row as the bottom of the texture (t = 0),
    // and the game's texture coordinates count page rows from the top down
    // from t = 1: the file holds the bottom row first.
    std::vector<uint32_t> flipped((size_t)width * height);
    for (int y = 0; y < height; ++y)
        std::copy(topFirst + (size_t)(height - 1 - y) * width, topFirst + (size_t)(height - y) * width,
                  flipped.begin() + (ptrdiff_t)((size_t)y * width));
    // The flip has to come before encoding, because PVRTC packs 4 x 4 blocks that cannot be turned
    // over afterwards by copying rows.
    const uint32_t* rgba = flipped.data();
    switch (format) {
    case PvrFormat::PVRTC4:
        return MakePvrRaw(0x19, width, height, 4, bAlpha ? 1u : 0u, EncodePvrtc4(rgba, width, height, bAlpha));
    case PvrFormat::RGB565:
        return MakePvrRaw(0x13, width, height, 16, 0, Uncompressed(rgba, width, height, format));
    case PvrFormat::RGBA4444:
        return MakePvrRaw(0x10, width, height, 16, 0xF, Uncompressed(rgba, width, height, format));
    case PvrFormat::RGBA8888:
    default:
        return MakePvrRaw(0x12, width, height, 32, 0xFF000000u, Uncompressed(rgba, width, height, format));
    }
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // The bytes go to a temporary name first, so a write that fails halfway leaves the file at
    // path as it was. The rename happens only after everything is written and closed.
    const std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing flushes the last buffered bytes and can fail by itself, so its result counts. It
    // stands before ok so that the file is closed even after a short write.
    ok = std::fclose(f) == 0 && ok;
    return ok && std::rename(tmp.c_str(), path.c_str()) == 0;
}

} // namespace atlas
