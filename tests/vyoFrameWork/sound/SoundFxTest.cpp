/*
 * Plays small written sound files through vyoSoundFx and checks the exact samples that come out of
 * the mixer. A ramp file holds its frame number as its value, so a sample tells the position of a
 * voice, while a constant file tells loudness or how many voices sound. Time moves only when a
 * test mixes frames by hand, so the order of plays and mixes sets the timing; the real-device test
 * is the exception. Mute, pause and the effect registry are shared by all effects, and the fixture
 * clears the mute around each test.
 */
#include "SoundTestFixture.h"
#include "Platform/PlatformAudio.h"
#include "core/vyoEventManager.h"
#include "sound/vyoAudioSession.h"
#include "sound/vyoSoundFx.h"
#include "vyoFrameWork/Platform/AudioTestFiles.h"
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

using SoundFxTest = SoundTest;

struct TurnCase {
    i32 voices;
    i32 usedVoices;
    i16 afterFourPlays;  // the sum heard after plays at frames 0, 100, 200, 300
};

// With two or more voices, a play that takes the last free voice also cuts the oldest, so at most
// one voice fewer than the count sounds. With three voices, the play at frame 200 cuts the one
// from 0 and the play at 300 cuts the one from 100.
TEST_F(SoundFxTest, VoicesPlayInTurnAndTheOldestIsCut)
{
    // The file is written as .caf but asked for as .wav: the effect replaces the extension of the
    // name it is given.
    WriteSound("ramp.caf", Ramp(44100));
    const TurnCase cases[] = {
        {1, 1, 300},  // one voice: a play while it sounds lets it go on
        {2, 2, 0},    // two voices: each play cuts the one before
        {3, 3, 100},  // the last two sound: 100 + 0
        {4, 4, 300},  // the last three: 200 + 100 + 0; the first was cut
        {7, 4, 300},  // at most four voices
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.voices);
        vyoSoundFx fx("ramp.wav", c.voices);
        EXPECT_EQ(fx.GetVoiceCount(), c.usedVoices);
        for (int i = 0; i < 3; ++i) {
            fx.Play(false);
            MixLeft(100);
        }
        fx.Play(false);
        // One frame is enough: it is the sum of the places of all voices at frame 300.
        EXPECT_EQ(MixLeft(1)[0], c.afterFourPlays);
        EXPECT_TRUE(fx.IsPlaying());
        // Stop ends one voice; the others must go with the effect at the end of the round, or they
        // would add to the next case's sum.
        fx.Stop();
    }
}

TEST_F(SoundFxTest, FourRapidPlaysLeaveThreeSounding)
{
    // Each sounding voice adds 1000, so the mixed sample counts the voices.
    WriteSound("dc.caf", std::vector<i16>(1000, 1000));
    vyoSoundFx fx("dc.ogg", 4);
    for (int i = 0; i < 4; ++i)
        fx.Play(false);
    EXPECT_EQ(MixLeft(1)[0], 3000);
    // Stop ends only the voice started last.
    fx.Stop();
    EXPECT_EQ(MixLeft(1)[0], 2000);
    // An effect counts as playing while any of its voices sounds.
    EXPECT_TRUE(fx.IsPlaying());
}

TEST_F(SoundFxTest, EndLoopAndStop)
{
    WriteSound("short.caf", Ramp(100));
    vyoSoundFx fx("short.wav", 2);
    fx.Play(false);
    // Mixing 50 frames more than the file holds shows both its last sample and the silence after
    // it.
    std::vector<i16> once = MixLeft(150);
    EXPECT_EQ(once[99], 99);
    EXPECT_EQ(once[100], 0);
    EXPECT_FALSE(fx.IsPlaying());

    fx.Play(true);
    std::vector<i16> looped = MixLeft(250);
    EXPECT_EQ(looped[0], 0);
    // The loop wraps without a gap: frame 150 is 150 - 100 = 50 in the second round.
    EXPECT_EQ(looped[150], 50);
    EXPECT_TRUE(fx.IsPlaying());
    fx.Stop();
    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_EQ(MixLeft(1)[0], 0);
    // The next start plays from the beginning again.
    fx.Play(false);
    EXPECT_EQ(MixLeft(3)[2], 2);
}

TEST_F(SoundFxTest, OtherRatesAndStereo)
{
    WriteSound("slow.caf", std::vector<i16>(100, 500), 22050);
    std::vector<i16> lr;
    for (int i = 0; i < 50; ++i) {
        lr.push_back(100);
        lr.push_back(-200);
    }
    WriteSound("lr.caf", lr, 44100, 2);
    vyoSoundFx slow("slow.wav", 2);
    vyoSoundFx stereo("lr.wav", 2);
    slow.Play(false);
    // The checks stand ten frames on either side of the expected end, at 190 and 210.
    MixLeft(190);
    EXPECT_TRUE(slow.IsPlaying());  // 100 frames at half the rate last 200
    MixLeft(20);
    EXPECT_FALSE(slow.IsPlaying());

    stereo.Play(false);
    std::vector<i16> out = MixStereo(1);
    // Each channel stays on its own side; a mono mix-down would give equal samples.
    EXPECT_EQ(out[0], 100);
    EXPECT_EQ(out[1], -200);
}

TEST_F(SoundFxTest, MuteBroadcastsOnlyOnChangeAndEveryEffectAnswers)
{
    WriteSound("dc.caf", std::vector<i16>(1000, 1000));
    vyoSoundFx a("dc.wav", 2), b("dc.wav", 2);
    // Created after the fixture's own unmute, so only changes made by this test are recorded.
    NotifyRecorder recorder;
    vyoSoundFx::SetAllMuted(true);
    vyoSoundFx::SetAllMuted(true);
    ASSERT_EQ(recorder.seen.size(), 1u);
    EXPECT_EQ(recorder.seen[0], std::make_pair((i32)eNotify_SoundMute, 1));

    a.Play(false);  // muted: nothing
    // A play while muted starts no voice at all, unlike a voice already sounding, which further
    // down stays alive through the mute.
    EXPECT_FALSE(a.IsPlaying());
    a.SetVolume(0.5f);
    vyoSoundFx::SetAllMuted(false);
    vyoSoundFx::SetAllMuted(false);
    ASSERT_EQ(recorder.seen.size(), 2u);
    EXPECT_EQ(recorder.seen[1], std::make_pair((i32)eNotify_SoundMute, 0));
    a.Play(false);
    b.Play(false);
    // a gives 1000 x 0.5 and b gives 1000 x 1, together 1500.
    EXPECT_EQ(MixLeft(1)[0], 1500);  // the volume set while muted, and b's full one

    // Muting while sounding silences every voice; restoring brings it back.
    vyoSoundFx::SetAllMuted(true);
    EXPECT_EQ(MixLeft(1)[0], 0);
    EXPECT_TRUE(a.IsPlaying());
    vyoSoundFx::SetAllMuted(false);
    EXPECT_EQ(MixLeft(1)[0], 1500);
}

TEST_F(SoundFxTest, MissingOrBrokenFilesPlaySilence)
{
    WriteSound("good.caf", Ramp(1000));
    std::string good;
    {
        std::ifstream f(BundlePath("good.caf"), std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(f), {});
    }
    // The 1000 samples alone take 2000 bytes, so the cuts below have enough to work on.
    ASSERT_GT(good.size(), 2000u);
    WriteRaw("garbage.caf", std::string(3000, '\x5a'));
    WriteRaw("empty.caf", "");
    WriteRaw("header.caf", good.substr(0, 40));
    // 1800 bytes are 900 samples of 16 bits, so the start of the ramp is still there.
    WriteRaw("cutdata.caf", good.substr(0, good.size() - 1800));
    WriteSound("silent.caf", {});

    // Besides unreadable files, the list has a file without frames and two names with no extension
    // to replace.
    const char* silentNames[] = {"missing.wav", "garbage.wav", "empty.wav", "header.wav", "silent.wav", "ab", ""};
    for (const char* name : silentNames) {
        SCOPED_TRACE(name);
        vyoSoundFx fx(name, 2);
        EXPECT_EQ(fx.GetVoiceCount(), 0);
        // Every call must be harmless on an effect without voices, even a looped play.
        fx.Play(true);
        fx.SetVolume(1.0f);
        EXPECT_FALSE(fx.IsPlaying());
        std::vector<i16> out = MixStereo(64);
        // 64 stereo frames are 128 samples.
        EXPECT_EQ(std::count(out.begin(), out.end(), 0), 128);
        fx.Stop();
    }
    // A file cut inside its data plays what is there and ends.
    vyoSoundFx cut("cutdata.wav", 2);
    cut.Play(false);
    std::vector<i16> out = MixLeft(1000);
    EXPECT_EQ(out[1], 1);
    EXPECT_EQ(out[999], 0);
    EXPECT_FALSE(cut.IsPlaying());
}

TEST_F(SoundFxTest, PauseAllAndResumeAllKeepThePlace)
{
    WriteSound("ramp.caf", Ramp(1000));
    vyoSoundFx fx("ramp.wav", 2);
    fx.Play(false);
    MixLeft(100);
    vyoAudioSession::PauseAll();
    EXPECT_TRUE(vyoAudioSession::IsInterrupted());
    EXPECT_EQ(MixLeft(10)[0], 0);
    EXPECT_TRUE(fx.IsPlaying());
    vyoAudioSession::ResumeAll();
    EXPECT_FALSE(vyoAudioSession::IsInterrupted());
    // The ten frames mixed during the pause did not move the voice, so it goes on at frame 100.
    EXPECT_EQ(MixLeft(1)[0], 100);
}

TEST_F(SoundFxTest, RegistryHoldsAtMost400Effects)
{
    std::vector<std::unique_ptr<vyoSoundFx>> effects;
    // Even an effect whose file is missing takes a place in the registry, so no sound data is
    // needed to fill it.
    for (int i = 0; i < vyoAudioSession::c_iMaxEffects + 5; ++i)
        effects.push_back(std::make_unique<vyoSoundFx>("missing.wav", 2));
    EXPECT_EQ(vyoAudioSession::GetEffectCount(), vyoAudioSession::c_iMaxEffects);
    effects.erase(effects.begin());
    // The freed place stays empty: the five effects that found the registry full are not taken in
    // later.
    EXPECT_EQ(vyoAudioSession::GetEffectCount(), vyoAudioSession::c_iMaxEffects - 1);
    effects.clear();
    // Destroying those five must not lower the count either, or it would end below zero.
    EXPECT_EQ(vyoAudioSession::GetEffectCount(), 0);
}

TEST_F(SoundFxTest, RealDeviceNeverBlocks)
{
    // CI runs SDL's dummy driver; without any driver the effect is silent.
    WriteSound("dc.caf", std::vector<i16>(4410, 1000));
    vyoAudioSession::SetUseDevice(true);
    {
        // The inner block destroys the effect before the session shuts down.
        vyoSoundFx fx("dc.wav", 2);
        const char* driver = getenv("SDL_AUDIODRIVER");
        // Only the dummy driver is sure to open, so with another driver or none the device state
        // is not checked.
        if (driver && std::string(driver) == "dummy") {
            EXPECT_TRUE(CPlatformAudio::IsOpen());
        }
        fx.Play(true);
        fx.SetVolume(0.2f);
        vyoAudioSession::PauseAll();
        vyoAudioSession::ResumeAll();
        fx.Stop();
        EXPECT_FALSE(fx.IsPlaying());
    }
    vyoAudioSession::Shutdown();
    EXPECT_FALSE(CPlatformAudio::IsOpen());
}

TEST_F(SoundFxTest, EffectFromAVbrMp3WithoutXingHeaderHoldsEveryFrame)
{
    // libsndfile takes the format from the content, whatever the name.
    HeaderlessMp3 mp3 = WriteHeaderlessVbrMp3(BundlePath("long.caf"));
    ASSERT_TRUE(mp3.bWritten);
    vyoSoundFx fx("long.wav", 1);
    fx.Play(false);
    const u32 frame = HeaderlessMp3::c_uFrameSamples;
    // Stops one MP3 frame short of the decoded length, then goes one past it. A length guessed too
    // short would end the effect before the first check.
    MixLeft((u32)mp3.DecodedLength() - frame);
    EXPECT_TRUE(fx.IsPlaying());
    MixLeft(2 * frame);
    EXPECT_FALSE(fx.IsPlaying());
}

} // namespace
