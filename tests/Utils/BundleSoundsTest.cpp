// The generated bundle holds a readable file for every sound-table row and
// every music track, under the names the loaders derive.
#include "Platform/PlatformPaths.h"
#include "Utils/SoundTable.h"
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

class BundleSounds : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The variable is set before the paths are reset, so that they lead to the generated
        // bundle; the 1 replaces a value already in the environment.
        setenv("KINHOLLOW_BUNDLE", KH_BUNDLE_DIR, 1);
        PlatformResetPaths();
        // With no device in use, the tests pull the sound out themselves by calling Mix.
        vyoAudioSession::SetUseDevice(false);
    }
    void TearDown() override
    {
        vyoAudioSession::Shutdown();
        vyoEventManager::Destroy();
    }
};

TEST_F(BundleSounds, EveryEffectLoads)
{
    std::vector<std::unique_ptr<vyoSoundFx>> effects;
    for (i32 i = 0; i < CSoundTable::GetRowCount(); ++i) {
        const SoundTableRow& row = CSoundTable::GetRows()[i];
        effects.push_back(std::make_unique<vyoSoundFx>(row.file, row.extraVoices + 1));
        // One voice plus the extras, never above 4: a row with 5 extras asks for 6 and gets 4.
        EXPECT_EQ(effects.back()->GetVoiceCount(), std::min(row.extraVoices + 1, 4)) << row.file;
    }
    // Effects were added in row order, so a sound's id is also its index here.
    effects[eSound_Coin]->Play(false);
    // Two channels of 512 frames, all zero at first, so a silent effect would leave a peak of 0.
    std::vector<i16> out(2 * 512);
    vyoMixer::Instance()->Mix(out.data(), 512);
    EXPECT_GT(*std::max_element(out.begin(), out.end()), 1000);
}

TEST_F(BundleSounds, EveryTrackStreams)
{
    for (i32 i = 0; i < eMusicTrack_NumberOf; ++i) {
        const char* name = CSoundTable::GetMusicFile(i);
        vyoSoundTrack track(name);
        track.Play();
        std::vector<i16> out(2 * 4096);
        int peak = 0;
        // Each round pumps the stream before mixing from it. The peak is kept over all 8 * 4096 =
        // 32768 frames, so a track with a quiet opening still passes, and it must still be playing
        // afterwards.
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
