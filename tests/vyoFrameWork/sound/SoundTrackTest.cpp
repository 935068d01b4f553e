#include "SoundTestFixture.h"
#include "core/vyoEventManager.h"
#include "sound/vyoAudioSession.h"
#include "sound/vyoSoundTrack.h"
#include "vyoFrameWork/Platform/AudioTestFiles.h"
#include <algorithm>
#include <sndfile.h>

namespace {

using SoundTrackTest = SoundTest;

bool AllZero(const std::vector<i16>& v) { return std::all_of(v.begin(), v.end(), [](i16 s) { return s == 0; }); }

TEST_F(SoundTrackTest, StreamsAcrossBuffersAndEnds)
{
    // 1.5 s of exact frames: three half-second buffers and then the end.
    WriteSound("song1.mp3", Ramp(66150), 44100, 1, false);
    vyoSoundTrack track("song1.ogg");
    track.Play();
    EXPECT_TRUE(track.IsPlaying());
    std::vector<i16> heard = MixWithPump(70000);
    EXPECT_EQ(heard[0], 0);
    EXPECT_EQ(heard[22049], 22049);
    EXPECT_EQ(heard[22050], 22050);
    EXPECT_EQ(heard[44100], 44100 % 32000);
    EXPECT_EQ(heard[66149], 66149 % 32000);
    EXPECT_EQ(heard[66150], 0);
    EXPECT_FALSE(track.IsPlaying());
    EXPECT_FALSE(track.IsPlaying());
    // It does not repeat by itself; Play starts it over.
    EXPECT_TRUE(AllZero(MixWithPump(100)));
    track.Play();
    EXPECT_EQ(MixWithPump(3)[2], 2);
}

TEST_F(SoundTrackTest, StarvedStreamWaitsForThePump)
{
    WriteSound("song2.mp3", Ramp(88200), 44100, 1, false);
    vyoSoundTrack track("song2.ogg");
    track.Play();
    // Three buffers are queued at the start; without a refill the music
    // falls silent but keeps its place.
    std::vector<i16> first = MixLeft(70000);
    EXPECT_EQ(first[66149], 66149 % 32000);
    EXPECT_EQ(first[66150], 0);
    EXPECT_TRUE(track.IsPlaying());
    vyoAudioSession::Pump();
    EXPECT_EQ(MixLeft(1)[0], 66150 % 32000);
}

TEST_F(SoundTrackTest, PauseAllAndResumeAllGoOnWhereItStopped)
{
    WriteSound("menu.mp3", Ramp(88200), 44100, 1, false);
    vyoSoundTrack track("menu.ogg");
    track.Play();
    MixWithPump(30000, 1000);
    vyoAudioSession::PauseAll();
    EXPECT_TRUE(track.IsPlaying());  // suspended tracks still count as playing
    EXPECT_TRUE(AllZero(MixLeft(500)));
    vyoAudioSession::ResumeAll();
    EXPECT_EQ(MixWithPump(2)[0], 30000);
    // A second resume without a pause changes nothing.
    vyoAudioSession::ResumeAll();
    EXPECT_EQ(MixLeft(1)[0], 30002);
}

TEST_F(SoundTrackTest, MuteAndVolume)
{
    WriteSound("song3.mp3", std::vector<i16>(44100, 1000), 44100, 1, false);
    NotifyRecorder recorder;
    vyoSoundTrack::SetAllMuted(true);
    vyoSoundTrack::SetAllMuted(true);
    {
        // Created while muted: silent, and the volume set meanwhile is kept.
        vyoSoundTrack track("song3.ogg");
        track.Play();
        EXPECT_EQ(MixLeft(1)[0], 0);
        track.SetVolume(0.5f);
        EXPECT_EQ(MixLeft(1)[0], 0);
        vyoSoundTrack::SetAllMuted(false);
        EXPECT_EQ(MixLeft(1)[0], 500);
        track.SetVolume(0.25f);
        EXPECT_EQ(MixLeft(1)[0], 250);
        track.Stop();
        EXPECT_FALSE(track.IsPlaying());
        EXPECT_EQ(MixLeft(1)[0], 0);
    }
    ASSERT_EQ(recorder.seen.size(), 2u);
    EXPECT_EQ(recorder.seen[0], std::make_pair((i32)eNotify_MusicMute, 1));
    EXPECT_EQ(recorder.seen[1], std::make_pair((i32)eNotify_MusicMute, 0));
}

TEST_F(SoundTrackTest, MissingOrBrokenFilesAreSilentAndNeverPlay)
{
    WriteRaw("garbage.mp3", std::string(5000, '\x33'));
    WriteRaw("empty.mp3", "");
    WriteSound("nothing.mp3", {}, 44100, 1, false);
    const char* names[] = {"missing.ogg", "garbage.ogg", "empty.ogg", "nothing.ogg", "x"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        vyoSoundTrack track(name);
        track.Play();
        vyoAudioSession::Pump();
        EXPECT_TRUE(AllZero(MixLeft(256)));
        EXPECT_FALSE(track.IsPlaying());
        vyoAudioSession::PauseAll();
        vyoAudioSession::ResumeAll();
        EXPECT_FALSE(track.IsPlaying());
    }
}

TEST_F(SoundTrackTest, RealMp3Decodes)
{
    // The generated music is real MP3; make sure it decodes through the
    // same path (lossy, so only loudness is checked).
    std::vector<i16> tone(22050);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = (i16)((i / 20) % 2 ? 8000 : -8000);
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 1;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* f = sf_open(BundlePath("song4.mp3").c_str(), SFM_WRITE, &info);
    ASSERT_TRUE(f);
    sf_writef_short(f, tone.data(), (sf_count_t)tone.size());
    sf_close(f);

    vyoSoundTrack track("song4.ogg");
    track.Play();
    std::vector<i16> heard = MixWithPump(44100);
    EXPECT_GT(*std::max_element(heard.begin(), heard.end()), 2000);
    MixWithPump(20000);
    EXPECT_FALSE(track.IsPlaying());
}

TEST_F(SoundTrackTest, VbrMp3WithoutXingHeaderPlaysToItsLastFrameAndResumesPastTheGuess)
{
    HeaderlessMp3 mp3 = WriteHeaderlessVbrMp3(BundlePath("vbr.mp3"));
    ASSERT_TRUE(mp3.bWritten);
    const u32 length = (u32)mp3.DecodedLength();
    // Well past libsndfile's own guess of the length.
    const u32 pause = length * 9 / 10;
    ASSERT_LT(LibsndfileFrames(BundlePath("vbr.mp3")), (i64)pause);

    vyoSoundTrack track("vbr.ogg");
    track.Play();
    std::vector<i16> before = MixWithPump(pause);
    EXPECT_TRUE(track.IsPlaying());
    vyoAudioSession::PauseAll();
    vyoAudioSession::ResumeAll();
    const u32 rest = length - pause;
    std::vector<i16> after = MixWithPump(rest + 2000);
    EXPECT_FALSE(track.IsPlaying());

    // What was heard is the file as the reader decodes it, up to its end.
    std::vector<i16> all = DecodeAll(BundlePath("vbr.mp3"));
    ASSERT_EQ(all.size(), length);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), all.begin()));
    // After the resume the decoder needs a few frames to settle; then it
    // differs from a sequential run by rounding only.
    const u32 settle = 4 * HeaderlessMp3::c_uFrameSamples;
    EXPECT_LE(MaxDifference(after.data() + settle, all.data() + pause + settle, rest - settle), 1);
    EXPECT_TRUE(AllZero(std::vector<i16>(after.begin() + rest, after.end())));
}

} // namespace
