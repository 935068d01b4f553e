/*
 * Checks the kind of wait chosen for each SDL video driver name, and how long the two sleeping
 * kinds pause for a given time left.
 */
#include "Platform/EventWait.h"
#include <gtest/gtest.h>

TEST(EventWait, DriversWithoutAWaitOfTheirOwnSleepRatherThanLookEveryMillisecond)
{
    // Names match by exact case, so "X11" falls to slices like an unknown, empty or null name.
    // Slices cut 33 ms to 5 but leave 3 ms whole, while one sleep takes all 33.
    struct Case {
        const char* driver;
        eEventWait wait;
        u32 sleepOf33, sleepOf3; // ms slept before the next look
    } cases[] = {
        {"x11", eEventWait_Driver, 33, 3},         {"wayland", eEventWait_Driver, 33, 3},
        {"offscreen", eEventWait_OneSleep, 33, 3}, {"dummy", eEventWait_OneSleep, 33, 3},
        {"KMSDRM", eEventWait_Slices, 5, 3},       {"X11", eEventWait_Slices, 5, 3},
        {"", eEventWait_Slices, 5, 3},             {nullptr, eEventWait_Slices, 5, 3},
    };
    for (const Case& c : cases) {
        const char* name = c.driver ? c.driver : "(none)";
        EXPECT_EQ(EventWaitFor(c.driver), c.wait) << name;
        if (c.wait == eEventWait_Driver)
            continue; // SDL's wait takes the whole time
        EXPECT_EQ(EventWaitSleepMs(c.wait, 33), c.sleepOf33) << name;
        EXPECT_EQ(EventWaitSleepMs(c.wait, 3), c.sleepOf3) << name;
    }
}
