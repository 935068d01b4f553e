#pragma once
// The pictures the art generator staged for the atlas packer, read back for
// tests that check what the bundle's pictures hold or where a drawn picture
// must show a given colour.
#include "core/vyoTypes.h"

#include <optional>
#include <string>
#include <vector>

struct StagedPicture {
    u32 width = 0, height = 0;             // stored pixels
    u32 drawnWidth = 0, drawnHeight = 0;   // as the game draws it
    u32 flags = 0;
    std::vector<u32> rgba;                 // 0xAABBGGRR, straight alpha
    u32 At(u32 x, u32 y) const { return rgba[(size_t)y * width + x]; }
    u32 Alpha(u32 x, u32 y) const { return At(x, y) >> 24; }
};

// The staged picture <stage>/<name>.khi of the art generator ("img3",
// "male_bodiesx0y0.png"); none when it is missing or malformed.
std::optional<StagedPicture> ReadStagedArt(const std::string& name);

struct StoredPoint {
    u32 x, y;
};
// A stored pixel inside [x0, x1) x [y0, y1) whose eight neighbours share its
// colour, fully opaque (bOpaque) or fully transparent: a point where a drawn
// copy shows that colour whatever the filtering.
std::optional<StoredPoint> FindUniformPoint(const StagedPicture& pic, u32 x0, u32 x1, u32 y0, u32 y1, bool bOpaque);

// The middle of the opaque pixels of frame iFrame of a strip of iFrames, in
// drawn pixels from the frame's top-left corner.
struct DrawnPoint {
    i32 x, y;
};
DrawnPoint OpaqueMiddle(const StagedPicture& pic, u32 uFrames, u32 uFrame);
