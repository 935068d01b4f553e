#pragma once
// The audio session: opens the audio device once, lists every live effect
// and track, pauses and resumes all of them when the application resigns
// and becomes active, and refills the music buffers once per update.
#include "core/vyoTypes.h"

class vyoSoundFx;
class vyoSoundTrack;

class vyoAudioSession {
public:
    static constexpr i32 c_iMaxEffects = 400;
    static constexpr i32 c_iMaxTracks = 20;

    // Called by every effect and track constructor; the first call opens
    // the audio device (when none can be opened, everything stays silent).
    static void Initialize();
    // 1: an interruption begins (as PauseAll); 0: it ends (as ResumeAll).
    static void OnInterruption(i32 iState);
    static void PauseAll();
    static void ResumeAll();
    static bool IsInterrupted() { return sm_bInterrupted; }
    // Main thread, once per update: tops up the music streams.
    static void Pump();

    // The registries; full ones silently refuse, and refused objects are
    // not paused or resumed with the others.
    static void AddEffect(vyoSoundFx* pEffect);
    static void RemoveEffect(vyoSoundFx* pEffect);
    static void AddTrack(vyoSoundTrack* pTrack);
    static void RemoveTrack(vyoSoundTrack* pTrack);
    static i32 GetEffectCount() { return sm_iEffects; }
    static i32 GetTrackCount() { return sm_iTracks; }

    // Tests mix by hand: before the first Initialize, false keeps the device
    // closed. Shutdown closes the device and forgets the session's state
    // (every effect and track must be gone by then).
    static void SetUseDevice(bool bUse) { sm_bUseDevice = bUse; }
    static void Shutdown();

private:
    static bool sm_bInitialized;
    static bool sm_bUseDevice;
    static bool sm_bInterrupted;
    static vyoSoundFx* sm_apEffects[c_iMaxEffects];
    static i32 sm_iEffects;
    static vyoSoundTrack* sm_apTracks[c_iMaxTracks];
    static i32 sm_iTracks;
};
