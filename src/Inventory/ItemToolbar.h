#pragma once
// The item bar at the left edge of the house scene: the praising and
// scolding gloves in the first two slots, then the consumables the family
// has bought or been given, with their counts. A touched slot's item stays
// selected until it is used, another slot is touched or the selection ends.
#include "core/vyoTypes.h"

class vyoScene;
class vyoTextControl;

class CItemToolbar {
public:
    // The block: eight slots of {i32 item id, 0 empty; i32 count, -1
    // unlimited}.
    static constexpr u32 c_uRecordSize = 64;

    // The item bar's block of the game record; Reset gives a new game the
    // two gloves and one box of groceries. Load and Save answer false when
    // they fail.
    static void Reset();
    static bool Load(const u8* pBlock);
    static bool Save(u8* pBlock);

    // Puts iCount of item iItem into the first free slot from slot 2 up;
    // false when the bar is full.
    static bool AddItem(i32 iItem, i32 iCount);
    // Puts one unit into the first free slot and selects it.
    static void HoldItem(i32 iItem);
    // Whether a slot from 2 up is empty.
    static bool HasFreeSlot();
    // Whether a slot holds item iItem (outfits count as their wardrobe
    // item, 73 or 74).
    static bool HasItem(i32 iItem);

    // The selected item while a slot is held, else 0; the dragged item
    // while it is dragged out of the bar, else 0.
    static i32 GetSelectedItem();
    static i32 GetDraggedItem();
    // Whether a slot is selected.
    static bool IsHolding();
    // Uses one unit of the dragged item; the slot empties at 0 and the
    // gloves never run out.
    static void UseSelected();
    // Empties the selected slot.
    static void RemoveSelected();
    // Ends the selection; the item stays in its slot.
    static void CancelSelection();
    // Slots iFrom and iTo (2 and up; the gloves never move) exchange what
    // they hold.
    static void Move(i32 iFrom, i32 iTo);

    // A touch at screen point pt; true when the bar took it. A release
    // outside the bar throws the ball when the ball is held.
    static bool OnTouchDown(vyoPoint pt);
    static bool OnTouchUp(vyoPoint pt);
    // Whether screen point pt lies on the bar.
    static bool HitTest(vyoPoint pt);

    // The label under slot iSlot, made for the house scene, which owns it;
    // null for a slot out of range or without a scene, and with bNone, which
    // also makes the bar forget the slot's label (before the scene deletes
    // it).
    static vyoTextControl* CreateLabel(i32 iSlot, bool bNone, vyoScene* pScene);
    // The label shows the name of its slot's item; it is empty for an empty
    // slot and while the slot is selected.
    static void RefreshLabel(i32 iSlot);
    // The slots with their icons, the selected one highlighted and pulsing.
    static void Draw();
    // Draws nothing over the bar.
    static void DrawOverlay();
};
