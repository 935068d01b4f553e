#pragma once
// The houses and villagers the behaviour scripts are tried in: the
// generated house of the bundle with the generated animations and texts, a
// game state of its own on a clock that stands still, and a household of
// six kinds of villager. The houses are the starting house, each expansion
// alone and every expansion at once, none with furniture, and every
// expansion with every kind of furniture placed (so every hot spot the
// scripts look for is there).
//
// ScriptChecks::Problems says what is wrong with the plan a script left:
// at most 400 steps, a doing text of at most 39 bytes, every point inside
// the world (0..2047), every spot the villager holds given back by a step
// of its plan, every reserve step followed by a release, and every
// animation, string, sound, house state, held kind, effect and started
// behaviour one the game has. An empty answer means none.
#include "Villagers/Villager.h"
#include "support/FakeTime.h"
#include "support/ScopedBundle.h"
#include "support/TempFolders.h"
#include <string>

enum eScriptVillager {
    eScriptVillager_Child,
    eScriptVillager_Woman,
    eScriptVillager_Man,
    eScriptVillager_Elder,
    eScriptVillager_Pregnant,
    eScriptVillager_Worker,
    eScriptVillager_NumberOf,
};

class ScriptHouse {
public:
    // The starting house, the ten expansions alone, all of them, all of
    // them furnished.
    static constexpr int c_iNumHouses = 13;

    ScriptHouse();
    ~ScriptHouse();
    ScriptHouse(const ScriptHouse&) = delete;
    ScriptHouse& operator=(const ScriptHouse&) = delete;

    // What the family owns for house iHouse, and its name.
    void UseHouse(int iHouse);
    static const char* HouseName(int iHouse);
    // The villager of that kind, at home on an open cell with an empty plan
    // and no spot held (a worker is put back when a script sent it away).
    CVillager& Villager(eScriptVillager eKind);
    static const char* VillagerName(eScriptVillager eKind);

private:
    // Every kind of furniture placed and stamped / lifted again.
    void Furnish();
    void Unfurnish();

    TempFolders m_folders;
    FakeTime m_time;
    ScopedBundle m_bundle{KH_BUNDLE_DIR};
    bool m_bFurnished = false;
};

namespace ScriptChecks {
// Loaded before anything is counted: the checks allocate nothing after.
void Prepare();
std::string Problems(const CVillager& v);
} // namespace ScriptChecks
