// No villager animations yet: nothing is read, and there is no head art.
#include "Villagers/VillagerAnims.h"

bool CVillagerAnims::Load() { return false; }

vyoPoint CVillagerAnims::HeadImage(i32, i32, i32, vyoImageGrid*& rpGrid, i32& riCell, f32)
{
    rpGrid = nullptr;
    riCell = 0;
    return vyoPoint();
}

bool CVillagerAnims::IsValidHeadFrame(i32, i32) { return false; }
