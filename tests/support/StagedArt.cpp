/*
 * Decodes a staged picture and searches its pixels. ReadStagedArt turns the 96-byte header and the
 * pixels behind it into a StagedPicture, which the two searches read through At and Alpha.
 * FindUniformPoint answers in stored pixels, OpaqueMiddle in drawn ones.
 */
#include "support/StagedArt.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

u32 Word(const std::vector<u8>& b, size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | (u32)b[at + 3] << 24;
}

} // namespace

std::optional<StagedPicture> ReadStagedArt(const std::string& name)
{
    std::ifstream in(std::string(KH_GEN_DIR) + "/atlas-src/art/" + name + ".khi", std::ios::binary);
    const std::vector<u8> b((std::istreambuf_iterator<char>(in)), {});
    if (b.size() < 96 || b[0] != 'K' || b[1] != 'H' || b[2] != 'I' || b[3] != '1')
        return std::nullopt;
    StagedPicture pic;
    pic.width = Word(b, 4);
    pic.height = Word(b, 8);
    pic.flags = Word(b, 12);
    // A drawn size of 0 means the picture is drawn at its stored size.
    pic.drawnWidth = Word(b, 88) ? Word(b, 88) : pic.width;
    pic.drawnHeight = Word(b, 92) ? Word(b, 92) : pic.height;
    // The size must match exactly: a 2 x 3 picture takes 96 + 24 = 120 bytes.
    if (pic.width == 0 || pic.height == 0 || b.size() != 96 + (size_t)pic.width * pic.height * 4)
        return std::nullopt;
    pic.rgba.resize((size_t)pic.width * pic.height);
    for (size_t i = 0; i < pic.rgba.size(); ++i)
        pic.rgba[i] = Word(b, 96 + 4 * i);
    return pic;
}

std::optional<StoredPoint> FindUniformPoint(const StagedPicture& pic, u32 x0, u32 x1, u32 y0, u32 y1, bool bOpaque)
{
    // The area's outermost pixels are skipped so that the neighbours lie inside it too. Adding 1
    // on the left keeps an unsigned bound of 0 from wrapping.
    for (u32 y = y0 + 1; y + 1 < y1 && y + 1 < pic.height; ++y)
        for (u32 x = x0 + 1; x + 1 < x1 && x + 1 < pic.width; ++x) {
            const u32 c = pic.At(x, y);
            if ((c >> 24) != (bOpaque ? 255u : 0u))
                continue;
            bool bSame = true;
            // Transparent neighbours need only alpha 0; their hidden colours may differ.
            for (int dy = -1; dy <= 1 && bSame; ++dy)
                for (int dx = -1; dx <= 1 && bSame; ++dx)
                    bSame = bOpaque ? pic.At(x + dx, y + dy) == c : pic.Alpha(x + dx, y + dy) == 0;
            if (bSame)
                return StoredPoint{x, y};
        }
    return std::nullopt;
}

DrawnPoint OpaqueMiddle(const StagedPicture& pic, u32 uFrames, u32 uFrame)
{
    const u32 cell = pic.width / uFrames;
    u32 x0 = cell, x1 = 0, y0 = pic.height, y1 = 0;
    for (u32 y = 0; y < pic.height; ++y)
        for (u32 x = 0; x < cell; ++x)
            if (pic.Alpha(uFrame * cell + x, y) == 255) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    const double sx = (double)pic.drawnWidth / pic.width, sy = (double)pic.drawnHeight / pic.height;
    // The + 1 is there because x1 is inclusive: columns 2 to 5 have their middle at 4, which
    // becomes 8 when drawn twice as wide.
    return DrawnPoint{(i32)((x0 + x1 + 1) / 2.0 * sx), (i32)((y0 + y1 + 1) / 2.0 * sy)};
}
