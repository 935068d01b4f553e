#pragma once
// Every start of a behaviour as the dispatcher took it: the id, the
// villager, the block its script was given and the kind of slot. Tests read
// it to see what a starter started, whatever script the id has by then; the
// game only writes it. It keeps the newest c_iCapacity starts in a fixed
// ring and counts the ones that fell out of it.
//
// The scripts can be turned off (tests of what chooses and starts a
// behaviour): a start is then recorded and answered as before, but its
// script does not run, so that the test's scripted draws and the villager's
// plan are the starter's alone.
#include "core/vyoTypes.h"

class CVillager;

enum eStartKind : u8 {
    eStart_EmptySlot, // no script: the start answered false
    eStart_Plain,     // a script that takes only the villager
    eStart_WithBlock, // a script that takes the starter's block too
};

struct StartEntry {
    i32 iBehavior = -1;
    const CVillager* pVillager = nullptr;
    const i32* pBlock = nullptr; // what the script got: null unless it takes the block
    eStartKind eKind = eStart_EmptySlot;
};

namespace StartJournal {

constexpr i32 c_iCapacity = 16;

// The villager lives as long as its slot of the household, longer than the
// test that reads its entry.
void Record(i32 iBehavior, const CVillager& villager, const i32* pBlock, eStartKind eKind);
// Forgets every start; the scripts' switch stays as it is.
void Clear();
// Starts recorded since the last Clear; it goes on past the capacity.
i32 GetCount();
// The starts kept, min(GetCount(), c_iCapacity), and those dropped to keep
// the newest.
i32 GetKept();
i32 GetDropped();
// The n-th newest start (0 the newest); an empty entry when it is not kept.
const StartEntry& Latest(i32 n = 0);

// On by default.
void SetScriptsOn(bool bOn);
bool ScriptsOn();

} // namespace StartJournal
