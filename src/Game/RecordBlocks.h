#pragma once
// The sub-blocks of the game record and their owners. Each owner resets its
// state for a new game, checks a block without changing anything, restores
// from it and writes it. Blocks whose owners come later are kept as the
// bytes they were loaded with, so a save after a load writes them back as
// they were. An owner whose state belongs to one game but is not saved has
// a block of no bytes: it is reset for a new game and for a load alike.
#include "Game/GameRecord.h"

enum eRecordBlock {
    eBlock_Achievements,
    eBlock_Collectables,
    eBlock_FamilyNews,
    eBlock_FamilyTree,
    eBlock_Food,
    eBlock_Furniture,
    eBlock_Statistics,
    eBlock_Clock,
    eBlock_Inventory,
    eBlock_Bank,
    eBlock_RoomUpgrades,
    eBlock_ItemBar,
    eBlock_TutorialTips,
    eBlock_Pets,
    eBlock_Villagers,
    eBlock_Daylight,
    eBlock_HouseStates,
    eBlock_Weather,
    eBlock_NumberOf,
};

struct RecordBlock {
    const char* szName;
    u32 uOffset;
    u32 uSize;
    void (*Reset)();
    // True when the block can be restored; it looks and changes nothing.
    bool (*Check)(const u8* pIn);
    bool (*Load)(const u8* pIn);
    bool (*Save)(u8* pOut);
};

const RecordBlock& GetRecordBlock(eRecordBlock eBlock);

// The order in which the owners write their blocks, and the order in which
// they restore them (the furniture comes later, after the house expansions).
extern const eRecordBlock RecordBlocks_c_saveOrder[eBlock_NumberOf];
extern const eRecordBlock RecordBlocks_c_loadOrder[eBlock_NumberOf - 1];
