#include "Game/Potion.h"
#include "Villagers/Villager.h"
#include <gtest/gtest.h>
#include <memory>

// Only the spring potion's end changes the villager: its jump height is
// quartered, rounding toward zero.
TEST(Potion, TheSpringPotionEndingQuartersTheJump)
{
    struct Case {
        i32 index, height, after;
    } cases[] = {{11, 10, 2}, {11, 3, 0}, {11, -7, -1}, {10, 10, 10}, {12, 10, 10}, {-1, 10, 10}};
    auto pVillager = std::make_unique<CVillager>();
    CPotion potion;
    IVillagerAttachment& attachment = potion;
    for (const Case& c : cases) {
        pVillager->m_sStats.m_iJumpHeight = c.height;
        attachment.OnDetach(*pVillager, c.index);
        attachment.Remove(c.index);
        attachment.Update(*pVillager, c.index, 100);
        EXPECT_EQ(pVillager->m_sStats.m_iJumpHeight, c.after) << c.index << " " << c.height;
    }
}
