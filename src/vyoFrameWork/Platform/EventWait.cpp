/*
 * Looks the video driver up in a small table to choose how to wait; a null or unlisted name falls
 * through to slices.
 */
#include "Platform/EventWait.h"
#include <cstring>

namespace {

struct DriverWait {
    const char* szDriver;
    eEventWait eWait;
};

constexpr DriverWait c_aDriverWaits[] = {
    {"x11", eEventWait_Driver},
    {"wayland", eEventWait_Driver},
    {"offscreen", eEventWait_OneSleep},
    {"dummy", eEventWait_OneSleep},
};

} // namespace

eEventWait EventWaitFor(const char* szVideoDriver)
{
    for (const DriverWait& d : c_aDriverWaits)
        if (szVideoDriver && std::strcmp(szVideoDriver, d.szDriver) == 0)
            return d.eWait;
    return eEventWait_Slices;
}

// With slices a wait of 33 becomes 5 and one of 3 stays 3; the other ways keep the full time.
u32 EventWaitSleepMs(eEventWait eWait, u32 uWaitMs)
{
    if (eWait == eEventWait_Slices && uWaitMs > EventWait_c_uSliceMs)
        return EventWait_c_uSliceMs;
    return uWaitMs;
}
