/*
 * Turns an animation and frame number, or a fixed pose, into a body cel, head pose and head frame,
 * and turns those into the image cells and scaled offsets used for drawing. GetFrame and PoseFrame
 * write through references that come in holding the previous values, because a table entry may
 * mean "keep"; a caller passes the same variables again from frame to frame. Random entries are
 * drawn anew on a call, so equal arguments can give different results. Animations and attachment
 * points come from VillagerAnimsTable(), the poses from a table built in here.
 */
#include "Villagers/VillagerAnims.h"
#include "Utils/ImageManager.h"
#include "Villagers/VillagerAnimsTable.h"
#include "core/vyoRandom.h"
#include <cstring>
#include <algorithm>

namespace {

// The grid of an image row without keeping a reference: the villager art
// stays loaded while the image manager lives, and counting every draw would
// only make the count grow.
vyoImageGrid* VillagerArtGrid(i32 iImage)
{
    CImageManager* pManager = CImageManager::Instance();
    vyoImageGrid* pGrid = pManager->GetStrip(iImage);
    if (pGrid)
        pManager->Release(iImage, false);
    return pGrid;
}

struct PoseRow {
    i32 iPose, iCel, iHeadPose;
};
// PoseFrame looks a row up by its index and checks that the row's own pose number matches, so the
// rows must stand in pose order from 0. Slots the list doesn't fill are zeroed, fail that check
// and fall back to row 0.
constexpr PoseRow c_poses[VillagerAnims_c_iPoses] = {
#define POSE_ROW(pose, cel, headPose) {pose, cel, headPose},
#include "Villagers/VillagerPoses.inc"
#undef POSE_ROW
};

i32 Scaled(i32 v, f32 fScale)
{
    return (i32)((f32)v * fScale + 0.5f);
}

vyoPoint Scaled(vyoPoint pt, f32 fScale)
{
    return vyoPoint(Scaled(pt.x, fScale), Scaled(pt.y, fScale));
}

// Needs at least one frame, since Loop and PingPong take a remainder by the count; GetFrame checks
// this first. An unknown mode stays on frame 0, or on the last frame in reverse.
i32 FrameIndex(const CVillagerAnim& anim, i32 iFrame, bool bReverse)
{
    const i64 c = anim.m_iFrameCount;
    // A negative frame number counts by its size. Widening before the negation keeps the lowest
    // i32 from overflowing.
    const i64 f = iFrame < 0 ? -(i64)iFrame : iFrame;
    i64 i = 0;
    switch (anim.m_iMode) {
    case eAnimMode_Once:
        i = f < c - 1 ? f : c - 1;
        break;
    case eAnimMode_Loop:
        i = f % c;
        break;
    // With 4 frames, frame 5 gives 5 % 8 = 5, which is in the returning half, so the index is 3 -
    // 5 % 4 = 2.
    case eAnimMode_PingPong:
        // Both end frames show twice: 0 1 2 3 3 2 1 0 0 1 ...
        i = f % (2 * c) < c ? f % (2 * c) : c - 1 - f % c;
        break;
    default:
        break;
    }
    return (i32)(bReverse ? c - 1 - i : i);
}

// A body cel of -1 keeps the cel, -2 draws one of the first eight.
void ApplyCel(i32 iValue, i32& riCel)
{
    if (iValue == AnimFrame_c_iRandom)
        riCel = RandomInt(8);
    else if (iValue != AnimFrame_c_iKeep)
        riCel = iValue;
}

void ApplyHeadPose(i32 iValue, bool bFirst, i32& riPose)
{
    if (iValue == AnimFrame_c_iRandom) {
        if (bFirst) {
            riPose = CVillagerAnims::RandomHeadPose();
        } else {
            // After the first frame the pose is redrawn in 30 of 100 cases, so the head doesn't
            // turn on every frame. The draw may also land on the pose it already has.
            const i32 iRoll = RandomInt(100);
            if (iRoll < 30)
                riPose = CVillagerAnims::RandomHeadPose();
        }
    } else if (iValue != AnimFrame_c_iKeep) {
        riPose = iValue;
    }
    // This also catches a kept pose: a caller's -1 becomes 2 here.
    if (riPose < 0 || riPose > 7)
        riPose = 2;
}

void ApplyHeadFrame(i32 iValue, bool bFirst, bool bPoseChanged, i32 iPose, i32& riFrame)
{
    if (iValue == AnimFrame_c_iRandom || iValue == AnimFrame_c_iRandomMayClose) {
        // While the pose holds, a roll of 0 to 4 redraws the head frame, 5 chances in 100; a new
        // pose or a first frame redraws it at once.
        if (!bPoseChanged && !bFirst) {
            const i32 iRoll = RandomInt(100);
            if (iRoll > 4)
                return;
        }
        riFrame = CVillagerAnims::PickHeadFrame(iPose, iValue == AnimFrame_c_iRandomMayClose);
    } else if (iValue == AnimFrame_c_iKeep) {
        // A kept frame survives a turn of the head if it fits the new pose.
        if (bPoseChanged && !CVillagerAnims::IsValidHeadFrame(riFrame, iPose))
            riFrame = CVillagerAnims::PickHeadFrame(iPose, false);
    } else {
        riFrame = iValue;
    }
}

template <size_t N>
i32 PickOf(const i32 (&aChoices)[N])
{
    return aChoices[RandomInt((i32)N)];
}

} // namespace

i32 CVillagerAnims::Count()
{
    return VillagerAnimsTable().iCount;
}

const CVillagerAnim* CVillagerAnims::Get(i32 iAnim)
{
    const AnimTable& table = VillagerAnimsTable();
    return iAnim >= 0 && iAnim < table.iCount ? &table.aAnims[iAnim] : nullptr;
}

i32 CVillagerAnims::FrameCount(i32 iAnim)
{
    const CVillagerAnim* pAnim = Get(iAnim);
    return pAnim ? pAnim->m_iFrameCount : 0;
}

f32 CVillagerAnims::Speed(i32 iAnim)
{
    const CVillagerAnim* pAnim = Get(iAnim);
    return pAnim ? pAnim->m_fSpeed : 0.0f;
}

// The match is exact and the first of two equal names wins. The -1 for a miss can go straight into
// Get, which answers null for it.
i32 CVillagerAnims::FindByName(const char* szName)
{
    if (!szName)
        return -1;
    const AnimTable& table = VillagerAnimsTable();
    for (i32 i = 0; i < table.iCount; ++i)
        if (std::strcmp(table.aAnims[i].m_szName, szName) == 0)
            return i;
    return -1;
}

// An unknown or empty animation leaves all three values as they were.
void CVillagerAnims::GetFrame(i32 iAnim, i32 iFrame, bool bFirst, bool bReverse, i32& riCel, i32& riHeadFrame,
                              i32& riHeadPose)
{
    const CVillagerAnim* pAnim = Get(iAnim);
    if (!pAnim || pAnim->m_iFrameCount < 1)
        return;
    const VillagerAnimFrame& frame = pAnim->m_aFrames[FrameIndex(*pAnim, iFrame, bReverse)];
    ApplyCel(frame.iCel, riCel);
    // The old pose is saved before ApplyHeadPose because the head frame depends on whether the
    // pose changed; a correction to pose 2 counts as a change too.
    const i32 iOldPose = riHeadPose;
    ApplyHeadPose(frame.iHeadPose, bFirst, riHeadPose);
    ApplyHeadFrame(frame.iHeadFrame, bFirst, riHeadPose != iOldPose, riHeadPose, riHeadFrame);
}

void CVillagerAnims::PoseFrame(i32 iPose, i32& riCel, i32& riHeadPose)
{
    const bool bKnown = iPose >= 0 && iPose < VillagerAnims_c_iPoses && c_poses[iPose].iPose == iPose;
    const PoseRow& row = c_poses[bKnown ? iPose : 0];
    if (row.iCel != AnimFrame_c_iKeep)
        riCel = row.iCel;
    if (row.iHeadPose == AnimFrame_c_iRandom)
        riHeadPose = RandomHeadPose();
    else if (row.iHeadPose != AnimFrame_c_iKeep)
        riHeadPose = row.iHeadPose;
}

i32 CVillagerAnims::RandomHeadPose()
{
    return RandomInt(4);
}

bool CVillagerAnims::IsValidHeadFrame(i32 iHeadFrame, i32 iHeadPose)
{
    auto in = [iHeadFrame](std::initializer_list<i32> frames) {
        for (i32 f : frames)
            if (f == iHeadFrame)
                return true;
        return false;
    };
    switch (iHeadPose) {
    case -1:
        return true;
    case 0:
        return in({0, 1, 3});
    case 1:
    case 5:
    case 6:
        return in({1, 2, 4, 5, 6, 7});
    case 2:
        return in({2, 4, 5, 6, 7});
    case 3:
        return in({0, 2, 3});
    // Poses 4 and 7 accept no frame, so turning to one of them makes ApplyHeadFrame redraw a kept
    // frame.
    default:
        return false;
    }
}

i32 CVillagerAnims::PickHeadFrame(i32 iHeadPose, bool bMayClose)
{
    // Frame 7 is in none of the lists below, so it is picked only here, in half the draws for
    // these three poses.
    if (bMayClose && (iHeadPose == 1 || iHeadPose == 2 || iHeadPose == 6)) {
        const i32 iClose = RandomInt(2);
        if (iClose == 1)
            return 7;
    }
    static constexpr i32 c_aiFront[] = {0, 1, 4, 5};
    static constexpr i32 c_aiUp[] = {0, 3};
    static constexpr i32 c_aiRaised[] = {1, 2, 4, 5, 6};
    static constexpr i32 c_aiBack[] = {3, 2, 6, 5};
    switch (iHeadPose) {
    case 0:
    case 1:
    case 5:
        return PickOf(c_aiFront);
    case 4:
        return PickOf(c_aiUp);
    case 6:
        return PickOf(c_aiRaised);
    default:
        return PickOf(c_aiBack);
    }
}

const VillagerPointBlock& CVillagerAnims::BodyBlock(i32 iCel, i32 iVariant, i32 iSex)
{
    const VillagerCelPoints& cel = VillagerAnimsTable().points.m_aCels[std::clamp(iCel, 0, eAnimFrame_NumberOf - 1)];
    // The blocks lie by sex, then variant: sex 1 with variant 0 is block 2.
    return cel.m_aBlocks[std::clamp(iSex, 0, 1) * 2 + std::clamp(iVariant, 0, 1)];
}

const VillagerPointBlock& CVillagerAnims::HeadBlock(i32 iHeadFrame, i32 iSex)
{
    return VillagerAnimsTable().points.m_aHeads[std::clamp(iSex, 0, 1)][std::clamp(iHeadFrame, 0, VillagerAnims_c_iHeadFrames - 1)];
}

// The body look changes only the offset; grid and cell are the same for every look. The grid is
// null when the image manager has no strip for the block.
vyoPoint CVillagerAnims::BodyImage(i32 iCel, i32 iVariant, i32 iSex, i32 iBody, vyoImageGrid*& rpGrid, i32& riCell,
                                   f32 fScale)
{
    const VillagerPointBlock& block = BodyBlock(iCel, iVariant, iSex);
    rpGrid = VillagerArtGrid(block.m_iImage);
    riCell = block.m_iStripFrame;
    return Scaled(block.m_aOffsets[std::clamp(iBody, 0, VillagerAnims_c_iLooks - 1)], fScale);
}

// Reads the same block as BodyImage, so the head meets the body only if both get the same cel,
// variant, sex, look and scale.
vyoPoint CVillagerAnims::HeadAnchor(i32 iCel, i32 iVariant, i32 iSex, i32 iBody, f32 fScale)
{
    return Scaled(BodyBlock(iCel, iVariant, iSex).m_aAnchors[std::clamp(iBody, 0, VillagerAnims_c_iLooks - 1)], fScale);
}

vyoPoint CVillagerAnims::HeadImage(i32 iHeadFrame, i32 iSex, i32 iFace, vyoImageGrid*& rpGrid, i32& riCell, f32 fScale)
{
    const VillagerPointBlock& block = HeadBlock(iHeadFrame, iSex);
    rpGrid = VillagerArtGrid(block.m_iImage);
    riCell = block.m_iStripFrame;
    return Scaled(block.m_aOffsets[std::clamp(iFace, 0, VillagerAnims_c_iLooks - 1)], fScale);
}
