// The three career rooms' upgrade counters. They are written with every save
// but nothing reads them back: the goals are counted from the owned items.
#include "Inventory/RoomUpgrades.h"
#include "Inventory/ItemIds.h"
#include "Achievements/Achievement.h"
#include "Inventory/Inventory.h"
#include "core/vyoRecord.h"

namespace {

constexpr i32 c_iTracks = 3;
i32 s_counters[c_iTracks] = {1, 1, 1};

struct Track {
    i32 firstItem, lastItem;
    AchievementId achievement;
};
// By track: the kitchen, the office and the workshop.
constexpr Track c_tracks[c_iTracks] = {
    {eItem_KitchenMicrowave, eItem_KitchenSuperFridge, eAchievement_Bought10KitchenUpgrades},
    {eItem_OfficeWestWorkstationMonitor, eItem_OfficeWhiteboard, eAchievement_Bought10OfficeUpgrades},
    {eItem_WorkshopDrillpress, eItem_WorkshopPortableToolBox, eAchievement_Bought10WorkshopUpgrades}};
constexpr i32 c_iMaxCounted = 10;

} // namespace

void CRoomUpgrades::Reset()
{
    for (i32& c : s_counters)
        c = 1;
}

bool CRoomUpgrades::Load(const u8*) { return true; }

bool CRoomUpgrades::Save(u8* pBlock)
{
    vyoByteWriter w(pBlock, sizeof s_counters);
    for (i32 c : s_counters)
        w.WriteI32(c);
    return !w.Failed();
}

i32 CRoomUpgrades::CountTrack(i32 iTrack)
{
    if (iTrack < 0 || iTrack >= c_iTracks)
        return 0;
    const Track& track = c_tracks[iTrack];
    i32 iCount = 0;
    for (i32 id = track.firstItem; id <= track.lastItem; ++id)
        if (CInventory::IsOwned(id))
            ++iCount;
    CAchievement::ResetProgress(track.achievement);
    CAchievement::AddProgress(track.achievement, iCount < c_iMaxCounted ? iCount : c_iMaxCounted);
    if (iCount != 0)
        CAchievement::AddProgress(eAchievement_BoughtRoomUpgrade, 1);
    return iCount;
}
