#pragma once
// Our mixer: sums the playing effect voices and music streams into 16-bit
// stereo frames at a fixed rate. The audio device's callback calls Mix on
// the audio thread; tests call it directly, without a device.
//
// Sharing with the audio thread: voices and streams are attached, detached
// and changed by the main thread under the mixer's lock (the audio device's
// lock, during which the callback cannot run). A voice's playing flag is
// also read by the main thread without the lock, so it is atomic. A stream's
// buffers pass from the main thread (which fills them) to the audio thread
// (which plays them) through two atomic counters.
#include "core/vyoTypes.h"
#include <atomic>

constexpr i32 Mixer_c_iRate = 44100;
constexpr i32 Mixer_c_iMaxVoices = 2048;   // 400 effects of up to four voices, and more
constexpr i32 Mixer_c_iMaxStreams = 32;
constexpr i32 Mixer_c_iStreamBuffers = 3;

// One voice of an effect: plays a sound held in memory from its start.
struct vyoMixVoice {
    const i16* pSamples = nullptr;  // interleaved frames, owned by the effect
    u32 uFrames = 0;
    i32 iChannels = 1;
    u64 uStep = 1 << 16;            // source frames per output frame, 16.16
    u64 uPos = 0;                   // source position, 16.16
    std::atomic<bool> bPlaying{false};
    bool bLooping = false;
    bool bPaused = false;
    f32 fVolume = 1.0f;
};

// The queue of one music track: three rotating buffers that the main thread
// fills from the file and the mixer plays in turn.
struct vyoMixStream {
    i16* apBuffers[Mixer_c_iStreamBuffers] = {};
    u32 auFrames[Mixer_c_iStreamBuffers] = {};  // valid frames of each buffer
    u32 uCapacity = 0;                          // frames each buffer holds
    i32 iChannels = 1;
    u64 uStep = 1 << 16;
    u64 uPos = 0;                               // within the current buffer, 16.16
    f32 fVolume = 1.0f;
    std::atomic<u32> uFilled{0};     // buffers filled so far (main thread)
    std::atomic<u32> uPlayed{0};     // buffers played so far (audio thread)
    std::atomic<u64> uFramesPlayed{0};
    std::atomic<bool> bEnded{false};    // the file has no more frames
    std::atomic<bool> bRunning{false};  // cleared once the end has been played
};

class vyoMixer {
public:
    static vyoMixer* Instance();
    static void Destroy();

    // Step of a source at iRate played at the mixer's rate.
    static u64 StepFor(i32 iRate);

    // Attaching beyond the capacity fails; the object then stays silent.
    bool Attach(vyoMixVoice* pVoice);
    void Detach(vyoMixVoice* pVoice);
    bool Attach(vyoMixStream* pStream);
    void Detach(vyoMixStream* pStream);

    // Audio thread (or tests): fills uFrames stereo frames.
    void Mix(i16* pOut, u32 uFrames);
    static void MixCallback(i16* pOut, u32 uFrames, void* pUser);

    // The lock shared with the audio thread (nothing without a device).
    static void Lock();
    static void Unlock();

private:
    vyoMixer() = default;

    static constexpr u32 c_uChunk = 512;

    void MixChunk(i16* pOut, u32 uFrames);
    void MixVoice(vyoMixVoice& voice, u32 uFrames);
    void MixStream(vyoMixStream& stream, u32 uFrames);
    void Accumulate(const i16* pSamples, u32 uFrames, i32 iChannels, u64 uPos, f32 fVolume, u32 i);

    vyoMixVoice* m_apVoices[Mixer_c_iMaxVoices] = {};
    i32 m_iVoices = 0;
    vyoMixStream* m_apStreams[Mixer_c_iMaxStreams] = {};
    i32 m_iStreams = 0;
    f32 m_afMix[c_uChunk * 2] = {};

    static vyoMixer* sm_pInstance;
};

// Holds the mixer's lock for a scope.
class vyoMixerLock {
public:
    vyoMixerLock() { vyoMixer::Lock(); }
    ~vyoMixerLock() { vyoMixer::Unlock(); }
    vyoMixerLock(const vyoMixerLock&) = delete;
    vyoMixerLock& operator=(const vyoMixerLock&) = delete;
};
