// The real game on the generated bundle: the player lifts a member of the
// household in the house scene and drops it in the kitchen, where it opens
// the fridge and goes for food.
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "House/ContentMap.h"
#include "House/Environment.h"
#include "House/HouseOverlay.h"
#include "Scenes/HouseSceneDrops.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoInputQueue.h"
#include "support/HouseGame.h"
#include "Villagers/VillagerPlans.h"
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

constexpr i32 c_iFridgeRoom = 26;
constexpr HouseStateId c_iFridgeState = eHouseState_KitchenSinkRunning;

// A point of the room where a villager lands after the drop moves it off
// the furniture that covers most of a room, and is still in the room; false
// when the map has none.
bool FindDropPoint(i32 iRoom, vyoPoint& pt)
{
    for (i32 y = 4; y < 2048; y += 8)
        for (i32 x = 4; x < 2048; x += 8) {
            const vyoPoint at(x, y);
            if (ContentMap.GetRoom(at) != iRoom)
                continue;
            const vyoPoint land = ContentMap.FindOpenPosition(at, 6, true);
            if (ContentMap.GetRoom(vyoPoint(land.x, land.y - 10)) == iRoom) {
                pt = at;
                return true;
            }
        }
    return false;
}

} // namespace

TEST(VillagerDropGame, AMemberDroppedInTheKitchenOpensTheFridge)
{
    HouseGame game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.FramesUntil(eScene_Menu, 200));
    ASSERT_TRUE(game.EnterHouse());
    game.Time().SetUnix(1781827200 + 11 * 3600);
    // The jump of the clock is a stall of the house's round: the next tick
    // puts the household back on open ground, before the member is placed.
    game.Frame();
    const i32 iSlot = CVillagerManager::AddVillager(-1, 1, 400);
    ASSERT_GE(iSlot, 0);
    CVillager& v = CVillagerManager::GetVillager(iSlot);
    v.m_sStats.m_iHunger = 10;
    v.m_sJob.m_iProfession = -1;

    vyoPoint target;
    ASSERT_TRUE(FindDropPoint(c_iFridgeRoom, target));
    // The villager hangs 148 px above the finger (the tests' settings name
    // no tablet), its feet 62 px below where it hangs and 20 px above where
    // it comes down. Where it hangs is the view's centre, so the view does
    // not scroll toward it.
    const vyoPoint hang(target.x - 3, target.y - 82);
    const vyoPoint centre((ViewOffset.x + ViewSize.x) / 2, (ViewOffset.y + ViewSize.y) / 2);
    Camera.SetOrigin(vyoPoint(hang.x - centre.x, hang.y - centre.y));
    const vyoPoint o = Camera.GetOrigin();
    const vyoPoint finger(hang.x, hang.y + 148);
    v.SetFeetPos(vyoPoint(finger.x + 150, finger.y + 60));
    game.Frame();
    ASSERT_FALSE(CEnvironment::IsStateOn(c_iFridgeState));
    const i32 iRebuilds = CHouseOverlay::GetRebuildCount();

    vyoInputQueue* pInput = vyoInputQueue::Instance();
    const vyoPoint body(v.m_iX + 28 - o.x, v.m_iY + 40 - o.y);
    pInput->PushButton(true, body.x, body.y);
    game.Frame();
    for (i32 i = 1; i <= 5; ++i) {
        pInput->PushMove(body.x - 30 * i, body.y - (body.y - (finger.y - o.y)) * i / 5);
        game.Frame();
    }
    ASSERT_TRUE(v.m_bCarried);
    // The moves on the way scrolled the view a little: back to where the
    // villager hangs over the target.
    Camera.SetOrigin(o);
    pInput->PushMove(finger.x - o.x, finger.y - o.y);
    game.Frame();
    pInput->PushButton(false, finger.x - o.x, finger.y - o.y);
    game.Frame();

    EXPECT_FALSE(v.m_bCarried);
    EXPECT_EQ(HouseSceneDrops::Carried(), -1);
    EXPECT_EQ(ContentMap.GetRoom(vyoPoint(v.FeetPos().x, v.FeetPos().y - 10)), c_iFridgeRoom);
    // A hungry grown-up without a kitchen career goes for a meal.
    EXPECT_EQ(v.m_eBehavior, 25);
    EXPECT_TRUE(CEnvironment::IsStateOn(c_iFridgeState));
    EXPECT_GT(CHouseOverlay::GetRebuildCount(), iRebuilds);
    // The sink runs; the landing's own sound comes after it.
    EXPECT_TRUE(CSoundBank::IsPlaying(eSound_Sink));
    EXPECT_EQ(CSoundBank::GetLastPlayed(), eSound_Dirt);
}

// The marked cells at the east door send a walker round by the route; the
// route's first leg goes back over them, and the walker still goes on.
TEST(VillagerDropGame, AWalkerOverTheDoorMarkTakesTheRouteAndArrives)
{
    HouseGame game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.FramesUntil(eScene_Menu, 200));
    ASSERT_TRUE(game.EnterHouse());
    game.Time().SetUnix(1781827200 + 11 * 3600);
    // The jump of the clock is a stall of the house's round: the next tick
    // puts the household back on open ground, before the walker sets off.
    game.Frame();
    const i32 iSlot = CVillagerManager::AddVillager(-1, 0, 400);
    ASSERT_GE(iSlot, 0);
    CVillager& v = CVillagerManager::GetVillager(iSlot);
    // Just east of the marks, heading west across them.
    v.SetFeetPos(vyoPoint(1569, 356));
    ASSERT_EQ(ContentMap.GetExtra(vyoPoint(1564, 356)), 1);
    CVillagerPlans::Clear(v, v, true);
    CVillagerPlans::PlanToWalkXY(v, 1450, 356, 200, 0);
    CVillagerPlans::PlanToPose(v, 600, 3);
    CVillagerPlans::StartStep(v, v);
    bool bRouted = false;
    bool bRouteWalked = false;
    for (i32 s = 0; s < 90 && v.m_aActions[0].kind != eAction_Pose; ++s) {
        game.Time().AdvanceSeconds(1);
        for (i32 f = 0; f < 30; ++f) {
            game.Frame();
            const vyoPoint at = v.FeetPos();
            bRouteWalked |= std::abs(at.x - 1157) + std::abs(at.y - 647) < 12;
            bRouted |= v.m_aActions[0].kind == eAction_FollowPath && v.m_aActions[0].arg[2] == 1510;
        }
    }
    EXPECT_TRUE(bRouted);
    // Round by the route to its last point, then on with the walk it had
    // and the pose after it.
    EXPECT_TRUE(bRouteWalked);
    EXPECT_EQ(v.m_aActions[0].kind, eAction_Pose);
    EXPECT_LT(std::abs(v.FeetPos().x - 1450) + std::abs(v.FeetPos().y - 356), 12);
}
