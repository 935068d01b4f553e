#include "Game/Potion.h"
#include "Villagers/Villager.h"

namespace {

// The potion whose wearing off takes the extra spring out of a jump.
constexpr i32 c_iSpringPotion = 11;

constexpr bool LevelsInRange()
{
    for (i32 iLevel : CPotion::sm_iDifficultyLevel)
        if (iLevel < 1 || iLevel > 10)
            return false;
    return true;
}
static_assert(LevelsInRange(), "CPotion::sm_iDifficultyLevel: every level lies in 1-10");

} // namespace

void CPotion::OnDetach(CVillager& v, i32 iIndex)
{
    if (iIndex == c_iSpringPotion)
        v.m_sStats.m_iJumpHeight /= 4;
}
