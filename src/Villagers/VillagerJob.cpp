// Professions, their salary table, career levels and promotion.
#include "Villagers/VillagerJob.h"
#include "Achievements/Achievement.h"
#include "Game/Bank.h"
#include "Game/LifeEventQueue.h"
#include "Game/theGameState.h"
#include "Inventory/RoomUpgrades.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/StatusLine.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoRandom.h"

namespace {

constexpr i32 c_iNumLevels = VillagerJob_c_iTopLevel + 1;
// The last ids of the first two careers: 0-37 kitchen, 38-94 office, and the rest up to 131
// workshop.
constexpr i32 c_iLastKitchen = 37;
constexpr i32 c_iLastOffice = 94;

// The include is expanded once for the names, once for the amounts and once for the professions.
// Names and amounts come from the same rows, so each eScale value is the index of its row in
// c_scales.
enum eSalaryScale : i32 {
#define SALARY_SCALE(letter, ...) eScale_##letter,
#define PROFESSION(id, scale)
#include "Villagers/VillagerSalaries.inc"
#undef SALARY_SCALE
#undef PROFESSION
    eScale_NumberOf,
};

constexpr i32 c_scales[eScale_NumberOf][c_iNumLevels] = {
#define SALARY_SCALE(letter, ...) {__VA_ARGS__},
#define PROFESSION(id, scale)
#include "Villagers/VillagerSalaries.inc"
#undef SALARY_SCALE
#undef PROFESSION
};

// Each profession's scale, by id; the ids must run 0..131 in order.
struct ProfessionRow {
    i32 iId;
    eSalaryScale eScale;
};
constexpr ProfessionRow c_professions[] = {
#define SALARY_SCALE(letter, ...)
#define PROFESSION(id, scale) {id, eScale_##scale},
#include "Villagers/VillagerSalaries.inc"
#undef SALARY_SCALE
#undef PROFESSION
};
static_assert(vyoCountOf(c_professions) == VillagerJob_c_iNumProfessions, "a salary row for every profession");

// Salary uses a profession's id as its row index, so a row out of place would pay the wrong scale.
// Checking at compile time stops the build instead.
constexpr bool RowsInOrder()
{
    for (i32 i = 0; i < VillagerJob_c_iNumProfessions; ++i)
        if (c_professions[i].iId != i)
            return false;
    return true;
}
static_assert(RowsInOrder(), "the profession rows run 0..131 in order");

bool IsProfession(i32 iProfession) { return iProfession >= 0 && iProfession < VillagerJob_c_iNumProfessions; }

// The remainder of a negative number is negative in C++, so n is added and the remainder taken
// again: Modulo(-1, 132) is 131.
i32 Modulo(i32 a, i32 n) { return ((a % n) + n) % n; }

} // namespace

// The -1 values that SetNone stores end here as a salary of 0.
i32 CVillagerJob::Salary(i32 iProfession, i32 iLevel)
{
    if (!IsProfession(iProfession) || iLevel < 0 || iLevel >= c_iNumLevels)
        return 0;
    return c_scales[c_professions[iProfession].eScale][iLevel];
}

void CVillagerJob::SetNone()
{
    m_iProfession = -1;
    m_iLevel = -1;
    m_iProgress = 0;
    m_iSalary = 0;
}

// m_iSalary is a stored copy, so this must follow every change of profession or level.
void CVillagerJob::UpdateSalary() { m_iSalary = Salary(m_iProfession, m_iLevel); }

i32 CVillagerJob::Category() const
{
    if (!IsProfession(m_iProfession))
        return eCareer_None;
    if (m_iProfession <= c_iLastKitchen)
        return eCareer_Kitchen;
    return m_iProfession <= c_iLastOffice ? eCareer_Office : eCareer_Workshop;
}

// The base shrinks with the level, in whole numbers, and is then multiplied by the level's factor.
// With 2 upgrades the base is 28: level 0 gains 7 x 28 = 196, level 1 gains 3 x 14 = 42 and level
// 2 gains 2 x 9 = 18. Without a profession the upgrades do not count.
i32 CVillagerJob::ProgressGain(i32 iUpgrades) const
{
    const i32 iBase = Category() == eCareer_None ? 24 : 20 + 4 * iUpgrades;
    const i32 d = m_iLevel < 0 ? iBase : iBase / (m_iLevel + 1);
    switch (m_iLevel) {
    case 0:
        return 7 * d;
    case 1:
        return 3 * d;
    case 2:
        return 2 * d;
    case VillagerJob_c_iTopLevel:
        return 0;
    default:
        return d;
    }
}

// Adds one step of progress, pays if asked, and promotes by at most one level a call. Pay comes
// before the promotion, so it uses the old level's salary.
void CVillagerJob::AdvanceCareer(CVillager& v, bool bPay, bool bPromoteNow)
{
    const i32 iCategory = Category();
    const i32 iUpgrades = iCategory == eCareer_None ? 0 : CRoomUpgrades::CountTrack(iCategory - 1);
    m_iProgress += ProgressGain(iUpgrades);
    CStatusLine::ShowFormatted(eString_EarnedSomeMoney, v.GetFirstName(), v.m_sIdentity.m_iSex == 1, nullptr);
    // Three percent of the salary: 200 pays 6 coins.
    if (bPay)
        CBank::AddCoins(true, (f32)m_iSalary * 3.0f * 0.01f);
    // Lifts the progress past the mark so that the ordinary promotion path below runs.
    if (bPromoteNow && m_iLevel < VillagerJob_c_iTopLevel)
        m_iProgress = VillagerJob_c_iPromotionProgress + 1;
    if (m_iProgress < VillagerJob_c_iPromotionProgress)
        return;
    // Without a profession there is no salary row to be promoted into:
    // the progress stays at the mark.
    if (m_iLevel >= VillagerJob_c_iTopLevel || iCategory == eCareer_None) {
        // Holds the progress at the mark, so it cannot grow without limit over later calls.
        m_iProgress = VillagerJob_c_iPromotionProgress;
        if (iCategory == eCareer_None)
            m_iSalary = 0;
        return;
    }
    CAchievement::AddProgress(eAchievement_GotPromotion, 1);
    const i32 iOldLevel = m_iLevel;
    ++m_iLevel;
    UpdateSalary();
    // A step into the top level keeps its progress at or above the mark; lower steps start again
    // from 0.
    if (iOldLevel < VillagerJob_c_iTopLevel - 1)
        m_iProgress = 0;
    if (m_iLevel == VillagerJob_c_iTopLevel) {
        // The Master achievements: kitchen, office, workshop.
        constexpr AchievementId c_masters[] = {eAchievement_MasteredKitchen, eAchievement_MasteredOffice,
                                               eAchievement_MasteredWorkshop};
        // Relies on the three careers being consecutive values in the same order as c_masters.
        CAchievement::AddProgress(c_masters[iCategory - eCareer_Kitchen], 1);
    }
    CLifeEventQueue::Queue(eLifeEvent_Promotion, v.m_iId, -1);
    CVillagerManager::StartBehaviorForAll(eBehavior_Celebrate, 7, 7, -1, nullptr, 0);
}

// The level strings must follow eString_Beginner in level order. The index wraps, so it stays
// inside them even for -1.
const char* CVillagerJob::LevelName() const
{
    return CTextManager::Instance()->GetString(eString_Beginner + Modulo(m_iLevel, c_iNumLevels));
}

// -1 is caught first because the wrap in ProfessionNameOf would turn it into the last profession's
// name.
const char* CVillagerJob::ProfessionName() const { return m_iProfession == -1 ? "" : ProfessionNameOf(m_iProfession); }

const char* CVillagerJob::ProfessionNameOf(i32 iProfession)
{
    return CTextManager::Instance()->GetString(eString_PastryDesigner + Modulo(iProfession, VillagerJob_c_iNumProfessions));
}

void CVillagerJob::Randomize()
{
    m_iProfession = RandomInt(VillagerJob_c_iNumProfessions);
    m_iLevel = 0;
    m_iProgress = 10;
    // Last, as it reads the profession and level just set.
    UpdateSalary();
}

// The chance rises by 10 in 160 with each level: level 0 succeeds on 90 of 160 rolls, level 2 on
// 110. Until the tip has been displayed, the work succeeds whatever the roll.
bool CVillagerJob::RollWorkSuccess(CVillager&) const
{
    const i32 r = RandomInt(160);
    return r < 10 * m_iLevel + 90 || !CTutorialTip::WasDisplayed(eTTipInfo20);
}
