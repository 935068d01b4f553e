#pragma once
// The potion as a villager attachment.
#include "Villagers/VillagerAttachment.h"
#include "core/vyoTypes.h"

constexpr i32 Potion_c_iNumLevels = 41;

class CPotion : public IVillagerAttachment {
public:
    // Entry 11 ending divides the villager's jump height by 4.
    void OnDetach(CVillager& v, i32 iIndex) override;

    // How hard each potion is, 1-10.
    static constexpr i32 sm_iDifficultyLevel[Potion_c_iNumLevels] = {
        1, 1, 1, 1, 1, 9, 1, 1, 1, 7, 1, 10, 1, 1, 1, 1, 1, 5, 1, 4, 1,
        1, 1, 1, 1, 1, 10, 10, 1, 1, 8, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    };
};
