// The ids the game passes around are named keys made from their tables'
// rows: the starters of behaviours, house states, achievement progress and
// scenes take only a key, and each key stands for its own row.
#include "Achievements/Achievement.h"
#include "Game/GameScreens.h"
#include "Game/theGameState.h"
#include "House/Environment.h"
#include "Inventory/FurnitureDefs.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryState.h"
#include "Inventory/ItemIds.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerPlans.h"
#include "Villagers/VillagerManager.h"

#include <gtest/gtest.h>

namespace {

// Whether each starter accepts an argument of type T as its id.
template <typename T>
concept StartsBehaviour = requires(CVillager& v, T id) { v.SetBehavior(id, nullptr); };
// The body of a requires expression is only checked for validity and never run, so no behaviour
// starts. The other arguments just complete the call.
template <typename T>
concept StartsBehaviourForAll = requires(T id) { CVillagerManager::StartBehaviorForAll(id, 7, 7, -1, nullptr, 0); };
// T is a template parameter, so a call that does not compile makes the concept false instead of
// stopping the build. That is what lets the assertions below test for refusal.
template <typename T>
concept StartsHouseState = requires(T id) { CEnvironment::StartState(id); };
template <typename T>
concept StopsHouseState = requires(T id) { CEnvironment::StopState(id); };
template <typename T>
concept AddsProgress = requires(T id) { CAchievement::AddProgress(id, 1); };
// SwitchScene is called on an object, so one is named as a parameter; it is never created.
template <typename T>
concept SwitchesScene = requires(theGameState& s, T id) { s.SwitchScene(id); };
template <typename T>
concept OpensScene = requires(IGameScreens& s, T id) { s.OpenScene(id); };
// The plan steps a behaviour's script appends name their ids the same way.
template <typename T>
concept PlansHouseState = requires(CVillager& v, T id) { CVillagerPlans::PlanToStartHouseState(v, id); };
// The plan steps are checked apart from the direct starters, because each function has its own
// parameter type and could accept a bare number by itself.
template <typename T>
concept PlansBehaviour = requires(CVillager& v, T id) { CVillagerPlans::PlanToStartBehavior(v, id, nullptr); };
template <typename T>
concept PlansProgress = requires(CVillager& v, T id) { CVillagerPlans::PlanToAddAchievementProgress(v, id, 0); };

// HouseStateId is tried as well as int: a key from another table must be refused too, not just a
// plain number.
static_assert(StartsBehaviour<eBehavior> && !StartsBehaviour<int> && !StartsBehaviour<HouseStateId>,
              "SetBehavior takes a behaviour key, never a bare number");
static_assert(StartsBehaviourForAll<eBehavior> && !StartsBehaviourForAll<int>,
              "StartBehaviorForAll takes a behaviour key, never a bare number");
static_assert(StartsHouseState<HouseStateId> && !StartsHouseState<int> && !StartsHouseState<eBehavior>,
              "StartState takes a house-state key, never a bare number");
static_assert(StopsHouseState<HouseStateId> && !StopsHouseState<int>,
              "StopState takes a house-state key, never a bare number");
// The accepted type is asserted beside the refused ones, because a concept whose call had gone out
// of date would be false for every type and pass the refusals unnoticed.
static_assert(AddsProgress<AchievementId> && !AddsProgress<int> && !AddsProgress<ItemId>,
              "AddProgress takes an achievement key, never a bare number");
static_assert(SwitchesScene<eScene> && !SwitchesScene<int> && OpensScene<eScene> && !OpensScene<int>,
              "SwitchScene and the screens' OpenScene take a scene key, never a bare number");
static_assert(PlansHouseState<HouseStateId> && !PlansHouseState<int> && PlansBehaviour<eBehavior> &&
                  !PlansBehaviour<int> && PlansProgress<AchievementId> && !PlansProgress<int>,
              "the plan steps that start a state, a behaviour or progress take keys");

// The rows of each keyed table, in row order.
constexpr i32 c_aItemRows[] = {
#define ITEM(id, name, stock, units, price, level, nameText, descText, repair) id,
#define ITEM_RENAMED(id, key, name, stock, units, price, level, nameText, descText, repair) id,
#define ITEM_SPARE(id, name, stock, units, price, level, nameText, descText, repair) id,
#include "Inventory/ItemTable.inc"
#undef ITEM
#undef ITEM_RENAMED
#undef ITEM_SPARE
};
// The macro keeps the first column of each row. It must name as many parameters as the rows have
// columns, so a column added to the table has to be added here too.
constexpr i32 c_aHouseStateRows[] = {
#define HOUSE_STATE(state, key, duration, start, stop) state,
#include "House/HouseStateRows.inc"
#undef HOUSE_STATE
};
constexpr i32 c_aAchievementRows[] = {
#define ACHIEVEMENT(id, key, target, coins, title) id,
#include "Achievements/AchievementTable.inc"
#undef ACHIEVEMENT
};

// A table whose row index is its id: rows 0, 1, 2, ... and no more.
template <size_t N>
constexpr bool RowsRunFromZero(const i32 (&aRows)[N], i32 iCount)
{
    // Compared first, because rows 0, 1, 2 would pass the loop even if the table should have four.
    if ((i32)N != iCount)
        return false;
    // A gap, a duplicate or a swap all show up here: rows 0, 2, 1 fail at index 1, where 2 is
    // found.
    for (size_t i = 0; i < N; ++i)
        if (aRows[i] != (i32)i)
            return false;
    return true;
}
// These run at compile time, so a row that is missing or out of order stops the build rather than
// a test.
static_assert(RowsRunFromZero(c_aItemRows, Inventory_c_iNumItems), "one item row per id 0-429, in id order");
static_assert(RowsRunFromZero(c_aHouseStateRows, CEnvironment::c_iNumStates), "one house-state row per state, in order");
static_assert(RowsRunFromZero(c_aAchievementRows, CAchievement::c_iNumGoals), "one achievement row per goal, in order");
// Goal ids 0 to 95 therefore all lie within the 293 records.
static_assert(CAchievement::c_iNumGoals < CAchievement::c_iNumRecords, "the saved block keeps more records than goals");

// The furniture rows are in no order, but each id 430-745 has one.
constexpr i32 c_aFurnitureRows[] = {
#define FURNITURE(id, name, image, price, level, layer, nameText, descText, sound, e0, e1, x0, x1, y0, y1, repeat) id,
#include "Inventory/FurnitureDefs.inc"
#undef FURNITURE
};
constexpr bool EachFurnitureIdOnce()
{
    // Starts all false; the entry for an id is the id less the first one, so 430 uses entry 0 and
    // 745 entry 315.
    bool abSeen[Furniture_c_iNumKinds] = {};
    for (i32 iId : c_aFurnitureRows) {
        // The range is tested before the array is read, so an id outside it gives false instead of
        // an index out of bounds.
        if (iId < Furniture_c_iFirstId || iId > Furniture_c_iLastId || abSeen[iId - Furniture_c_iFirstId])
            return false;
        abSeen[iId - Furniture_c_iFirstId] = true;
    }
    // By now every row is in range and none is repeated, so 316 rows for 316 ids leave no id out.
    return vyoCountOf(c_aFurnitureRows) == Furniture_c_iNumKinds;
}
static_assert(EachFurnitureIdOnce(), "one furniture row per id 430-745");

} // namespace

// A key is the row's own name, for the items as for the furniture: a key
// made from another row's name would start the wrong thing.
TEST(IdKeys, EveryItemKeyNamesItsOwnRow)
{
    struct Named {
        i32 iId;
        const char* szName;
    };
    // Reads the item table a second time with other macro bodies, which is why the first set had
    // to be undefined. A plain row gives its name as a bare word, used for both key and text; a
    // renamed row has a separate key and a quoted name. Spare rows expand to nothing, as they have
    // no key to check.
    const Named keyed[] = {
#define ITEM(id, name, stock, units, price, level, nameText, descText, repair) {eItem_##name, #name},
#define ITEM_RENAMED(id, key, name, stock, units, price, level, nameText, descText, repair) {eItem_##key, name},
#define ITEM_SPARE(id, name, stock, units, price, level, nameText, descText, repair)
#include "Inventory/ItemTable.inc"
#undef ITEM
#undef ITEM_RENAMED
#undef ITEM_SPARE
#define FURNITURE(id, name, image, price, level, layer, nameText, descText, sound, e0, e1, x0, x1, y0, y1, repeat) \
    {eItem_##name, #name},
#include "Inventory/FurnitureDefs.inc"
#undef FURNITURE
    };
    // GetItemName answers for items and furniture alike, so one loop covers both tables. The id is
    // printed to show which row failed.
    for (const Named& n : keyed)
        EXPECT_STREQ(CInventory::GetItemName(n.iId), n.szName) << n.iId;
    // Spot checks of keys other code names.
    EXPECT_EQ(eItem_ExpansionBathroom2, 230);
    EXPECT_EQ(eItem_WorkshopPortableToolBox, 265);
    // The pets are furniture rows: 572 and 585 lie within 430-745, though their keys begin like
    // those of the items.
    EXPECT_EQ(eItem_Kitten, 572);
    EXPECT_EQ(eItem_Tarantula, 585);
    // Two rows are both called Turtle, and one key cannot stand for both, so the food has a key
    // that differs from its name.
    EXPECT_STREQ(CInventory::GetItemName(eItem_TurtleFood), "Turtle");
    EXPECT_STREQ(CInventory::GetItemName(eItem_Turtle), "Turtle");
}

// The assertions above prove that the ids run in order, not which key belongs to which id.
// Exchanging the keys of two rows would pass them, so some numbers are fixed here.
TEST(IdKeys, KeysOtherCodeReliesOnHoldTheirNumbers)
{
    EXPECT_EQ(CEnvironment::c_iGroceries, 4);
    EXPECT_EQ(eHouseState_MealServed, 34);
    EXPECT_EQ(eHouseState_NoInternet, 23);
    EXPECT_EQ(eHouseState_HotSpot152OnWithEffect, 88);
    EXPECT_EQ(eAchievement_Earned100Coins, 0);
    EXPECT_EQ(eAchievement_AntsGoneForGood, 31);
    EXPECT_EQ(eAchievement_RestoredHouse, 57);
    // The last goal: 95 is one less than the count of 96 below.
    EXPECT_EQ(eAchievement_CollectedOrnaments, 95);
    EXPECT_EQ(CAchievement::c_iNumGoals, 96);
    EXPECT_EQ(CAchievement::c_iNumRecords, 293);
}
