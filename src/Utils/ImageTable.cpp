/*
 * Builds the constant image table from Utils/ImageTable.inc, where each KH_IMAGE line becomes one
 * row. A lookup scans it front to back and gives an index, a row pointer or a miss, and a row's
 * frame layout is read from its counts.
 */
#include "Utils/ImageTable.h"

const ImageTableRow CImageTable::sm_rows[ImageTable_c_iNumRows] = {
#define KH_IMAGE(id, key, file, columns, rows, extension, across, down, unload) \
    {id, file, columns, rows, extension, across, down, unload},
#define KH_IMAGE_AGAIN KH_IMAGE
#define KH_IMAGE_EMPTY() {-1, nullptr, 0, 0, nullptr, 0, 0, 0},
#include "Utils/ImageTable.inc"
#undef KH_IMAGE
#undef KH_IMAGE_AGAIN
#undef KH_IMAGE_EMPTY
};

i32 CImageTable::FindRowIndex(i32 iId)
{
    if (iId < 0 || iId > ImageTable_c_iMaxId)
        return -1;
    for (i32 i = 0; i < ImageTable_c_iNumRows; ++i) {
        // The file test passes over empty rows, whose id is -1 and whose file is null.
        if (sm_rows[i].id == iId && sm_rows[i].file)
            return i;
    }
    return -1;
}

const ImageTableRow* CImageTable::FindRow(i32 iId)
{
    i32 i = FindRowIndex(iId);
    return i < 0 ? nullptr : &sm_rows[i];
}

eImageKind CImageTable::KindOf(const ImageTableRow& row)
{
    if (!row.file)
        return eImageKind_None;
    // Columns 4 with rows 0 is a strip; columns 4 with rows 3 is a grid.
    if (row.columns <= 0)
        return eImageKind_Plain;
    return row.rows <= 0 ? eImageKind_Strip : eImageKind_Grid;
}
