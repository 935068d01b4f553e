// The bubble stream and the smoke emitters with scripted draws and a set
// clock.
#include "Villagers/Bubbles.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/Smoke.h"
#include "Villagers/VillagerAttachment.h"
#include "support/FakeTime.h"
#include "support/ScriptedRandom.h"
#include <gtest/gtest.h>
#include <utility>

namespace {

class BubblesTest : public ::testing::Test {
protected:
    void SetUp() override { CBubbles::Reset(); }
    void TearDown() override
    {
        CBubbles::Stop();
        CBubbles::Reset();
    }

    // The draws of one new bubble, in the order it takes them.
    static void PushBubble(ScriptedRandom& random, i32 iImage, i32 iVx, i32 iVy, i32 iDx, i32 iDy, i32 iFrame,
                           i32 iSize, i32 iDelay)
    {
        random.Push(iImage, 2);
        random.Push(iVx, 4);
        random.Push(iVy, 4);
        random.Push(iDx, 30);
        random.Push(iDy, 40);
        random.Push(iFrame, 5);
        random.Push(iSize, 40);
        random.Push(iDelay, 50);
    }
    // The draws of one live bubble's drift; -1: not drawn.
    struct Drift {
        i32 frameRoll, liftRoll, lift, swayRoll, sway, slowRoll;
    };
    static void PushDrift(ScriptedRandom& random, const Drift& d)
    {
        const std::pair<i32, i32> draws[] = {{d.frameRoll, 13}, {d.liftRoll, 100}, {d.lift, 2},
                                             {d.swayRoll, 100}, {d.sway, 4},       {d.slowRoll, 10}};
        for (const auto& [iValue, n] : draws)
            if (iValue >= 0)
                random.Push(iValue, n);
    }

    FakeTime m_time{1781827200, 5000};
};

} // namespace

TEST_F(BubblesTest, APuffRisesFromTheOriginEvery100MsWhileTheStreamIsOn)
{
    ScriptedRandom random;
    CBubbles::Start(vyoPoint(400, 300));
    random.Push(1, 3);  // two bubbles
    random.Push(2, 12); // rise base 2 * 0.5 - 6 = -5
    random.Push(10, 21); // sway base 10 * 0.3 - 5 = -2
    PushBubble(random, 1, 3, 0, 0, 39, 4, 0, 0);
    PushBubble(random, 0, 0, 3, 29, 0, 0, 39, 49);
    CBubbles::Update();
    ASSERT_EQ(CBubbles::GetCount(), 2);
    const CBubbleParticle& first = CBubbles::GetParticle(0);
    EXPECT_TRUE(first.alive);
    EXPECT_EQ(first.image, 1);
    EXPECT_EQ(first.origin, vyoPoint(400, 300));
    EXPECT_NEAR(first.vx, 0.1f, 1e-5f);
    EXPECT_NEAR(first.vy, -5.0f, 1e-5f);
    EXPECT_EQ(first.dx, 15.0f);
    EXPECT_EQ(first.dy, -19.0f);
    EXPECT_EQ(first.frame, 4);
    EXPECT_EQ(first.size, 120);
    EXPECT_EQ(first.lastFrame, 10);
    const CBubbleParticle& second = CBubbles::GetParticle(1);
    EXPECT_NEAR(second.vy, -2.9f, 1e-5f);
    EXPECT_EQ(second.dx, -14.0f);
    EXPECT_EQ(second.size, 81);
    EXPECT_EQ(second.delay, 49);
    EXPECT_EQ(random.Remaining(), 0u);

    // 99 ms later: both drift, nothing new rises. The first takes a frame,
    // is lifted by 2 and swayed by 1.5, and slows; the second only waits.
    m_time.AdvanceTick(99);
    PushDrift(random, {2, 9, 1, 6, 1, 3});
    PushDrift(random, {-1, 99, -1, 99, -1, 9}); // waiting: no frame roll
    CBubbles::Update();
    EXPECT_EQ(first.frame, 5);
    EXPECT_NEAR(first.dx, 15.0f + 0.1f - 1.5f, 1e-4f);
    EXPECT_NEAR(first.dy, -19.0f - 5.0f - 2.0f, 1e-4f);
    EXPECT_NEAR(first.vy, -4.8f, 1e-5f);
    EXPECT_EQ(second.delay, 48);
    EXPECT_NEAR(second.vy, -2.9f, 1e-5f);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(BubblesTest, ABubbleBurstsAtItsLastFrameAndTheCountShrinksPastTheDead)
{
    ScriptedRandom random;
    CBubbles::Start(vyoPoint());
    random.Push(1, 3);
    random.Push(0, 12);
    random.Push(0, 21);
    PushBubble(random, 0, 0, 0, 0, 0, 4, 0, 0);
    PushBubble(random, 0, 0, 0, 0, 0, 0, 0, 0);
    CBubbles::Update();
    CBubbles::Stop();
    ASSERT_EQ(CBubbles::GetCount(), 2);
    // Five frames later the first bursts; the second holds its frame and
    // moves on.
    for (i32 i = 0; i < 6; ++i) {
        if (i < 5)
            PushDrift(random, {0, 99, -1, 99, -1, 9});
        else
            PushDrift(random, {0, -1, -1, -1, -1, -1}); // bursts: nothing more is drawn
        PushDrift(random, {3, 99, -1, 99, -1, 9});
        m_time.AdvanceTick(500);
        CBubbles::Update();
    }
    EXPECT_FALSE(CBubbles::GetParticle(0).alive);
    EXPECT_EQ(CBubbles::GetCount(), 2);
    // The second bursts too (it rolls past its frames): the count drops
    // to 0 and no draw is left unused.
    ScriptedRandom ends;
    ends.SetFallback(0);
    for (i32 i = 0; i < 10; ++i)
        CBubbles::Update();
    EXPECT_EQ(CBubbles::GetCount(), 0);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(BubblesTest, TwoHundredLiveBubblesTakeNoMore)
{
    ScriptedRandom random;
    random.SetFallback(49); // two bubbles a puff, none takes a frame
    CBubbles::Start(vyoPoint(10, 10));
    for (i32 i = 0; i < 120; ++i) {
        m_time.AdvanceTick(101);
        CBubbles::Update();
    }
    EXPECT_EQ(CBubbles::GetCount(), Bubbles_c_iMaxParticles);
    for (i32 i = 0; i < Bubbles_c_iMaxParticles; ++i)
        ASSERT_TRUE(CBubbles::GetParticle(i).alive) << i;
    EXPECT_FALSE(CBubbles::GetParticle(Bubbles_c_iMaxParticles).alive);
    CBubbles::Reset();
    EXPECT_EQ(CBubbles::GetCount(), 0);
    EXPECT_FALSE(CBubbles::GetParticle(0).alive);
}

namespace {

class SmokeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CSmoke::Reset();
        CFloatingAnim::Reset();
    }
    void TearDown() override
    {
        for (i32 i = 0; i < Smoke_c_iNumEmitters; ++i)
            *CSmoke::GetEmitter(i) = CSmokeEmitter();
        CFloatingAnim::Reset();
    }
    FakeTime m_time{1781827200, 10000};
};

} // namespace

TEST_F(SmokeTest, ADueEmitterPuffsRisingSmokeNearItsPointUntilItsCountRunsOut)
{
    {
        ScriptedRandom noDraws; // every emitter off: nothing to do
        CSmoke::Update();
    }
    CSmokeEmitter& e = *CSmoke::GetEmitter(3);
    e = CSmokeEmitter{true, vyoPoint(500, 400), 5, eEffect_Smoke, 2, 9000};
    ScriptedRandom random;
    random.Push(700, 2000); // jitter of 10000 / rate
    random.Push(4, 5);
    random.Push(0, 5);
    random.Push(1, 2); // two steps a frame
    CSmoke::Update();
    EXPECT_EQ(e.nextTime, 10000u + 5000u + 700u);
    const CFloatingEffect& puff = CFloatingAnim::GetEffect(0);
    EXPECT_EQ(puff.kind, eEffect_Smoke);
    EXPECT_EQ(puff.pt, vyoPoint(444, 340));
    EXPECT_EQ(puff.stepsPerFrame, 2);
    EXPECT_EQ(puff.motion, eEffectMotion_RiseFast);
    EXPECT_EQ(puff.layer, 7);
    EXPECT_TRUE(e.on);

    CSmoke::Update(); // not due yet: no draw
    m_time.SetTick(15701);
    for (i32 iDraw : {0, 0, 0, 0})
        random.Push(iDraw);
    CSmoke::Update();
    EXPECT_FALSE(e.on); // its second and last puff
    EXPECT_EQ(CFloatingAnim::CountOfKind(eEffect_Smoke), 2);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(SmokeTest, TheAttachmentSwitchesOffAndMovesEmittersInRange)
{
    IVillagerAttachment& attachment = CSmoke::Attachment();
    CSmokeEmitter& e = *CSmoke::GetEmitter(15);
    e.on = true;
    attachment.SetPosition(15, vyoPoint(7, 8));
    EXPECT_EQ(e.pt, vyoPoint(7, 8));
    for (i32 iBad : {-1, Smoke_c_iNumEmitters}) {
        attachment.SetPosition(iBad, vyoPoint());
        attachment.Remove(iBad);
        EXPECT_EQ(CSmoke::GetEmitter(iBad), nullptr);
    }
    EXPECT_TRUE(e.on);
    attachment.Remove(15);
    EXPECT_FALSE(e.on);
    e.on = true;
    CSmoke::Reset();
    EXPECT_FALSE(e.on);
}
