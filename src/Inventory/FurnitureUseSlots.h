#pragma once
// What the use-slot files share, and the touch-to-use rules by record for
// the tests that cannot hit a piece on the screen: only Inventory/ and its
// tests include this.
#include "core/vyoTypes.h"

struct FurnitureRecord;

// What a touch on a piece outside edit mode does.
enum eTouchToUse : i32 {
    // The piece switches on or off.
    eTouchToUse_Switch = 0,
    // The same, and a piece that is now on calls the pets to it.
    eTouchToUse_SwitchCallPets = 1,
    // The touch is taken and nothing happens.
    eTouchToUse_Nothing = 2,
};

struct TouchToUseRow {
    i32 id;
    const char* szName;
    eTouchToUse eAction;
    // The pace handed to the use effect.
    i32 iLoops;
    // Game seconds until the piece switches itself off; 0 never.
    i32 iAutoOffSeconds;
};

namespace FurnitureUseSlots {
// The world point of a random cell of r's view that carries iHotSpot, at
// the view's top-left; (-1, -1) when the view has none.
vyoPoint UsePoint(const FurnitureRecord& r, i32 iHotSpot);
// Where r's picture and effects sit: its position moved onto the map's
// 8-pixel grid as its footprint lies; the position itself without a view.
vyoPoint AlignedPosition(const FurnitureRecord& r);
// The touch-to-use row of furniture id iItem; null when a touch on it is
// not taken.
const TouchToUseRow* FindTouchRow(i32 iItem);
i32 GetTouchRowCount();
// A touch on record iIndex outside edit mode, after the hit test: true
// when the touch was taken.
bool TouchRecord(i32 iIndex);
} // namespace FurnitureUseSlots
