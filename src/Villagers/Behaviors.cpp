#include "Villagers/Behaviors.h"
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"
#include "core/vyoAssert.h"

// The rows run in id order, so a key names its own row.
#define BEHAVIOUR(id, key, script, flags, group, text) static_assert(key == id, "behaviour rows run in id order");
#include "Villagers/Behaviours/BehaviorTable.inc"
#undef BEHAVIOUR

namespace {

// The slot of one row: the row's script, nothing for NoScript, and for
// Standin the stand-in that records this row's id. The pointer's type
// follows the row's flags, so a flagged row always gets a block script.
template <i32 Id, u32 Flags>
constexpr CBehaviorSlot MakeSlot(typename BehaviorScripts::ScriptOf<Flags>::Pointer pScript)
{
    typedef typename BehaviorScripts::ScriptOf<Flags>::Pointer Pointer;
    if (pScript == static_cast<Pointer>(&BehaviorScripts::NoScript))
        return CBehaviorSlot();
    if (pScript == static_cast<Pointer>(&BehaviorScripts::Standin))
        return CBehaviorSlot(static_cast<Pointer>(&BehaviorStandin::Script<Id>));
    return CBehaviorSlot(pScript);
}

} // namespace

constinit const CBehaviorSlot CBehaviors::sm_slots[eBehavior_NumberOf] = {
#define BEHAVIOUR(id, key, script, flags, group, text) MakeSlot<id, flags>(&BehaviorScripts::script),
#include "Villagers/Behaviours/BehaviorTable.inc"
#undef BEHAVIOUR
};

i32 CBehaviors::sm_iSittingTime = 0;

bool CBehaviors::Start(CVillager& villager, i32 iId, const i32* pBlock)
{
    VYO_ASSERT(iId >= 0 && iId < eBehavior_NumberOf);
    if (iId < 0 || iId >= eBehavior_NumberOf)
        return false; // should the assertion ever let it pass
    const CBehaviorSlot& slot = sm_slots[iId];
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
    return sm_slots[iId];
}

// Markers only: the table turns them into an empty slot or a stand-in, so
// none of them is ever called.
namespace BehaviorScripts {

void NoScript(CVillager&)
{
    VYO_ASSERT(!"NoScript is a marker, never a script");
}

void NoScript(CVillager&, const i32*)
{
    VYO_ASSERT(!"NoScript is a marker, never a script");
}

void Standin(CVillager&)
{
    VYO_ASSERT(!"Standin is a marker, never a script");
}

void Standin(CVillager&, const i32*)
{
    VYO_ASSERT(!"Standin is a marker, never a script");
}

} // namespace BehaviorScripts
