// Every key of the generated animation keys names an animation the loaded
// data has; a name the data lacks drops its steps with one log line.
#include "Villagers/Behaviours/AnimKeys.h"
#include "Villagers/Behaviours/ScriptSteps.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerAnims.h"
#include "core/vyoLog.h"
#include "support/FakeTime.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(AnimKeysTest, EveryKeyResolvesInTheGeneratedAnimations)
{
    ASSERT_TRUE(CVillagerAnims::LoadFiles(KH_BUNDLE_DIR "/anims.dat", KH_BUNDLE_DIR "/animpts.dat"));
    for (i32 k = 0; k < eAnimKey_NumberOf; ++k)
        EXPECT_GE(CVillagerAnims::FindByName(AnimKeys::Name((eAnimKey)k)), 0) << AnimKeys::Name((eAnimKey)k);
    EXPECT_STREQ(AnimKeys::Name(eAnimKey_NumberOf), "");
    CVillagerAnims::Reset();
}

TEST(AnimKeysTest, ANameTheDataLacksDropsItsStepsWithOneLogLine)
{
    TempFolders folders;
    FakeTime time;
    vyoLog::Destroy();
    // The built-in animations alone: the names of "anims.dat" are missing.
    CVillagerAnims::Reset();
    ASSERT_LT(CVillagerAnims::FindByName(AnimKeys::Name(eAnim_SwingArm)), 0);
    CVillager v;
    for (i32 i = 0; i < 3; ++i)
        Steps::Anim(v, eAnim_SwingArm, 4);
    Steps::Anim(v, eAnim_Bend, 2);
    EXPECT_EQ(v.m_aActions[0].kind, eAction_Animate) << "only the built-in one";
    EXPECT_EQ(v.m_aActions[1].kind, eAction_None);
    vyoLog::Destroy();
    const std::string log = folders.ReadFile("vyoLog.txt");
    size_t uLines = 0;
    for (size_t at = log.find("\"SwingArm\""); at != std::string::npos; at = log.find("\"SwingArm\"", at + 1))
        ++uLines;
    EXPECT_EQ(uLines, 1u);
}

} // namespace
