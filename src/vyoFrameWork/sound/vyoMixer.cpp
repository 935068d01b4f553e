/*
 * Mixes the attached voices and streams into 16-bit stereo whenever the audio device asks for
 * frames. Each request is cut into chunks; a chunk is summed in floating point, then clamped and
 * rounded. Sources keep their own position and step in 16.16 fixed point, which is how differing
 * sample rates are matched. Voices play one block of samples, while streams take buffers from a
 * ring that is refilled elsewhere, with atomic counters passing between the two sides.
 */
#include "sound/vyoMixer.h"
#include "core/vyoAudioDevice.h"
#include <cmath>
#include <cstring>

vyoMixer* vyoMixer::sm_pInstance = nullptr;

vyoMixer* vyoMixer::Instance()
{
    if (!sm_pInstance)
        sm_pInstance = new vyoMixer();
    return sm_pInstance;
}

void vyoMixer::Destroy()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

u64 vyoMixer::StepFor(i32 iRate)
{
    if (iRate <= 0)
        return 1 << 16;
    // The step is source frames per output frame: a source at half of Mixer_c_iRate gives 32768,
    // one at the same rate 65536. Widening to u64 first keeps the shift from overflowing.
    return ((u64)iRate << 16) / (u64)Mixer_c_iRate;
}

void vyoMixer::Lock() { vyoAudioDevice::Get().Lock(); }
void vyoMixer::Unlock() { vyoAudioDevice::Get().Unlock(); }

namespace {

template <typename T, size_t N>
bool AttachTo(T* (&apList)[N], i32& iCount, T* p)
{
    // An object already listed counts as attached, so false means that the list is full.
    for (i32 i = 0; i < iCount; ++i)
        if (apList[i] == p)
            return true;
    if (iCount >= (i32)N)
        return false;
    vyoMixerLock lock;
    apList[iCount++] = p;
    return true;
}

template <typename T, size_t N>
void DetachFrom(T* (&apList)[N], i32& iCount, T* p)
{
    vyoMixerLock lock;
    for (i32 i = 0; i < iCount; ++i) {
        if (apList[i] == p) {
            // The last entry fills the gap: removing A from A, B, C leaves C, B. Mixing is a sum,
            // so the order does not matter.
            apList[i] = apList[--iCount];
            apList[iCount] = nullptr;
            return;
        }
    }
}

} // namespace

bool vyoMixer::Attach(vyoMixVoice* pVoice) { return AttachTo(m_apVoices, m_iVoices, pVoice); }
void vyoMixer::Detach(vyoMixVoice* pVoice) { DetachFrom(m_apVoices, m_iVoices, pVoice); }
bool vyoMixer::Attach(vyoMixStream* pStream) { return AttachTo(m_apStreams, m_iStreams, pStream); }
void vyoMixer::Detach(vyoMixStream* pStream) { DetachFrom(m_apStreams, m_iStreams, pStream); }

void vyoMixer::MixCallback(i16* pOut, u32 uFrames, void* pUser) { ((vyoMixer*)pUser)->Mix(pOut, uFrames); }

void vyoMixer::Mix(i16* pOut, u32 uFrames)
{
    while (uFrames > 0) {
        u32 n = uFrames < c_uChunk ? uFrames : c_uChunk;
        MixChunk(pOut, n);
        pOut += n * 2;
        uFrames -= n;
    }
}

void vyoMixer::MixChunk(i16* pOut, u32 uFrames)
{
    memset(m_afMix, 0, sizeof(f32) * 2 * uFrames);
    for (i32 i = 0; i < m_iVoices; ++i) {
        vyoMixVoice& voice = *m_apVoices[i];
        if (voice.bPlaying.load(std::memory_order_relaxed) && !voice.bPaused)
            MixVoice(voice, uFrames);
    }
    for (i32 i = 0; i < m_iStreams; ++i)
        if (m_apStreams[i]->bRunning.load(std::memory_order_relaxed))
            MixStream(*m_apStreams[i], uFrames);
    for (u32 i = 0; i < uFrames * 2; ++i) {
        f32 v = m_afMix[i];
        // The comparisons also turn a NaN into silence's lower bound.
        if (!(v > -32768.0f))
            v = -32768.0f;
        if (v > 32767.0f)
            v = 32767.0f;
        pOut[i] = (i16)lrintf(v);
    }
}

// Adds the frame at the 16.16 position uPos, interpolated linearly towards
// the next frame, to output frame i.
void vyoMixer::Accumulate(const i16* pSamples, u32 uFrames, i32 iChannels, u64 uPos, f32 fVolume, u32 i)
{
    u32 uIndex = (u32)(uPos >> 16);
    // The last frame has no successor and is blended with itself, which keeps the read inside the
    // buffer.
    u32 uNext = uIndex + 1 < uFrames ? uIndex + 1 : uIndex;
    // Position 0x18000 is frame 1 with a fraction of 0.5; samples of 100 in frame 1 and 300 in
    // frame 2 give 200.
    f32 fFrac = (f32)(uPos & 0xFFFF) * (1.0f / 65536.0f);
    const i16* pA = pSamples + (size_t)uIndex * iChannels;
    const i16* pB = pSamples + (size_t)uNext * iChannels;
    f32 fLeft = pA[0] + (pB[0] - pA[0]) * fFrac;
    f32 fRight = iChannels == 2 ? pA[1] + (pB[1] - pA[1]) * fFrac : fLeft;
    m_afMix[2 * i] += fLeft * fVolume;
    m_afMix[2 * i + 1] += fRight * fVolume;
}

// At its end a voice either starts over (looping) or stops and rewinds, so
// that its next start plays the sound from the beginning.
void vyoMixer::MixVoice(vyoMixVoice& voice, u32 uFrames)
{
    u64 uEnd = (u64)voice.uFrames << 16;
    for (u32 i = 0; i < uFrames; ++i) {
        if (voice.uPos >= uEnd) {
            // A voice without frames stops even when looping, which also keeps the modulo below
            // from dividing by zero.
            if (!voice.bLooping || uEnd == 0) {
                voice.bPlaying.store(false);
                voice.uPos = 0;
                return;
            }
            // The overshoot is kept: position 100.5 in a looping sound of 100 frames goes on at
            // 0.5.
            voice.uPos %= uEnd;
        }
        Accumulate(voice.pSamples, voice.uFrames, voice.iChannels, voice.uPos, voice.fVolume, i);
        voice.uPos += voice.uStep;
    }
}

void vyoMixer::MixStream(vyoMixStream& stream, u32 uFrames)
{
    for (u32 i = 0; i < uFrames;) {
        // The end flag is read before the count, so an end seen here means
        // every buffer it follows is counted too.
        bool bEnded = stream.bEnded.load(std::memory_order_acquire);
        u32 uPlayed = stream.uPlayed.load(std::memory_order_relaxed);
        if (uPlayed == stream.uFilled.load(std::memory_order_acquire)) {
            if (bEnded)
                stream.bRunning.store(false);
            return;  // nothing queued: silence until the main thread refills
        }
        u32 uBuffer = uPlayed % Mixer_c_iStreamBuffers;
        u32 uValid = stream.auFrames[uBuffer];
        u64 uEnd = (u64)uValid << 16;
        if (stream.uPos >= uEnd) {
            // The overshoot carries into the next buffer, so the pitch holds across the seam.
            // Output frame i is not advanced yet, and a buffer of zero frames is passed over the
            // same way.
            stream.uPos -= uEnd;
            stream.uPlayed.store(uPlayed + 1, std::memory_order_release);
            continue;
        }
        Accumulate(stream.apBuffers[uBuffer], uValid, stream.iChannels, stream.uPos, stream.fVolume, i);
        u64 uNext = stream.uPos + stream.uStep;
        // Counts source frames crossed, not output frames: moving from 0.5 to 2.0 adds 2, from 0.0
        // to 0.5 adds none.
        stream.uFramesPlayed.fetch_add((uNext >> 16) - (stream.uPos >> 16), std::memory_order_relaxed);
        stream.uPos = uNext;
        ++i;
    }
}
