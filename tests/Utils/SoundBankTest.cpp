/*
 * Tests the sound bank by ear, so to speak: effects are loaded from files, played, and the mixed
 * samples compared with the expected loudness. One fixture writes every effect as a constant
 * level, which makes each mixed sample a plain product of level and volumes; the other uses the
 * real bundle to check voices and id ranges. LoadAll comes after the files are in place, and
 * mixing happens only when a test asks for it.
 */
#include "SoundFolder.h"
#include "Utils/SoundTable.h"
#include <climits>

namespace {

// A round level well below the 16-bit limit, so that several effects can sound together without
// clipping.
constexpr i16 c_iLevel = 1000;

// Every effect of the table as a steady level, so that what is heard is
// the level times the volume the mixer was given.
class SoundBankTest : public SoundFolderTest {
protected:
    void SetUp() override
    {
        SoundFolderTest::SetUp();
        for (i32 i = 0; i < eSound_NumberOf; ++i)
            WriteLevel(CafName(i), c_iLevel, 2000);
    }
    // The table lists names ending in .wav, while the files written here end in .caf.
    static std::string CafName(i32 iSound) { return Renamed(CSoundTable::GetFileName(iSound), "caf"); }
};

// The generated bundle, as the game loads it.
class BundleBankTest : public SoundFolderTest {
protected:
    BundleBankTest() : m_realBundle(KH_BUNDLE_DIR) {}
    // Built after the base class's bundle scope and destroyed before it, so the two scopes nest
    // properly.
    ScopedBundle m_realBundle;
};

TEST_F(BundleBankTest, EveryEffectLoadsWithItsVoicesAndTheFamiliesAreWhole)
{
    CSoundBank::LoadAll();
    for (i32 i = 0; i < eSound_NumberOf; ++i)
        EXPECT_GE(CSoundBank::GetVoiceCount(i), 1) << CSoundTable::FindRow(i)->key;
    struct Voices { i32 id, voices; } voices[] = {
        {eSound_Babygurgle2, 2}, {eSound_Coin, 2}, {eSound_vroom, 2},
        {eSound_GroceriesDown, 3}, {eSound_Splash1, 4}, // eight asked for, four at most
        {eSound_NumberOf, 0}, {-1, 0},                  // no entries
    };
    for (const Voices& v : voices)
        EXPECT_EQ(CSoundBank::GetVoiceCount(v.id), v.voices) << v.id;
    // The numbers are written out on purpose: inserting an id into the enum would shift a family,
    // and this table would show it.
    struct Family { i32 first, last, expectedFirst, expectedLast; } families[] = {
        {eSound_Femaleno_First, eSound_Femaleno_Last, 30, 40}, {eSound_Maleno_First, eSound_Maleno_Last, 41, 50},
        {eSound_Ohkid_First, eSound_Ohkid_Last, 51, 63},       {eSound_Ohman_First, eSound_Ohman_Last, 64, 76},
        {eSound_Ohwoman_First, eSound_Ohwoman_Last, 77, 85},   {eSound_Maleoh_First, eSound_Maleoh_Last, 237, 240},
        {eSound_Femaleoh_First, eSound_Femaleoh_Last, 241, 246},
    };
    for (const Family& f : families) {
        EXPECT_EQ(f.first, f.expectedFirst);
        EXPECT_EQ(f.last, f.expectedLast);
        // A pick anywhere in the range plays.
        for (i32 id = f.first; id <= f.last; ++id) {
            CSoundBank::Play(id);
            EXPECT_TRUE(CSoundBank::IsPlaying(id)) << id;
        }
    }
    // Checked last, since counting closes the log to flush it.
    EXPECT_EQ(LogLinesWith("cannot be read"), 0u);
}

TEST_F(SoundBankTest, EffectsAreHeardAtTheMasterTimesTheirOwnVolume)
{
    CSoundBank::LoadAll();
    struct Case { f32 fMaster, fVolume; i16 iHeard; } cases[] = {
        {1.0f, 1.0f, 1000}, {0.5f, 1.0f, 500}, {0.5f, 0.5f, 250}, {1.0f, 0.0f, 0}, {0.0f, 1.0f, 0},
    };
    for (const Case& c : cases) {
        CSoundBank::SetMasterVolume(c.fMaster);
        CSoundBank::PlayAtVolume(eSound_Coin, c.fVolume);
        EXPECT_EQ(MixOne(), c.iHeard) << c.fMaster << " x " << c.fVolume;
        // The effect's own volume is reported without the master: 0.5 x 0.5 is heard as 250, yet
        // this still gives 0.5.
        EXPECT_FLOAT_EQ(CSoundBank::GetVolume(eSound_Coin), c.fVolume);
        // Stopped before the next case, or two voices would add up in the mix.
        CSoundBank::Stop(eSound_Coin);
    }
    // A playing effect follows its own volume, and the master once applied.
    CSoundBank::SetMasterVolume(0.5f);
    CSoundBank::PlayLooped(eSound_Rain, true);
    EXPECT_EQ(MixOne(), 500);
    CSoundBank::SetVolume(eSound_Rain, 0.4f);
    EXPECT_EQ(MixOne(), 200);
    // A new master volume does not reach a playing effect by itself: it stays at 1000 * 0.4 * 0.5
    // = 200 until applied, then becomes 1000 * 0.4 * 1.0 = 400.
    CSoundBank::SetMasterVolume(1.0f);
    EXPECT_EQ(MixOne(), 200);
    CSoundBank::ApplyMasterVolume();
    EXPECT_EQ(MixOne(), 400);
    EXPECT_FLOAT_EQ(CSoundBank::GetVolume(eSound_Rain), 0.4f);
}

// Each time the house scene goes inactive and comes back, the bongos that
// were spared must sound as they did.
TEST_F(SoundBankTest, ReturningToTheHouseNeverCompoundsTheMasterVolume)
{
    CSoundBank::LoadAll();
    CSoundBank::SetMasterVolume(0.5f);
    CSoundBank::PlayEx(eSound_Bongo4, true, 0.8f);
    for (int iReturn = 0; iReturn < 3; ++iReturn) {
        CSoundBank::SilenceAllExceptBongos();
        CSoundBank::ApplyMasterVolume();
        // If applying the master wrote the product back as the own volume, 0.8 would become 0.4
        // after the first return and 0.2 after the second.
        EXPECT_FLOAT_EQ(CSoundBank::GetVolume(eSound_Bongo4), 0.8f) << "return " << iReturn;
        EXPECT_EQ(MixOne(), 400) << "return " << iReturn;
    }
}

TEST_F(SoundBankTest, SilenceSparesTheBongosNinetyFourToNinetyEight)
{
    CSoundBank::LoadAll();
    const i32 ids[] = {eSound_Gong, eSound_Bongo4, eSound_Bongo6, eSound_Bongo8, eSound_Tap, eSound_Coin};
    for (i32 id : ids)
        CSoundBank::PlayEx(id, true, 0.5f);
    CSoundBank::SilenceAllExceptBongos();
    for (i32 id : ids) {
        const bool bSpared = id >= 94 && id <= 98;
        EXPECT_FLOAT_EQ(CSoundBank::GetVolume(id), bSpared ? 0.5f : 0.0f) << id;
        EXPECT_TRUE(CSoundBank::IsPlaying(id)) << id << ": silenced, not stopped";
    }
    // Only the three bongos are heard, each at 1000 * 0.5 = 500; the other three still play, but
    // at volume 0.
    EXPECT_EQ(MixOne(), 3 * 500);
}

TEST_F(SoundBankTest, OneShotsEndLoopsGoOnAndStopEndsThem)
{
    CSoundBank::LoadAll();
    CSoundBank::Play(eSound_Coin);
    CSoundBank::PlayLooped(eSound_Rain, true);
    CSoundBank::PlayLooped(eSound_Creek, true);
    // The files hold 2000 frames, so the coin has ended while the loops are in their second round.
    MixFrames(3000); // longer than the sound
    EXPECT_FALSE(CSoundBank::IsPlaying(eSound_Coin));
    EXPECT_TRUE(CSoundBank::IsPlaying(eSound_Rain));
    CSoundBank::Stop(eSound_Rain);
    EXPECT_FALSE(CSoundBank::IsPlaying(eSound_Rain));
    EXPECT_TRUE(CSoundBank::IsPlaying(eSound_Creek));
    CSoundBank::PlayLooped(eSound_Rain, true);
    // The id -1 stops every effect, including the creek that outlived the single stop above.
    CSoundBank::Stop(-1);
    for (i32 id : {eSound_Coin, eSound_Rain, eSound_Creek})
        EXPECT_FALSE(CSoundBank::IsPlaying(id)) << id;
    EXPECT_EQ(MixOne(), 0);
}

TEST_F(SoundBankTest, IdsOutsideTheTableAreRefused)
{
    CSoundBank::LoadAll();
    // One accepted play beforehand gives the record a known state, count 1 and last played Coin,
    // which refused ids must leave alone.
    CSoundBank::Play(eSound_Coin);
    CSoundBank::Stop(eSound_Coin);
    for (i32 id : {-1, -2, (i32)eSound_NumberOf, SoundTable_c_iNumRows, INT_MAX, INT_MIN}) {
        CSoundBank::PlayEx(id, true, 1.0f);
        CSoundBank::Play(id);
        CSoundBank::PlayAtVolume(id, 0.5f);
        CSoundBank::PlayLooped(id, true);
        CSoundBank::SetVolume(id, 0.5f);
        EXPECT_FALSE(CSoundBank::IsPlaying(id)) << id;
        EXPECT_EQ(CSoundBank::GetVolume(id), 0.0f) << id;
        EXPECT_EQ(CSoundBank::GetVoiceCount(id), 0) << id;
        // Stop(-1) is a valid call that stops everything, so it is not among the refused ones.
        if (id != -1)
            CSoundBank::Stop(id);
    }
    EXPECT_EQ(CSoundBank::GetPlayCount(), 1);
    EXPECT_EQ(CSoundBank::GetLastPlayed(), eSound_Coin);
    EXPECT_EQ(MixOne(), 0);
}

TEST_F(SoundBankTest, AMissingOrUnreadableFileIsSilentWithOneLogLine)
{
    // Both files are spoilt after SetUp wrote them and before LoadAll reads them: one is gone, the
    // other is no sound file.
    RemoveFile(CafName(eSound_Coin));
    WriteGarbage(CafName(eSound_Beaker));
    CSoundBank::LoadAll();
    for (int i = 0; i < 3; ++i) {
        CSoundBank::Play(eSound_Coin);
        CSoundBank::PlayLooped(eSound_Beaker, true);
    }
    EXPECT_FALSE(CSoundBank::IsPlaying(eSound_Coin));
    EXPECT_FALSE(CSoundBank::IsPlaying(eSound_Beaker));
    EXPECT_EQ(MixOne(), 0);
    // An effect that could not be loaded still has a valid id, so the request is recorded though
    // nothing is heard, unlike an id outside the table.
    EXPECT_EQ(CSoundBank::GetLastPlayed(), eSound_Beaker);
    // The others are not held up.
    CSoundBank::Play(eSound_Tap);
    EXPECT_EQ(MixOne(), c_iLevel);
    // Two files failed and each was played three times, so a line per play would give more than 2.
    EXPECT_EQ(LogLinesWith("cannot be read"), 2u);
    EXPECT_EQ(LogLinesWith("Sound 190 (Coin.wav) cannot be read"), 1u);
    EXPECT_EQ(LogLinesWith("Sound 1 (Beaker.wav) cannot be read"), 1u);
}

} // namespace
