/*
 * Turns the bytes of the two animation files into records and back, and supplies the values that
 * are fixed in code. One set of field tables drives both directions, so a file that is written
 * reads back with the same layout. Each decoder works in static storage and copies to the caller
 * only once everything has passed, so a refusal leaves the old table usable, but two decodes must
 * not run at once. ApplyFixedPoints has to run after DecodePoints, because it overwrites what the
 * file supplied.
 */
#include "Villagers/VillagerAnimsFile.h"
#include <cmath>
#include <cstring>

// The field tables treat these structs as unbroken runs of words, so padding or an added member
// would shift every later value. A record is 32 name bytes + 16 x 12 frame bytes + 3 x 4 = 236.
static_assert(sizeof(VillagerAnimFrame) == 12, "a frame is three words");
static_assert(sizeof(CVillagerAnim) == VillagerAnims_c_uAnimBytes, "an animation record is 236 bytes");
static_assert(sizeof(VillagerPointBlock) == 808, "a point block is 202 words");
static_assert(sizeof(VillagerCelPoints) == VillagerAnims_c_uCelPointBytes, "a body cel's points are 809 words");

namespace AnimsFile {

// Frames, blocks and points are runs of i32 words in memory as in the file.
const vyoRecordField c_animFields[5] = {
    VYO_FIELD(CVillagerAnim, m_szName, eField_Char, VillagerAnims_c_iNameSize),
    VYO_FIELD(CVillagerAnim, m_aFrames, eField_I32, VillagerAnims_c_iMaxFrames * 3),
    VYO_FIELD(CVillagerAnim, m_iFrameCount, eField_I32, 1),
    VYO_FIELD(CVillagerAnim, m_fSpeed, eField_F32, 1),
    VYO_FIELD(CVillagerAnim, m_iMode, eField_I32, 1),
};
// One leading word and four blocks of 202 words make the 809 words of a cel.
const vyoRecordField c_celPointFields[2] = {
    VYO_FIELD(VillagerCelPoints, m_iWord, eField_I32, 1),
    VYO_FIELD(VillagerCelPoints, m_aBlocks, eField_I32, 4 * 202),
};
// The whole block is one run: image and strip frame, then 50 anchors and 50 offsets of two words
// each, 2 + 100 + 100 = 202.
const vyoRecordField c_headPointFields[1] = {
    vyoRecordField{"block", eField_I32, 0, 202},
};

namespace {

// Too many rows fail to compile, but too few would leave zeroed records at the end, with a frame
// count of 0 that CheckAnim refuses.
constexpr CVillagerAnim c_builtins[VillagerAnims_c_iBuiltinCount] = {
#define VILLAGER_ANIM(name, speed, mode, ...) MakeVillagerAnim(name, speed, eAnimMode_##mode, {__VA_ARGS__}),
#include "Villagers/VillagerAnimsBuiltin.inc"
#undef VILLAGER_ANIM
};

// The amounts are subtracted from one look's offset in one head frame. Both indices are used
// unchecked, so a row needs a face in 0..49 and a head frame in 0..14.
struct HeadCorrection {
    i32 iFace, iHeadFrame, dx, dy;
};
constexpr HeadCorrection c_femaleHeadCorrections[] = {
#define HEAD_CORRECTION(face, frame, dx, dy) {face, frame, dx, dy},
#include "Villagers/VillagerHeadCorrections.inc"
#undef HEAD_CORRECTION
};

// Image ids of the villager art.
constexpr i32 c_iBigHeads = 21;
constexpr i32 c_iPortraitBodies = 22;
// These pairs are indexed by sex: 0 male, 1 female.
constexpr i32 c_aiHeads[2] = {681, 677};
constexpr i32 c_aiBodies[2] = {682, 678};
constexpr i32 c_aiActions[2] = {683, 679};
constexpr i32 c_aiSits[2] = {684, 680};

// Staging for the points file: too large for the stack.
VillagerAnimPoints s_staged;
// Byte form of the body points, needed because a file's run may stop in the middle of a word.
u8 s_bodyBytes[VillagerAnims_c_uBodyPointBytes];

void SetAll(vyoPoint (&aPoints)[VillagerAnims_c_iLooks], vyoPoint pt)
{
    for (vyoPoint& p : aPoints)
        p = pt;
}

// Maps a cel to its image and to its place in that image's strip, which restarts at 0 for each
// image. Female cel 46 falls in the action range, so it gets image 679 and strip frame 46 - 32 =
// 14.
void FixBodyArt(VillagerPointBlock& block, i32 iCel, i32 iSex)
{
    if (iCel < 32) {
        block.m_iImage = c_aiBodies[iSex];
        block.m_iStripFrame = iCel;
    } else if (iCel < 47) {
        block.m_iImage = c_aiActions[iSex];
        block.m_iStripFrame = iCel - 32;
    } else if (iCel < 56) {
        block.m_iImage = c_aiSits[iSex];
        block.m_iStripFrame = iCel - 47;
    } else {
        // The one remaining cel, 56, has both sexes in a single image, so the sex picks the strip
        // frame.
        block.m_iImage = c_iPortraitBodies;
        block.m_iStripFrame = iSex;
    }
}

vyoPoint HeadAnchorOf(i32 iCel)
{
    switch (iCel) {
    case 54:
        return vyoPoint(25, 19);
    case 55:
        return vyoPoint(65, 19);
    case 56:
        return vyoPoint(82, 42);
    default:
        return vyoPoint(45, 19);
    }
}

// Each test relies on the earlier ones having returned, so the order matters: cel 35 reaches the
// test for below 36 only because 32 and 33 are already handled. For a male it gives (67, 52).
vyoPoint BodyOffsetOf(i32 iCel, i32 iSex)
{
    const bool bMale = iSex == 0;
    if (iCel < 32)
        return vyoPoint(45, 70);
    if (iCel == 32)
        return vyoPoint(bMale ? 51 : 52, 55);
    if (iCel == 33)
        return vyoPoint(62, bMale ? 56 : 55);
    if (iCel < 36)
        return vyoPoint(67, bMale ? 52 : 51);
    if (iCel < 40)
        return vyoPoint(45, 66);
    if (iCel < 44)
        return vyoPoint(45, 69);
    if (iCel < 47)
        return vyoPoint(iCel == 46 && !bMale ? 47 : 45, 70);
    if (iCel < 54)
        return vyoPoint(45, 47);
    if (iCel == 54)
        return vyoPoint(47, 37);
    if (iCel == 55)
        return vyoPoint(41, 36);
    return vyoPoint(82, 143);
}

// Frames 0-11 come from a strip per sex. Frames 12-14 share one image, males first: frame 13 is
// strip frame 1 for a male and 4 for a female.
void FixHead(VillagerPointBlock& block, i32 iFrame, i32 iSex)
{
    if (iFrame < 12) {
        block.m_iImage = c_aiHeads[iSex];
        block.m_iStripFrame = iFrame;
        SetAll(block.m_aOffsets, vyoPoint(28, 36));
    } else {
        block.m_iImage = c_iBigHeads;
        block.m_iStripFrame = iFrame - (iSex == 0 ? 12 : 9);
        SetAll(block.m_aOffsets, vyoPoint(50, 66));
    }
}

} // namespace

// An index outside the table gives row 0, so the reference is valid for every i.
const CVillagerAnim& Builtin(i32 i)
{
    return c_builtins[i < 0 || i >= VillagerAnims_c_iBuiltinCount ? 0 : i];
}

// Tests run from the name to the frames, and the first failure is reported. The count is checked
// before the loop because it bounds the index into m_aFrames; frames past the count are not looked
// at.
const char* CheckAnim(const CVillagerAnim& anim)
{
    if (!std::memchr(anim.m_szName, 0, sizeof(anim.m_szName)))
        return "a name without a terminator";
    if (anim.m_iFrameCount < 1 || anim.m_iFrameCount > VillagerAnims_c_iMaxFrames)
        return "a frame count outside 1..16";
    if (!std::isfinite(anim.m_fSpeed))
        return "a speed that is not a finite number";
    for (i32 i = 0; i < anim.m_iFrameCount; ++i) {
        const VillagerAnimFrame& f = anim.m_aFrames[i];
        // The negative values down to the limit are the keep and random markers. Heads allow one
        // more than bodies, -3.
        if (f.iCel < AnimFrame_c_iRandom || f.iCel >= eAnimFrame_NumberOf)
            return "a body cel outside -2..56";
        if (f.iHeadFrame < AnimFrame_c_iRandomMayClose || f.iHeadFrame >= VillagerAnims_c_iHeadFrames)
            return "a head frame outside -3..14";
    }
    return nullptr;
}

const char* DecodeAnims(const u8* pData, size_t uSize, CVillagerAnim (&aAnims)[VillagerAnims_c_iMaxAnims],
                        i32& riCount, i32& riRecord)
{
    // Stays -1 through the header tests, which is how the caller tells a header fault from a bad
    // record.
    riRecord = -1;
    vyoByteReader reader(pData, uSize);
    u32 uLength = 0, uCount = 0;
    if (!reader.ReadU32(uLength) || !reader.ReadU32(uCount))
        return "shorter than its header";
    // In 64 bits: a count near 2^32 / 236 must not wrap onto the length.
    if ((u64)uCount * VillagerAnims_c_uAnimBytes != uLength)
        return "a length other than the count times 236";
    // Must come before the loop, since s_read has just this many slots.
    if (uCount > (u32)VillagerAnims_c_iMaxAnims)
        return "more animations than the table holds";
    if (uCount == 0)
        return "no animations";
    // Only a shortage is refused; bytes after the last record are ignored.
    if (reader.Remaining() < uLength)
        return "shorter than its length";
    // Records collect here so that a bad one late in the file cannot leave the caller's table half
    // replaced.
    static CVillagerAnim s_read[VillagerAnims_c_iMaxAnims];
    for (u32 i = 0; i < uCount; ++i) {
        s_read[i] = CVillagerAnim{};
        const char* szWhy = ReadRecord(reader, &s_read[i], c_animFields, 5) ? CheckAnim(s_read[i]) : "a short record";
        if (szWhy) {
            riRecord = (i32)i;
            return szWhy;
        }
    }
    // Slots past the new count are cleared, so a shorter file leaves no animations of the previous
    // table behind.
    for (i32 i = 0; i < VillagerAnims_c_iMaxAnims; ++i)
        aAnims[i] = i < (i32)uCount ? s_read[i] : CVillagerAnim{};
    riCount = (i32)uCount;
    return nullptr;
}

const char* DecodePoints(const u8* pData, size_t uSize, VillagerAnimPoints& points)
{
    vyoByteReader reader(pData, uSize);
    u32 uBodyLength = 0;
    if (!reader.ReadU32(uBodyLength))
        return "shorter than its first length";
    // s_bodyBytes holds 57 x 3236 = 184452 bytes, so this limit protects the copy below.
    if (uBodyLength > VillagerAnims_c_uBodyPointBytes)
        return "body points longer than the table";
    if (reader.Remaining() < uBodyLength)
        return "shorter than its body points";
    // The bytes land over the points from their start, so a short run
    // (even one that ends inside a word) leaves the rest as it was.
    s_staged = points;
    // The current points are written out as bytes, the file's run is laid over the front, and the
    // result is read back whole. A run of 6 bytes replaces the first cel's leading word and two
    // bytes of the next word; the rest returns unchanged.
    vyoByteWriter writer(s_bodyBytes, sizeof(s_bodyBytes));
    for (const VillagerCelPoints& cel : s_staged.m_aCels)
        WriteRecord(writer, &cel, c_celPointFields, 2);
    reader.ReadBytes(s_bodyBytes, uBodyLength);
    vyoByteReader body(s_bodyBytes, sizeof(s_bodyBytes));
    for (VillagerCelPoints& cel : s_staged.m_aCels)
        ReadRecord(body, &cel, c_celPointFields, 2);

    u32 uHeadLength = 0;
    if (!reader.ReadU32(uHeadLength))
        return "shorter than its second length";
    // Unlike the body run, the head points must be complete: 2 sexes x 15 frames x 808 bytes.
    if (uHeadLength != VillagerAnims_c_uHeadPointBytes)
        return "a head-point length other than 24240";
    for (auto& sex : s_staged.m_aHeads)
        for (VillagerPointBlock& block : sex)
            if (!ReadRecord(reader, &block, c_headPointFields, 1))
                return "shorter than its head points";
    // The first write to the caller's points; every refusal has returned by now.
    points = s_staged;
    return nullptr;
}

void ApplyFixedPoints(VillagerAnimPoints& points)
{
    for (i32 iCel = 0; iCel < eAnimFrame_NumberOf; ++iCel) {
        VillagerCelPoints& cel = points.m_aCels[iCel];
        cel.m_iWord = 2;
        // Both variants: nothing the drawing can ask for comes from the file.
        for (i32 iBlock = 0; iBlock < 4; ++iBlock) {
            // Blocks 0 and 1 are male, 2 and 3 female, so both variants of a sex get the same
            // values.
            const i32 iSex = iBlock / 2;
            VillagerPointBlock& block = cel.m_aBlocks[iBlock];
            FixBodyArt(block, iCel, iSex);
            SetAll(block.m_aAnchors, HeadAnchorOf(iCel));
            SetAll(block.m_aOffsets, BodyOffsetOf(iCel, iSex));
        }
    }
    for (i32 iSex = 0; iSex < 2; ++iSex)
        for (i32 iFrame = 0; iFrame < VillagerAnims_c_iHeadFrames; ++iFrame)
            FixHead(points.m_aHeads[iSex][iFrame], iFrame, iSex);
    // Runs after FixHead has set fresh offsets, so calling this function again does not subtract
    // the corrections twice. A correction of (1, 2) on a small head turns (28, 36) into (27, 34).
    for (const HeadCorrection& c : c_femaleHeadCorrections) {
        vyoPoint& pt = points.m_aHeads[1][c.iHeadFrame].m_aOffsets[c.iFace];
        pt.x -= c.dx;
        pt.y -= c.dy;
    }
}

// With a null pOut the records are not touched and only the size is returned: 29 animations need 8
// + 29 x 236 = 6852 bytes. A result of 0 means the writer failed, and pOut may then hold part of
// the file.
size_t EncodeAnims(const CVillagerAnim* pAnims, i32 iCount, u8* pOut, size_t uMax)
{
    const size_t uSize = 8 + (size_t)iCount * VillagerAnims_c_uAnimBytes;
    if (!pOut)
        return uSize;
    vyoByteWriter writer(pOut, uMax);
    writer.WriteU32((u32)(iCount * (i32)VillagerAnims_c_uAnimBytes));
    writer.WriteU32((u32)iCount);
    for (i32 i = 0; i < iCount; ++i)
        WriteRecord(writer, &pAnims[i], c_animFields, 5);
    return writer.Failed() ? 0 : uSize;
}

// The size never varies, as all cels and heads are written: 8 + 184452 + 24240 = 208700 bytes.
size_t EncodePoints(const VillagerAnimPoints& points, u8* pOut, size_t uMax)
{
    if (!pOut)
        return c_uMaxPointsFile;
    vyoByteWriter writer(pOut, uMax);
    writer.WriteU32(VillagerAnims_c_uBodyPointBytes);
    for (const VillagerCelPoints& cel : points.m_aCels)
        WriteRecord(writer, &cel, c_celPointFields, 2);
    writer.WriteU32(VillagerAnims_c_uHeadPointBytes);
    for (const auto& sex : points.m_aHeads)
        for (const VillagerPointBlock& block : sex)
            WriteRecord(writer, &block, c_headPointFields, 1);
    return writer.Failed() ? 0 : c_uMaxPointsFile;
}

} // namespace AnimsFile
