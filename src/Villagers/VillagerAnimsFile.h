#pragma once
// The records of the villagers' animation files, with the checks and the
// reading and writing of both files. Used by the animation table and by the
// bundle generator, so it needs nothing beyond the framework's core.
//
// "anims.dat": u32 length, u32 count, then count animation records of 236
// bytes (length = count x 236).
// "animpts.dat": u32 length1, length1 bytes over the body-cel points from
// their start (a length1 above their size reads nothing, and the file goes
// on right after it), u32 length2, and when it is the head points' size
// those 24240 bytes. Every point the drawing uses is then set to its fixed
// value, so the file only supplies what nothing reads.
#include "core/vyoRecord.h"
#include "core/vyoTypes.h"
#include <cstddef>
#include <initializer_list>

// The body cels a villager can show.
enum eAnimFrame : i32 {
    eAnimFrame_NumberOf = 57,
};

constexpr i32 VillagerAnims_c_iMaxAnims = 129;
constexpr i32 VillagerAnims_c_iBuiltinCount = 29;
constexpr i32 VillagerAnims_c_iMaxFrames = 16;
constexpr i32 VillagerAnims_c_iNameSize = 32;
constexpr i32 VillagerAnims_c_iLooks = 50;
constexpr i32 VillagerAnims_c_iHeadFrames = 15;
constexpr i32 VillagerAnims_c_iPoses = 24;
constexpr u32 VillagerAnims_c_uAnimBytes = 236;
constexpr u32 VillagerAnims_c_uCelPointBytes = 3236;
constexpr u32 VillagerAnims_c_uBodyPointBytes = eAnimFrame_NumberOf * VillagerAnims_c_uCelPointBytes;
constexpr u32 VillagerAnims_c_uHeadPointBytes = 2 * VillagerAnims_c_iHeadFrames * 808;

// Frame values that do not name a cel, head frame or head pose.
constexpr i32 AnimFrame_c_iKeep = -1;
constexpr i32 AnimFrame_c_iRandom = -2;
constexpr i32 AnimFrame_c_iRandomMayClose = -3; // head frames only

enum eAnimMode : i32 {
    eAnimMode_Once = 0,
    eAnimMode_Loop = 1,
    eAnimMode_PingPong = 2,
};

struct VillagerAnimFrame {
    i32 iCel;
    i32 iHeadFrame;
    i32 iHeadPose;
};

struct CVillagerAnim {
    char m_szName[VillagerAnims_c_iNameSize];
    VillagerAnimFrame m_aFrames[VillagerAnims_c_iMaxFrames]; // past the count: zero
    i32 m_iFrameCount; // 1..16
    f32 m_fSpeed;      // frames per game frame; 0: the step that plays it sets one
    i32 m_iMode;       // eAnimMode; any other value always shows frame 0
};

// The art and points of one body cel or head frame for one sex: 50 points
// of each kind, one per look.
struct VillagerPointBlock {
    i32 m_iImage;
    i32 m_iStripFrame;
    vyoPoint m_aAnchors[VillagerAnims_c_iLooks]; // where the head sits (bodies only)
    vyoPoint m_aOffsets[VillagerAnims_c_iLooks]; // the art's own anchor
};

// Blocks in the order male variant 0, male variant 1, female variant 0,
// female variant 1.
struct VillagerCelPoints {
    i32 m_iWord;
    VillagerPointBlock m_aBlocks[4];
};

struct VillagerAnimPoints {
    VillagerCelPoints m_aCels[eAnimFrame_NumberOf];
    VillagerPointBlock m_aHeads[2][VillagerAnims_c_iHeadFrames];
};

// Built-in rows are written as name, speed, mode and their frames.
constexpr CVillagerAnim MakeVillagerAnim(const char* szName, f32 fSpeed, eAnimMode eMode,
                                         std::initializer_list<VillagerAnimFrame> frames)
{
    CVillagerAnim anim{};
    for (i32 i = 0; i < VillagerAnims_c_iNameSize - 1 && szName[i]; ++i)
        anim.m_szName[i] = szName[i];
    for (const VillagerAnimFrame& f : frames)
        if (anim.m_iFrameCount < VillagerAnims_c_iMaxFrames)
            anim.m_aFrames[anim.m_iFrameCount++] = f;
    anim.m_fSpeed = fSpeed;
    anim.m_iMode = eMode;
    return anim;
}

namespace AnimsFile {

// The field tables of the file records.
extern const vyoRecordField c_animFields[5];
extern const vyoRecordField c_celPointFields[2];
extern const vyoRecordField c_headPointFields[1];

// The 29 animations the table starts with.
const CVillagerAnim& Builtin(i32 i);

// Why a record cannot be played safely, or null when it can.
const char* CheckAnim(const CVillagerAnim& anim);

// Reads a whole "anims.dat" into aAnims and riCount. Null when every record
// is good; otherwise the reason, with riRecord the refused record (-1 when
// the header is at fault), and neither table output is touched.
const char* DecodeAnims(const u8* pData, size_t uSize, CVillagerAnim (&aAnims)[VillagerAnims_c_iMaxAnims],
                        i32& riCount, i32& riRecord);
// Reads a whole "animpts.dat" over the points; the reason of a refusal
// (the points untouched) or null.
const char* DecodePoints(const u8* pData, size_t uSize, VillagerAnimPoints& points);
// Sets every image, strip frame and point that the drawing uses.
void ApplyFixedPoints(VillagerAnimPoints& points);

// The files' bytes; pOut may be null to ask for the size.
size_t EncodeAnims(const CVillagerAnim* pAnims, i32 iCount, u8* pOut, size_t uMax);
size_t EncodePoints(const VillagerAnimPoints& points, u8* pOut, size_t uMax);
// Upper bounds of the useful bytes of each file.
constexpr size_t c_uMaxAnimsFile = 8 + (size_t)VillagerAnims_c_iMaxAnims * VillagerAnims_c_uAnimBytes;
constexpr size_t c_uMaxPointsFile = 8 + VillagerAnims_c_uBodyPointBytes + VillagerAnims_c_uHeadPointBytes;

} // namespace AnimsFile
