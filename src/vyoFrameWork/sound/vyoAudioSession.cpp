/*
 * Keeps the lists of sound effects and tracks and drives them together with the one audio device.
 * Initialize hands the device the mixer's callback, Pump refills the listed tracks, and PauseAll
 * and ResumeAll reach every listed object as well as the device. All state is static, and the
 * lists are changed without a lock.
 */
#include "sound/vyoAudioSession.h"
#include "core/vyoAudioDevice.h"
#include "sound/vyoMixer.h"
#include "sound/vyoSoundFx.h"
#include "sound/vyoSoundTrack.h"

bool vyoAudioSession::sm_bInitialized = false;
bool vyoAudioSession::sm_bUseDevice = true;
bool vyoAudioSession::sm_bInterrupted = false;
vyoSoundFx* vyoAudioSession::sm_apEffects[c_iMaxEffects] = {};
i32 vyoAudioSession::sm_iEffects = 0;
vyoSoundTrack* vyoAudioSession::sm_apTracks[c_iMaxTracks] = {};
i32 vyoAudioSession::sm_iTracks = 0;

namespace {

template <typename T, size_t N>
void AddTo(T* (&apList)[N], i32& iCount, T* p)
{
    // Adding an object twice keeps one entry, so it is not paused or refilled twice.
    for (i32 i = 0; i < iCount; ++i)
        if (apList[i] == p)
            return;
    if (iCount < (i32)N)
        apList[iCount++] = p;
}

// The later entries move up, keeping the order of creation.
template <typename T, size_t N>
void RemoveFrom(T* (&apList)[N], i32& iCount, T* p)
{
    for (i32 i = 0; i < iCount; ++i) {
        if (apList[i] != p)
            continue;
        for (i32 k = i; k + 1 < iCount; ++k)
            apList[k] = apList[k + 1];
        apList[--iCount] = nullptr;
        return;
    }
}

} // namespace

void vyoAudioSession::Initialize()
{
    if (sm_bInitialized)
        return;
    // Set whatever becomes of Open, so a device that fails to open is not tried again until
    // Shutdown has run.
    sm_bInitialized = true;
    if (sm_bUseDevice)
        vyoAudioDevice::Get().Open(Mixer_c_iRate, &vyoMixer::MixCallback, vyoMixer::Instance());
}

void vyoAudioSession::Shutdown()
{
    // The device holds a pointer to the mixer for its callback, so it is closed before the mixer
    // is deleted.
    vyoAudioDevice::Get().Close();
    vyoMixer::Destroy();
    sm_bInitialized = false;
    sm_bInterrupted = false;
    sm_bUseDevice = true;
}

void vyoAudioSession::OnInterruption(i32 iState)
{
    if (iState == 1)
        PauseAll();
    else if (iState == 0)
        ResumeAll();
}

void vyoAudioSession::PauseAll()
{
    for (i32 i = 0; i < sm_iEffects; ++i)
        sm_apEffects[i]->PauseCurrent();
    for (i32 i = 0; i < sm_iTracks; ++i)
        sm_apTracks[i]->Suspend();
    vyoAudioDevice::Get().SetPaused(true);
    sm_bInterrupted = true;
}

void vyoAudioSession::ResumeAll()
{
    // Without a preceding PauseAll nothing happens: neither the device nor any sound is touched.
    if (!sm_bInterrupted)
        return;
    vyoAudioDevice::Get().SetPaused(false);
    for (i32 i = 0; i < sm_iEffects; ++i)
        sm_apEffects[i]->ResumeCurrent();
    for (i32 i = 0; i < sm_iTracks; ++i)
        sm_apTracks[i]->Resume();
    sm_bInterrupted = false;
}

void vyoAudioSession::Pump()
{
    for (i32 i = 0; i < sm_iTracks; ++i)
        sm_apTracks[i]->Refill();
}

void vyoAudioSession::AddEffect(vyoSoundFx* pEffect) { AddTo(sm_apEffects, sm_iEffects, pEffect); }
void vyoAudioSession::RemoveEffect(vyoSoundFx* pEffect) { RemoveFrom(sm_apEffects, sm_iEffects, pEffect); }
void vyoAudioSession::AddTrack(vyoSoundTrack* pTrack) { AddTo(sm_apTracks, sm_iTracks, pTrack); }
void vyoAudioSession::RemoveTrack(vyoSoundTrack* pTrack) { RemoveFrom(sm_apTracks, sm_iTracks, pTrack); }
