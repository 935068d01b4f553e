/*
 * Holds the pets' animations and the points that place each frame, and turns an animation and a
 * step number into a frame and direction on the pet. The points exist twice: the built-ins, and a
 * working copy that a data file may overwrite. Point lookups build both on first use, so they work
 * before Load. Frame and kind numbers out of range fall back to entry 0, while an unknown
 * animation gives null, which callers must check.
 */
#include "NPC/PetAnims.h"
#include "Utils/BundleNotes.h"
#include "House/HouseFile.h"
#include "House/HouseGameState.h"
#include "NPC/Pet.h"
#include "NPC/PetKinds.h"
#include "core/vyoLog.h"
#include "core/vyoRandom.h"
#include <cmath>
#include <initializer_list>

namespace {

// Entries are written {frame, direction}; the spare field is 0.
struct EntryInit {
    i32 frame, direction;
    constexpr operator PetAnimEntry() const { return PetAnimEntry{frame, 0, direction}; }
};

PetAnimation BuildAnim(const char* szName, ePetAnimMode eMode, f32 fSpeed, std::initializer_list<EntryInit> entries)
{
    PetAnimation a{};
    // Stops at 31 characters so that the zeroed array keeps its terminator; below, entries beyond
    // the 34 that fit are dropped.
    for (i32 i = 0; i < 31 && szName[i]; ++i)
        a.name[i] = szName[i];
    for (const EntryInit& e : entries)
        if (a.frameCount < PetAnims_c_iMaxAnimFrames)
            a.frames[a.frameCount++] = e;
    a.speed = fSpeed;
    a.mode = eMode;
    return a;
}

// An animation's number is its place in the included table, so the order there must match
// ePetAnim. A place without a row would have no frames, which Play and ApplyFrame reject.
const PetAnimation c_aAnims[PetAnims_c_iNumAnims] = {
#define PET_ANIM(name, mode, speed, ...) BuildAnim(name, ePetAnim_##mode, speed, {__VA_ARGS__}),
#include "NPC/PetAnimTable.inc"
#undef PET_ANIM
};

// The drawn size of the pet grid's frame 0 (our placeholder cells).
constexpr i32 c_iGridFrameW = 64;
constexpr i32 c_iGridFrameH = 64;
// The tarantula climbs higher through frames 68-75.
constexpr i32 c_aTarantulaClimb[8] = {0, 8, 15, 22, 22, 15, 8, 0};
constexpr i32 c_iTarantula = 13;

PetAnimFrameRecord s_builtins[PetAnims_c_iNumFrames];
PetAnimFrameRecord s_frames[PetAnims_c_iNumFrames];
bool s_bBuilt = false;

void EnsureBuilt()
{
    if (s_bBuilt)
        return;
    PetAnimDefaults(s_builtins, c_iGridFrameW, c_iGridFrameH);
    for (i32 i = 0; i < PetAnims_c_iNumFrames; ++i)
        s_frames[i] = s_builtins[i];
    s_bBuilt = true;
}

// Adds to the points instead of setting them, so it may run only once after a reset; Load resets
// first, so loading twice does not raise the tarantula twice. Frame 71 gets 22 more, frames 68 and
// 75 nothing.
void RaiseTarantula()
{
    for (i32 i = 0; i < 8; ++i)
        s_frames[68 + i].halves[0].b[c_iTarantula].y += c_aTarantulaClimb[i];
}

const PetAnimHalf& Half(i32 iFrame, i32 iHalf)
{
    EnsureBuilt();
    const i32 f = iFrame >= 0 && iFrame < PetAnims_c_iNumFrames ? iFrame : 0;
    return s_frames[f].halves[iHalf == 1 ? 1 : 0];
}

vyoPoint Scaled(vyoPoint p, f32 fScale)
{
    // lround takes halves away from zero: at scale 0.5, 5 becomes 3 and -5 becomes -3.
    return vyoPoint((i32)std::lround((f64)p.x * fScale), (i32)std::lround((f64)p.y * fScale));
}

i32 KindSlot(i32 iKind) { return iKind >= 0 && iKind < PetAnims_c_iNumKinds ? iKind : 0; }

} // namespace

void CPetAnims::ResetToBuiltins()
{
    s_bBuilt = false;
    EnsureBuilt();
}

ePetAnimFile CPetAnims::ApplyFileBytes(const u8* pData, size_t uSize)
{
    EnsureBuilt();
    i32 iRepaired = 0;
    const ePetAnimFile result = PetAnimApplyFile(pData, uSize, s_frames, s_builtins, &iRepaired);
    vyoLog* pLog = vyoLog::Instance();
    if (result == ePetAnimFile_TooLong || result == ePetAnimFile_NoLength)
        pLog->Write("petanimpts.dat refused: its length word does not fit the table");
    else if (result == ePetAnimFile_Truncated)
        pLog->Write("petanimpts.dat is shorter than its length word; the bytes present were applied");
    if (iRepaired > 0)
        pLog->Write("petanimpts.dat: %d frames name no cell of the pet grid and keep their built-in points", iRepaired);
    return result;
}

bool CPetAnims::Load()
{
    ResetToBuiltins();
    // The extra byte leaves room to tell a file that is too long from one that just fits the
    // length word and the table.
    static u8 s_file[4 + PetAnims_c_uTableBytes + 1];
    const HouseFileRead read = ReadHouseFile(HouseGameState()->GetDataPath("petanimpts.dat"), s_file, sizeof s_file);
    bool bApplied = false;
    if (!read.bOpened)
        NoteBundleFile("petanimpts.dat", "is missing", "the pets keep their built-in points");
    if (read.bOpened) {
        const ePetAnimFile result = ApplyFileBytes(s_file, read.uBytes);
        bApplied = result == ePetAnimFile_Applied || result == ePetAnimFile_Truncated;
    }
    // Done after the file, which could otherwise overwrite the raised points, and also when there
    // is no file.
    RaiseTarantula();
    return bApplied;
}

const PetAnimation* CPetAnims::GetAnim(i32 iAnim)
{
    return iAnim >= 0 && iAnim < PetAnims_c_iNumAnims ? &c_aAnims[iAnim] : nullptr;
}

const PetAnimFrameRecord& CPetAnims::GetFrame(i32 iFrame)
{
    EnsureBuilt();
    return s_frames[iFrame >= 0 && iFrame < PetAnims_c_iNumFrames ? iFrame : 0];
}

vyoPoint CPetAnims::GetAttachPoint(i32 iFrame, i32 iHalf, i32 iKind, f32 fScale, i32* piImage, i32* piColumn)
{
    const PetAnimHalf& h = Half(iFrame, iHalf);
    if (piImage)
        *piImage = h.image;
    if (piColumn)
        *piColumn = h.column;
    return Scaled(h.b[KindSlot(iKind)], fScale);
}

vyoPoint CPetAnims::GetAttachPointA(i32 iFrame, i32 iHalf, i32 iKind, f32 fScale)
{
    return Scaled(Half(iFrame, iHalf).a[KindSlot(iKind)], fScale);
}

i32 CPetAnims::PoseFrame(i32 iPose, i32 iDirection)
{
    // Pose 0 is the only one that depends on the direction; poses without a case, such as 2 and
    // 16, show the sitting frame.
    switch (iPose) {
    case 0:
        return PetKinds::DirectionBaseFrame(iDirection);
    case 9:
    case 23:
        return Pet_c_iLieFrame;
    case 18:
        return 66;
    default:
        return Pet_c_iSitFrame;
    }
}

// With four entries, steps 0 to 8 give 0, 1, 2, 3, 3, 2, 1, 0, 0 in ping-pong, so both ends show
// twice in a row. For step 6 a loop gives entry 2 and a single run stays on 3. Reverse mirrors the
// result, so that 2 becomes 1.
i32 CPetAnims::EntryIndex(const PetAnimation& anim, i32 n, bool bReverse)
{
    const i32 c = anim.frameCount;
    if (c <= 0 || n < 0)
        return 0;
    i32 index = 0;
    switch (anim.mode) {
    case ePetAnim_Once:
        index = n < c - 1 ? n : c - 1;
        break;
    case ePetAnim_PingPong: {
        const i32 m = n % (2 * c);
        index = m < c ? m : c - 1 - (n % c);
        break;
    }
    default:
        index = n % c;
        break;
    }
    return bReverse ? c - 1 - index : index;
}

void CPetAnims::ApplyFrame(CPet& pet, i32 iAnim, i32 n, bool bRestart, bool bReverse)
{
    const PetAnimation* pAnim = GetAnim(iAnim);
    if (!pAnim || pAnim->frameCount <= 0)
        return;
    const PetAnimEntry& e = pAnim->frames[EntryIndex(*pAnim, n, bReverse)];
    if (e.frame == PetAnims_c_iRandom)
        pet.m_iFrame = RandomInt(8);
    else if (e.frame != PetAnims_c_iKeep)
        pet.m_iFrame = e.frame;
    if (e.direction == PetAnims_c_iRandom) {
        // The first frame shown after Play draws a new direction without fail; later ones keep the
        // present direction about seven times in ten, so the pet does not turn at every step.
        if (bRestart || RandomInt(100) <= 29)
            pet.m_iDirection = RandomInt(4);
    } else if (e.direction != PetAnims_c_iKeep) {
        pet.m_iDirection = e.direction;
    }
    if (pet.m_iDirection > 7)
        pet.m_iDirection = 2;
}
