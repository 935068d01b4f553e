// Touches on pieces outside edit mode: the pieces of the touch-to-use table
// switch on or off, the pet bowls fill for a while and call the pets.
#include "House/Camera.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/FurnitureState.h"
#include "Inventory/FurnitureUseSlots.h"
#include "NPC/PetManager.h"
#include "Villagers/VillagerManager.h"

namespace {

constexpr TouchToUseRow c_aTouchRows[] = {
#define TOUCH_TO_USE(id, name, action, loops, autoOff) {id, #name, eTouchToUse_##action, loops, autoOff},
#include "Inventory/FurnitureTouchToUse.inc"
#undef TOUCH_TO_USE
};

} // namespace

const TouchToUseRow* FurnitureUseSlots::FindTouchRow(i32 iItem)
{
    // The first row with the id wins; a scan is enough because it runs once per touch.
    for (const TouchToUseRow& row : c_aTouchRows)
        if (row.id == iItem)
            return &row;
    return nullptr;
}

i32 FurnitureUseSlots::GetTouchRowCount() { return (i32)(sizeof c_aTouchRows / sizeof c_aTouchRows[0]); }

// The return value says whether the touch was used up, not whether anything changed: a Nothing row
// returns true and leaves the piece as it is.
bool FurnitureUseSlots::TouchRecord(i32 iIndex)
{
    FurnitureManagerState& s = FurnitureState::Get();
    if (iIndex < 0 || iIndex >= s.iRecordCount)
        return false;
    const FurnitureRecord& r = s.aRecords[iIndex];
    const TouchToUseRow* pRow = FindTouchRow(r.mId);
    if (!pRow)
        return false;
    if (pRow->eAction == eTouchToUse_Nothing)
        return true;
    // IsInUse and SetInUse look a piece up by its serial, while iIndex is only its place in the
    // array.
    const i32 iSerial = r.iSerial;
    if (CFurnitureManager::IsInUse(iSerial)) {
        CFurnitureManager::SetInUse(iSerial, false, 0, 0, -1, 0, 0);
        return true;
    }
    CFurnitureManager::SetInUse(iSerial, true, pRow->iLoops, pRow->iAutoOffSeconds, -1, 0, 0);
    // SetInUse ignores a piece that is not placed, so the flag is read again before the pets are
    // called.
    if (pRow->eAction == eTouchToUse_SwitchCallPets && CFurnitureManager::IsInUse(iSerial))
        CPetManager::NotifyFurnitureTouched(vyoPoint(r.x, r.y));
    return true;
}

bool CFurnitureManager::OnTouchToUse(vyoPoint pt)
{
    const vyoPoint origin = Camera.GetOrigin();
    FurnitureManagerState& s = FurnitureState::Get();
    // HitTest gets the point moved by the camera's origin, while the villager test below gets it
    // unmoved. The selection is stored even when a villager stands there and the touch is refused.
    s.iSelected = HitTest(vyoPoint(pt.x + origin.x, pt.y + origin.y));
    if (s.iSelected < 0 || CVillagerManager::VillagerAtPoint(pt, false, true) >= 0)
        return false;
    return FurnitureUseSlots::TouchRecord(s.iSelected);
}
