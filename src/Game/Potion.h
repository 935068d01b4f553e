#pragma once
// The potion as a villager attachment.
#include "Villagers/VillagerAttachment.h"
#include "core/vyoTypes.h"

class CPotion : public IVillagerAttachment {
public:
    // Entry 11 ending divides the villager's jump height by 4.
    void OnDetach(CVillager& v, i32 iIndex) override;
};
