#pragma once
// Image ids, named by the image table's keys. A key is eImage_ and the base
// name of the row's file (folder and extension dropped), with apostrophes
// removed and every other run of characters that are neither letters nor
// digits dropped, the letter after it and the first letter capitalised:
// "Furniture/bbq pair red.png" is eImage_BbqPairRed. When an earlier id
// already has that name, the later one ends in "_<id>"
// (eImage_OrangeDlgTileGrid_419).
#include "core/vyoTypes.h"

enum ImageId : i32 {
#define KH_IMAGE(id, key, file, columns, rows, extension, across, down, unload) key = id,
#define KH_IMAGE_AGAIN(id, key, file, columns, rows, extension, across, down, unload)
#define KH_IMAGE_EMPTY()
#include "Utils/ImageTable.inc"
#undef KH_IMAGE
#undef KH_IMAGE_AGAIN
#undef KH_IMAGE_EMPTY
};
