#include "CreatureFixture.h"

namespace {

using BirdTest = CreatureTest;

i32 CountActive(bool* pAllFlock = nullptr)
{
    i32 n = 0;
    bool bAllFlock = true;
    for (i32 i = 0; i < Bird_c_iMaxBirds; ++i)
        if (CBird::Get(i).active) {
            ++n;
            bAllFlock = bAllFlock && CBird::Get(i).flock;
        }
    if (pAllFlock)
        *pAllFlock = bAllFlock;
    return n;
}

// A landed bird about to hop to the right, far from its next restless turn.
BirdRecord& AddHoppingBird(vyoPoint pt)
{
    EXPECT_TRUE(CBird::Add(pt, false));
    BirdRecord& b = CBird::Edit(0);
    b.facing = CBird::c_iFacingRight;
    b.timer = 1000;
    b.activity = eBirdActivity_Hop;
    return b;
}

TEST_F(BirdTest, OnlyASmallShareOfSpawnsBringsAFlockOfFiveToEight)
{
    const struct {
        i32 iChance, iCount;
        i32 iExpected;
    } cases[] = {{8, 0, 0}, {99, 0, 0}, {7, 0, 5}, {0, 3, 8}};
    for (const auto& c : cases) {
        ScriptedRandom random;
        random.Push(c.iChance, 100);
        if (c.iExpected > 0) {
            random.Push(c.iCount, 4);
            random.Push(1, 4); // the second area, out of view
        }
        random.SetFallback(0);
        CBird::Spawn();
        bool bAllFlock = false;
        EXPECT_EQ(CountActive(&bAllFlock), c.iExpected) << c.iChance;
        EXPECT_TRUE(CBird::HasSpawned());
        EXPECT_EQ(CBird::GetSpawnAreaCount(), Bird_c_iMaxSpawnAreas);
        if (c.iExpected > 0) {
            // Out of view, they are simply there, as one flock.
            EXPECT_TRUE(bAllFlock);
            EXPECT_EQ(CBird::Get(0).state, eBirdState_Landed);
            EXPECT_EQ(CBird::Get(0).x, 1274);
        }
    }
}

TEST_F(BirdTest, ASpawnWithoutOpenGroundStopsAndIsNotFinished)
{
    FillCells(0, 0, ContentMap_c_iSize - 1, ContentMap_c_iSize - 1, MakeCell(true, 0));
    ScriptedRandom random;
    random.Push(0, 100);
    random.SetFallback(0);
    CBird::Spawn();
    EXPECT_EQ(CountActive(), 0);
    EXPECT_FALSE(CBird::HasSpawned());
    CBird::Update(); // an unfinished spawn moves nothing
}

TEST_F(BirdTest, ABirdLandingInViewFliesInFromTheNearerSideAndLands)
{
    Camera.SetOrigin(vyoPoint(0, 1100));
    ScriptedRandom random;
    random.SetFallback(0);
    ASSERT_TRUE(CBird::Launch(vyoPoint(93, 1150), eBirdActivity_Stand));
    const BirdRecord& b = CBird::Get(0);
    EXPECT_FALSE(b.flock);
    EXPECT_EQ(b.state, eBirdState_Flying);
    EXPECT_EQ(b.x, 64 - 100);
    EXPECT_EQ(b.facing, CBird::c_iFacingRight);
    EXPECT_EQ(b.y, 1150 + 200);
    LoadWithoutBirds();
    ASSERT_TRUE(CBird::Launch(vyoPoint(700, 1150), eBirdActivity_Stand));
    EXPECT_EQ(CBird::Get(0).x, 800 + 100);
    EXPECT_EQ(CBird::Get(0).facing, CBird::c_iFacingLeft);
    for (i32 i = 0; i < 100; ++i)
        CBird::Update();
    EXPECT_EQ(CBird::Get(0).state, eBirdState_Landed);
    EXPECT_EQ(CBird::Get(0).x, 700);
    EXPECT_EQ(CBird::Get(0).y, 1150);
    // Out of view there is no flying in.
    EXPECT_FALSE(CBird::Launch(vyoPoint(1500, 1150), eBirdActivity_Stand));
}

TEST_F(BirdTest, AFlockBirdTakesEveryLaterFlockBirdWithIt)
{
    LoadWithoutBirds();
    ScriptedRandom random;
    random.SetFallback(0);
    const struct {
        vyoPoint pt;
        bool bFlock;
        i32 iState; // after the scare
    } birds[] = {
        {{5000, 1000}, false, eBirdState_Landed},  // far and alone: stays
        {{1149, 1000}, true, eBirdState_Restless}, // 149 away: startled
        {{1900, 1900}, true, eBirdState_Restless}, // far, but of the flock
        {{1100, 1000}, false, eBirdState_Landed},  // near, but the scan ended
    };
    for (const auto& b : birds)
        ASSERT_TRUE(CBird::Add(b.pt, b.bFlock));
    EXPECT_EQ(CBird::ScareNear(vyoPoint(1000, 1000), 150), 2);
    for (i32 i = 0; i < 4; ++i)
        EXPECT_EQ(CBird::Get(i).state, birds[i].iState) << i;

    // Exactly the distance away is not near enough.
    for (i32 i = 0; i < 4; ++i)
        CBird::Edit(i).state = eBirdState_Landed;
    CBird::Edit(1).x = 1150;
    EXPECT_EQ(CBird::ScareNear(vyoPoint(1000, 1000), 150), 1);
    EXPECT_EQ(CBird::Get(3).state, eBirdState_Restless);
    EXPECT_EQ(CBird::Get(1).state, eBirdState_Landed);
}

TEST_F(BirdTest, AHopTakesFourUpdatesAndFourPixels)
{
    LoadWithoutBirds();
    ScriptedRandom random;
    random.SetFallback(50); // no turning, no new activity
    BirdRecord& b = AddHoppingBird(vyoPoint(1000, 1000));
    // The fourth step would take the bird below the ground: the hop ends there,
    // back on the ground.
    const i32 heights[] = {3, 4, 1, 0};
    for (i32 h : heights) {
        CBird::Update();
        EXPECT_EQ(b.hopHeight, h);
    }
    EXPECT_EQ(b.x, 1004);
    EXPECT_EQ(b.activity, eBirdActivity_Stand);

    // Ground that is not open turns the bird back.
    FillCells(0, 0, ContentMap_c_iSize - 1, ContentMap_c_iSize - 1, MakeCell(true, 0));
    b.activity = eBirdActivity_Hop;
    CBird::Update();
    EXPECT_EQ(b.x, 1004);
    EXPECT_EQ(b.facing, CBird::c_iFacingLeft);
}

// Once a hop has ended, the bird and its shadow are drawn where they stood
// before it, frame after frame until the next hop.
TEST_F(BirdTest, AfterAHopTheBirdAndItsShadowAreDrawnOnTheGround)
{
    LoadWithoutBirds();
    ScriptedRandom random;
    random.SetFallback(50); // no turning, no new activity
    BirdRecord& b = AddHoppingBird(vyoPoint(500, 400));
    b.scale = 1.0f;
    for (i32 i = 0; i < 4; ++i)
        CBird::Update();
    ASSERT_EQ(b.activity, eBirdActivity_Stand);
    CSceneManager::Begin(vyoPoint(0, 0), 1.0f);
    for (i32 iFrame = 0; iFrame < 3; ++iFrame) {
        m_sink.Clear();
        CBird::DrawElement(0);
        ASSERT_EQ(m_sink.quads.size(), 2u);
        EXPECT_EQ(m_sink.quads[0].dest.y1, 400 - 16) << iFrame;
        EXPECT_EQ(m_sink.quads[1].dest.y1, 400 - 19) << iFrame;
        CBird::Update();
    }
}

TEST_F(BirdTest, ShadowsLieUnderTheBirdByState)
{
    LoadWithoutBirds();
    ScriptedRandom random;
    random.SetFallback(0);
    ASSERT_TRUE(CBird::Add(vyoPoint(500, 400), false));
    CBird::Edit(0).scale = 1.0f;
    CSceneManager::Begin(vyoPoint(0, 0), 1.0f);
    const struct {
        i32 iState;
        i32 iShadowBelow;
    } cases[] = {{eBirdState_Landed, 3}, {eBirdState_Restless, 3}, {eBirdState_Flying, 37}};
    for (const auto& c : cases) {
        CBird::Edit(0).state = c.iState;
        m_sink.Clear();
        CBird::DrawElement(0);
        ASSERT_EQ(m_sink.quads.size(), 2u) << c.iState;
        EXPECT_EQ(m_sink.quads[0].dest.x1, 500 - 23);
        EXPECT_EQ(m_sink.quads[1].dest.x1, 500 - 23);
        EXPECT_EQ(m_sink.quads[0].dest.y1 - m_sink.quads[1].dest.y1, c.iShadowBelow) << c.iState;
        EXPECT_EQ(m_sink.quads[1].dest.y1, 400 - 19);
    }
}

} // namespace
