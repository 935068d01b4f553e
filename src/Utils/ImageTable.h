#pragma once
// The built-in image table: every image the game names by number, with the
// atlas entry it comes from and how it is cut into frames.
#include "core/vyoTypes.h"

constexpr i32 ImageTable_c_iMaxId = 740;
constexpr i32 ImageTable_c_iNumIds = ImageTable_c_iMaxId + 1;
constexpr i32 ImageTable_c_iNumRows = 741;

enum eImageKind {
    eImageKind_None,  // an empty row
    eImageKind_Plain, // one picture
    eImageKind_Strip, // columns frames in one row
    eImageKind_Grid,  // columns x rows frames, split when files across > 0
    eImageKind_NumberOf
};

struct ImageTableRow {
    i32 id;
    const char* file;      // atlas entry name, or the base name of a split image
    i32 columns;           // frames per row; 0 for a plain image
    i32 rows;              // 0 for a plain image or a strip
    const char* extension; // split images only
    i32 filesAcross;
    i32 filesDown;
    i32 unloadWhenUnused;
};

class CImageTable {
public:
    static const ImageTableRow* GetRows() { return sm_rows; }
    static i32 GetRowCount() { return ImageTable_c_iNumRows; }
    // The first row with that id; null for an id outside 0..740 or without
    // a row.
    static const ImageTableRow* FindRow(i32 iId);
    static i32 FindRowIndex(i32 iId);
    static eImageKind KindOf(const ImageTableRow& row);

private:
    static const ImageTableRow sm_rows[ImageTable_c_iNumRows];
};
