// The generated bundle holds a readable file for every sound-table row and
// every music track, under the names the loaders derive.
#include "Platform/PlatformPaths.h"
#include "core/vyoEventManager.h"
#include "sound/vyoAudioSession.h"
#include "sound/vyoMixer.h"
#include "sound/vyoSoundFx.h"
#include "sound/vyoSoundTrack.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The columns of a sound-table row that the tests use; extra is the number of voices on top of the
// first.
struct Row {
    int id;
    const char* file;
    int extra;
};

// The table is included with SOUND_ROW defined to keep three of its five columns, so the array
// follows the table's own order.
const Row kRows[] = {
#define SOUND_ROW(id, key, file, extra, onDemand) {id, file, extra},
#include "Utils/SoundTable.inc"
#undef SOUND_ROW
};

const char* const kMusic[] = {
#define MUSIC_ROW(index, file) file,
#include "Utils/MusicTable.inc"
#undef MUSIC_ROW
};

class BundleSounds : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The variable is set before the path reset, so that paths looked up afterwards start from
        // the generated bundle.
        setenv("KINHOLLOW_BUNDLE", KH_BUNDLE_DIR, 1);
        PlatformResetPaths();
        vyoAudioSession::SetUseDevice(false);
    }
    void TearDown() override
    {
        // Effects and tracks are locals of the tests, so they are gone before the session and the
        // event manager go.
        vyoAudioSession::Shutdown();
        vyoEventManager::Destroy();
    }
};

TEST_F(BundleSounds, TableRowsAreInIdOrderWithTheirVoices)
{
    // ASSERT, because the fixed indexes below need the rows to exist.
    ASSERT_EQ(std::size(kRows), 311u);
    // With id equal to position, effects[190] in the next test is the row whose id is 190.
    for (int i = 0; i < (int)std::size(kRows); ++i)
        EXPECT_EQ(kRows[i].id, i);
    EXPECT_EQ(kRows[86].extra, 7);   // eSound_Splash1
    EXPECT_EQ(kRows[176].extra, 2);  // eSound_GroceriesDown
}

TEST_F(BundleSounds, EveryEffectLoads)
{
    std::vector<std::unique_ptr<vyoSoundFx>> effects;
    for (const Row& row : kRows) {
        effects.push_back(std::make_unique<vyoSoundFx>(row.file, row.extra + 1));
        // Voices are capped at four: extra 7 asks for eight and gets 4, extra 2 gets 3. A file
        // that fails to load has 0 voices and fails here too.
        EXPECT_EQ(effects.back()->GetVoiceCount(), std::min(row.extra + 1, 4)) << row.file;
    }
    effects[190]->Play(false);  // eSound_Coin
    std::vector<i16> out(2 * 512);
    vyoMixer::Instance()->Mix(out.data(), 512);
    EXPECT_GT(*std::max_element(out.begin(), out.end()), 1000);
}

TEST_F(BundleSounds, EveryTrackStreams)
{
    for (const char* name : kMusic) {
        vyoSoundTrack track(name);
        track.Play();
        std::vector<i16> out(2 * 4096);
        // The peak is taken over 8 x 4096 = 32768 frames, so a quiet opening does not fail a
        // track. Pumping before each mix keeps the stream filled.
        int peak = 0;
        for (int i = 0; i < 8; ++i) {
            vyoAudioSession::Pump();
            vyoMixer::Instance()->Mix(out.data(), 4096);
            peak = std::max<int>(peak, *std::max_element(out.begin(), out.end()));
        }
        EXPECT_TRUE(track.IsPlaying()) << name;
        EXPECT_GT(peak, 1000) << name;
    }
}

} // namespace
