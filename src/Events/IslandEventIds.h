#pragma once
// Island-event ids named by the rows of the event table, and the two pools
// and the six group files the rows name.
#include "core/vyoTypes.h"

enum eIslandEvent : i32 {
    eIslandEvent_None = 0,
#define ISLAND_EVENT(id, name, pool, group) eIslandEvent_##name = id,
#include "Events/IslandEventTable.inc"
#undef ISLAND_EVENT
};

// Pop-up events are shown at once (the hourly event, the store's random
// event); e-mail events when a villager reads the mail at the computer.
enum eIslandEventPool : i32 {
    eIslandEventPool_Popup,
    eIslandEventPool_Email,
};

// One file under Events/IslandEvents/ per group, named as the group.
enum eIslandEventGroup : i32 {
    eIslandEventGroup_NoticesAndSpam,
    eIslandEventGroup_BillsAndPrizes,
    eIslandEventGroup_HouseNotesAndCallers,
    eIslandEventGroup_SellersAndPackages,
    eIslandEventGroup_ServicesAndTroubles,
    eIslandEventGroup_StrangersAndLetters,
    eIslandEventGroup_NumberOf,
};
