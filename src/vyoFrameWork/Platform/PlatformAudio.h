#pragma once
// The game's one audio output: an SDL audio device whose callback pulls
// 16-bit stereo frames from a mixing function on SDL's audio thread. When no
// device can be opened (no driver, no hardware) the game runs on silently.
#include "core/vyoTypes.h"

typedef void (*PlatformMixFunction)(i16* pOut, u32 uFrames, void* pUser);

class CPlatformAudio {
public:
    // Opens the default output at the given rate, stereo, and starts it.
    // False when there is none (the reason is logged).
    static bool Open(i32 iRate, PlatformMixFunction pfnMix, void* pUser);
    static void Close();
    static bool IsOpen();
    // Stops or restarts the callback (the application resigning and coming
    // back).
    static void SetPaused(bool bPaused);
    // While locked the callback does not run; everything the mixer shares
    // with the audio thread changes under this lock.
    static void Lock();
    static void Unlock();
};
