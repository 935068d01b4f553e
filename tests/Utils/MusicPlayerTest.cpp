/*
 * Plays short generated tracks through the music player and checks which one is current and what
 * is heard. Update picks the next track once the current one has ended, from the music switches,
 * the time of day and whether the title menu is up; PlayTrack asks for one directly. Tests write
 * or damage files first, then call Load, then mix frames to move playback on. Each track has its
 * own constant level, so a single mixed sample tells which file is sounding.
 */
#include "SoundFolder.h"
#include "Game/theGameState.h"
#include "House/Daylight.h"
#include "Utils/SoundTable.h"
#include "support/FakeTime.h"

namespace {

// 2026-06-19 on a device on UTC: the fixed place's sun rises at about 4.8
// and sets at about 19.6 on the device's clock.
constexpr i64 c_iMidnight = 1781827200;
constexpr i64 c_iNoon = c_iMidnight + 12 * 3600;
constexpr u32 c_uTrackFrames = 3000;

// Five short tracks, each a steady level of its own (100 × (index + 1)),
// and a game state whose music switches the test sets.
class MusicPlayerTest : public SoundFolderTest {
protected:
    // Destroy comes before Instance so that switches changed by an earlier test are gone. A test
    // that never calls SwitchOn runs on the defaults of a new state.
    void SetUp() override
    {
        SoundFolderTest::SetUp();
        for (i32 i = 0; i < eMusicTrack_NumberOf; ++i)
            WriteLevel(Mp3Name(i), Level(i), c_uTrackFrames);
        theGameState::Destroy();
        m_pState = theGameState::Instance();
        AtNight(false);
    }
    void TearDown() override
    {
        SoundFolderTest::TearDown();
        theGameState::Destroy();
    }
    // The table names .ogg files, while the files written here carry the same name with mp3.
    static std::string Mp3Name(i32 iTrack) { return Renamed(CSoundTable::GetMusicFile(iTrack), "mp3"); }
    // Track 0 is at 100 and track 4 at 500, so no two tracks can be confused, and silence stays
    // apart as 0.
    static i16 Level(i32 iTrack) { return (i16)(100 * (iTrack + 1)); }
    void AtNight(bool bNight)
    {
        m_time.SetUnix(bNight ? c_iMidnight : c_iNoon);
        // The clock has just jumped, so the daylight state from before it must not be reused.
        CDaylight::Reset();
    }
    void SwitchOn(const std::vector<i32>& songs)
    {
        // All four songs are cleared first, so the list passed in is the complete set and not an
        // addition.
        for (i32 i = eMusicTrack_Song1; i <= eMusicTrack_Song4; ++i)
            m_pState->Wide().musicSwitches[i] = 0;
        for (i32 song : songs)
            m_pState->Wide().musicSwitches[song] = 1;
    }
    // The current track, -1 for none.
    static i32 Current()
    {
        for (i32 i = 0; i < eMusicTrack_NumberOf; ++i)
            if (CMusicPlayer::IsTrackCurrent(i))
                return i;
        return -1;
    }
    // Plays the rest of the current track.
    static void PlayToTheEnd() { MixFrames(2 * c_uTrackFrames); }

    FakeTime m_time;
    theGameState* m_pState = nullptr;
};

// At night song 4 comes first if it is on, then the order wraps as usual: with 1, 3 and 4 on, the
// result is 4, 1, 3, 4, 1. Night affects only the first song after a stop or the menu, and without
// song 4 it changes nothing. With a single song on, that song repeats, and with none on no track
// is current.
TEST_F(MusicPlayerTest, TheSongsRotateByTheSwitchesWithSongFourFirstAtNight)
{
    struct Case {
        const char* szName;
        std::vector<i32> on;
        bool bNight;
        bool bFromMenu;
        std::vector<i32> played;
    } cases[] = {
        {"all on, by day", {1, 2, 3, 4}, false, false, {1, 2, 3, 4, 1}},
        {"songs 2 and 3", {2, 3}, false, true, {2, 3, 2, 3}},
        {"all on, at night", {1, 2, 3, 4}, true, false, {4, 1, 2, 3, 4, 1}},
        {"from the menu at night", {1, 3, 4}, true, true, {4, 1, 3, 4, 1}},
        {"at night without song 4", {2, 3}, true, true, {2, 3, 2}},
        {"only song 4, at night", {4}, true, false, {4, 4, 4}},
        {"only song 1", {1}, false, false, {1, 1}},
        {"none", {}, true, true, {-1, -1}},
    };
    CMusicPlayer::Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        CMusicPlayer::Stop();
        SwitchOn(c.on);
        AtNight(c.bNight);
        if (c.bFromMenu) {
            CMusicPlayer::PlayTrack(eMusicTrack_Menu);
            // The menu track has to end first, because Update leaves a playing track alone.
            PlayToTheEnd();
        }
        std::vector<i32> played;
        for (size_t i = 0; i < c.played.size(); ++i) {
            CMusicPlayer::Update(false);
            played.push_back(Current());
            // While a song plays, nothing changes.
            CMusicPlayer::Update(false);
            EXPECT_EQ(Current(), played.back());
            if (played.back() >= 0) {
                // Compares the sound itself, since the right track could be current while another
                // file is heard. With no current track there is no level to compare.
                EXPECT_EQ(MixOne(), Level(played.back()));
            }
            PlayToTheEnd();
        }
        EXPECT_EQ(played, c.played);
    }
}

TEST_F(MusicPlayerTest, TheTitleMenuKeepsTheMenuTrackGoing)
{
    CMusicPlayer::Update(true); // nothing loaded: nothing to play
    EXPECT_FALSE(CMusicPlayer::IsTrackCurrent(eMusicTrack_Menu));
    CMusicPlayer::Load();
    CMusicPlayer::Update(true);
    EXPECT_EQ(Current(), eMusicTrack_Menu);
    EXPECT_EQ(MixOne(), Level(eMusicTrack_Menu));
    // It starts again when it ends.
    PlayToTheEnd();
    CMusicPlayer::Update(true);
    EXPECT_EQ(MixOne(), Level(eMusicTrack_Menu));
    // A song that still plays is heard out first.
    CMusicPlayer::PlayTrack(eMusicTrack_Song2);
    CMusicPlayer::Update(true);
    EXPECT_EQ(Current(), eMusicTrack_Song2);
    PlayToTheEnd();
    CMusicPlayer::Update(true);
    EXPECT_EQ(Current(), eMusicTrack_Menu);
}

TEST_F(MusicPlayerTest, PlayTrackStartsATrackLeavesAPlayingOneAndDropsASwitchedOffSong)
{
    // Replaces the steady level with a rising one, so each sample gives the position in the track:
    // 11 after 10 means it went on, and 10 again would mean a restart.
    WriteSound(Mp3Name(eMusicTrack_Song2), std::vector<i16>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    CMusicPlayer::Load();
    CMusicPlayer::PlayTrack(eMusicTrack_Song2);
    EXPECT_EQ(MixOne(), 10);
    CMusicPlayer::PlayTrack(eMusicTrack_Song2); // goes on, not from its start
    EXPECT_EQ(MixOne(), 11);
    CMusicPlayer::PlayTrack(eMusicTrack_Menu);
    EXPECT_EQ(Current(), eMusicTrack_Menu);
    EXPECT_EQ(MixOne(), Level(eMusicTrack_Menu));
    // The options dialog after a change of the switches.
    CMusicPlayer::PlayTrack(eMusicTrack_Song3);
    m_pState->Wide().musicSwitches[eMusicTrack_Song3] = 0;
    // An index outside the table asks for no track in particular. Song 3 plays but is now switched
    // off, so the player moves on to song 4, the next one still on.
    CMusicPlayer::PlayTrack(-1);
    EXPECT_EQ(Current(), eMusicTrack_Song4);
    EXPECT_EQ(MixOne(), Level(eMusicTrack_Song4));
    // Song 4 is switched on, so the same call leaves it playing.
    CMusicPlayer::PlayTrack(eMusicTrack_NumberOf); // any index outside the table: the same
    EXPECT_EQ(Current(), eMusicTrack_Song4);
    CMusicPlayer::Stop();
    EXPECT_EQ(Current(), -1);
    EXPECT_EQ(MixOne(), 0);
}

// Song 1 has level 200, so 0.5 gives 100 and 0.25 gives 50. Song 3 starts after the change and
// still comes out at a quarter of 400, so the volume belongs to the player and not to a track.
TEST_F(MusicPlayerTest, TheMusicVolumeReachesThePlayingTrackAndTheNext)
{
    CMusicPlayer::Load();
    CMusicPlayer::SetVolume(0.5f);
    CMusicPlayer::PlayTrack(eMusicTrack_Song1);
    EXPECT_EQ(MixOne(), Level(eMusicTrack_Song1) / 2);
    CMusicPlayer::SetVolume(0.25f);
    EXPECT_EQ(MixOne(), Level(eMusicTrack_Song1) / 4);
    CMusicPlayer::PlayTrack(eMusicTrack_Song3);
    EXPECT_EQ(MixOne(), Level(eMusicTrack_Song3) / 4);
    EXPECT_FLOAT_EQ(CMusicPlayer::GetVolume(), 0.25f);
}

TEST_F(MusicPlayerTest, AMissingOrUnreadableTrackIsSilentWithOneLogLine)
{
    RemoveFile(Mp3Name(eMusicTrack_Song2));
    WriteGarbage(Mp3Name(eMusicTrack_Song3));
    CMusicPlayer::Load();
    // Only the missing and the garbled song are on, so repeated updates have nothing that can be
    // heard.
    SwitchOn({2, 3});
    for (int i = 0; i < 4; ++i) {
        CMusicPlayer::Update(false);
        EXPECT_EQ(MixOne(), 0);
    }
    CMusicPlayer::PlayTrack(eMusicTrack_Song3);
    EXPECT_EQ(MixOne(), 0);
    SwitchOn({1, 2, 3});
    // A broken track must not count as playing, or this update would wait for song 3 instead of
    // starting song 1.
    CMusicPlayer::Update(false);
    EXPECT_EQ(MixOne(), Level(eMusicTrack_Song1));
    // Both tracks were asked for during several updates, yet each adds only one line to the log.
    EXPECT_EQ(LogLinesWith("cannot be read"), 2u);
    EXPECT_EQ(LogLinesWith("Music track 2 (song2.ogg) cannot be read"), 1u);
    EXPECT_EQ(LogLinesWith("Music track 3 (song3.ogg) cannot be read"), 1u);
}

} // namespace
