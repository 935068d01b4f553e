#pragma once
// The pets' per-frame attachment points and the file that overrides them,
// "petanimpts.dat": a little-endian i32 length L, then L bytes laid over
// the 76 frame records from their start (468 bytes each). This part has no
// graphics, so the bundle tool shares it.
#include "core/vyoTypes.h"
#include <cstddef>

constexpr i32 PetAnims_c_iNumFrames = 76;
constexpr i32 PetAnims_c_iNumKinds = 14;
constexpr i32 PetAnims_c_iHalves = 2;
constexpr u32 PetAnims_c_uRecordBytes = 468;
constexpr u32 PetAnims_c_uTableBytes = PetAnims_c_uRecordBytes * PetAnims_c_iNumFrames; // 35568
constexpr i32 PetAnims_c_iGridImage = 7;
// Points beyond this are no offsets within a picture.
constexpr i32 PetAnims_c_iMaxPoint = 4096;

struct PetAnimHalf {
    i32 image = 0;
    i32 column = 0;
    vyoPoint a[PetAnims_c_iNumKinds];
    // The offset from the pet's feet back to the sprite's top-left.
    vyoPoint b[PetAnims_c_iNumKinds];
};

struct PetAnimFrameRecord {
    i32 enabled = 0;
    PetAnimHalf halves[PetAnims_c_iHalves];
};

enum ePetAnimFile : i32 {
    ePetAnimFile_Applied,
    ePetAnimFile_TooLong,   // the length word exceeds the table: nothing read
    ePetAnimFile_Truncated, // fewer bytes than the length word: what came was applied
    ePetAnimFile_NoLength,  // not even the length word
};

// The built-in points for a pet grid whose frame 0 is w x h.
void PetAnimDefaults(PetAnimFrameRecord (&frames)[PetAnims_c_iNumFrames], i32 w, i32 h);
// Lays a file's bytes over the frames. A frame whose grid cell the file
// makes invalid (image not the pet grid, column outside 0-75) or whose
// points are out of range gets its frame of fallback back; *piRepaired
// counts them.
ePetAnimFile PetAnimApplyFile(const u8* pData, size_t uSize, PetAnimFrameRecord (&frames)[PetAnims_c_iNumFrames],
                              const PetAnimFrameRecord (&fallback)[PetAnims_c_iNumFrames], i32* piRepaired);
// The table as the file's body (PetAnims_c_uTableBytes bytes).
void PetAnimWriteTable(const PetAnimFrameRecord (&frames)[PetAnims_c_iNumFrames], u8* pOut);
