// Mixing one second of audio with 16 voices sounding.
#include "sound/vyoMixer.h"
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

static void BM_MixOneSecond16Voices(benchmark::State& state)
{
    const int kVoices = 16;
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
        v.fVolume = 0.1f;
        v.bPlaying.store(true);
        pMixer->Attach(&v);
    }
    std::vector<i16> out(Mixer_c_iRate * 2);
    for (auto _ : state) {
        pMixer->Mix(out.data(), Mixer_c_iRate);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * Mixer_c_iRate);
    for (vyoMixVoice& v : voices)
        pMixer->Detach(&v);
    vyoMixer::Destroy();
}
BENCHMARK(BM_MixOneSecond16Voices)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
