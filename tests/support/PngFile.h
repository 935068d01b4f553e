#pragma once
// Pictures for people to look at: RGBA8 pictures written as PNG files with
// stored (uncompressed) deflate blocks, and read back when a file is one of
// ours. No library: the checksums are computed here.
#include "core/vyoTypes.h"
#include <string>
#include <vector>

namespace PngFile {

// rgba holds w x h pixels, rows from the top, 4 bytes each. False when the
// size is not positive or the file cannot be written.
bool Write(const std::string& path, i32 w, i32 h, const u8* rgba);
// A PNG as Write makes them (8-bit RGBA, no interlace, stored blocks, no
// row filters); false for any other file or a checksum that does not match.
bool Read(const std::string& path, i32& w, i32& h, std::vector<u8>& rgba);

u32 Crc32(const u8* p, size_t n, u32 uCrc = 0);
u32 Adler32(const u8* p, size_t n);

} // namespace PngFile
