#pragma once
// The records of a page index "tp%d.dat" (little-endian), each described
// once as a table of its fields. The pages read them; the atlas packer
// writes them.
//
//   header            on-demand flag, page size, entry count
//   entry, repeated:  u8 name length, the name (no terminator), the entry
//                     record, and with flag bit 1 or 4 an i16 frame count
//                     followed (for 1..999 frames) by the frame records:
//                     12 bytes each with bit 4, else 8.
#include "core/vyoRecord.h"

struct vyoAtlasIndexHeader {
    u8 onDemand = 0; // 0: load with the index and keep; else load when drawn
    i16 pageSize = 0;
    i16 entryCount = 0;
};

struct vyoAtlasEntryRecord {
    u8 flags = 0;
    i16 x = 0, y = 0, width = 0, height = 0;
    i16 drawnWidth = 0, drawnHeight = 0;
};

struct vyoAtlasFrame8Record {
    u16 x = 0, y = 0;
    u8 offsetX = 0, offsetY = 0, width = 0, height = 0;
};

struct vyoAtlasFrame12Record {
    i16 x = 0, y = 0, offsetX = 0, offsetY = 0, width = 0, height = 0;
};

inline constexpr vyoRecordField AtlasIndex_c_aHeaderFields[] = {
    VYO_FIELD(vyoAtlasIndexHeader, onDemand, eField_U8, 1),
    VYO_FIELD(vyoAtlasIndexHeader, pageSize, eField_I16, 1),
    VYO_FIELD(vyoAtlasIndexHeader, entryCount, eField_I16, 1),
};

inline constexpr vyoRecordField AtlasIndex_c_aEntryFields[] = {
    VYO_FIELD(vyoAtlasEntryRecord, flags, eField_U8, 1),
    VYO_FIELD(vyoAtlasEntryRecord, x, eField_I16, 1),
    VYO_FIELD(vyoAtlasEntryRecord, y, eField_I16, 1),
    VYO_FIELD(vyoAtlasEntryRecord, width, eField_I16, 1),
    VYO_FIELD(vyoAtlasEntryRecord, height, eField_I16, 1),
    VYO_FIELD(vyoAtlasEntryRecord, drawnWidth, eField_I16, 1),
    VYO_FIELD(vyoAtlasEntryRecord, drawnHeight, eField_I16, 1),
};

inline constexpr vyoRecordField AtlasIndex_c_aFrame8Fields[] = {
    VYO_FIELD(vyoAtlasFrame8Record, x, eField_U16, 1),
    VYO_FIELD(vyoAtlasFrame8Record, y, eField_U16, 1),
    VYO_FIELD(vyoAtlasFrame8Record, offsetX, eField_U8, 1),
    VYO_FIELD(vyoAtlasFrame8Record, offsetY, eField_U8, 1),
    VYO_FIELD(vyoAtlasFrame8Record, width, eField_U8, 1),
    VYO_FIELD(vyoAtlasFrame8Record, height, eField_U8, 1),
};

inline constexpr vyoRecordField AtlasIndex_c_aFrame12Fields[] = {
    VYO_FIELD(vyoAtlasFrame12Record, x, eField_I16, 1),
    VYO_FIELD(vyoAtlasFrame12Record, y, eField_I16, 1),
    VYO_FIELD(vyoAtlasFrame12Record, offsetX, eField_I16, 1),
    VYO_FIELD(vyoAtlasFrame12Record, offsetY, eField_I16, 1),
    VYO_FIELD(vyoAtlasFrame12Record, width, eField_I16, 1),
    VYO_FIELD(vyoAtlasFrame12Record, height, eField_I16, 1),
};
