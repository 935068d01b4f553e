// The item bar: slots of 73 pixels down the left edge of the screen, seven
// on the narrow layout and eight on the wide one. Slots 0 and 1 always hold
// the two gloves, which never run out; the others hold consumables with
// their unit counts. The house scene decides what using an item does; the
// bar only keeps the selection and counts the units.
#include "Inventory/ItemToolbar.h"
#include "Game/GameScreens.h"
#include "House/Camera.h"
#include "House/HouseGameState.h"
#include "Inventory/Inventory.h"
#include "Inventory/ItemIds.h"
#include "Utils/TextManager.h"
#include "core/vyoLog.h"
#include "core/vyoRecord.h"
#include "graphics/vyoGraphics.h"
#include "toolkit/vyoTextControl.h"
#include <iterator>

namespace {

constexpr i32 c_iMaxSlots = 8;
constexpr i32 c_iSlotSize = 73;
constexpr i32 c_iPraiseGlove = eItem_RewardSpray;
constexpr i32 c_iScoldGlove = eItem_WhoopAssSpray;
constexpr i32 c_iFirstFree = 2; // the first slot that is not a glove's
constexpr i32 c_iBall = eItem_Ball;
constexpr i32 c_iGroceries = eItem_Groceries1;
constexpr i32 c_iLastItem = 224; // the bar holds consumables only
constexpr i32 c_iUnlimited = -1;
constexpr vyoColor c_uHighlight = 0x5AFF00FF;
constexpr vyoColor c_uLabelColour = 0xFF804C05; // ours: the house's label colour

struct ItemBarSlot {
    i32 id;
    i32 count;
};
struct ItemBarRecord {
    ItemBarSlot slots[c_iMaxSlots];
};
static_assert(sizeof(ItemBarRecord) == 64, "the item bar block is 64 bytes");

// Each slot's id and count in turn.
const vyoRecordField c_fields[] = {
    VYO_FIELD(ItemBarRecord, slots, eField_I32, 2 * c_iMaxSlots),
};

struct ItemBarState {
    ItemBarRecord record = {};
    vyoTextControl* labels[c_iMaxSlots] = {};
    i32 iSlotCount = 7;
    i32 iTop = 0;
    i32 iSelected = -1;
    bool bHolding = false;
    bool bDragging = false;
};
ItemBarState s_bar;

ItemBarSlot& Slot(i32 i) { return s_bar.record.slots[i]; }
bool IsSlot(i32 i) { return i >= 0 && i < s_bar.iSlotCount; }
bool IsEmpty(i32 i) { return Slot(i).id == 0; }

i32 SlotAt(vyoPoint pt)
{
    if (pt.y < s_bar.iTop)
        return -1;
    const i32 i = (pt.y - s_bar.iTop) / c_iSlotSize;
    return IsSlot(i) ? i : -1;
}

void Empty(i32 i)
{
    Slot(i) = ItemBarSlot{0, 0};
    CItemToolbar::RefreshLabel(i);
}

void PutGloves()
{
    Slot(0) = ItemBarSlot{c_iPraiseGlove, c_iUnlimited};
    Slot(1) = ItemBarSlot{c_iScoldGlove, c_iUnlimited};
}

void EndSelection()
{
    const i32 iWas = s_bar.iSelected;
    s_bar.iSelected = -1;
    s_bar.bHolding = s_bar.bDragging = false;
    CItemToolbar::RefreshLabel(iWas);
}

i32 FirstFreeSlot()
{
    for (i32 i = c_iFirstFree; i < s_bar.iSlotCount; ++i)
        if (IsEmpty(i))
            return i;
    return -1;
}

// Outfits are kept in the bar as the wardrobe item of their sex.
i32 BarItemOf(i32 iItem)
{
    if ((iItem >= 18 && iItem <= 20) || (iItem >= 75 && iItem <= 77))
        return 73;
    if ((iItem >= 21 && iItem <= 23) || (iItem >= 78 && iItem <= 80))
        return 74;
    return iItem;
}

// A saved slot the bar cannot use is emptied: an id that is no consumable,
// or an item without units (which would never run out). A count below
// "unlimited" keeps one unit. The gloves go back to their slots.
i32 Repair(ItemBarRecord& r)
{
    i32 iRepaired = 0;
    for (ItemBarSlot& slot : r.slots) {
        const ItemBarSlot was = slot;
        if (slot.id < 0 || slot.id > c_iLastItem || slot.count == 0)
            slot = ItemBarSlot{0, 0};
        else if (slot.id == 0)
            slot.count = 0;
        else if (slot.count < c_iUnlimited)
            slot.count = 1;
        iRepaired += slot.id != was.id || slot.count != was.count;
    }
    const ItemBarSlot gloves[2] = {{c_iPraiseGlove, c_iUnlimited}, {c_iScoldGlove, c_iUnlimited}};
    for (i32 i = 0; i < 2; ++i) {
        if (r.slots[i].id != gloves[i].id || r.slots[i].count != gloves[i].count) {
            r.slots[i] = gloves[i];
            ++iRepaired;
        }
    }
    return iRepaired;
}

} // namespace

void CItemToolbar::Reset()
{
    const bool bWide = HouseGameState()->GetScreenWidth() > 800;
    s_bar.iSlotCount = bWide ? 8 : 7;
    s_bar.iTop = bWide ? 6 : 0;
    s_bar.record = ItemBarRecord{};
    PutGloves();
    s_bar.iSelected = -1;
    s_bar.bHolding = s_bar.bDragging = false;
    AddItem(c_iGroceries, 1);
    for (i32 i = 0; i < c_iMaxSlots; ++i)
        RefreshLabel(i);
}

bool CItemToolbar::Load(const u8* pBlock)
{
    Reset();
    vyoByteReader reader(pBlock, sizeof(ItemBarRecord));
    ItemBarRecord read = {};
    if (!ReadRecord(reader, &read, c_fields, std::size(c_fields)))
        return false;
    if (const i32 iRepaired = Repair(read))
        vyoLog::Instance()->Write("Item bar block: %d slots out of range were repaired", iRepaired);
    s_bar.record = read;
    for (i32 i = 0; i < c_iMaxSlots; ++i)
        RefreshLabel(i);
    return true;
}

bool CItemToolbar::Save(u8* pBlock)
{
    vyoByteWriter writer(pBlock, sizeof(ItemBarRecord));
    return WriteRecord(writer, &s_bar.record, c_fields, std::size(c_fields));
}

bool CItemToolbar::AddItem(i32 iItem, i32 iCount)
{
    const i32 i = FirstFreeSlot();
    if (i < 0)
        return false;
    Slot(i) = ItemBarSlot{iItem, iCount};
    RefreshLabel(i);
    return true;
}

void CItemToolbar::HoldItem(i32 iItem)
{
    const i32 i = FirstFreeSlot();
    if (i < 0)
        return;
    Slot(i) = ItemBarSlot{iItem, 1};
    s_bar.iSelected = i;
    s_bar.bHolding = true;
    RefreshLabel(i);
}

bool CItemToolbar::HasFreeSlot() { return FirstFreeSlot() >= 0; }

bool CItemToolbar::HasItem(i32 iItem)
{
    const i32 iWanted = BarItemOf(iItem);
    for (i32 i = 0; i < s_bar.iSlotCount; ++i)
        if (Slot(i).id == iWanted)
            return true;
    return false;
}

i32 CItemToolbar::GetSelectedItem() { return s_bar.bHolding && IsSlot(s_bar.iSelected) ? Slot(s_bar.iSelected).id : 0; }
i32 CItemToolbar::GetDraggedItem() { return s_bar.bDragging && IsSlot(s_bar.iSelected) ? Slot(s_bar.iSelected).id : 0; }
bool CItemToolbar::IsHolding() { return s_bar.bHolding; }

void CItemToolbar::UseSelected()
{
    if (!s_bar.bDragging || !IsSlot(s_bar.iSelected))
        return;
    const i32 i = s_bar.iSelected;
    if (Slot(i).count <= 0)
        return;
    if (--Slot(i).count > 0)
        return;
    Empty(i);
    EndSelection();
    Camera.Stop();
}

void CItemToolbar::RemoveSelected()
{
    if (IsSlot(s_bar.iSelected) && s_bar.iSelected >= c_iFirstFree)
        Empty(s_bar.iSelected);
    EndSelection();
}

void CItemToolbar::CancelSelection()
{
    s_bar.bHolding = s_bar.bDragging = false;
    RefreshLabel(s_bar.iSelected);
}

bool CItemToolbar::OnTouchDown(vyoPoint pt)
{
    if (!HitTest(pt)) {
        // A held item leaves the bar with the finger, to be used there.
        if (!s_bar.bHolding)
            return false;
        s_bar.bDragging = true;
        return true;
    }
    PutGloves();
    const i32 i = SlotAt(pt);
    if (s_bar.bHolding) {
        Move(s_bar.iSelected, i);
        EndSelection();
        return true;
    }
    if (i < 0 || IsEmpty(i)) {
        s_bar.iSelected = -1;
        return false;
    }
    s_bar.iSelected = i;
    s_bar.bHolding = true;
    RefreshLabel(i);
    return true;
}

bool CItemToolbar::OnTouchUp(vyoPoint pt)
{
    if (!IsSlot(s_bar.iSelected))
        return false;
    if (s_bar.bDragging) {
        // The house scene has used the item where the finger lifted.
        s_bar.bDragging = s_bar.bHolding = false;
        RefreshLabel(s_bar.iSelected);
        return true;
    }
    if (!s_bar.bHolding)
        return false;
    const i32 iItem = Slot(s_bar.iSelected).id;
    if (HitTest(pt)) {
        const i32 i = SlotAt(pt);
        if (i != s_bar.iSelected) {
            Move(s_bar.iSelected, i);
            EndSelection();
        } else if (iItem == c_iBall) {
            EndSelection();
        }
        return true;
    }
    if (iItem != c_iBall)
        return false;
    GameScreens::Get().ThrowBall(pt);
    Empty(s_bar.iSelected);
    EndSelection();
    Camera.Stop();
    return true;
}

// The gloves stay in their slots.
void CItemToolbar::Move(i32 iFrom, i32 iTo)
{
    if (!IsSlot(iFrom) || !IsSlot(iTo) || iFrom < c_iFirstFree || iTo < c_iFirstFree || iFrom == iTo)
        return;
    const ItemBarSlot moved = Slot(iFrom);
    Slot(iFrom) = Slot(iTo);
    Slot(iTo) = moved;
    RefreshLabel(iFrom);
    RefreshLabel(iTo);
}

void CItemToolbar::RefreshLabel(i32 i)
{
    vyoTextControl* pLabel = IsSlot(i) ? s_bar.labels[i] : nullptr;
    if (!pLabel)
        return;
    const i32 iItem = Slot(i).id;
    const bool bShown = iItem >= 1 && iItem <= c_iLastItem && !(s_bar.bHolding && s_bar.iSelected == i);
    pLabel->SetText(bShown ? CTextManager::Instance()->GetString(CInventory::GetNameTextId(iItem)) : "");
}

bool CItemToolbar::HitTest(vyoPoint pt)
{
    return pt.x >= 0 && pt.x < c_iSlotSize && pt.y >= s_bar.iTop && pt.y < s_bar.iTop + s_bar.iSlotCount * c_iSlotSize;
}

vyoTextControl* CItemToolbar::CreateLabel(i32 iSlot, bool bNone, vyoScene* pScene)
{
    if (iSlot < 0 || iSlot >= c_iMaxSlots)
        return nullptr;
    // The bar only refers to the label; a scene about to delete its labels
    // first takes them back with bNone.
    s_bar.labels[iSlot] = nullptr;
    if (bNone || !IsSlot(iSlot) || !pScene)
        return nullptr;
    // ours: the name sits centred at the foot of its slot.
    const vyoPoint pos(c_iSlotSize / 2, s_bar.iTop + iSlot * c_iSlotSize + c_iSlotSize - 16);
    auto* pLabel = new vyoTextControl(pScene, pos, "xx", eTextAlign_Centre, CTextManager::Instance()->GetFont(0), 0.5f);
    pLabel->SetColor(c_uLabelColour, 0);
    s_bar.labels[iSlot] = pLabel;
    RefreshLabel(iSlot);
    return pLabel;
}

void CItemToolbar::Draw()
{
    vyoGraphics* pGraphics = vyoGraphics::Instance();
    for (i32 i = 0; i < s_bar.iSlotCount; ++i) {
        const i32 iTop = s_bar.iTop + i * c_iSlotSize;
        const bool bSelected = s_bar.bHolding && s_bar.iSelected == i;
        if (bSelected) {
            vyoRect rc{1, iTop - 4, 74, iTop + c_iSlotSize - 4};
            pGraphics->FillRect(&rc, c_uHighlight);
        }
        if (!IsEmpty(i))
            CInventory::DrawItem(vyoPoint(c_iSlotSize / 2, iTop + c_iSlotSize / 2), Slot(i).id, 0, true, false,
                                 bSelected, 1.0f);
    }
}

void CItemToolbar::DrawOverlay() {}
