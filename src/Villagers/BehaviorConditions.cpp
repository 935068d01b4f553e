#include "Villagers/BehaviorConditions.h"
#include "core/vyoAssert.h"

namespace {

// Built at compile time: each row starts from the defaults and writes its
// settings, so a setting naming no profile field does not compile.
constexpr CBehaviorProfile c_profiles[] = {
#define SET(field, value) p.field = value;
#define BEHAVIOUR_CONDITIONS(rowId, rowEnabled, settings) \
    [] {                                                  \
        CBehaviorProfile p = CBehaviorConditions::Defaults(rowId); \
        p.enabled = rowEnabled;                           \
        settings return p;                                \
    }(),
#include "Villagers/BehaviorConditions.inc"
#undef BEHAVIOUR_CONDITIONS
#undef SET
};
static_assert(vyoCountOf(c_profiles) == BehaviorProfile_c_iNumProfiles, "one row per behaviour id");

constexpr bool RowsRunInIdOrder()
{
    for (i32 i = 0; i < BehaviorProfile_c_iNumProfiles; ++i) {
        if (c_profiles[i].id != i) {
            return false;
        }
    }
    return true;
}
static_assert(RowsRunInIdOrder(), "condition rows run in id order");

} // namespace

const CBehaviorProfile& CBehaviorConditions::Get(i32 iId)
{
    VYO_ASSERT(iId >= 0 && iId < BehaviorProfile_c_iNumProfiles);
    return c_profiles[iId];
}
