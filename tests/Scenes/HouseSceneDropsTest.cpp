#include "House/Camera.h"
#include "House/ContentMap.h"
#include "House/Environment.h"
#include "NPC/Pet.h"
#include "NPC/PetManager.h"
#include "Scenes/HouseSceneDropHints.h"
#include "Scenes/HouseSceneDrops.h"
#include "Scenes/HouseSceneTaps.h"
#include "Utils/TextManager.h"
#include "Scenes/MainScene.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/StatusLine.h"
#include "core/vyoEventManager.h"
#include <cstring>
#include "Scenes/HouseSceneParts.h"
#include "Villagers/Behaviors.h"
#include "Villagers/StartJournal.h"
#include "Scenes/HouseHandFixture.h"
#include "core/vyoEventHandler.h"
#include "support/ScriptedRandom.h"

namespace {

// The couch room: a villager dropped there starts behaviour 62.
constexpr i32 c_iRoom = 15;
constexpr i32 c_iRoomBehavior = 62;
// How far above the finger a carried villager hangs (the settings the
// tests run with say nothing, which is a phone).
constexpr i32 c_iLift = 148;

class HouseSceneDropsTest : public HouseHandTest {
protected:
    void SetUp() override
    {
        HouseHandTest::SetUp();
        Camera.SetOrigin(vyoPoint(100, 200));
        // The room covers world x 400-599, y 400-599.
        ContentCell cell;
        cell.room = c_iRoom;
        for (i32 r = 50; r < 75; ++r)
            for (i32 c = 50; c < 75; ++c)
                ContentMap.SetCellInfo(r, c, cell);
    }
    void TearDown() override
    {
        HouseSceneDrops::OnActivate(false);
        HouseHandTest::TearDown();
    }

    // A grown man standing with his feet at world point (x, y).
    CVillager& Villager(i32 x, i32 y)
    {
        CVillager& v = Household::Put(0, 400, 0);
        v.SetFeetPos(vyoPoint(x, y));
        StartJournal::Clear();
        return v;
    }
    static vyoPoint Screen(vyoPoint ptWorld)
    {
        const vyoPoint o = Camera.GetOrigin();
        return vyoPoint(ptWorld.x - o.x, ptWorld.y - o.y);
    }
    // A point on the villager's body, on the screen.
    static vyoPoint OnBody(const CVillager& v) { return Screen(vyoPoint(v.m_iX + 28, v.m_iY + 40)); }
    static bool Touch(i32 iType, vyoPoint pt) { return HouseSceneParts::MouseAll(iType, pt); }
};

} // namespace

TEST_F(HouseSceneDropsTest, ACarriedVillagerFollowsTheFingerAndDoesWhatTheRoomOffers)
{
    CVillager& v = Villager(650, 450);
    const vyoPoint down = OnBody(v);
    ASSERT_TRUE(Touch(eMouse_Down, down));
    EXPECT_FALSE(v.m_bCarried);
    // Within the slop it is still a tap.
    ASSERT_TRUE(Touch(eMouse_Move, vyoPoint(down.x + 3, down.y)));
    EXPECT_FALSE(v.m_bCarried);
    ASSERT_TRUE(Touch(eMouse_Move, vyoPoint(down.x - 200, down.y)));
    EXPECT_TRUE(v.m_bCarried);
    EXPECT_EQ(HouseSceneDrops::Carried(), 0);
    // It hangs 148 px above the finger, its feet 62 px below the hang point.
    const vyoPoint finger = Screen(vyoPoint(497, 438 + c_iLift));
    ASSERT_TRUE(Touch(eMouse_Move, finger));
    EXPECT_EQ(HouseSceneDrops::HangPoint(), Screen(vyoPoint(497, 438)));
    EXPECT_EQ(v.FeetPos().x, 500);
    EXPECT_EQ(v.FeetPos().y, 500);
    EXPECT_EQ(Started(), -1);

    ASSERT_TRUE(Touch(eMouse_Up, finger));
    EXPECT_FALSE(v.m_bCarried);
    EXPECT_EQ(HouseSceneDrops::Carried(), -1);
    // Landed 20 pixels below where it hung, on open ground.
    EXPECT_EQ(v.FeetPos().x, 500);
    EXPECT_EQ(v.FeetPos().y, 520);
    EXPECT_EQ(Started(), c_iRoomBehavior);
    EXPECT_EQ(StartJournal::GetCount(), 1);
}

TEST_F(HouseSceneDropsTest, APressOnAVillagerQueuesTheLiftingTipUntilItWasShown)
{
    CTutorialTip::Reset();
    CVillager& v = Villager(650, 450);
    for (bool bShown : {false, true}) {
        SCOPED_TRACE(bShown);
        CTutorialTip::Reset();
        // The step before it was shown.
        CTutorialTip::SetDisplayed(2303, true);
        CTutorialTip::SetDisplayed(2304, bShown);
        ASSERT_TRUE(Touch(eMouse_Down, OnBody(v)));
        Touch(eMouse_Up, OnBody(v));
        bool bQueued = false;
        for (i32 i = 0; i < 10; ++i)
            bQueued = bQueued || CTutorialTip::GetQueuedTip(i) == 2304;
        EXPECT_EQ(bQueued, !bShown);
    }
    CTutorialTip::Reset();
}

TEST_F(HouseSceneDropsTest, ATapOrAPressBesideEveryoneCarriesNobody)
{
    CVillager& v = Villager(650, 450);
    const vyoPoint feet = v.FeetPos();
    ASSERT_TRUE(Touch(eMouse_Down, OnBody(v)));
    EXPECT_TRUE(Touch(eMouse_Up, OnBody(v)));
    EXPECT_FALSE(v.m_bCarried);
    // The tap picked the member out.
    EXPECT_TRUE(v.m_bSelected);
    EXPECT_EQ(m_pState->GetSelectedVillager(), 0);
    EXPECT_EQ(v.FeetPos(), feet);

    // Nobody there: the touch goes on to the camera drag, which moves the
    // view instead.
    const vyoPoint empty = Screen(vyoPoint(1500, 600));
    EXPECT_FALSE(HouseSceneDrops::OnMouse(eMouse_Down, empty));
    EXPECT_FALSE(HouseSceneDrops::OnMouse(eMouse_Move, vyoPoint(empty.x + 50, empty.y)));
    EXPECT_FALSE(HouseSceneDrops::OnMouse(eMouse_Up, vyoPoint(empty.x + 50, empty.y)));
    EXPECT_EQ(v.FeetPos(), feet);
    EXPECT_EQ(Started(), -1);
}

TEST_F(HouseSceneDropsTest, ADropBesideAPetOutsideTheRoomsStrokesIt)
{
    CVillager& v = Villager(650, 450);
    const i32 iPet = CPetManager::AddPet(CPetManager::c_iFirstKind, 720, 730);
    ASSERT_GE(iPet, 0);
    CPet& pet = CPetManager::GetPet(iPet);
    pet.SetFeetPosition(vyoPoint(720, 730));
    const vyoPoint over = Screen(vyoPoint(697, 638 + c_iLift));
    ASSERT_TRUE(Touch(eMouse_Down, OnBody(v)));
    ASSERT_TRUE(Touch(eMouse_Move, over));
    ASSERT_TRUE(Touch(eMouse_Up, over));
    EXPECT_EQ(Started(), 410);
    EXPECT_EQ(StartJournal::GetCount(), 1);
    // The pet walks to the villager's side and sits there.
    const CPetActionQueue& q = pet.GetActions();
    EXPECT_EQ(q.Step(0).iKind, ePetStep_GoTo);
    EXPECT_EQ(q.Step(1).iKind, ePetStep_Pose);
}

TEST_F(HouseSceneDropsTest, LeavingTheSceneMidCarryLetsGo)
{
    CVillager& v = Villager(650, 450);
    ASSERT_TRUE(Touch(eMouse_Down, OnBody(v)));
    ASSERT_TRUE(Touch(eMouse_Move, Screen(vyoPoint(500, 440))));
    ASSERT_TRUE(v.m_bCarried);
    HouseSceneDrops::OnActivate(false);
    EXPECT_FALSE(v.m_bCarried);
    EXPECT_EQ(HouseSceneDrops::Carried(), -1);
    EXPECT_EQ(Started(), -1);
}

// A move of exactly 14 px on either axis is still a press; 15 px lifts.
TEST_F(HouseSceneDropsTest, AMoveOfMoreThan14PixelsLiftsALivingVillager)
{
    struct Case {
        vyoPoint move;
        i32 iHealth;
        bool bLifted;
    };
    const Case cases[] = {
        {{14, 0}, 90, false}, {{0, -14}, 90, false}, {{14, 14}, 90, false},
        {{15, 0}, 90, true},  {{0, -15}, 90, true},  {{-15, 3}, 90, true},
        // Dead since the press: it stays where it lies.
        {{40, 0}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.move.x << ", " << c.move.y << " health " << c.iHealth);
        CVillager& v = Villager(650, 450);
        const vyoPoint down = OnBody(v);
        ASSERT_TRUE(Touch(eMouse_Down, down));
        v.m_sStats.m_iHealth = c.iHealth;
        EXPECT_TRUE(Touch(eMouse_Move, vyoPoint(down.x + c.move.x, down.y + c.move.y)));
        EXPECT_EQ(v.m_bCarried, c.bLifted);
        EXPECT_EQ(HouseSceneDrops::Carried(), c.bLifted ? 0 : -1);
        Touch(eMouse_Up, down);
        HouseSceneDrops::OnActivate(false);
    }
}

// The hang point keeps inside the view, 20 px from its edges and 60 px
// from its bottom, and the view scrolls toward it.
TEST_F(HouseSceneDropsTest, TheHangPointStaysInTheViewAndScrollsIt)
{
    CVillager& v = Villager(650, 450);
    const vyoPoint down = OnBody(v);
    ASSERT_TRUE(Touch(eMouse_Down, down));
    struct Case {
        vyoPoint finger, hang, velocity;
    };
    const Case cases[] = {
        {{432, 281 + c_iLift}, {432, 281}, {0, 0}},
        {{0, 0}, {84, 20}, {-17, -13}},
        {{900, 2000}, {780, 502}, {17, 11}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Touch(eMouse_Move, c.finger));
        EXPECT_EQ(HouseSceneDrops::HangPoint(), c.hang);
        EXPECT_EQ(Camera.GetVelocity(), c.velocity);
    }
}

// Whoever answers a touch-up, the capture goes: a carried pet's drop is
// answered by the pets, and the next touch reaches the buttons again.
TEST_F(HouseSceneDropsTest, EveryTouchUpReleasesTheCapture)
{
    theMainScene::Create();
    vyoEventManager* pEvents = vyoEventManager::Instance();
    const i32 iPet = CPetManager::AddPet(CPetManager::c_iFirstKind, 700, 500);
    ASSERT_GE(iPet, 0);
    CPetManager::GetPet(iPet).SetFeetPosition(vyoPoint(700, 500));
    const vyoPoint down = Screen(vyoPoint(700, 490));
    ASSERT_EQ(CPetManager::HitTest(down), iPet);
    ASSERT_TRUE(Touch(eMouse_Down, down));
    EXPECT_EQ(pEvents->GetCapture(), theMainScene::Get());
    ASSERT_TRUE(Touch(eMouse_Move, vyoPoint(down.x + 40, down.y)));
    EXPECT_TRUE(Touch(eMouse_Up, vyoPoint(down.x + 40, down.y)));
    EXPECT_EQ(pEvents->GetCapture(), nullptr);

    // A touch outside the view takes the capture as well.
    Touch(eMouse_Down, vyoPoint(400, 590));
    EXPECT_EQ(pEvents->GetCapture(), theMainScene::Get());
    Touch(eMouse_Up, vyoPoint(400, 590));
    EXPECT_EQ(pEvents->GetCapture(), nullptr);
    theMainScene::Destroy();
}

// Dropped over deep water, the villager swims: the room under it and the
// pet beside it are left alone.
TEST_F(HouseSceneDropsTest, ADropInDeepWaterStartsNothing)
{
    ContentCell water;
    water.room = c_iRoom;
    water.terrain = ContentMap_c_iTerrainWater;
    for (i32 r = 50; r < 75; ++r)
        for (i32 c = 50; c < 75; ++c)
            ContentMap.SetCellInfo(r, c, water);
    CVillager& v = Villager(650, 450);
    ASSERT_TRUE(Touch(eMouse_Down, OnBody(v)));
    const vyoPoint over = Screen(vyoPoint(497, 438 + c_iLift));
    ASSERT_TRUE(Touch(eMouse_Move, over));
    ASSERT_TRUE(Touch(eMouse_Up, over));
    EXPECT_EQ(v.FeetPos(), vyoPoint(500, 520));
    EXPECT_EQ(Started(), -1);
}

// What the status line says over a spot, as the table has it.
TEST_F(HouseSceneDropsTest, TheDropHintNamesWhatTheSpotOffers)
{
    CVillager& v = Villager(650, 450);
    struct Case {
        i32 iSpot;
        i32 iAge;
        const char* szText;
    };
    const Case cases[] = {
        {1, 400, "He looks around."},
        {5, 400, ""},
        {1, 200, "Bob is looking excitedly at everything."},
        {0, 200, ""},
    };
    std::strcpy(v.m_sIdentity.m_szName, "Bob");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iSpot);
        ContentCell cell;
        cell.room = c.iSpot;
        ContentMap.SetCellInfo(450 / 8, 650 / 8, cell);
        v.m_sIdentity.m_iAge = c.iAge;
        v.SetFeetPos(vyoPoint(650, 450));
        CStatusLine::Clear();
        HouseSceneDropHints::Show(v);
        EXPECT_STREQ(CStatusLine::GetText(), c.szText);
    }
    // Spots 102-109 speak with strings 4, 3, 5, 6, 10, 9, 7, 8.
    const i32 want[] = {4, 3, 5, 6, 10, 9, 7, 8};
    for (i32 i = 0; i < 8; ++i)
        EXPECT_EQ(HouseSceneDropHints::StringOf(102 + i, nullptr), want[i]);
    bool bListed = true;
    EXPECT_EQ(HouseSceneDropHints::StringOf(3, &bListed), 0);
    EXPECT_FALSE(bListed);
}

// A tap on each kind of spot, as the table has it: what it switches and
// what the status line says.
TEST_F(HouseSceneDropsTest, ATapOnASpotSwitchesOrTellsWhatTheTableSays)
{
    m_pState->Flag(eGameFlag_Trash).value = 4;
    struct Case {
        i32 iSpot;
        HouseStateId eOn; // on after the tap (None: nothing switched)
        const char* szText;
    };
    const Case cases[] = {
        {11, eHouseState_ShowerRunning, ""},
        {26, eHouseState_KitchenSinkRunning, ""},
        {10, eHouseState_BathroomSink2Running, ""},
        {9, eHouseState_ToiletDoorOpen, "This is the toilet"},
        {13, eHouseState_None, "Trash: 4"},
        {22, eHouseState_FridgeOpen, nullptr},
        {30, eHouseState_None, "Status: online"},
        {52, eHouseState_None, "Ew! This room is full of bugs!"},
        // Without a second bathroom its sinks stay off.
        {3, eHouseState_None, ""},
        {40, eHouseState_None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iSpot);
        CEnvironment::Reset();
        CStatusLine::Clear();
        ContentCell cell;
        cell.room = c.iSpot;
        ContentMap.SetCellInfo(1000 / 8, 1000 / 8, cell);
        // A tap on the house where nobody stands.
        Camera.SetOrigin(vyoPoint(1000 - 400, 1000 - 300));
        Touch(eMouse_Down, Screen(vyoPoint(1000, 1000)));
        Touch(eMouse_Up, Screen(vyoPoint(1000, 1000)));
        if (c.eOn != eHouseState_None) {
            EXPECT_TRUE(CEnvironment::IsStateOn(c.eOn));
        }
        if (c.szText)
            EXPECT_STREQ(CStatusLine::GetText(), c.szText);
        else
            EXPECT_EQ(std::strncmp(CStatusLine::GetText(), "Food available: ", 16), 0) << CStatusLine::GetText();
        // A second tap switches it off again.
        if (c.eOn != eHouseState_None && c.iSpot != 22) {
            HouseSceneTaps::TapSpot(c.iSpot);
            EXPECT_FALSE(CEnvironment::IsStateOn(c.eOn));
        }
    }
    Camera.SetOrigin(vyoPoint(100, 200));
}

TEST_F(HouseSceneDropsTest, TheSignBesideTheBarGivesARandomHint)
{
    m_random.Push(5, 60);
    Touch(eMouse_Down, vyoPoint(180, 570));
    Touch(eMouse_Up, vyoPoint(180, 570));
    CTextManager* pText = CTextManager::Instance();
    EXPECT_STREQ(CStatusLine::GetText(), pText->GetString(2823 + 5));
}

// A pet lifts as a villager does, after more than 14 px, and hangs where a
// villager would, its feet 20 px below the hang point.
TEST_F(HouseSceneDropsTest, APetLiftsAfter15PixelsAndHangsAboveTheFinger)
{
    const i32 iPet = CPetManager::AddPet(CPetManager::c_iFirstKind, 700, 500);
    ASSERT_GE(iPet, 0);
    CPet& pet = CPetManager::GetPet(iPet);
    pet.SetFeetPosition(vyoPoint(700, 500));
    const vyoPoint down = Screen(vyoPoint(700, 490));
    ASSERT_EQ(CPetManager::HitTest(down), iPet);
    ASSERT_TRUE(Touch(eMouse_Down, down));
    ASSERT_TRUE(Touch(eMouse_Move, vyoPoint(down.x + 14, down.y)));
    EXPECT_EQ(pet.GetFeetPosition(), vyoPoint(700, 500));
    ASSERT_TRUE(Touch(eMouse_Move, vyoPoint(down.x + 15, down.y)));
    const vyoPoint hang(down.x + 15, down.y - c_iLift);
    const vyoPoint o = Camera.GetOrigin();
    EXPECT_EQ(pet.GetFeetPosition(), vyoPoint(hang.x + o.x, hang.y + o.y + 20));
    Touch(eMouse_Up, vyoPoint(down.x + 15, down.y));
}
