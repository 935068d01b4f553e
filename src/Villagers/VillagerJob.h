#pragma once
// A villager's profession (one of 132 in three career categories), career
// level, progress toward the next level and salary. Saved with the villager,
// so its layout is fixed.
#include "core/vyoTypes.h"

class CVillager;

constexpr i32 VillagerJob_c_iNumProfessions = 132;
constexpr i32 VillagerJob_c_iTopLevel = 7;
constexpr i32 VillagerJob_c_iPromotionProgress = 3000;

// Career categories; each has its career room in the house.
enum eCareer : i32 {
    eCareer_None = 0,
    eCareer_Kitchen = 1,
    eCareer_Office = 2,
    eCareer_Workshop = 3,
};

class CVillagerJob {
public:
    // One unit of career work for villager v: progress (more at low levels
    // and with the career room's upgrades), a status line, with bPay 3 % of
    // the salary, and at 3000 a promotion with its achievements and family
    // celebration. bPromoteNow below the top level promotes at once.
    void AdvanceCareer(CVillager& v, bool bPay, bool bPromoteNow);
    // The career category (eCareer) of the profession.
    i32 Category() const;
    // The level's text ("Beginner" .. "Master").
    const char* LevelName() const;
    // The profession's text; "" without one.
    const char* ProfessionName() const;
    static const char* ProfessionNameOf(i32 iProfession);
    // A random profession at level 0 with progress 10 and that level's
    // salary.
    void Randomize();
    // Whether villager v's work succeeds: by a roll that gets easier with
    // the level, and always while the career tip has not been shown.
    bool RollWorkSuccess(CVillager& v) const;
    // Called by the villager record: no profession / the salary of the
    // profession at the level.
    void SetNone();
    void UpdateSalary();

    i32 m_iProfession = -1; // -1 none, 0..131
    i32 m_iLevel = -1; // -1 with no profession, else 0..7
    i32 m_iProgress = 0; // 0..3000 toward the next level
    i32 m_iSalary = 0;
};
static_assert(sizeof(CVillagerJob) == 16, "the job block is 16 bytes");
