// The house's HUD: the status word's thresholds, the profession as the bar
// fits it, the labels of a member, a worker and nobody, and the status line
// while paused.
#include "Game/GameSpeed.h"
#include "Scenes/HouseSceneHud.h"
#include "Utils/StatusLine.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "Villagers/VillagerFixture.h"
#include <cstring>

namespace {

class HouseSceneHudTest : public VillagerTest {
protected:
    CVillager& Member(i32 iAge)
    {
        CVillager& v = Household::Put(0, iAge, 0);
        std::strcpy(v.m_sIdentity.m_szName, "Tam");
        CVillagerStats& s = v.m_sStats;
        s.m_iHealth = 60;
        s.m_iEnergy = 50;
        s.m_iHappiness = 60;
        s.m_iHunger = 20;
        s.m_iDirtiness = 10;
        for (i32 k = 0; k < 7; ++k)
            s.Cure(k);
        return v;
    }
    static std::string Fit(const char* sz)
    {
        char out[HouseHudTexts::c_iSize];
        HouseSceneHud::FitProfession(sz, out, sizeof out);
        return out;
    }
};

TEST_F(HouseSceneHudTest, TheStatusWordIsTheFirstRuleThatHoldsAtEachThreshold)
{
    struct Case {
        i32 iHealth, iHunger, iEnergy, iHappiness, iDirtiness, iString;
    };
    // From a villager that is "Happy": each row moves one value over or up
    // to its threshold, and a row below the first rule's shows the order.
    const Case cases[] = {
        {60, 20, 50, 60, 10, eString_Happy},
        {15, 20, 50, 60, 10, eString_ExtremelyWeak}, {16, 20, 50, 60, 10, eString_Weak},
        {25, 20, 50, 60, 10, eString_Weak},          {26, 20, 50, 60, 10, eString_ABitWeak},
        {45, 20, 50, 60, 10, eString_ABitWeak},      {46, 20, 50, 60, 10, eString_Happy},
        {60, 80, 50, 60, 10, eString_Starving},      {60, 79, 50, 60, 10, eString_Hungry},
        {60, 55, 50, 60, 10, eString_Hungry},        {60, 54, 50, 60, 10, eString_Happy},
        {60, 20, 15, 60, 10, eString_Exhausted},     {60, 20, 16, 60, 10, eString_Tired},
        {60, 20, 25, 60, 10, eString_Tired},         {60, 20, 26, 60, 10, eString_Happy},
        {60, 20, 85, 60, 10, eString_Hyper},         {60, 20, 84, 60, 10, eString_Happy},
        {60, 20, 50, 25, 10, eString_Depressed},     {60, 20, 50, 26, 10, eString_ABitBlue},
        {60, 20, 50, 50, 10, eString_ABitBlue},      {60, 20, 50, 51, 10, eString_Happy},
        {60, 20, 50, 85, 10, eString_Elated},        {60, 20, 50, 84, 10, eString_Happy},
        {60, 20, 50, 60, 65, eString_NotFeelingFresh}, {60, 20, 50, 60, 64, eString_Happy},
        // Order: weak before starving, starving before exhausted, fresh
        // before a bit weak, hungry before hyper.
        {20, 90, 10, 10, 90, eString_Weak},          {60, 90, 10, 10, 90, eString_Starving},
        {40, 20, 50, 60, 70, eString_NotFeelingFresh}, {60, 60, 90, 60, 10, eString_Hungry},
    };
    CVillager& v = Member(400);
    for (const Case& c : cases) {
        v.m_sStats.m_iHealth = c.iHealth;
        v.m_sStats.m_iHunger = c.iHunger;
        v.m_sStats.m_iEnergy = c.iEnergy;
        v.m_sStats.m_iHappiness = c.iHappiness;
        v.m_sStats.m_iDirtiness = c.iDirtiness;
        EXPECT_EQ(HouseSceneHud::StatusWordString(v), c.iString)
            << c.iHealth << " " << c.iHunger << " " << c.iEnergy << " " << c.iHappiness << " " << c.iDirtiness;
    }
    // Sickness comes before everything.
    v.m_sStats.CatchSickness(1);
    EXPECT_EQ(HouseSceneHud::StatusWordString(v), eString_ABitSick);
}

TEST_F(HouseSceneHudTest, AProfessionOfTenIsWholeAndLongerOnesAreCut)
{
    const struct {
        const char* szIn;
        const char* szOut;
    } cases[] = {
        {"", ""},
        {"Gardener", "Gardener"},
        {"Ten chars!", "Ten chars!"},          // 10
        {"Eleven char", "Eleven char..."},     // 11
        {"Twelve chars", "Twelve chars..."},   // 12
        {"Thirteen char", "Thirteen cha..."},  // 13
        {"Eleven char more", "Eleven char..."}, // a blank at 12 becomes the first dot
        {"Ten chars! ", "Ten chars!..."},      // a blank at 11 of 11
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fit(c.szIn), c.szOut) << "'" << c.szIn << "'";
}

TEST_F(HouseSceneHudTest, TheLabelsShowTheSelectedMemberAWorkerOrNobody)
{
    const char* szKid = CTextManager::Instance()->GetString(eString_Kid);
    CVillager& v = Member(279);
    std::strcpy(v.m_szDoing, "Reading");
    CVillagerManager::Select(0);
    HouseSceneHud::Update();
    EXPECT_STREQ(HouseSceneHud::Texts().szName, "Tam, 13");
    EXPECT_STREQ(HouseSceneHud::Texts().szProfession, szKid);
    EXPECT_STREQ(HouseSceneHud::Texts().szDoing, "Reading");
    EXPECT_STREQ(HouseSceneHud::Texts().szStatusWord, CTextManager::Instance()->GetString(eString_Happy));
    v.m_sIdentity.m_iAge = 280;
    v.m_sJob.m_iProfession = 0;
    HouseSceneHud::Update();
    EXPECT_STREQ(HouseSceneHud::Texts().szName, "Tam, 14");
    EXPECT_STRNE(HouseSceneHud::Texts().szProfession, szKid);

    CVillager& maid = Household::Put(35, 400, 1);
    std::strcpy(maid.m_sIdentity.m_szName, "Ula");
    // Workers are selected by a touch, not by the household's selection.
    m_pState->SetSelectedVillager(35);
    HouseSceneHud::Update();
    EXPECT_STREQ(HouseSceneHud::Texts().szName, "Ula");
    EXPECT_STREQ(HouseSceneHud::Texts().szProfession, CTextManager::Instance()->GetString(eString_Maid));
    EXPECT_STREQ(HouseSceneHud::Texts().szStatusWord, "");

    // A selected villager who is gone clears the labels and the selection.
    maid.m_bInUse = false;
    HouseSceneHud::Update();
    EXPECT_STREQ(HouseSceneHud::Texts().szName, "");
    EXPECT_STREQ(HouseSceneHud::Texts().szDoing, "");
    EXPECT_EQ(m_pState->GetSelectedVillager(), -1);
}

// "GAME PAUSED" stands while the stored speed carries its pause, whatever
// the speed under it; a running game lets the line run out.
TEST_F(HouseSceneHudTest, TheStatusLineSaysGamePausedWhilePaused)
{
    const char* szPaused = CTextManager::Instance()->GetString(eString_GamePaused);
    const struct {
        i32 iStored;
        bool bPaused;
    } cases[] = {{10, false}, {998, false}, {999, true}, {1009, true}, {2007, true}};
    for (const auto& c : cases) {
        CStatusLine::Clear();
        m_pState->Wide().gameSpeed = c.iStored;
        HouseSceneHud::Update();
        EXPECT_EQ(std::strcmp(HouseSceneHud::Texts().szStatusLine, szPaused) == 0, c.bPaused) << c.iStored;
    }
    m_pState->Wide().gameSpeed = 10;
}

TEST_F(HouseSceneHudTest, TheLayoutShiftsOnTheWideScreen)
{
    const HouseHudLayout narrow = HouseHudLayout::For(800), wide = HouseHudLayout::For(1066);
    EXPECT_EQ(narrow.iWideShift, 0);
    EXPECT_EQ(narrow.iHudX, -1);
    EXPECT_EQ(narrow.iCentring, 0);
    EXPECT_EQ(wide.iWideShift, 142);
    EXPECT_EQ(wide.iHudX, 76);
    EXPECT_EQ(wide.iCentring, 133);
}

} // namespace
