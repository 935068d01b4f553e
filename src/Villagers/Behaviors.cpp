#include "Villagers/Behaviors.h"
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/StartJournal.h"
#include "core/vyoAssert.h"
#include "core/vyoLog.h"

// The rows run in id order, so a key names its own row; a duplicate or a
// missing id stops the build here.
#define BEHAVIOUR(id, key, script, flags, group, text) \
    static_assert(key == id, "behaviour rows run in id order, each id once");
#include "Villagers/Behaviours/BehaviorTable.inc"
#undef BEHAVIOUR

// The slots are built inside this namespace, where the marker of the
// script column for an empty slot names a tag object. It hides the function
// of the same name that the declarations from the rows make in
// BehaviorScripts (declared there, never defined), so each row's column
// picks its MakeSlot by type: nothing for NoScript, the row's own function
// otherwise.
namespace BehaviorScripts::Slots {

struct NoScriptTag {};
constexpr NoScriptTag NoScript;

template <u32 Flags>
constexpr CBehaviorSlot MakeSlot(NoScriptTag)
{
    return CBehaviorSlot();
}

// The pointer's type follows the row's flags, so a flagged row always gets
// a script that takes the block.
template <u32 Flags>
constexpr CBehaviorSlot MakeSlot(typename ScriptOf<Flags>::Pointer pScript)
{
    return CBehaviorSlot(pScript);
}

// Built at compile time, read-only afterwards.
constexpr CBehaviorSlot c_slots[eBehavior_NumberOf] = {
#define BEHAVIOUR(id, key, script, flags, group, text) MakeSlot<flags>(script),
#include "Villagers/Behaviours/BehaviorTable.inc"
#undef BEHAVIOUR
};

} // namespace BehaviorScripts::Slots

using BehaviorScripts::Slots::c_slots;

i32 CBehaviors::sm_iSittingTime = 0;

bool CBehaviors::Start(CVillager& villager, i32 iId, const i32* pBlock)
{
    // Ids reach here from saved blocks, plan steps and events: one outside
    // the table is refused, not trusted.
    if (iId < 0 || iId >= eBehavior_NumberOf) {
        vyoLog::Instance()->Write("CBehaviors::Start: behaviour %d is outside 0-%d, refused", iId, eBehavior_NumberOf - 1);
        return false;
    }
    const CBehaviorSlot& slot = c_slots[iId];
    if (slot.IsEmpty()) {
        StartJournal::Record(iId, villager, nullptr, eStart_EmptySlot);
        return false;
    }
    // A flagged script reads its block; a starter that has none (an event
    // with nothing to pass) gives it a zeroed one.
    static const BehaviorArgumentBlock c_zeroBlock;
    const i32* pGiven = slot.bTakesArgument ? (pBlock ? pBlock : c_zeroBlock.aInts) : nullptr;
    // Recorded before the script runs, so that a start the script makes
    // itself follows its own.
    StartJournal::Record(iId, villager, pGiven, slot.bTakesArgument ? eStart_WithBlock : eStart_Plain);
    if (!StartJournal::ScriptsOn())
        return true;
    if (slot.bTakesArgument)
        slot.script.pWithBlock(villager, pGiven);
    else
        slot.script.pPlain(villager);
    return true;
}

const CBehaviorSlot& CBehaviors::GetSlot(i32 iId)
{
    VYO_ASSERT(iId >= 0 && iId < eBehavior_NumberOf);
    return c_slots[iId];
}
