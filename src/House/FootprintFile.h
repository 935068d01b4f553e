#pragma once
// A furniture footprint file as read from the bundle, little-endian:
//
//   0   magic "PAMF" (one view) or "QAMF" (two views)
//   4   not read
//   8   u32 offset of view A
//   12  u32 offset of view B (a one-view file carries it too; that view is
//       emptied when the file is read)
//
// and at each view's offset: i32 origin x, i32 origin y, i32 width and
// i32 height in cells, then width x height u32 cells, row-major, in the
// content map's cell layout (0: the cell is not part of the footprint).
//
// The file comes from outside the program, so every view is checked before
// anything points into it: a view whose header or cells do not lie wholly
// inside the file, or whose sizes are negative, is refused. A refused view
// A refuses the whole file; a refused view B leaves the piece one view.
#include "House/ContentMap.h"
#include "core/vyoTypes.h"
#include <cstddef>
#include <memory>

constexpr u32 FootprintFile_c_uOneView = 0x464D4150;  // "PAMF"
constexpr u32 FootprintFile_c_uTwoViews = 0x464D4151; // "QAMF"
constexpr u32 FootprintFile_c_uHeaderBytes = 16;
constexpr u32 FootprintFile_c_uViewHeaderBytes = 16;
// The largest file read: two views of the largest side the content map
// takes, with their headers.
constexpr u32 FootprintFile_c_uMaxBytes =
    FootprintFile_c_uHeaderBytes
    + 2 * (FootprintFile_c_uViewHeaderBytes + 4 * FootprintView_c_iMaxSide * FootprintView_c_iMaxSide);

struct FootprintFile {
    // The file's bytes, held in whole words so that the views' cells can be
    // read where they lie.
    std::unique_ptr<u32[]> words;
    size_t uBytes = 0;
    FootprintView viewA;
    // View B of a two-view file, or the emptied view B of a one-view file.
    bool bHasViewB = false;
    FootprintView viewB;

    // The footprint in the bytes of a file named szName (for the log); null
    // when the file is refused, with one log line that says why.
    static std::unique_ptr<FootprintFile> FromBytes(const u8* pBytes, size_t uSize, const char* szName);
};
