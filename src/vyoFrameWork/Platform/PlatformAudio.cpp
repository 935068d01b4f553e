/*
 * Holds one output device, its mixer and the mixer's argument in file-wide variables, so every
 * caller shares them. Open sets the mixer before the device exists, and from then on SDL's thread
 * calls OnAudio, which asks the mixer for each buffer. Close undoes both.
 */
#include "Platform/PlatformAudio.h"
#include "core/vyoLog.h"
#include <SDL.h>

namespace {

SDL_AudioDeviceID s_device = 0;
PlatformMixFunction s_pfnMix = nullptr;
void* s_pUser = nullptr;

void SDLCALL OnAudio(void*, Uint8* pStream, int iBytes)
{
    // A frame is two 16-bit samples, four bytes: 4096 bytes ask for 1024 frames.
    u32 uFrames = (u32)iBytes / (2 * sizeof(i16));
    if (s_pfnMix)
        s_pfnMix((i16*)pStream, uFrames, s_pUser);
    else
        SDL_memset(pStream, 0, (size_t)iBytes);
}

} // namespace

bool CPlatformAudio::Open(i32 iRate, PlatformMixFunction pfnMix, void* pUser)
{
    // A second Open keeps the running device and ignores the new rate and mixer.
    if (s_device)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        vyoLog::Instance()->Write("Audio: no audio driver (%s)", SDL_GetError());
        return false;
    }
    s_pfnMix = pfnMix;
    s_pUser = pUser;
    SDL_AudioSpec want{};
    want.freq = iRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = OnAudio;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware takes.
    s_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!s_device) {
        vyoLog::Instance()->Write("Audio: no output device (%s)", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens a device paused; this starts the callback.
    SDL_PauseAudioDevice(s_device, 0);
    return true;
}

void CPlatformAudio::Close()
{
    if (!s_device)
        return;
    // Closing ends the callback first, so the audio thread never sees the mixer cleared.
    SDL_CloseAudioDevice(s_device);
    s_device = 0;
    s_pfnMix = nullptr;
    s_pUser = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool CPlatformAudio::IsOpen() { return s_device != 0; }

void CPlatformAudio::SetPaused(bool bPaused)
{
    if (s_device)
        SDL_PauseAudioDevice(s_device, bPaused ? 1 : 0);
}

void CPlatformAudio::Lock()
{
    if (s_device)
        SDL_LockAudioDevice(s_device);
}

void CPlatformAudio::Unlock()
{
    if (s_device)
        SDL_UnlockAudioDevice(s_device);
}
