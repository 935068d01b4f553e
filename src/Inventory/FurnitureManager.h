#pragma once
// Every piece of furniture the family owns, standing in the house or
// waiting in the furniture bar: placing, moving, selling and switching
// pieces on, and the use slots that villagers reserve on them.
#include "House/ContentMap.h"
#include "core/vyoTypes.h"
#include <memory>

class CVillager;
struct FurnitureDefinition;

// A footprint view with cells of its own (a mirrored copy).
struct OwnedFootprintView {
    FootprintView view;
    std::unique_ptr<u32[]> cells;
};

// The answer of the hot-spot searches: the piece found and the point to use
// it from.
struct FurnitureSpot {
    // The piece, by its serial (unique in a run, renumbered 1..n on load).
    i32 iSerial;
    i32 iRotation;
    // The world point of the chosen cell's centre.
    vyoPoint ptUse;
    // The hot spot searched for; 0 when nothing was found.
    i32 iHotSpot;
    // The use-slot hot spot (19, 20, 83 or 84) the point belongs to; 0 when
    // the piece lacks it.
    i32 iSlotHotSpot;
    // The piece's effect handle (searches without reservation).
    i32 iEffect;
    // Whether the player was dragging a piece at the time.
    bool bDragging;
};

class CFurnitureManager {
public:
    // The block's bytes: the record count and 512 records of 64 bytes.
    static constexpr u32 c_uBlockSize = 32772;
    // The furniture's block of the game record. Check refuses a block whose
    // record count no game writes (outside 0-512). Load mends what else is
    // wrong record by record (a piece of no furniture id is dropped),
    // restores the pieces and stamps the placed ones into the content map.
    static void Reset();
    static bool Check(const u8* pBlock);
    static bool Load(const u8* pBlock);
    static bool Save(u8* pBlock);
    // Puts a new piece of item iItem into the furniture bar; a full list
    // (512 pieces) takes nothing.
    static void AddToInventory(i32 iItem);
    // The number of pieces the family owns, placed or in the bar.
    static i32 GetRecordCount();

    // The definition of furniture id iItem; for an id that is no furniture,
    // the table's first row (501, the antique radio).
    static const FurnitureDefinition& GetDefinition(i32 iItem);
    // The columns of the definition of iItem; the name is "" when the row
    // has none.
    static const char* GetName(i32 iItem);
    static i32 GetPrice(i32 iItem);
    static i32 GetNameTextId(i32 iItem);
    static i32 GetDescTextId(i32 iItem);
    static i32 GetUnlockGeneration(i32 iItem);
    // The furniture id whose name equals szName exactly; 0 when none.
    static i32 GetIdByName(const char* szName);
    // Whether the family tree has fewer generations than iItem needs.
    static bool IsLockedByGeneration(i32 iItem);
    // The number of pieces standing in the house, pets included.
    static i32 CountPlaced();
    // Whether furniture id iItem is a pet (572-585).
    static bool IsPet(i32 iItem);

    // The footprint file of iItem: its image's file name without the folder,
    // and ".fmap" (a static buffer that the next call overwrites).
    static const char* GetFootprintFileName(i32 iItem);
    // Loads the footprint of furniture id iItem once (again with bReload) and
    // sets its four rotations' views; pets and other ids have none.
    static void LoadFootprints(i32 iItem, bool bReload);
    // The footprint view of iItem at rotation 0-3; null when the piece has
    // none there (no file, a one-view file at rotation 3, a strip of fewer
    // than four frames at rotations 2 and 3).
    static const FootprintView* GetFootprintView(i32 iItem, i32 iRotation);
    // View mirrored left to right for a strip frame rcFrame; null for a view
    // without width.
    static std::unique_ptr<OwnedFootprintView> MirrorView(const vyoRect& rcFrame, const FootprintView& view);
    // Frees every loaded footprint (at shutdown, and between tests).
    static void FreeFootprints();

    // Whether a piece of furniture id iItem stands in the house.
    static bool IsPlaced(i32 iItem);
    // Whether 30 or more of the pieces are pets.
    static bool IsPetLimitReached();
    // Whether piece iSerial is switched on (the first record with that
    // serial); false when there is none.
    static bool IsInUse(i32 iSerial);

    // Whether record iIndex stands in the house and the footprint view of
    // its rotation carries hot spot iHotSpot.
    static bool HasHotSpot(i32 iIndex, i32 iHotSpot);
    // The use slot (0-3) of record iIndex that the villager may take: the
    // one its first name prefers, else the next that is free, its own, or
    // held by a reservation that has lapsed (which is freed); -1 for a pet,
    // a piece without use spots, or when others hold every slot.
    static i32 ChooseUseSlot(i32 iIndex, const CVillager& villager);

    // Reserves a free use slot of a placed piece carrying hot spot
    // iHotSpot for the villager (the nearest with bNearest, else one of up
    // to 20; within iRadius of its feet when above 0) and fills spot. False
    // when every such piece is taken; spot then still names the nearest of
    // them, or has hot spot 0 when no piece carries it.
    static bool ReserveUseSlot(i32 iHotSpot, CVillager& villager, FurnitureSpot& spot, bool bNearest, i32 iRadius,
                               bool bFacing);
    // Switches piece iSerial on or off. On (only a placed piece that is
    // off): its use effect, looping at the pace iLoops, and its switch-on
    // sound; an auto-off timer after iAutoOffSeconds (0 or less: none);
    // effect kind iEffectKind (-1: the piece's own) at (iOffsetX, iOffsetY)
    // from the piece. Off: the effect ends. Either way the piece's earlier
    // auto-off timers are dropped.
    static void SetInUse(i32 iSerial, bool bOn, i32 iLoops, i32 iAutoOffSeconds, i32 iEffectKind, i32 iOffsetX,
                         i32 iOffsetY);
    // Piece iSerial switches itself off iSeconds of game time from now; a
    // 513th timer is ignored. UpdateAutoOff (every tick, from
    // UpdateInventoryBar) switches off the pieces whose time has passed.
    static void AddAutoOff(i32 iSerial, i32 iSeconds);
    static void UpdateAutoOff();
    // Unstamps every placed piece from the content map, last first, keeping
    // the records / unstamps them all and stamps them again, first to last.
    // A walk that finds no path looks again without furniture in between.
    static void RemoveAllFromMap();
    static void RestampAll();
    // Stamps record iIndex into the content map when it is placed and has a
    // footprint for its rotation / lifts it out again; with bCascade the
    // records after it are lifted first and stamped again afterwards, so the
    // map comes back exactly as it was under overlapping pieces.
    static void StampInMap(i32 iIndex);
    static void UnstampFromMap(i32 iIndex, bool bCascade);
    // Moves record iFrom to index iTo (-1: the last), shifting those
    // between by one.
    static void MoveRecord(i32 iFrom, i32 iTo);
    // Finds a placed piece carrying hot spot iHotSpot near ptNear without
    // reserving it; on failure only spot's hot spot is set, to 0.
    static bool FindHotSpot(i32 iHotSpot, vyoPoint ptNear, FurnitureSpot& spot, bool bNearest, i32 iRadius);

    // The bar's cells for a screen iScreenWidth pixels wide: 7 cells on the
    // 800-pixel layout, 10 on the wide one.
    static void SetBarLayout(i32 iScreenWidth);
    // Recounts the bar's content after pieces came or went; with bAnimate
    // the bar scrolls to its end to show a new piece.
    static void UpdateBarLayout(bool bAnimate);
    // The bar cell under screen point pt (with bInner only inside its
    // picture), or -1.
    static i32 BarCellAt(vyoPoint pt, bool bInner);

    // Edit mode: the furniture bar slides down and pieces can be moved.
    static void SetEditMode(bool bOn);
    static bool IsEditMode();
    // Leaves edit mode at once with the bar slid out.
    static void CloseInventoryBar();
    // The bar's vertical position: 0 when it is in, -112 when slid out.
    static i32 GetInventoryBarY();
    // Once per house-scene tick: the bar's slide and the pieces' timers.
    static void UpdateInventoryBar();
    // The bar's tab and label, and in edit mode the bar with its cells and
    // the dragged piece.
    static void DrawInventoryBar();
    // A finger moving along the bar at screen x; true when it scrolled.
    static bool ScrollInventoryBar(i32 iFingerX);

    // A touch at screen point pt: the bar, a bar cell, or a piece in the
    // house (switched on or off outside edit mode); true when taken.
    static bool OnTouch(vyoPoint pt);
    // Outside edit mode: the piece under screen point pt becomes the
    // selected one and, unless a villager stands there, the pieces that
    // answer a touch switch on or off; true when the touch was taken.
    static bool OnTouchToUse(vyoPoint pt);
    // Selects the piece under screen point pt (iPet: the pet under it, or
    // -1); true when one was selected.
    static bool PickUp(vyoPoint pt, i32 iPet);
    // Turns the selected piece into the dragged one.
    static void BeginMove();
    // Moves the dragged piece by a world distance.
    static void MoveDragged(vyoPoint worldDelta);
    // Whether a piece is being dragged.
    static bool IsDragging();
    // The furniture id of the dragged piece, 0 when none.
    static i32 GetDraggedItem();
    // Whether the dragged piece hangs over the bar.
    static bool IsOverInventoryBar();
    // Puts the dragged piece back into the bar; true when it went.
    static bool TryStowDragged();
    // Ends a drag: places, sells or puts back the piece.
    static void DropFurniture();
    // Whether the dragged piece could stand with its image's top-left at
    // world point pt; also notes whether it hangs over the sell area.
    static bool CanPlaceAt(vyoPoint pt);
    // The first placed piece whose image is hit at world point pt, or -1.
    static i32 HitTest(vyoPoint pt);
    // Puts the rotation arrows around the selected piece.
    static void ShowRotationArrows();
    // The achievements a kind of piece advances when it is first placed.
    static void AwardPlacement(i32 iItem);
    // The family comes to look at record iIndex, just placed.
    static void ShowToFamily(i32 iIndex);
    // What selling a piece of iItem pays: 40 % of its price.
    static i32 GetSellPrice(i32 iItem);
    // The world point where record iIndex's image is drawn (its position
    // aligned to the footprint's cell grid).
    static vyoPoint GetAlignedPosition(i32 iIndex);

    // Puts the placed pieces into the world draw list.
    static void QueueDrawElements();
    // The draw list's call back for record iIndex (-1: the piece being
    // carried away after a sale).
    static void Draw(i32 iIndex);
    // The catalogue's picture of iItem, centred in the box from ptTopLeft
    // to ptBottomRight, at strip frame iFrame.
    static void DrawIcon(i32 iItem, vyoPoint ptTopLeft, vyoPoint ptBottomRight, i32 iFrame);
    // Brings back the effects of the pieces that are switched on (the
    // house scene becoming active).
    static void RestartUseEffects();
};
