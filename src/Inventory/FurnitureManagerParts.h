#pragma once
// What the furniture manager's files share beyond its state: the strip of a
// kind with its first frame, the record an index names, and the world's
// fixed places (the sell corner, the top edge a piece may not cross). Only
// Inventory/ includes this.
#include "Inventory/FurnitureDefs.h"
#include "Inventory/FurnitureState.h"
#include "core/vyoTypes.h"

class vyoImageGrid;

constexpr i32 Furniture_c_iBarHidden = -112;
constexpr i32 Furniture_c_iBarSlide = 6;
constexpr i32 Furniture_c_iCellWidth = 104;
constexpr i32 Furniture_c_iSellPercent = 40;
// The sell area: the world's lower right corner from (1768, 1855).
constexpr vyoRect Furniture_c_rcSellArea = {1768, 1855, 4000, 4000};
// A piece whose centre lies above this line would stand on the roof.
constexpr i32 Furniture_c_iTopmostCentre = 124;
// A saved placed piece at or above this line is moved just below it.
constexpr i32 Furniture_c_iLowestSavedTop = 113;
// Saved positions are held inside this range; farther out nothing is
// drawn or stamped and the arithmetic on them could overflow.
constexpr i32 Furniture_c_iMinCoordinate = -2048;
constexpr i32 Furniture_c_iMaxCoordinate = 4096;
// The pet grid: each kind's row holds its icon and dragging frames.
constexpr i32 Furniture_c_iPetGridStride = 76;
constexpr i32 Furniture_c_iPetIconFrame = 64;
constexpr i32 Furniture_c_iPetDragFrame = 56;

// A kind's image strip as drawn: its grid (null without art), the size of
// frame 0 and the frame count.
struct FurnitureStrip {
    vyoImageGrid* pGrid = nullptr;
    i32 iWidth = 0;
    i32 iHeight = 0;
    i32 iFrames = 0;
};

namespace FurnitureParts {
inline bool IsFurnitureId(i32 iItem) { return iItem >= Furniture_c_iFirstId && iItem <= Furniture_c_iLastId; }
inline bool IsPetId(i32 iItem) { return iItem >= Furniture_c_iFirstPet && iItem <= Furniture_c_iLastPet; }
inline i32 PetIconFrame(i32 iItem) { return Furniture_c_iPetIconFrame + Furniture_c_iPetGridStride * (iItem - Furniture_c_iFirstPet); }

// The strip of furniture id iItem; the image manager keeps the handle.
FurnitureStrip StripOf(i32 iItem);
// The same strip for drawing, from a cache of the kinds drawn before: a
// frame draws every piece, and the strip changes only when the image
// manager's grid for the kind does.
const FurnitureStrip& DrawnStripOf(i32 iItem);
// Record iIndex, or null for an index outside the list.
FurnitureRecord* RecordAt(i32 iIndex);
// The footprint view record r stands on: its rotation's (a rotation above 3
// uses view 0); null when the kind has none there.
const FootprintView* ViewOf(const FurnitureRecord& r);
// Where record r's footprint view starts in the world: its position less
// the view's origin, held within i32 (an origin read from a file may lie
// anywhere).
vyoPoint TopLeftOf(const FurnitureRecord& r, const FootprintView& view);
// The number of records in the bar (not placed).
i32 CountUnplaced();
// The index of the k-th record in the bar, or -1.
i32 UnplacedAt(i32 k);
// Drops every drag and selection state (a record that went away).
void EndDrag();
// Whether a piece of this strip and footprint view could stand with its
// image's top-left at world point pt; bOverSellArea tells whether its
// centre lies in the sell corner (which takes any piece).
bool PlacementTest(const FurnitureStrip& strip, const FootprintView* pView, vyoPoint pt, bool& bOverSellArea);
} // namespace FurnitureParts
