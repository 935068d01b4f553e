#pragma once
// The villager manager's state, shared by its source files (slots, hit
// tests and drawing); nothing outside the manager includes it.
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"

class vyoImageGrid;
class vyoImage;

struct VillagerManagerState {
    static VillagerManagerState& Get();
    // Each slot knows its id from the start; the spare's lies out of range.
    VillagerManagerState()
    {
        for (i32 i = 0; i < VillagerManager_c_iNumSlots; ++i)
            villagers[i].m_iId = i;
        spare.m_iId = VillagerManager_c_iNumSlots;
    }

    CVillager villagers[VillagerManager_c_iNumSlots];
    // Answers for any slot out of range; never drawn, updated or saved.
    CVillager spare;
    vyoPoint ptDeathSpot;
    i32 iDeathFacing = 0;
    vyoPoint ptGathering;
    vyoPoint ptPairing[2];
    // The members whose death PlaceAll has staged since the last load.
    bool bDeathStaged[VillagerManager_c_iNumMembers] = {};
    // The household block as loaded: the bytes the records do not describe
    // go back unchanged.
    u8 kept[VillagerManager_c_uRecordSize] = {};

    vyoImage* pShadow = nullptr;
    vyoImage* pFocusCircle = nullptr;
    vyoImageGrid* pCarrying = nullptr;
    vyoImageGrid* pSmallCollectables = nullptr;
    vyoImageGrid* pRipple = nullptr;
};
