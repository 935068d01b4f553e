// The player steps the table's animations: which frame each update shows,
// what a start takes, and the walking speed's cap.
#include "Villagers/AnimPlayer.h"
#include "AnimTableFixture.h"
#include "support/ScriptedRandom.h"
#include <limits>

namespace {

// Cels 10 + i, so the cel shown names the frame index; heads kept.
CVillagerAnim Numbered(i32 iFrames, eAnimMode eMode, f32 fSpeed = 1.0f)
{
    // Made with an empty frame list. The frames are then written straight into the array and the
    // count is set by hand to match.
    CVillagerAnim anim = MakeVillagerAnim("Numbered", fSpeed, eMode, {});
    for (i32 i = 0; i < iFrames; ++i)
        anim.m_aFrames[i] = {10 + i, AnimFrame_c_iKeep, AnimFrame_c_iKeep};
    anim.m_iFrameCount = iFrames;
    return anim;
}

// The head values start at 3 and 1, so frames that keep the head must leave exactly these behind.
struct Shown {
    i32 iCel = 0, iHeadFrame = 3, iHeadPose = 1;
};

} // namespace

class AnimPlayerTest : public AnimTableTest {};

TEST_F(AnimPlayerTest, FrameNumbersMapToFramesByMode)
{
    // The last animation gets its mode by casting 7 and is expected to stand still on its starting
    // frame: 0 forwards, 3 reversed.
    UseTable({Numbered(4, eAnimMode_PingPong), Numbered(4, eAnimMode_Loop), Numbered(4, eAnimMode_Once),
              Numbered(4, (eAnimMode)7)});
    struct Case {
        i32 iAnim;
        bool bReverse;
        std::vector<i32> frames; // indices shown for frame numbers 0, 1, 2, ...
    };
    // Ping-pong shows both end frames twice, so four frames repeat after 8 numbers: number 5 shows
    // index 7 - 5 = 2, and number 9 shows index 1 again. Playing in reverse turns each index into
    // 3 - index, whatever the mode.
    const Case cases[] = {
        {0, false, {0, 1, 2, 3, 3, 2, 1, 0, 0, 1}},
        {0, true, {3, 2, 1, 0, 0, 1, 2, 3, 3, 2}},
        {1, false, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1}},
        {1, true, {3, 2, 1, 0, 3, 2, 1, 0, 3, 2}},
        {2, false, {0, 1, 2, 3, 3, 3, 3, 3, 3, 3}},
        {2, true, {3, 2, 1, 0, 0, 0, 0, 0, 0, 0}},
        {3, false, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {3, true, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        for (i32 f = 0; f < (i32)c.frames.size(); ++f) {
            SCOPED_TRACE("anim " + std::to_string(c.iAnim) + (c.bReverse ? " reversed" : "") + ", frame number " +
                         std::to_string(f));
            Shown s;
            CVillagerAnims::GetFrame(c.iAnim, f, false, c.bReverse, s.iCel, s.iHeadFrame, s.iHeadPose);
            EXPECT_EQ(s.iCel, 10 + c.frames[f]);
            // A negative frame number counts as its size.
            CVillagerAnims::GetFrame(c.iAnim, -f, false, c.bReverse, s.iCel, s.iHeadFrame, s.iHeadPose);
            EXPECT_EQ(s.iCel, 10 + c.frames[f]);
            EXPECT_EQ(s.iHeadFrame, 3);
            EXPECT_EQ(s.iHeadPose, 1);
        }
    }
}

TEST_F(AnimPlayerTest, PingPongAtFullSpeedShowsFrameNumberOneOnTheFirstUpdate)
{
    UseTable({Numbered(4, eAnimMode_PingPong)});
    CAnimPlayer player;
    // The clock moves before the frame is chosen, so at speed 1 the first update shows frame
    // number 1 (cel 11). Frame number 0 is passed over, and cel 10 first comes with number 7.
    player.Start(0, false, 1.0f);
    Shown s;
    std::vector<i32> cels;
    for (int i = 0; i < 9; ++i) {
        player.Advance(s.iCel, s.iHeadFrame, s.iHeadPose);
        cels.push_back(s.iCel);
    }
    EXPECT_EQ(cels, (std::vector<i32>{11, 12, 13, 13, 12, 11, 10, 10, 11}));
}

TEST_F(AnimPlayerTest, JumpShowsItsSecondFrameFromTheFourthUpdateOn)
{
    // No table is loaded here: the fixture's reset leaves the built-in animations, and "Jump" is
    // one of them.
    const i32 iJump = CVillagerAnims::FindByName("Jump");
    ASSERT_EQ(iJump, 12);
    ScriptedRandom random;
    random.Push(2, 4); // first frame: the head frame for pose 1, {0, 1, 4, 5}[2]
    CAnimPlayer player;
    // Speed 0 asks for the animation's own speed, 1/8. After three updates the clock is at 3/8,
    // which still counts as frame number 0; the fourth brings 4/8, which already counts as 1.
    player.Start(iJump, false, 0.0f);
    EXPECT_FLOAT_EQ(player.m_fSpeed, 1.0f / 8);
    Shown s;
    // A value that the animation's second frame does not use, so a kept cel can be told from a
    // newly set one.
    s.iCel = 40;
    for (int i = 1; i <= 3; ++i) {
        player.Advance(s.iCel, s.iHeadFrame, s.iHeadPose);
        EXPECT_EQ(s.iCel, 40) << "update " << i << ": the first frame keeps the cel";
        EXPECT_EQ(s.iHeadPose, 1);
        EXPECT_EQ(s.iHeadFrame, 4);
    }
    EXPECT_EQ(random.Asked().size(), 1u) << "updates that show the same frame number draw nothing";
    random.Push(60, 100); // head pose -2: kept (30 or more)
    random.Push(50, 100); // head frame -2, pose unchanged: kept (above 4)
    player.Advance(s.iCel, s.iHeadFrame, s.iHeadPose);
    EXPECT_EQ(s.iCel, 3);
    EXPECT_EQ(s.iHeadPose, 1);
    EXPECT_EQ(s.iHeadFrame, 4);
    // 50 lies in the range that keeps the head for both draws. Update 40 brings the clock to 40/8
    // = 5, far past the second frame, and the cel must still be 3.
    random.SetFallback(50);
    for (int i = 5; i <= 40; ++i) {
        player.Advance(s.iCel, s.iHeadFrame, s.iHeadPose);
        EXPECT_EQ(s.iCel, 3) << "update " << i;
    }
}

TEST_F(AnimPlayerTest, StartTakesOnlyPlayableAnimationsAndTheirOwnSpeedForZero)
{
    UseTable({Numbered(4, eAnimMode_Loop, 0.25f), Numbered(2, eAnimMode_Once, 0.5f)});
    struct Case {
        i32 iAnim;
        f32 fSpeed;
        i32 iExpected;
        f32 fExpectedSpeed;
        i32 iCel; // after the first update, played reversed
    };
    // The cels follow from the first update in reverse. Speed 0.25 still counts as number 0, so
    // the last of four frames shows, 13. Speed 0.5 counts as number 1, which is index 0 of two
    // frames, 10. An animation that is refused leaves -1 and the cel untouched, but the given
    // speed is stored all the same.
    const Case cases[] = {
        {0, 0.0f, 0, 0.25f, 13},  {1, 0.0f, 1, 0.5f, 10},
        {1, 2.5f, 1, 2.5f, 10}, // a given speed is not capped here
        {-1, 0.0f, -1, 0.0f, 0},  {2, 0.0f, -1, 0.0f, 0}, // past the loaded count
        {128, 1.0f, -1, 1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iAnim);
        CAnimPlayer player;
        // Leftovers of an earlier animation: Start must clear them even when it refuses the new
        // one.
        player.m_fClock = 7.0f;
        player.m_iLastFrame = 3;
        player.Start(c.iAnim, true, c.fSpeed);
        EXPECT_EQ(player.m_iAnim, c.iExpected);
        EXPECT_FLOAT_EQ(player.m_fSpeed, c.fExpectedSpeed);
        EXPECT_EQ(player.m_fClock, 0.0f);
        EXPECT_EQ(player.m_iLastFrame, -1);
        EXPECT_TRUE(player.m_bReverse);
        EXPECT_TRUE(player.m_bFirstFrame);
        Shown s;
        player.Advance(s.iCel, s.iHeadFrame, s.iHeadPose);
        EXPECT_EQ(s.iCel, c.iCel) << "nothing plays, or a reversed frame shows";
        // Advance clears the flag only when an animation plays.
        EXPECT_EQ(player.m_bFirstFrame, c.iExpected < 0);
    }
    CAnimPlayer player;
    player.Start(0, false, 1.0f);
    player.Stop();
    EXPECT_EQ(player.m_iAnim, -1);
}

TEST_F(AnimPlayerTest, SetSpeedCountsNegativesAsOneAndCapsAtTheMaximum)
{
    const f32 inf = std::numeric_limits<f32>::infinity();
    // A negative speed becomes 1 before the cap applies, so -3 ends at 0.7 and not at 0.
    // Not-a-number ends at the cap as well.
    const f32 cases[][2] = {
        {-3.0f, 0.7f}, {0.2f, 0.2f}, {0.0f, 0.0f}, {0.7f, 0.7f}, {5.0f, 0.7f},
        {inf, 0.7f},   {-inf, 0.7f}, {std::numeric_limits<f32>::quiet_NaN(), 0.7f},
    };
    for (const auto& c : cases) {
        CAnimPlayer player;
        player.SetSpeed(c[0]);
        EXPECT_FLOAT_EQ(player.m_fSpeed, c[1]) << c[0];
    }
    CAnimPlayer player;
    // The cap belongs to the player, so a lower one takes effect at the next SetSpeed.
    player.m_fMaxSpeed = 0.1f;
    player.SetSpeed(0.5f);
    EXPECT_FLOAT_EQ(player.m_fSpeed, 0.1f);
}

TEST_F(AnimPlayerTest, SpeedsBeyondAnyFrameNumberStillPlay)
{
    UseTable({Numbered(4, eAnimMode_Loop)});
    // Start does not cap these speeds, so the clock can leave the range of a frame number: two
    // steps of 3.0e38 already exceed the largest f32, about 3.4e38.
    const f32 speeds[] = {3.0e38f, -3.0e38f, std::numeric_limits<f32>::infinity(),
                          std::numeric_limits<f32>::quiet_NaN()};
    for (f32 fSpeed : speeds) {
        CAnimPlayer player;
        player.Start(0, false, fSpeed);
        Shown s;
        for (int i = 0; i < 3; ++i)
            player.Advance(s.iCel, s.iHeadFrame, s.iHeadPose);
        // Which frame shows is left open. The cel starts at 0, so a value from 10 to 13 proves
        // that a frame of the table was shown.
        EXPECT_GE(s.iCel, 10) << fSpeed;
        EXPECT_LE(s.iCel, 13) << fSpeed;
    }
}
