#pragma once
// The upgrades bought for the three career rooms, and the goals they feed.
#include "core/vyoTypes.h"

class CRoomUpgrades {
public:
    // The rooms' tracks.
    enum eTrack : i32 {
        eTrack_Kitchen = 0,
        eTrack_Office = 1,
        eTrack_Workshop = 2,
    };

    // The room upgrades' block of the game record. Load and Save answer
    // false when they fail.
    static void Reset();
    static bool Load(const u8* pBlock);
    static bool Save(u8* pBlock);
    // Counts the owned upgrades of track iTrack and sets the room's upgrade
    // goal to the count; 0 for any other track.
    static i32 CountTrack(i32 iTrack);
};
