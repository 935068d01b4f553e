// Switching pieces on and off: the in-use flag, the use effect or the
// bubble stream, the switch-on sound, and the timers after which a piece
// switches itself off (pet bowls run empty).
#include "Game/GameClock.h"
#include "Inventory/FurnitureDefs.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/FurnitureState.h"
#include "Inventory/FurnitureUseSlots.h"
#include "Inventory/ItemIds.h"
#include "Utils/SoundBank.h"
#include "Villagers/Bubbles.h"
#include "Villagers/FloatingAnim.h"

namespace {

constexpr i32 c_iBubbleMaker = eItem_BubbleMakerStd;
// Where the bubbles rise from, from the bubble maker's position.
constexpr vyoPoint c_ptBubbleOrigin = vyoPoint(66, 120);
constexpr i32 c_iEffectLayer = 5;
// The kinds from 726 on sit on the cell grid itself; the others are drawn
// one cell up and left of it.
constexpr i32 c_iFirstGridAligned = 726;

// The definition's columns are per rotation 0-3; a record turned further
// (never saved so) reads rotation 0, as stamping does.
i32 ColumnOf(const FurnitureRecord& r) { return r.iRotation >= 0 && r.iRotation < Furniture_c_iRotations ? r.iRotation : 0; }

i32 SpawnUseEffect(i32 iKind, vyoPoint pt, i32 iLoops)
{
    // A use effect loops until the piece is switched off, which removes it
    // by its handle.
    return CFloatingAnim::Spawn(iKind, pt, iLoops, true, eEffectMotion_None, c_iEffectLayer, false);
}

vyoPoint OwnEffectPoint(const FurnitureRecord& r, const FurnitureDefinition& def)
{
    const vyoPoint ptAligned = FurnitureUseSlots::AlignedPosition(r);
    const i32 iColumn = ColumnOf(r);
    return vyoPoint(ptAligned.x + def.useEffectX[iColumn], ptAligned.y + def.useEffectY[iColumn]);
}

void SwitchOff(FurnitureRecord& r)
{
    if (r.iEffect != -1)
        CFloatingAnim::Remove(r.iEffect);
    else if (r.mId == c_iBubbleMaker)
        CBubbles::Stop();
    r.uFlags &= ~eFurnitureFlag_InUse;
    r.iEffect = -1;
}

void SwitchOn(FurnitureRecord& r, i32 iLoops, i32 iEffectKind, vyoPoint ptOffset)
{
    const FurnitureDefinition& def = CFurnitureManager::GetDefinition(r.mId);
    r.iEffectKind = -1;
    r.uFlags |= eFurnitureFlag_InUse;
    const i32 iOwnEffect = def.useEffect[ColumnOf(r)];
    if (iOwnEffect != 0) {
        if (iEffectKind == -1) {
            r.iEffect = SpawnUseEffect(iOwnEffect, OwnEffectPoint(r, def), iLoops);
        } else {
            const vyoPoint ptAligned = FurnitureUseSlots::AlignedPosition(r);
            r.iEffectKind = iEffectKind;
            r.ptEffect = vyoPoint(ptAligned.x + ptOffset.x, ptAligned.y + ptOffset.y);
            r.iEffect = SpawnUseEffect(iEffectKind, r.ptEffect, iLoops);
        }
    } else if (r.mId == c_iBubbleMaker && !CBubbles::IsOn()) {
        CBubbles::Start(vyoPoint(r.x + c_ptBubbleOrigin.x, r.y + c_ptBubbleOrigin.y));
    }
    if (def.switchOnSound > 0)
        CSoundBank::Play(def.switchOnSound);
}

void FreeAutoOff(FurnitureAutoOff& t)
{
    t = FurnitureAutoOff();
    --FurnitureState::Get().iAutoOffCount;
}

// Frees every timer of iSerial: a piece switched off by hand and filled
// again must not be emptied by the timer of its earlier filling.
void DropAutoOff(i32 iSerial)
{
    for (FurnitureAutoOff& t : FurnitureState::Get().aAutoOff)
        if (t.iSerial == iSerial)
            FreeAutoOff(t);
}

} // namespace

vyoPoint FurnitureUseSlots::AlignedPosition(const FurnitureRecord& r)
{
    const FootprintView* pView = CFurnitureManager::GetFootprintView(r.mId, r.iRotation);
    if (!pView)
        return vyoPoint(r.x, r.y);
    // Remainders keep the sign of the left side, as the grid snapping of
    // the placement does.
    if (r.mId >= c_iFirstGridAligned)
        return vyoPoint((i32)(r.x - ((i64)r.x - pView->originX) % 8), (i32)(r.y - ((i64)r.y - pView->originY) % 8));
    return vyoPoint(r.x + pView->originX % 8 - 8, r.y + pView->originY % 8 - 8);
}

bool CFurnitureManager::IsInUse(i32 iSerial)
{
    const FurnitureManagerState& s = FurnitureState::Get();
    for (i32 i = 0; i < s.iRecordCount; ++i)
        if (s.aRecords[i].iSerial == iSerial)
            return s.aRecords[i].IsInUse();
    return false;
}

void CFurnitureManager::SetInUse(i32 iSerial, bool bOn, i32 iLoops, i32 iAutoOffSeconds, i32 iEffectKind,
                                 i32 iOffsetX, i32 iOffsetY)
{
    FurnitureManagerState& s = FurnitureState::Get();
    if (!bOn)
        DropAutoOff(iSerial);
    bool bSwitchedOn = false;
    for (i32 i = 0; i < s.iRecordCount; ++i) {
        FurnitureRecord& r = s.aRecords[i];
        if (r.iSerial != iSerial)
            continue;
        if (!bOn) {
            SwitchOff(r);
        } else if (r.IsPlaced() && !r.IsInUse()) {
            SwitchOn(r, iLoops, iEffectKind, vyoPoint(iOffsetX, iOffsetY));
            bSwitchedOn = true;
        }
    }
    if (bSwitchedOn) {
        DropAutoOff(iSerial);
        if (iAutoOffSeconds > 0)
            AddAutoOff(iSerial, iAutoOffSeconds);
    }
}

void CFurnitureManager::AddAutoOff(i32 iSerial, i32 iSeconds)
{
    FurnitureManagerState& s = FurnitureState::Get();
    // Serial 0 marks a free timer, so it cannot be given one.
    if (iSerial <= 0 || s.iAutoOffCount >= Furniture_c_iMaxRecords)
        return;
    for (FurnitureAutoOff& t : s.aAutoOff) {
        if (t.iSerial == 0) {
            t.iSerial = iSerial;
            t.uExpiry = CGameClock::Now() + (u32)iSeconds;
            ++s.iAutoOffCount;
            return;
        }
    }
}

void CFurnitureManager::UpdateAutoOff()
{
    FurnitureManagerState& s = FurnitureState::Get();
    const u32 uNow = CGameClock::Now();
    i32 iSeen = 0;
    for (i32 i = 0; i < Furniture_c_iMaxRecords && iSeen < s.iAutoOffCount; ++i) {
        FurnitureAutoOff& t = s.aAutoOff[i];
        if (t.iSerial == 0)
            continue;
        if (t.uExpiry >= uNow) {
            ++iSeen;
            continue;
        }
        const i32 iSerial = t.iSerial;
        FreeAutoOff(t);
        SetInUse(iSerial, false, 0, 0, -1, 0, 0);
    }
}

void CFurnitureManager::RestartUseEffects()
{
    FurnitureManagerState& s = FurnitureState::Get();
    for (i32 i = 0; i < s.iRecordCount; ++i) {
        FurnitureRecord& r = s.aRecords[i];
        if (!r.IsPlaced() || !r.IsInUse())
            continue;
        const FurnitureDefinition& def = GetDefinition(r.mId);
        const i32 iLoops = def.effectRepeat != 0 ? def.effectRepeat : 1;
        if (r.iEffectKind == -1) {
            const i32 iOwnEffect = def.useEffect[ColumnOf(r)];
            if (iOwnEffect != 0)
                r.iEffect = SpawnUseEffect(iOwnEffect, OwnEffectPoint(r, def), iLoops);
        } else {
            r.iEffect = SpawnUseEffect(r.iEffectKind, r.ptEffect, iLoops);
        }
    }
}
