// Professions, salaries and careers.
#include "Achievements/Achievement.h"
#include "support/TipsOnScreen.h"
#include "Game/Bank.h"
#include "Game/GameClock.h"
#include "Game/theGameState.h"
#include "Utils/StatusLine.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerJob.h"
#include "support/FakeTime.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolders.h"
#include "core/vyoString.h"
#include <gtest/gtest.h>

TEST(VillagerJob, SalaryTableSpotChecksAndCategories)
{
    const struct {
        i32 iProfession;
        i32 iLevel;
        i32 iSalary;
        i32 iCategory;
    } rows[] = {
        {0, 0, 30, eCareer_Kitchen},      // scale A
        {0, 7, 100, eCareer_Kitchen},
        {2, 7, 230, eCareer_Kitchen},     // C
        {3, 0, 22, eCareer_Kitchen},      // D
        {37, 4, 56, eCareer_Kitchen},     // A, the last kitchen one
        {38, 1, 35, eCareer_Office},      // A, the first office one
        {47, 4, 53, eCareer_Office},      // J
        {50, 0, 35, eCareer_Office},      // K falls from level 0 to 1
        {50, 1, 20, eCareer_Office},
        {51, 6, 120, eCareer_Office},     // L
        {56, 5, 55, eCareer_Office},      // M
        {60, 7, 80, eCareer_Office},      // N
        {90, 0, 25, eCareer_Office},      // O
        {94, 3, 38, eCareer_Office},      // B, the last office one
        {95, 7, 130, eCareer_Workshop},   // I
        {98, 2, 58, eCareer_Workshop},    // G
        {102, 5, 55, eCareer_Workshop},   // H
        {131, 6, 150, eCareer_Workshop},  // C, the last profession
        {-1, 0, 0, eCareer_None},
        {132, 0, 0, eCareer_None},
        {0, -1, 0, eCareer_Kitchen},
        {0, 8, 0, eCareer_Kitchen},
    };
    for (const auto& r : rows) {
        CVillagerJob job;
        job.m_iProfession = r.iProfession;
        job.m_iLevel = r.iLevel;
        job.UpdateSalary();
        EXPECT_EQ(job.m_iSalary, r.iSalary) << r.iProfession << " " << r.iLevel;
        EXPECT_EQ(job.Category(), r.iCategory) << r.iProfession;
    }
}

TEST(VillagerJob, NamesWrapAndNoProfessionHasNone)
{
    CVillagerJob job;
    job.SetNone();
    EXPECT_STREQ(job.ProfessionName(), "");
    // Level -1 wraps to the top level.
    EXPECT_STREQ(job.LevelName(), "Master");
    job.m_iLevel = 0;
    EXPECT_STREQ(job.LevelName(), "Beginner");
    job.m_iProfession = 131;
    EXPECT_STREQ(job.ProfessionName(), "Pen Designer");
    EXPECT_STREQ(CVillagerJob::ProfessionNameOf(132), "Pastry Designer");
    EXPECT_STREQ(CVillagerJob::ProfessionNameOf(-1), "Pen Designer");

    ScriptedRandom rnd;
    rnd.Push(50, 132);
    job.Randomize();
    EXPECT_EQ(job.m_iProfession, 50);
    EXPECT_EQ(job.m_iLevel, 0);
    EXPECT_EQ(job.m_iProgress, 10);
    EXPECT_EQ(job.m_iSalary, 35);
}

TEST(VillagerJob, ProgressIsFasterAtLowLevelsAndWithUpgrades)
{
    const struct {
        i32 iProfession;
        i32 iLevel;
        i32 iUpgrades;
        i32 iGain;
    } cases[] = {
        {0, 0, 0, 140},  // 7 x 20
        {0, 1, 0, 30},   // 3 x 20 / 2
        {0, 2, 0, 12},   // 2 x 20 / 3
        {0, 3, 0, 5},
        {0, 6, 10, 8},   // 60 / 7
        {0, 7, 10, 0},
        {0, 0, 2, 196},  // 7 x 28
        {-1, -1, 10, 24}, // no profession: base 24, no upgrades count
    };
    for (const auto& c : cases) {
        CVillagerJob job;
        job.m_iProfession = c.iProfession;
        job.m_iLevel = c.iLevel;
        EXPECT_EQ(job.ProgressGain(c.iUpgrades), c.iGain) << c.iLevel << " " << c.iUpgrades;
    }
}

class CareerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CAchievement::Reset();
        CStatusLine::Clear();
        theGameState::Destroy();
        theGameState::Instance();
        CBank::Reset();
        m_v.m_iId = 4;
        m_v.m_sIdentity.m_iSex = 1;
        StrCopy(m_v.m_sIdentity.m_szName, "Maren");
    }
    void TearDown() override
    {
        theGameState::Destroy();
        CAchievement::Reset();
    }
    i32 Progress(i32 iAchievement) const { return CAchievement::GetProgress(static_cast<AchievementId>(iAchievement)); }

    TempFolders m_folders;
    FakeTime m_time;
    CVillager m_v;
};

TEST_F(CareerTest, WorkPaysAndPromotesAtTheMark)
{
    CVillagerJob& job = m_v.m_sJob;
    job.m_iProfession = 10; // kitchen, scale G
    job.m_iLevel = 0;
    job.m_iSalary = 35;
    job.m_iProgress = 2900;
    job.AdvanceCareer(m_v, true, false);
    EXPECT_EQ(job.m_iLevel, 1);
    EXPECT_EQ(job.m_iProgress, 0);
    EXPECT_EQ(job.m_iSalary, 45);
    // 3 % of the salary before the promotion.
    EXPECT_NEAR(CBank::GetBalance(), 1.05, 1e-5);
    EXPECT_EQ(Progress(49), 1);
    EXPECT_STREQ(CStatusLine::GetText(), "Maren earned some money!");

    // Forced at level 3: straight to 4, progress from 0. (The promotion goal
    // completes at its first step: each promotion is counted on fresh goals.)
    CAchievement::Reset();
    job.m_iLevel = 3;
    job.m_iProgress = 100;
    job.AdvanceCareer(m_v, false, true);
    EXPECT_EQ(job.m_iLevel, 4);
    EXPECT_EQ(job.m_iProgress, 0);
    EXPECT_EQ(job.m_iSalary, 80);
    EXPECT_EQ(Progress(49), 1);

    // 6 -> 7: the kitchen's Master achievement; the progress stays past the
    // mark and is held there by the next unit.
    CAchievement::Reset();
    job.m_iLevel = 6;
    job.AdvanceCareer(m_v, false, true);
    EXPECT_EQ(job.m_iLevel, 7);
    EXPECT_EQ(job.m_iSalary, 140);
    EXPECT_EQ(Progress(51), 1);
    EXPECT_EQ(Progress(49), 1);
    EXPECT_GT(job.m_iProgress, 3000);
    CAchievement::Reset();
    job.AdvanceCareer(m_v, false, true);
    EXPECT_EQ(job.m_iLevel, 7);
    EXPECT_EQ(job.m_iProgress, 3000);
    EXPECT_EQ(Progress(49), 0) << "held, not promoted";
}

// There is no salary row for "no profession": such a villager's work adds
// progress but never promotes it.
TEST_F(CareerTest, NoProfessionIsNeverPromoted)
{
    CVillagerJob& job = m_v.m_sJob;
    job.SetNone();
    job.m_iProgress = 2990;
    job.AdvanceCareer(m_v, true, false);
    job.AdvanceCareer(m_v, false, true);
    EXPECT_EQ(job.m_iLevel, -1);
    EXPECT_EQ(job.m_iSalary, 0);
    EXPECT_EQ(job.m_iProgress, 3000);
    EXPECT_EQ(Progress(49), 0);
    EXPECT_EQ(CBank::GetBalance(), 0.0);
}

TEST(VillagerJob, WorkSucceedsMoreOftenAtHigherLevelsAndAlwaysBeforeTheCareerTip)
{
    struct Case {
        i32 iLevel;
        i32 iRoll;
        bool bTipShown;
        bool bSucceeds;
    };
    const Case cases[] = {
        {0, 89, true, true},   {0, 90, true, false},  {0, 159, false, true}, // the tip not shown: always
        {3, 119, true, true},  {3, 120, true, false}, {7, 159, true, true},  // the Master never fails
        {-1, 79, true, true},  {-1, 80, true, false},
    };
    CVillager v;
    for (const Case& c : cases) {
        TipsForTests::OnlyShown(c.bTipShown ? 2318 : -1);
        v.m_sJob.m_iLevel = c.iLevel;
        ScriptedRandom rnd;
        rnd.Push(c.iRoll, 160);
        EXPECT_EQ(v.m_sJob.RollWorkSuccess(v), c.bSucceeds) << c.iLevel << " " << c.iRoll << " " << c.bTipShown;
    }
    TipsForTests::OnlyShown(-1);
}
