#include "Villagers/Behaviors.h"
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"
#include "core/vyoAssert.h"

// The rows run in id order, so a key names its own row.
#define BEHAVIOUR(id, key, script, flags, group, text) static_assert(key == id, "behaviour rows run in id order");
#include "Villagers/Behaviours/BehaviorTable.inc"
#undef BEHAVIOUR

// The slots are built inside this namespace, where the two markers of the
// script column name tag objects. They hide the functions of the same names
// that the declarations from the rows make in BehaviorScripts (declared
// there, never defined), so each row's column picks its MakeSlot by type:
// nothing for NoScript, the stand-in that records this row's id for
// Standin, the row's own function otherwise.
namespace BehaviorScripts::Slots {

struct NoScriptTag {};
struct StandinTag {};
constexpr NoScriptTag NoScript;
constexpr StandinTag Standin;

template <i32 Id, u32 Flags>
constexpr CBehaviorSlot MakeSlot(NoScriptTag)
{
    return CBehaviorSlot();
}

template <i32 Id, u32 Flags>
constexpr CBehaviorSlot MakeSlot(StandinTag)
{
    return CBehaviorSlot(static_cast<typename ScriptOf<Flags>::Pointer>(&BehaviorStandin::Script<Id>));
}

// The pointer's type follows the row's flags, so a flagged row always gets
// a script that takes the block.
template <i32 Id, u32 Flags>
constexpr CBehaviorSlot MakeSlot(typename ScriptOf<Flags>::Pointer pScript)
{
    return CBehaviorSlot(pScript);
}

// Built at compile time, read-only afterwards.
constexpr CBehaviorSlot c_slots[eBehavior_NumberOf] = {
#define BEHAVIOUR(id, key, script, flags, group, text) MakeSlot<id, flags>(script),
#include "Villagers/Behaviours/BehaviorTable.inc"
#undef BEHAVIOUR
};

} // namespace BehaviorScripts::Slots

using BehaviorScripts::Slots::c_slots;

i32 CBehaviors::sm_iSittingTime = 0;

bool CBehaviors::Start(CVillager& villager, i32 iId, const i32* pBlock)
{
    VYO_ASSERT(iId >= 0 && iId < eBehavior_NumberOf);
    if (iId < 0 || iId >= eBehavior_NumberOf)
        return false; // should the assertion ever let it pass
    const CBehaviorSlot& slot = c_slots[iId];
    if (slot.IsEmpty())
        return false;
    if (slot.bTakesArgument)
        slot.script.pWithBlock(villager, pBlock);
    else
        slot.script.pPlain(villager);
    return true;
}

const CBehaviorSlot& CBehaviors::GetSlot(i32 iId)
{
    VYO_ASSERT(iId >= 0 && iId < eBehavior_NumberOf);
    return c_slots[iId];
}
