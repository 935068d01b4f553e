#pragma once
// What the art tool does with a painted picture besides staging it: the
// checks it must pass, the hit mask of a furniture strip, and the contact
// sheet of every picture.
#include "art/ArtCanvas.h"
#include "common/KhiWriter.h"

#include <filesystem>
#include <string>
#include <vector>

namespace art {

// Why the picture may not be staged, or an empty text: nothing opaque in it
// (unless it may be empty), stored larger than it is drawn, or larger than
// an atlas page.
std::string CheckPicture(const khi::Image& img, bool bMayBeEmpty);

// The mask covers the picture at its drawn size: per drawn row the index of
// its run list, then the lists of {first x, length} words, each ended by 0.
bool WriteMask(const khi::Image& img, const std::filesystem::path& path);

struct Thumb {
    int id = 0;
    std::string entry;
    int w = 0, h = 0;
    std::vector<uint32_t> argb; // Cairo's premultiplied pixels
};
Thumb MakeThumb(Surface& picture, int id, const std::string& entry);
bool WriteContactSheet(const std::vector<Thumb>& thumbs, const std::string& path);

} // namespace art
