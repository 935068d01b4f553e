#pragma once
// Every behaviour script, declared from the script column of the table, so
// that a group's file needs no header of its own. A group file includes this
// and defines its functions with the namespace in front,
//     void BehaviorScripts::FillGopherHole(CVillager& v) { ... }
// which the compiler refuses unless the row declared that very signature
// (a flagged row declares the one that takes the block). A script may call
// another group's script directly through the same declarations.
#include "Villagers/Behaviors.h"

namespace BehaviorScripts {

template <u32 Flags>
struct ScriptOf {
    typedef void Function(CVillager& villager);
    typedef BehaviorPlainScript Pointer;
};
template <>
struct ScriptOf<BehaviorFlag_TakesArgument> {
    typedef void Function(CVillager& villager, const i32* pBlock);
    typedef BehaviorBlockScript Pointer;
};

// The empty rows' marker, NoScript, is declared as a function too; it is
// never defined, and the table reads it as an empty slot
// (Villagers/Behaviors.cpp).
#define BEHAVIOUR(id, key, script, flags, group, text) ScriptOf<flags>::Function script;
#include "Villagers/Behaviours/BehaviorTable.inc"
#undef BEHAVIOUR

} // namespace BehaviorScripts
