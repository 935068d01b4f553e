#include "House/Camera.h"
#include "House/ContentMap.h"
#include "House/Environment.h"
#include "NPC/Pet.h"
#include "NPC/PetManager.h"
#include "Scenes/HouseSceneDrops.h"
#include "Scenes/HouseSceneParts.h"
#include "Villagers/Behaviors.h"
#include "Villagers/StartJournal.h"
#include "Villagers/VillagerFixture.h"
#include "core/vyoEventHandler.h"
#include "support/ScriptedRandom.h"

namespace {

// The couch room: a villager dropped there starts behaviour 62.
constexpr i32 c_iRoom = 15;
constexpr i32 c_iRoomBehavior = 62;

class HouseSceneDropsTest : public VillagerTest {
protected:
    void SetUp() override
    {
        // Free draws, and none that lets a house problem take over a start.
        m_random.SetFallback(99);
        VillagerTest::SetUp();
        StartJournal::SetScriptsOn(false);
        CBehaviors::ClearReservations();
        ContentMap.Clear();
        CEnvironment::Reset();
        CPetManager::Reset();
        Camera.Init(true);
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
        StartJournal::SetScriptsOn(true);
        CPetManager::Reset();
        ContentMap.Clear();
        VillagerTest::TearDown();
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
    static i32 Started() { return StartJournal::GetCount() > 0 ? StartJournal::Latest().iBehavior : -1; }

    ScriptedRandom m_random;
};

} // namespace

TEST_F(HouseSceneDropsTest, ACarriedVillagerFollowsTheFingerAndDoesWhatTheRoomOffers)
{
    CVillager& v = Villager(1000, 1000);
    const vyoPoint down = OnBody(v);
    ASSERT_TRUE(Touch(eMouse_Down, down));
    EXPECT_FALSE(v.m_bCarried);
    // Within the slop it is still a tap.
    ASSERT_TRUE(Touch(eMouse_Move, vyoPoint(down.x + 3, down.y)));
    EXPECT_FALSE(v.m_bCarried);
    ASSERT_TRUE(Touch(eMouse_Move, vyoPoint(down.x - 200, down.y)));
    EXPECT_TRUE(v.m_bCarried);
    EXPECT_EQ(HouseSceneDrops::Carried(), 0);
    // Feet hang below the finger as it moves on.
    const vyoPoint over = Screen(vyoPoint(500, 440));
    ASSERT_TRUE(Touch(eMouse_Move, over));
    EXPECT_EQ(v.FeetPos().x, 500);
    EXPECT_EQ(v.FeetPos().y, 500);
    EXPECT_EQ(Started(), -1);

    ASSERT_TRUE(Touch(eMouse_Up, over));
    EXPECT_FALSE(v.m_bCarried);
    EXPECT_EQ(HouseSceneDrops::Carried(), -1);
    // Landed 20 pixels below where it hung, on open ground.
    EXPECT_EQ(v.FeetPos().x, 500);
    EXPECT_EQ(v.FeetPos().y, 520);
    EXPECT_EQ(Started(), c_iRoomBehavior);
    EXPECT_EQ(StartJournal::GetCount(), 1);
}

TEST_F(HouseSceneDropsTest, ATapOrAPressBesideEveryoneCarriesNobody)
{
    CVillager& v = Villager(1000, 1000);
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

TEST_F(HouseSceneDropsTest, ADropBesideAPetStrokesItInsteadOfUsingTheRoom)
{
    CVillager& v = Villager(1000, 1000);
    const i32 iPet = CPetManager::AddPet(CPetManager::c_iFirstKind, 520, 530);
    ASSERT_GE(iPet, 0);
    CPet& pet = CPetManager::GetPet(iPet);
    pet.SetFeetPosition(vyoPoint(520, 530));
    const vyoPoint over = Screen(vyoPoint(500, 440));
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
    CVillager& v = Villager(1000, 1000);
    ASSERT_TRUE(Touch(eMouse_Down, OnBody(v)));
    ASSERT_TRUE(Touch(eMouse_Move, Screen(vyoPoint(500, 440))));
    ASSERT_TRUE(v.m_bCarried);
    HouseSceneDrops::OnActivate(false);
    EXPECT_FALSE(v.m_bCarried);
    EXPECT_EQ(HouseSceneDrops::Carried(), -1);
    EXPECT_EQ(Started(), -1);
}
