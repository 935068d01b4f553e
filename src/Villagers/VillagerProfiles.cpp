// A villager's behaviour profiles: the conditions every villager shares and
// the starting weights, varied a little for each villager so that no two
// villagers choose alike.
#include "Villagers/BehaviorConditions.h"
#include "Villagers/Behaviors.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoRandom.h"

namespace {

enum eProfileValue { WEIGHT, MIN_WEIGHT };

struct ProfileRun {
    eProfileValue kind;
    i32 iValue;
    i32 iFirst;
    i32 iLast;
};

const ProfileRun c_runs[] = {
#define PROFILE_RUN(kind, value, first, last) {kind, value, first, last},
#include "Villagers/ProfileWeights.inc"
#undef PROFILE_RUN
};


} // namespace

void CVillager::ResetBehaviorProfiles()
{
    for (i32 i = 0; i < BehaviorProfile_c_iNumProfiles; ++i)
        m_sProfiles[i] = CBehaviorConditions::Defaults(i);
}

void CVillager::InitBehaviorProfiles()
{
    for (i32 i = 0; i < BehaviorProfile_c_iNumProfiles; ++i)
        m_sProfiles[i] = CBehaviorConditions::Get(i);
    for (const ProfileRun& run : c_runs)
        for (i32 i = run.iFirst; i <= run.iLast; ++i)
            (run.kind == WEIGHT ? m_sProfiles[i].weight : m_sProfiles[i].minWeight) = run.iValue;
    // The family behaviour grows more likely with every member past two.
    const i32 n = CVillagerManager::FamilySize();
    m_sProfiles[eBehavior_BuyDiapersOnline].weight = n >= 3 ? n * 2000 - 4000 : 0;
    for (CBehaviorProfile& p : m_sProfiles) {
        const i32 a = RandomInt(p.weight / 5);
        const i32 iSide = RandomInt(100);
        p.weight += iSide < 50 ? -a : a;
    }
}
