#pragma once
// The game's one audio output, as the mixer sees it: a device whose
// callback pulls 16-bit stereo frames from a mixing function on the audio
// thread. The platform layer installs its device at start-up
// (FrameworkBindings); while none is installed, Get answers a device that
// never opens, and the game runs on silently, as it does without hardware.
#include "core/vyoInstalled.h"
#include "core/vyoTypes.h"

typedef void (*vyoMixFunction)(i16* pOut, u32 uFrames, void* pUser);

class vyoAudioDevice : public vyoInstalled<vyoAudioDevice> {
public:
    // Opens the default output at iRate, stereo, and starts it; false when
    // there is none.
    virtual bool Open(i32 iRate, vyoMixFunction pfnMix, void* pUser) = 0;
    virtual void Close() = 0;
    // Stops or restarts the callback.
    virtual void SetPaused(bool bPaused) = 0;
    // While locked the callback does not run.
    virtual void Lock() = 0;
    virtual void Unlock() = 0;

    // The installed device, or the silent one.
    static vyoAudioDevice& Get();

protected:
    // Devices live for the whole program and are never deleted through
    // this interface.
    ~vyoAudioDevice() = default;
};
