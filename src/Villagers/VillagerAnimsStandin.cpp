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

vyoPoint CVillagerAnims::BodyImage(i32, i32, i32, vyoImageGrid*& rpGrid, i32& riCell, f32)
{
    rpGrid = nullptr;
    riCell = 0;
    return vyoPoint();
}

vyoPoint CVillagerAnims::HeadAnchor(i32, i32, i32, f32) { return vyoPoint(); }
i32 CVillagerAnims::PickHeadFrame(i32, bool) { return 0; }
i32 CVillagerAnims::RandomHeadPose() { return 0; }
