#pragma once
// How the main loop waits for the next event or timer under a video driver.
// SDL's own wait sleeps in the driver until an event comes or the time is
// up, but only where the driver has such a wait (X11, Wayland); under every
// other driver it looks for events once a millisecond, about a thousand
// wake-ups a second. The drivers that bring no input at all (offscreen,
// dummy) can deliver nothing while the loop waits, so the loop sleeps until
// its next timer in one go; under any other driver it looks at a coarser
// pace, still far quicker than the update that takes the input in.
#include "core/vyoTypes.h"

enum eEventWait {
    eEventWait_Driver,   // SDL's wait, for the whole time
    eEventWait_OneSleep, // one sleep until the next timer
    eEventWait_Slices,   // sleeps of at most EventWait_c_uSliceMs between looks
};

constexpr u32 EventWait_c_uSliceMs = 5;

// The way to wait under the named driver (SDL_GetCurrentVideoDriver); an
// unknown or missing name gets slices.
eEventWait EventWaitFor(const char* szVideoDriver);
// How long to sleep before the next look, of a wait of uWaitMs.
u32 EventWaitSleepMs(eEventWait eWait, u32 uWaitMs);
