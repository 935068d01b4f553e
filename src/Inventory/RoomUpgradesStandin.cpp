// Until the room upgrades are counted no room has one; the block is kept
// as loaded by the record-block table, which these hooks are not in yet.
#include "Inventory/RoomUpgrades.h"

void CRoomUpgrades::Reset() {}
bool CRoomUpgrades::Load(const u8*) { return true; }
bool CRoomUpgrades::Save(u8*) { return true; }
i32 CRoomUpgrades::CountTrack(i32) { return 0; }
