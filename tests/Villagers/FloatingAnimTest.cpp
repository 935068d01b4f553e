// The effect pool: how long effects live, which slots they take, how they
// move, and (with the bundle's strips) how they are queued, drawn and hit.
#include "Villagers/FloatingAnim.h"
#include "House/Camera.h"
#include "Utils/ImageIds.h"
#include "Utils/ImageManager.h"
#include "Utils/SceneManager.h"
#include "Villagers/VillagerAttachment.h"
#include "graphics/vyoDrawSink.h"
#include "graphics/vyoImageGrid.h"
#include "support/DrawingSetup.h"
#include "support/ScriptedRandom.h"
#include "vyoFrameWork/graphics/ImageTestSupport.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// The effect pool is static and outlives a test, so it is emptied on both sides of each one. That
// is why the tests may expect the first spawn to land in slot 0.
class FloatingAnimTest : public ::testing::Test {
protected:
    void SetUp() override { CFloatingAnim::Reset(); }
    void TearDown() override { CFloatingAnim::Reset(); }

    // Runs whole steps of seven updates.
    static void Steps(i32 n)
    {
        // An effect moves and changes its frame once per step and not once per update, so the
        // tests advance by multiples of FloatingAnim_c_iUpdatesPerStep and look at the state
        // between two steps.
        for (i32 i = 0; i < n * FloatingAnim_c_iUpdatesPerStep; ++i)
            CFloatingAnim::Update();
    }
};

// The number of updates until the effect in slot 0 is freed; -1 when it is
// still running after iMax updates.
i32 UpdatesToLive(i32 iMax)
{
    // Counting from 1 makes the result include the update that freed the slot: an effect gone
    // after the 21st update gives 21, not 20.
    for (i32 i = 1; i <= iMax; ++i) {
        CFloatingAnim::Update();
        // A negative kind marks a free slot, so this also holds at once if slot 0 was not taken.
        // Callers therefore assert that their spawn answered 0.
        if (CFloatingAnim::GetEffect(0).kind < 0)
            return i;
    }
    return -1;
}

} // namespace

// The lifetime is frames times steps per frame times seven updates: 10 * 1 * 7 = 70 for the coin
// sparkle, 10 * 3 * 7 = 210 at three steps a frame, and 3 * 1 * 7 = 21 for the raindrops.
TEST_F(FloatingAnimTest, AnEffectLivesItsFramesTimesItsStepsUnlessItLoops)
{
    struct Case {
        i32 kind, stepsPerFrame;
        bool loop;
        i32 updates;
    } cases[] = {
        {eEffect_CoinSparkle, 1, false, 70}, // 10 frames, one step each: 2.3 seconds
        {eEffect_CoinSparkle, 0, false, 70}, // 0 steps per frame is one step
        {eEffect_CoinSparkle, 3, false, 210},
        {eEffect_Raindrops, 1, false, 21},
        {eEffect_PatioDrinks, 1, false, 7}, // a one-frame picture shows for one step
        {eEffect_CoinSparkle, 1, true, -1},
    };
    for (const Case& c : cases) {
        // Each row needs an empty pool, because UpdatesToLive watches slot 0 and nothing else.
        CFloatingAnim::Reset();
        ASSERT_EQ(CFloatingAnim::Spawn(c.kind, vyoPoint(300, 400), c.stepsPerFrame, c.loop, -1, 7, false), 0);
        // The limit of 1000 updates lies far above the longest finite row of 210, so reaching it
        // can be taken as a loop that does not end.
        EXPECT_EQ(UpdatesToLive(1000), c.updates) << "kind " << c.kind << " steps " << c.stepsPerFrame;
    }
    // A looping effect runs until it is removed.
    CFloatingAnim::Remove(0);
    // The table's last row loops, so its sparkle still holds slot 0 here and the count of 0 comes
    // from the Remove.
    EXPECT_EQ(CFloatingAnim::CountOfKind(eEffect_CoinSparkle), 0);
}

TEST_F(FloatingAnimTest, CrowdingKindsKeepToTheFirst101Slots)
{
    // The coin sparkle is not one of the crowding kinds. It fills slots 0 to 100, which are the
    // 101 slots that the crowding kinds may use.
    for (i32 i = 0; i <= 100; ++i)
        ASSERT_EQ(CFloatingAnim::SpawnSimple(eEffect_CoinSparkle, vyoPoint(i, 0)), i);
    // Slots from 101 up are still free at this point, so the refusal comes from the limit for
    // these kinds and not from a full pool.
    for (i32 iKind : {eEffect_Sparkle2, eEffect_Footprints, eEffect_Raindrops})
        EXPECT_EQ(CFloatingAnim::SpawnSimple(iKind, vyoPoint()), -1) << iKind;
    // A kind without the limit goes on into the next free slot, 101.
    EXPECT_EQ(CFloatingAnim::SpawnSimple(eEffect_CoinSparkle, vyoPoint()), 101);
    // A freed low slot takes them again.
    CFloatingAnim::Remove(40);
    // The search takes the lowest free slot, so the gap at 40 is filled although many slots above
    // 101 are free.
    EXPECT_EQ(CFloatingAnim::SpawnSimple(eEffect_Footprints, vyoPoint()), 40);
    // Asked for kind -1, CountOfKind counts the free slots. Slots 0 to 101 are taken, which makes
    // 102.
    EXPECT_EQ(CFloatingAnim::CountOfKind(-1), FloatingAnim_c_iNumSlots - 102);
}

TEST_F(FloatingAnimTest, AFullPoolRefusesAndKindsOutOfRangeAreRefused)
{
    // Steam goes into the even slots and dust into the odd ones, so that removing one kind later
    // leaves gaps all through the pool.
    for (i32 i = 0; i < FloatingAnim_c_iNumSlots; ++i)
        ASSERT_EQ(CFloatingAnim::SpawnSimple(i % 2 ? eEffect_Dust : eEffect_Steam, vyoPoint()), i);
    EXPECT_EQ(CFloatingAnim::SpawnSimple(eEffect_Dust, vyoPoint()), -1);
    EXPECT_EQ(CFloatingAnim::CountOfKind(-1), 0);
    EXPECT_EQ(CFloatingAnim::CountOfKind(eEffect_Dust), FloatingAnim_c_iNumSlots / 2);

    // Removal empties the slots in place. The remaining effects keep their slot numbers, which
    // callers hold on to, so slot 2 must still be steam afterwards.
    CFloatingAnim::RemoveAllOfKind(eEffect_Dust);
    EXPECT_EQ(CFloatingAnim::CountOfKind(-1), FloatingAnim_c_iNumSlots / 2);
    EXPECT_EQ(CFloatingAnim::GetEffect(2).kind, eEffect_Steam);
    // Half the pool is free again, so these refusals can come from the kind alone: one below the
    // range, one just past its end and one far outside.
    for (i32 iKind : {-1, (i32)eEffect_NumberOf, 1000})
        EXPECT_EQ(CFloatingAnim::SpawnSimple(iKind, vyoPoint()), -1) << iKind;
}

TEST_F(FloatingAnimTest, AnArcRisesWhileItsDrawnVelocityPointsUpThenFalls)
{
    // vx = 13 - 10, vy = 0 - 10.
    ScriptedRandom random;
    // Each Push scripts one draw as its value and the bound it must be asked with. The horizontal
    // velocity is drawn first and the vertical one second; swapped, the result would be (-10, 3).
    random.Push(13, 20);
    random.Push(0, 20);
    ASSERT_EQ(CFloatingAnim::Spawn(eEffect_Petals, vyoPoint(500, 500), 1, false, eEffectMotion_Arc, 7, false), 0);
    EXPECT_EQ(CFloatingAnim::GetEffect(0).velocity, vyoPoint(3, -10));
    i32 iLastY = 0;
    // Each step adds the velocity to the offset and then raises vy by 1. The first step moves by
    // -10, the second by -9 and the tenth by -1, so y shrinks ten times in a row.
    for (i32 iStep = 1; iStep <= 10; ++iStep) {
        Steps(1);
        const i32 iY = CFloatingAnim::GetEffect(0).offset.y;
        EXPECT_LT(iY, iLastY) << "step " << iStep;
        iLastY = iY;
    }
    // The ten vertical moves add up to -(10 + 9 + ... + 1) = -55, while vx stays 3 and gives 10 *
    // 3 = 30.
    EXPECT_EQ(CFloatingAnim::GetEffect(0).offset, vyoPoint(30, -55));
    Steps(1); // at the top: vy is 0
    EXPECT_EQ(CFloatingAnim::GetEffect(0).offset.y, -55);
    Steps(1);
    // The twelfth step moves with vy = 1, from -55 to -54, and x has reached 12 * 3 = 36.
    EXPECT_EQ(CFloatingAnim::GetEffect(0).offset, vyoPoint(36, -54));
    EXPECT_EQ(CFloatingAnim::GetEffect(0).pt, vyoPoint(500, 500)); // the point itself stays
}

TEST_F(FloatingAnimTest, MotionsMoveTheOffsetAndALoopStartsAgainFromItsPoint)
{
    // Two steps show the speed of each motion: 2 pixels a step for the rise and the fall, 10 for
    // the fast rise. Negative y is up.
    struct Case {
        i32 motion;
        vyoPoint afterTwoSteps;
    } cases[] = {
        {eEffectMotion_None, vyoPoint()},        {eEffectMotion_Rise, vyoPoint(0, -4)},
        {eEffectMotion_Fall, vyoPoint(0, 4)},    {eEffectMotion_Still, vyoPoint()},
        {eEffectMotion_RiseFast, vyoPoint(0, -20)},
    };
    for (const Case& c : cases) {
        CFloatingAnim::Reset();
        // The raindrops have three frames at one step each, so two steps are the most that can be
        // looked at before the loop wraps.
        ASSERT_EQ(CFloatingAnim::Spawn(eEffect_Raindrops, vyoPoint(10, 10), 1, true, c.motion, 7, false), 0);
        Steps(2);
        EXPECT_EQ(CFloatingAnim::GetEffect(0).offset, c.afterTwoSteps) << c.motion;
        Steps(1); // the third step ends the three frames: the loop starts over
        EXPECT_EQ(CFloatingAnim::GetEffect(0).frame, 0);
        // The wrap clears the offset together with the frame. Without that a looping effect would
        // drift further from its point on each round.
        EXPECT_EQ(CFloatingAnim::GetEffect(0).offset, vyoPoint()) << c.motion;
    }
}

TEST_F(FloatingAnimTest, PictureKindsReadTheMotionAsTheirPictureAndRandomStartsDraw)
{
    ScriptedRandom random; // any draw but the one scripted fails
    // For picture kinds the fifth argument is a picture number. It goes into the picture field,
    // and the motion is set to none so that 17 is not taken for a motion.
    ASSERT_EQ(CFloatingAnim::Spawn(eEffect_CarriedObject, vyoPoint(), 1, false, 17, 7, false), 0);
    EXPECT_EQ(CFloatingAnim::GetEffect(0).picture, 17);
    EXPECT_EQ(CFloatingAnim::GetEffect(0).motion, eEffectMotion_None);
    // Picture 2 is no arc: nothing is drawn for a velocity.
    ASSERT_EQ(CFloatingAnim::Spawn(eEffect_SmallCollectable, vyoPoint(), 1, false, eEffectMotion_Arc, 7, false), 1);
    EXPECT_EQ(CFloatingAnim::GetEffect(1).velocity, vyoPoint());

    // A kind with a random start draws its first frame from the whole strip, so 17 of 18 is the
    // last frame that can be drawn.
    random.Push(17, 18); // the big television's strip has 18 frames
    ASSERT_EQ(CFloatingAnim::SpawnSimple(eEffect_TVBig, vyoPoint()), 2);
    EXPECT_EQ(CFloatingAnim::GetEffect(2).frame, 17);
    // Kinds that are not picture kinds keep -1 here, which tells them apart from an effect showing
    // picture 0.
    EXPECT_EQ(CFloatingAnim::GetEffect(2).picture, -1);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(FloatingAnimTest, TheAttachmentRemovesAndMovesSlotsInRangeOnly)
{
    IVillagerAttachment& attachment = CFloatingAnim::Attachment();
    ASSERT_EQ(CFloatingAnim::SpawnSimple(eEffect_Dust, vyoPoint(1, 2)), 0);
    ASSERT_EQ(CFloatingAnim::SpawnSimple(eEffect_Dust, vyoPoint(1, 2)), 1);
    attachment.SetPosition(1, vyoPoint(40, 50));
    EXPECT_EQ(CFloatingAnim::GetEffect(1).pt, vyoPoint(40, 50));
    // The two values lie just outside either end of the pool. Both calls must ignore them, and
    // GetEffect must still answer something that reads as a free slot.
    for (i32 iSlot : {-1, FloatingAnim_c_iNumSlots}) {
        attachment.SetPosition(iSlot, vyoPoint(9, 9));
        attachment.Remove(iSlot);
        EXPECT_EQ(CFloatingAnim::GetEffect(iSlot).kind, -1);
    }
    attachment.Remove(0);
    EXPECT_EQ(CFloatingAnim::GetEffect(0).kind, -1);
    // The effect in slot 1 is the one left, so the calls with bad slots removed nothing by
    // accident.
    EXPECT_EQ(CFloatingAnim::CountOfKind(eEffect_Dust), 1);
}

namespace {

// Reduces a recorded quad to the corner that the position checks compare.
vyoPoint TopLeft(const RecordedQuad& q) { return vyoPoint(q.dest.x1, q.dest.y1); }

// The pool with the bundle's strips, drawn onto a recording sink.
class FloatingAnimDrawTest : public GLDrawTest {
protected:
    void SetUp() override
    {
        // The base sets up drawing first. The strips are loaded before any spawn, since the
        // effects of these tests need their images for size and drawing.
        GLDrawTest::SetUp();
        vyoDrawSink::Install(&m_sink);
        CFloatingAnim::LoadImages();
        CFloatingAnim::Reset();
        // The camera is global, so its origin is kept here for TearDown to put back after a test
        // that moves it.
        m_cameraOrigin = Camera.GetOrigin();
    }
    void TearDown() override
    {
        Camera.SetOrigin(m_cameraOrigin);
        CFloatingAnim::FreeImages();
        // The sink is a member of this fixture. It has to be uninstalled before the fixture goes
        // away, or later drawing would write through a dangling pointer.
        vyoDrawSink::Install(nullptr);
        GLDrawTest::TearDown();
    }
    void DrawWorld(vyoPoint offset)
    {
        // Clearing first makes the quad indices count from the start of this draw. The effects are
        // then queued between Begin and DrawAll, which draws the queue in key order.
        m_sink.quads.clear();
        CSceneManager::Begin(offset, 1.0f);
        CFloatingAnim::QueueDraw();
        CSceneManager::DrawAll();
    }
    static void Steps(i32 n)
    {
        for (i32 i = 0; i < n * FloatingAnim_c_iUpdatesPerStep; ++i)
            CFloatingAnim::Update();
    }

    RecordingSink m_sink;
    vyoPoint m_cameraOrigin;
};

} // namespace

TEST_F(FloatingAnimDrawTest, EveryKindFindsAStripWithRoomForItsFrames)
{
    // The kinds that the furniture and the behaviours name by their strips.
    struct Named {
        // Several kinds may share one strip, as the two smoke kinds do, so the table maps kinds to
        // images and not the other way round.
        i32 kind, image;
    } named[] = {
        {eEffect_Dust, eImage_Dust2},           {eEffect_Candle, eImage_Candlestrip},
        {eEffect_Petals, eImage_Petalstrip},    {eEffect_Foam, eImage_Foam},
        {eEffect_BlurrySparkle, eImage_BlurrySparkle}, {eEffect_Smoke, eImage_Smokestriplight},
        {eEffect_LightSmoke, eImage_Smokestriplight}, {eEffect_Salad, eImage_SaladAnim},
        {eEffect_DrippingWater, eImage_DrippingWater}, {eEffect_Memoirs, eImage_Memoirs},
    };
    ScriptedRandom random;
    // Some kinds draw a random first frame. The fallback answers these draws with 0, so the loop
    // need not know which kinds they are.
    random.SetFallback(0);
    for (i32 iKind = 0; iKind < eEffect_NumberOf; ++iKind) {
        CFloatingAnim::Reset();
        ASSERT_EQ(CFloatingAnim::SpawnSimple(iKind, vyoPoint()), 0);
        const CFloatingEffect& e = CFloatingAnim::GetEffect(0);
        ASSERT_NE(e.image, nullptr) << iKind;
        // A strip may hold more cells than the effect plays, but fewer would let the animation run
        // past its end.
        EXPECT_GE(e.image->GetFrameCount(), e.frameCount) << iKind;
        EXPECT_GT(e.image->GetCellDrawnHeight(), 0) << iKind;
    }
    CImageManager* pImages = CImageManager::Instance();
    for (const Named& n : named) {
        CFloatingAnim::Reset();
        CFloatingAnim::SpawnSimple(n.kind, vyoPoint());
        EXPECT_EQ(CFloatingAnim::GetEffect(0).image, pImages->GetStrip(n.image)) << n.kind;
        // Gives back the strip that the GetStrip in the comparison asked for.
        pImages->Release(n.image, false);
    }
}

TEST_F(FloatingAnimDrawTest, WorldEffectsSortByTheirFeetAndTheScreenLayerDrawsApart)
{
    // Every strip of these kinds has 64 x 64 cells.
    const i32 iCell = 64;
    // The spawn arguments after the loop flag are the motion, the layer and whether the picture is
    // centred on its point. This dust has its top left corner at (100, 300).
    ASSERT_EQ(CFloatingAnim::Spawn(eEffect_Dust, vyoPoint(100, 300), 1, false, -1, 7, false), 0);
    ASSERT_EQ(CFloatingAnim::Spawn(eEffect_Steam, vyoPoint(200, 300), 1, false, -1, 7, true), 1);
    ASSERT_EQ(CFloatingAnim::Spawn(eEffect_Email, vyoPoint(20, 30), 1, true, -1, FloatingAnim_c_iScreenLayer, false),
              2);
    ASSERT_EQ(CFloatingAnim::Spawn(eEffect_Salad, vyoPoint(300, 250), 1, false, eEffectMotion_Rise, 6, false), 3);
    ASSERT_EQ(CFloatingAnim::GetEffect(0).image->GetCellDrawnHeight(), iCell);

    DrawWorld(vyoPoint(-50, -100));
    // Drawn back to front: the salad's layer first, then the centred steam
    // (its feet higher up), then the dust.
    ASSERT_EQ(CSceneManager::GetElementCount(), 3);
    // The key holds the layer above bit 16 and the y of the picture's lower edge below it. Here
    // that is 6 * 65536 + 250 + 64 = 393530, less than any key of layer 7.
    EXPECT_EQ(CSceneManager::GetElement(0).key, (6 << 16) + 250 + iCell);
    // A centred picture reaches half a cell below its point, so the feet are at 300 + 32 = 332.
    // The dust's are at 364, which draws it in front although both points have y = 300.
    EXPECT_EQ(CSceneManager::GetElement(1).key, (7 << 16) + 300 + iCell / 2);
    EXPECT_EQ(CSceneManager::GetElement(2).key, (7 << 16) + 300 + iCell);
    ASSERT_EQ(m_sink.quads.size(), 3u);
    EXPECT_EQ(TopLeft(m_sink.quads[0]), vyoPoint(300 - 50, 250 - 100));
    // The centring takes half a cell off both coordinates and the world offset is added after it:
    // 200 - 32 - 50 = 118 and 300 - 32 - 100 = 168.
    EXPECT_EQ(TopLeft(m_sink.quads[1]), vyoPoint(200 - iCell / 2 - 50, 300 - iCell / 2 - 100));
    EXPECT_EQ(TopLeft(m_sink.quads[2]), vyoPoint(100 - 50, 300 - 100));

    Steps(1); // the salad rises by 2
    DrawWorld(vyoPoint(-50, -100));
    EXPECT_EQ(TopLeft(m_sink.quads[0]), vyoPoint(300 - 50, 248 - 100));

    m_sink.quads.clear();
    // The screen layer bypasses the scene manager's queue, which is why the queue held three
    // elements for four effects. Its point is used as it stands, without the world offset.
    CFloatingAnim::DrawDirect();
    ASSERT_EQ(m_sink.quads.size(), 1u);
    EXPECT_EQ(TopLeft(m_sink.quads[0]), vyoPoint(20, 30));
}

TEST_F(FloatingAnimDrawTest, APictureFadesOverTenStepsAndItsSlotIsFreedAfter39)
{
    ASSERT_EQ(CFloatingAnim::Spawn(eEffect_CarriedObject, vyoPoint(100, 100), 1, false, 5, 7, false), 0);
    // The checks come before the step, so row iStep sees the effect after exactly iStep steps and
    // the 39th step is the last one taken.
    for (i32 iStep = 0; iStep < 39; ++iStep) {
        DrawWorld(vyoPoint());
        // The opacity falls by a tenth a step, from 1.0 at step 0 to 0.1 at step 9. From step 10
        // on nothing is drawn, but the slot stays taken until the end.
        if (iStep < 10) {
            ASSERT_EQ(m_sink.quads.size(), 1u) << "step " << iStep;
            EXPECT_NEAR(m_sink.quads[0].a, 1.0f - 0.1f * (f32)iStep, 1e-5f) << "step " << iStep;
        } else {
            EXPECT_TRUE(m_sink.quads.empty()) << "step " << iStep;
        }
        EXPECT_EQ(CFloatingAnim::GetEffect(0).kind, eEffect_CarriedObject) << "step " << iStep;
        Steps(1);
    }
    EXPECT_EQ(CFloatingAnim::GetEffect(0).kind, -1);

    // A picture the strip lacks draws nothing.
    ASSERT_EQ(CFloatingAnim::Spawn(eEffect_SmallCollectable, vyoPoint(), 1, false, 5000, 7, false), 0);
    DrawWorld(vyoPoint());
    EXPECT_TRUE(m_sink.quads.empty());
}

TEST_F(FloatingAnimDrawTest, HitTestTakesTheNthEffectOfTheKindOnScreen)
{
    // World effects are hit where they appear on screen: the one at (1100, 600) covers (100, 100)
    // to (164, 164) with this origin.
    Camera.SetOrigin(vyoPoint(1000, 500));
    // Cells of 64 x 64; a dust effect between the sparkles counts for nothing.
    ASSERT_EQ(CFloatingAnim::Spawn(eEffect_Sparkle, vyoPoint(1100, 600), 1, false, -1, 7, false), 0);
    ASSERT_EQ(CFloatingAnim::Spawn(eEffect_Dust, vyoPoint(1300, 600), 1, false, -1, 7, false), 1);
    ASSERT_EQ(CFloatingAnim::Spawn(eEffect_Sparkle, vyoPoint(1300, 600), 1, false, eEffectMotion_RiseFast, 7, true), 2);
    ASSERT_EQ(CFloatingAnim::Spawn(eEffect_Sparkle, vyoPoint(40, 40), 1, false, -1, FloatingAnim_c_iScreenLayer, false),
              3);
    // By now the fast rise has moved the second sparkle's offset by 3 * 10 = 30 pixels up, which
    // the rows for it must not notice.
    Steps(3); // the motion offset does not move the rectangle
    // n counts from 1 and in slot order among effects of the asked kind. The centred second
    // sparkle spans 300 - 32 = 268 to 332, so x = 268 hits and 267 misses; n = 0 and n = 4 find
    // nothing.
    struct Case {
        vyoPoint pt;
        i32 n;
        bool hit;
    } cases[] = {
        {vyoPoint(100, 100), 1, true},  {vyoPoint(164, 164), 1, true}, // edges are inside
        {vyoPoint(165, 100), 1, false}, {vyoPoint(99, 100), 1, false},
        {vyoPoint(100, 100), 2, false}, {vyoPoint(300, 100), 2, true}, // centred on (300, 100)
        {vyoPoint(268, 68), 2, true},   {vyoPoint(267, 68), 2, false},
        {vyoPoint(40, 40), 3, true},    {vyoPoint(104, 104), 3, true}, // the screen layer ignores the camera
        {vyoPoint(40, 40), 4, false},   {vyoPoint(100, 100), 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFloatingAnim::HitTest(c.pt, eEffect_Sparkle, c.n), c.hit) << c.pt.x << "," << c.pt.y << " n " << c.n;
    // The dust lies in slot 1 and is the first of its kind. A count over all effects would have
    // found it as number 2.
    EXPECT_FALSE(CFloatingAnim::HitTest(vyoPoint(300, 100), eEffect_Dust, 2));
    EXPECT_TRUE(CFloatingAnim::HitTest(vyoPoint(300, 100), eEffect_Dust, 1));
}
