// Mixing one second of audio with 16 voices sounding; and one second of the
// house's sound: the same mixing with 20 audible positional emitters
// followed for the 30 updates of that second.
#include "House/Camera.h"
#include "Utils/EnvironmentalSound.h"
#include "Utils/SoundIds.h"
#include "sound/vyoMixer.h"
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

// Times the mixer filling one second of stereo output from 16 looping voices, optionally with the
// emitter updates of that second in front. One function serves both benchmarks: the flag adds the
// emitters and their updates, and the rest is the same, so the difference between the two results
// is the emitters' cost. The voices live on this function's stack and are attached by address, so
// they are detached before it returns.
static void MixOneSecond(benchmark::State& state, bool bEmitters)
{
    const int kVoices = 16;
    // One buffer serves all voices: 44100 samples are 44100 mono frames or 22050 stereo frames.
    std::vector<i16> sound(22050 * 2);
    for (size_t i = 0; i < sound.size(); ++i)
        sound[i] = (i16)(8000 * std::sin((double)i * 0.05));
    vyoMixVoice voices[kVoices];
    vyoMixer* pMixer = vyoMixer::Instance();
    for (int i = 0; i < kVoices; ++i) {
        vyoMixVoice& v = voices[i];
        // Half of them at the mixer's rate, half resampled from 22050 Hz stereo.
        bool bStereo = i % 2 == 1;
        v.pSamples = sound.data();
        v.iChannels = bStereo ? 2 : 1;
        v.uFrames = (u32)(sound.size() / v.iChannels);
        v.uStep = vyoMixer::StepFor(bStereo ? 22050 : Mixer_c_iRate);
        v.bLooping = true;
        // Sixteen voices at a tenth of the 8000 peak add up to 12800 at most, well within 16 bits.
        v.fVolume = 0.1f;
        // Every field is filled in before the voice is marked as playing and attached.
        v.bPlaying.store(true);
        pMixer->Attach(&v);
    }
    CEnvironmentalSound::Clear();
    const vyoPoint centre = Camera.GetViewCenter();
    // The flag sits in the loop condition, so without emitters the body never runs. With them,
    // four sounds take turns, odd ones loop, and the last stands 380 right of and 190 above the
    // view's centre.
    for (i32 i = 0; bEmitters && i < 20; ++i)
        CEnvironmentalSound::AddEmitter(eSound_Creek + i % 4, -1, i % 2 ? eEmitter_Loop : eEmitter_Random,
                                        vyoPoint(centre.x + 20 * i, centre.y - 10 * i), 0.0f, 1.0f);
    // Two samples, left and right, for each output frame.
    std::vector<i16> out(Mixer_c_iRate * 2);
    for (auto _ : state) {
        for (i32 i = 0; bEmitters && i < 30; ++i)
            CEnvironmentalSound::Update();
        pMixer->Mix(out.data(), Mixer_c_iRate);
        benchmark::DoNotOptimize(out.data());
    }
    CEnvironmentalSound::StopOwner(CEnvironmentalSound::c_iAllOwners);
    CEnvironmentalSound::Clear();
    state.SetItemsProcessed(state.iterations() * Mixer_c_iRate);
    // Detaching comes before Destroy, while the mixer pointer is still good.
    for (vyoMixVoice& v : voices)
        pMixer->Detach(&v);
    vyoMixer::Destroy();
}
static void BM_MixOneSecond16Voices(benchmark::State& state) { MixOneSecond(state, false); }
BENCHMARK(BM_MixOneSecond16Voices)->Unit(benchmark::kMicrosecond);

static void BM_HouseSoundOneSecond16Voices20Emitters(benchmark::State& state) { MixOneSecond(state, true); }
BENCHMARK(BM_HouseSoundOneSecond16Voices20Emitters)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
