#pragma once
// The behaviour table: one slot per behaviour id, holding the script that
// turns the behaviour into a villager's plan. Every start of a behaviour
// ends in CBehaviors::Start, which looks the id up and runs its script.
// The rows are data (Villagers/Behaviours/BehaviorTable.inc); the scripts
// live in one file per group under Villagers/Behaviours/.
#include "core/vyoTypes.h"

class CVillager;

enum eBehaviorFlag : u32 {
    BehaviorFlag_None = 0,
    // The script receives the argument block its starter passes.
    BehaviorFlag_TakesArgument = 1,
};

// Behaviour ids, named by the table's key column.
enum eBehavior : i32 {
#define BEHAVIOUR(id, key, script, flags, group, text) key,
#include "Villagers/Behaviours/BehaviorTable.inc"
#undef BEHAVIOUR
    eBehavior_NumberOf
};
static_assert(eBehavior_NumberOf == 442, "the behaviour table has 442 rows");

// What a starter hands to a behaviour that takes an argument (a mess kind,
// a string id, a furniture rectangle and rotation). The starter owns it; a
// script reads it only while it runs.
constexpr i32 BehaviorArgumentBlock_c_iNumInts = 8;
struct BehaviorArgumentBlock {
    i32 aInts[BehaviorArgumentBlock_c_iNumInts] = {};
};
static_assert(sizeof(BehaviorArgumentBlock) == 32, "an argument block is eight 32-bit ints");

// A script builds the villager's plan and returns nothing; the scripts of
// the flagged slots also read the starter's block.
typedef void (*BehaviorPlainScript)(CVillager& villager);
typedef void (*BehaviorBlockScript)(CVillager& villager, const i32* pBlock);

// One of the two kinds of script; the slot's flag says which member is set.
union BehaviorScript {
    BehaviorPlainScript pPlain = nullptr;
    BehaviorBlockScript pWithBlock;
};

struct CBehaviorSlot {
    BehaviorScript script;       // a null pointer marks an empty slot
    bool bTakesArgument = false; // pWithBlock is set, else pPlain

    constexpr CBehaviorSlot() = default;
    constexpr explicit CBehaviorSlot(BehaviorPlainScript p) : script{.pPlain = p} {}
    constexpr explicit CBehaviorSlot(BehaviorBlockScript p) : script{.pWithBlock = p}, bTakesArgument(true) {}
    constexpr bool IsEmpty() const { return bTakesArgument ? !script.pWithBlock : !script.pPlain; }
};

// The table itself is built from the rows at compile time
// (Villagers/Behaviors.cpp) and never changes.
class CBehaviors {
public:
    // Runs the script of slot iId (0..441) for the villager: a flagged slot's
    // script gets pBlock, any other only the villager. An empty slot runs
    // nothing and answers false; any other answers true, whatever its script
    // did. Every start, an empty slot's too, goes into the start journal
    // (Villagers/StartJournal.h); while its scripts are off (tests) nothing
    // runs but the answer is the same. An id outside the table is refused
    // with a log line (false); a flagged slot started without a block gets
    // a zeroed one.
    static bool Start(CVillager& villager, i32 iId, const i32* pBlock);

    static const CBehaviorSlot& GetSlot(i32 iId);

    // The spot reservations that scripts and plan steps take: every one
    // free (a new game) / every one of spots 0-50 that villager iVillager
    // holds freed (its plan is cleared, or a step gives its spots back).
    // Spot 51 is left to the scripts that take it.
    static void ClearReservations();
    static void ReleaseReservations(i32 iVillager);

    // The sitting time (s) that "Sitting" draws the first time it runs and
    // keeps for the rest of the run; 0 until then.
    static i32 GetSittingTime() { return sm_iSittingTime; }
    static void SetSittingTime(i32 iSeconds) { sm_iSittingTime = iSeconds; }

private:
    static i32 sm_iSittingTime;
};
