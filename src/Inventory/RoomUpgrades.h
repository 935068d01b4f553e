#pragma once
// The upgrades bought for the three career rooms, and the goals they feed.
#include "core/vyoTypes.h"

class CRoomUpgrades {
public:
    static constexpr u32 c_uRecordSize = 12;

    // The rooms' tracks.
    enum eTrack : i32 {
        eTrack_Kitchen = 0,
        eTrack_Office = 1,
        eTrack_Workshop = 2,
    };

    // The room upgrades' block of the game record: Reset sets the three
    // counters to 1, Save writes them and Load accepts any block without
    // reading it. Save answers false when it fails.
    static void Reset();
    static bool Load(const u8* pBlock);
    static bool Save(u8* pBlock);
    // Counts the owned upgrades of track iTrack and sets the room's upgrade
    // goal to the count (at most 10), with a step of the goal for any upgrade
    // when there is one; 0 for any other track, which changes nothing.
    static i32 CountTrack(i32 iTrack);
};
