#pragma once
// The collectables and messes lying about the house: two collectables at a
// time that sparkle until they vanish, and up to 30 messes (socks,
// wrappers, weeds, cobwebs, dirt smudges) that villagers claim and clean.
// It also counts the collectables the family has found.
#include "Collectables/Collectable.h"
#include "core/vyoTypes.h"

class CVillager;

class CCollectableItem : public ICollectable {
public:
    // The one object the carrying registry tells about kinds 79-169.
    static CCollectableItem& Instance();

    bool StartCarrying(CVillager& villager, i32 iKind) override;
    void StopCarrying(CVillager& villager, i32 iKind) override;
    i32 FindItemAt(CVillager& villager, vyoPoint pt) override;

    // The collectables' block of the game record; Reset lays out a new game
    // with some weeds and wrappers. Check refuses a block with more spawn
    // areas than there is room for; Load drops or mends whatever else a
    // game cannot have left. Load and Save answer false when they fail. Collectables are not saved: they vanish with the game.
    static void Reset();
    static bool Check(const u8* pBlock);
    static bool Load(const u8* pBlock);
    static bool Save(u8* pBlock);
    // Their image strip, loaded in the first loading step.
    static void LoadImages();
    // Called at shutdown with the world's other resources: lets the images go.
    static void Shutdown();

    // Once per house-scene simulation step: expiry, sparkles, new messes.
    static void Update();
    // Puts the lying items into the world draw list; DrawItem is the draw
    // list's callback.
    static void QueueDraw();
    static void DrawItem(i32 iIndex);

    // Places a collectable of iKind at world point pt (-1: a random kind at
    // a random point of its area); a forced spawn is rare and always finds
    // a slot.
    static void SpawnItem(i32 iKind, vyoPoint pt, bool bForced);
    // Lays n more messes of a group at random free points.
    static void AddSocks(i32 n);
    static void AddWrappers(i32 n);
    static void AddDirtSmudges(i32 n);
    static void AddWeeds(i32 n);
    // Removes every lying mess of the group whose first kind is iFirstKind.
    static void RemoveMessGroup(i32 iFirstKind);
    // Claims for the villager the mess of iKind's group nearest to its feet
    // and gives its point; false when none lies about.
    static bool ClaimNearestMess(CVillager& villager, i32 iKind, vyoPoint& ptOut);
    // Removes the mess villager iVillager claimed, when it is of iKind's
    // group.
    static void RemoveClaimedMess(i32 iKind, i32 iVillager);

    // How many of the collectable iKind the family found.
    static i32 GetCount(i32 iKind);
    // Whether iKind is a common, uncommon or rare kind of a collection.
    static bool IsCommon(i32 iKind);
    static bool IsUncommon(i32 iKind);
    static bool IsRare(i32 iKind);
    // How many kinds of iKind's collection of the chosen rarities were
    // found; 0 outside the collections.
    static i32 CountFound(i32 iKind, bool bCommon, bool bUncommon, bool bRare);
    // How many collectable kinds were found, of all collections.
    static i32 CountFoundAll();
    // Whether all twelve kinds of the collection that begins with iKind
    // were found.
    static bool IsCollectionComplete(i32 iKind);
    // Forgets every found collectable.
    static void ClearCollection();

    // The messes lying about, by group.
    static i32 GetSockCount();
    static i32 GetWrapperCount();
    static i32 GetWeedCount();
    static i32 GetCobwebCount();
    static i32 GetDirtSmudgeCount();
};
