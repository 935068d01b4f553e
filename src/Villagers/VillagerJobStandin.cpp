// No careers yet: nobody has a profession and work never succeeds.
#include "Villagers/VillagerJob.h"

void CVillagerJob::AdvanceCareer(CVillager&, bool, bool) {}
// With no category, ageing moves out a member who crosses age 380, and the life step skips its
// career catch-up.
i32 CVillagerJob::Category() const { return eCareer_None; }
const char* CVillagerJob::LevelName() const { return ""; }
const char* CVillagerJob::ProfessionName() const { return ""; }
const char* CVillagerJob::ProfessionNameOf(i32) { return ""; }
void CVillagerJob::Randomize() {}
bool CVillagerJob::RollWorkSuccess(CVillager&) const { return false; }

void CVillagerJob::SetNone()
{
    m_iProfession = -1;
    m_iLevel = -1;
    m_iProgress = 0;
    // Must be zero: every third life step pays salary * 3 / 24 coins without checking for a
    // profession.
    m_iSalary = 0;
}

void CVillagerJob::UpdateSalary() {}
