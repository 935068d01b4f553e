// The positional sounds: loudness by distance from the view's centre, the
// hold on random starts, one-shot emitters and the table's bookkeeping.
#include "SoundFolder.h"
#include "House/Camera.h"
#include "Utils/EnvironmentalSound.h"
#include "Utils/SoundIds.h"
#include "Villagers/VillagerAttachment.h"
#include "support/FakeTime.h"
#include "support/ScriptedRandom.h"
#include <optional>

namespace {

// Runs each test on an emptied emitter table and a camera parked at a known origin, with positions
// given relative to the view's centre. The table, the sound bank and the camera outlive a single
// test, so the table is cleared on both sides and the camera's origin is put back for whatever
// runs next.
class EnvironmentalSoundTest : public SoundFolderTest {
protected:
    void SetUp() override
    {
        SoundFolderTest::SetUp();
        // Read before Init and SetOrigin change the camera, since TearDown restores this value.
        m_origin = Camera.GetOrigin();
        Camera.Init(false);
        Camera.SetOrigin(vyoPoint(1000, 1000));
        // Taken after SetOrigin, because Away() measures from the centre that belongs to this
        // origin.
        m_centre = Camera.GetViewCenter();
        CSoundBank::LoadAll(); // silent effects: the bank still keeps their volumes
        CEnvironmentalSound::Clear();
        m_random.emplace();
    }
    void TearDown() override
    {
        m_random.reset();
        CEnvironmentalSound::Clear();
        Camera.SetOrigin(m_origin);
        SoundFolderTest::TearDown();
    }
    vyoPoint Away(i32 dx, i32 dy) const { return vyoPoint(m_centre.x + dx, m_centre.y + dy); }

    FakeTime m_time;
    // The optional limits its life to the span between the end of SetUp and the start of TearDown.
    std::optional<ScriptedRandom> m_random; // no draw unless a test scripts one
    vyoPoint m_origin, m_centre;
};

} // namespace

TEST_F(EnvironmentalSoundTest, LoudnessFallsWithTheDistanceFromTheViewsCentre)
{
    struct Case {
        i32 dx, dy;
        f32 fVolume;
        bool bHeard;
        f32 fLoudness;
    } cases[] = {
        {0, 0, 0.3f, true, 1.0f},       {400, 0, 0.5f, true, 0.25f}, {0, -200, 0.5f, true, 0.5f},
        {60, 80, 0.5f, true, 1.0f},     {1001, 0, 0.5f, false, 0.0f}, {600, 800, 0.5f, true, 0.1f},
        {1000, 0, 0.4f, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy << " at " << c.fVolume);
        CEnvironmentalSound::Clear();
        // Wipes the loudness left by the case before, so a match below can come only from this
        // case's Update.
        CSoundBank::SetVolume(eSound_Creek, 0.0f);
        const i32 i = CEnvironmentalSound::AddEmitter(eSound_Creek, -1, eEmitter_Loop, Away(c.dx, c.dy), 0.0f, c.fVolume);
        ASSERT_GE(i, 0);
        CEnvironmentalSound::Update();
        EXPECT_EQ(CEnvironmentalSound::GetEmitter(i).playing, c.bHeard);
        if (c.bHeard) {
            EXPECT_NEAR(CSoundBank::GetVolume(eSound_Creek), c.fLoudness, 1e-5f);
        }
    }
    // Walking the view away silences a playing emitter; coming back starts it.
    CEnvironmentalSound::Clear();
    const i32 i = CEnvironmentalSound::AddEmitter(eSound_Creek, -1, eEmitter_Loop, Away(400, 0), 0.0f, 0.5f);
    CEnvironmentalSound::Update();
    ASSERT_TRUE(CEnvironmentalSound::GetEmitter(i).playing);
    // The origin moves by 900 on both axes. With the centre following it, the emitter is 1300 and
    // 900 away, about 1581, where the formula gives 0.06 and the sound stops.
    Camera.SetOrigin(vyoPoint(100, 100));
    CEnvironmentalSound::Update();
    EXPECT_FALSE(CEnvironmentalSound::GetEmitter(i).playing);
    Camera.SetOrigin(vyoPoint(1000, 1000));
    CEnvironmentalSound::Update();
    EXPECT_TRUE(CEnvironmentalSound::GetEmitter(i).playing);
}

// While the random sounds are held back, a random emitter neither starts
// nor even rolls its chance; a looping one plays on.
TEST_F(EnvironmentalSoundTest, TheHoldFlagBlocksRandomStarts)
{
    const i32 iRandom = CEnvironmentalSound::AddEmitter(eSound_Bird1b, 7, eEmitter_Random, Away(0, 0), 5.0f, 1.0f);
    const i32 iLoop = CEnvironmentalSound::AddEmitter(eSound_Creek, -1, eEmitter_Loop, Away(10, 0), 0.0f, 1.0f);
    m_time.AdvanceSeconds(10);
    CEnvironmentalSound::HoldRandom();
    for (i32 k = 0; k < 5; ++k)
        CEnvironmentalSound::Update();
    EXPECT_FALSE(CEnvironmentalSound::GetEmitter(iRandom).playing);
    EXPECT_TRUE(CEnvironmentalSound::GetEmitter(iLoop).playing);
    // An empty list shows that the held emitter never reached its roll, rather than rolling and
    // losing.
    EXPECT_TRUE(m_random->Asked().empty());

    CEnvironmentalSound::ReleaseRandom();
    m_random->Push(500, 10000); // 5.00 % is not below a chance of 5
    CEnvironmentalSound::Update();
    EXPECT_FALSE(CEnvironmentalSound::GetEmitter(iRandom).playing);
    // 4.99 % is below 5, so this roll wins. No time passes between the two updates: a lost roll is
    // tried again at the next one.
    m_random->Push(499, 10000);
    CEnvironmentalSound::Update();
    EXPECT_TRUE(CEnvironmentalSound::GetEmitter(iRandom).playing);
    EXPECT_EQ(CSoundBank::GetLastPlayed(), eSound_Bird1b);
}

// A one-shot emitter is freed the moment it starts; its sound plays on and
// its slot is free for the next emitter.
TEST_F(EnvironmentalSoundTest, AOneShotEmitterIsFreedWhenItStarts)
{
    const i32 i = CEnvironmentalSound::AddEmitter(eSound_Knocking, 3, eEmitter_Once, Away(50, 0), 0.0f, 1.0f);
    ASSERT_GE(i, 0);
    // Start from an empty record, so that the play count of 1 below covers both updates.
    CSoundBank::ClearPlayRecord();
    CEnvironmentalSound::Update();
    EXPECT_EQ(CSoundBank::GetLastPlayed(), eSound_Knocking);
    EXPECT_FALSE(CEnvironmentalSound::GetEmitter(i).inUse);
    CEnvironmentalSound::Update();
    EXPECT_EQ(CSoundBank::GetPlayCount(), 1) << "started once";
    EXPECT_EQ(CEnvironmentalSound::AddEmitter(eSound_Drip, 3, eEmitter_Once, Away(0, 0), 0.0f, 1.0f), i);
}

TEST_F(EnvironmentalSoundTest, TheTableGivesOneEmitterPerSoundAndPoint)
{
    // Owner 4 and chance 3 are passed on purpose: a loop discards both and stores -1 and 0.
    const i32 a = CEnvironmentalSound::AddEmitter(eSound_Fire, 4, eEmitter_Loop, vyoPoint(10, 20), 3.0f, 0.5f);
    EXPECT_EQ(CEnvironmentalSound::GetEmitter(a).owner, -1) << "a loop belongs to the house";
    EXPECT_EQ(CEnvironmentalSound::GetEmitter(a).chance, 0.0f);
    // Sound and point alone identify an emitter, so a different owner, kind and chance still yield
    // the old index.
    EXPECT_EQ(CEnvironmentalSound::AddEmitter(eSound_Fire, 9, eEmitter_Random, vyoPoint(10, 20), 1.0f, 1.0f), a);
    EXPECT_NE(CEnvironmentalSound::AddEmitter(eSound_Fire, 9, eEmitter_Random, vyoPoint(11, 20), 1.0f, 1.0f), a);
    EXPECT_EQ(CEnvironmentalSound::AddEmitter(eSound_Drip, 9, 3, vyoPoint(0, 0), 1.0f, 1.0f), -1);
    // Each call moves x by one. With a repeated point the table would keep returning the same
    // index and the loop would not end.
    while (CEnvironmentalSound::AddEmitter(eSound_Drip, 9, eEmitter_Random, vyoPoint(m_centre.x++, 0), 1.0f, 1.0f) >= 0) {
    }
    EXPECT_EQ(CEnvironmentalSound::AddEmitter(eSound_Tap, 9, eEmitter_Loop, vyoPoint(5, 5), 0.0f, 1.0f), -1) << "full";
}

// Stopping an owner silences only its emitters, which stay and may start
// again; the attachment frees and moves them.
TEST_F(EnvironmentalSoundTest, OwnersStopTheirOwnAndAttachmentsFreeAndMove)
{
    // A chance of 0 on a random emitter does not mean never: both start at the first update, with
    // no draw scripted.
    const i32 a = CEnvironmentalSound::AddEmitter(eSound_Snore1, 5, eEmitter_Random, Away(0, 0), 0.0f, 1.0f);
    const i32 b = CEnvironmentalSound::AddEmitter(eSound_Snore2, 6, eEmitter_Random, Away(20, 0), 0.0f, 1.0f);
    CEnvironmentalSound::Update();
    ASSERT_TRUE(CEnvironmentalSound::GetEmitter(a).playing && CEnvironmentalSound::GetEmitter(b).playing);
    CEnvironmentalSound::StopOwner(5);
    EXPECT_FALSE(CEnvironmentalSound::GetEmitter(a).playing);
    EXPECT_TRUE(CEnvironmentalSound::GetEmitter(a).inUse);
    EXPECT_TRUE(CEnvironmentalSound::GetEmitter(b).playing);
    CEnvironmentalSound::StopOwner(CEnvironmentalSound::c_iAllOwners);
    EXPECT_FALSE(CEnvironmentalSound::GetEmitter(b).playing);

    IVillagerAttachment& attachment = CEnvironmentalSound::Attachment();
    attachment.SetPosition(b, vyoPoint(7, 8));
    EXPECT_EQ(CEnvironmentalSound::GetEmitter(b).pos.x, 7);
    attachment.Remove(a);
    EXPECT_FALSE(CEnvironmentalSound::GetEmitter(a).inUse);
    // -1 and the emitter count are the nearest indices outside the table. Both are ignored, and b
    // keeps its slot.
    attachment.Remove(-1);
    attachment.Remove(EnvironmentalSound_c_iNumEmitters);
    EXPECT_TRUE(CEnvironmentalSound::GetEmitter(b).inUse);
}
