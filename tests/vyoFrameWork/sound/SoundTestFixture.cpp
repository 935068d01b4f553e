/*
 * Gives each sound test a bundle folder of its own and a session without a device, then puts the
 * shared state back. Tests write files into that folder, create effects or tracks that read them,
 * and pull frames from the one shared mixer. Music also needs vyoAudioSession::Pump between mixes,
 * which MixWithPump does. The recorder listens on the event manager, so it must be destroyed
 * before TearDown destroys that manager, as a local of the test is.
 */
#include "SoundTestFixture.h"
#include "Platform/PlatformPaths.h"
#include "core/vyoEventManager.h"
#include "sound/vyoAudioSession.h"
#include "sound/vyoMixer.h"
#include "sound/vyoSoundFx.h"
#include "sound/vyoSoundTrack.h"
#include <sndfile.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

void SoundTest::SetUp()
{
    m_bundle = m_folders.Home() + "/bundle";
    std::filesystem::create_directories(m_bundle);
    setenv("KINHOLLOW_BUNDLE", m_bundle.c_str(), 1);
    PlatformResetPaths();
    vyoAudioSession::SetUseDevice(false);
    // The mute flags are static and outlive a test, so each test starts from a known state.
    vyoSoundFx::SetAllMuted(false);
    vyoSoundTrack::SetAllMuted(false);
}

void SoundTest::TearDown()
{
    // Unmuting may broadcast a change, so it comes before the event manager is destroyed.
    vyoSoundFx::SetAllMuted(false);
    vyoSoundTrack::SetAllMuted(false);
    vyoAudioSession::Shutdown();
    vyoEventManager::Destroy();
    // Points later tests in the same process at the generated bundle again.
    setenv("KINHOLLOW_BUNDLE", KH_BUNDLE_DIR, 1);
    PlatformResetPaths();
}

void SoundTest::WriteSound(const std::string& name, const std::vector<i16>& samples, int rate, int channels,
                           bool caf) const
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = (caf ? SF_FORMAT_CAF : SF_FORMAT_WAV) | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(BundlePath(name).c_str(), SFM_WRITE, &info);
    ASSERT_TRUE(f) << sf_strerror(nullptr);
    // The count is in frames, not samples: 100 stereo samples are 50 frames. An empty vector gives
    // a file without frames.
    sf_writef_short(f, samples.data(), (sf_count_t)(samples.size() / channels));
    sf_close(f);
}

void SoundTest::WriteRaw(const std::string& name, const std::string& bytes) const
{
    std::ofstream(BundlePath(name), std::ios::binary) << bytes;
}

std::vector<i16> SoundTest::MixStereo(u32 n)
{
    std::vector<i16> out(n * 2);
    vyoMixer::Instance()->Mix(out.data(), n);
    return out;
}

std::vector<i16> SoundTest::MixLeft(u32 n)
{
    std::vector<i16> stereo = MixStereo(n);
    std::vector<i16> left(n);
    for (u32 i = 0; i < n; ++i)
        left[i] = stereo[2 * i];
    return left;
}

std::vector<i16> SoundTest::MixWithPump(u32 n, u32 step)
{
    std::vector<i16> all;
    while (n > 0) {
        vyoAudioSession::Pump();
        // The last step may be shorter: 70000 frames in steps of 1024 end with one of 368.
        u32 k = n < step ? n : step;
        std::vector<i16> part = MixLeft(k);
        all.insert(all.end(), part.begin(), part.end());
        n -= k;
    }
    return all;
}

std::vector<i16> SoundTest::Ramp(size_t n)
{
    std::vector<i16> v(n);
    // Wrapping keeps values within 16 bits; frame 44100 holds 12100.
    for (size_t i = 0; i < n; ++i)
        v[i] = (i16)(i % 32000);
    return v;
}

NotifyRecorder::NotifyRecorder() { vyoEventManager::Instance()->Register(this, eEventMask_Notify, false); }
NotifyRecorder::~NotifyRecorder() { vyoEventManager::Instance()->Unregister(this); }

bool NotifyRecorder::OnNotify(i32 iCode, i32 iValue)
{
    seen.emplace_back(iCode, iValue);
    // Not consumed, so recording does not claim the notification.
    return false;
}
