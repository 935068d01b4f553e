#pragma once
// What the house code asks of the game state: the data folder, the screen
// width and the silent flag. The house goes through this small interface so
// that tests can answer for the game state, and so that the content map and
// the camera do not depend on the whole game record.
#include "core/vyoTypes.h"

class IHouseGameState {
public:
    virtual ~IHouseGameState() = default;
    // Full path of a file in the bundle's data folder (a static buffer that
    // the next call overwrites).
    virtual const char* GetDataPath(const char* szName) = 0;
    // 800, or 1066 on the wide screen.
    virtual i32 GetScreenWidth() = 0;
    // Set while villagers' behaviours are fast-forwarded out of sight.
    virtual bool IsSilent() = 0;
};

// The game state as the house sees it; never null.
IHouseGameState* HouseGameState();
// Installs another answerer (tests); nullptr restores the game's own.
void SetHouseGameState(IHouseGameState* pState);

// What the house reads and writes of the saved game: whether day and night
// are swapped, how much trash lies about, and the life-event message that a
// finished building job queues. The game state answers while it lives
// (Game/HouseLink.h); test fixtures that answer the questions above leave
// these to it. Without a game state nothing is swapped, there is no trash
// and a message goes nowhere.
class IHouseGameRecord {
public:
    virtual ~IHouseGameRecord() = default;
    virtual bool IsDayNightSwapped() = 0;
    virtual i32 GetTrashLevel() = 0;
    virtual void QueueLifeEventMessage(i32 iType, i32 iVillager, i32 iSecondVillager) = 0;
};

// Never null.
IHouseGameRecord* HouseGameRecord();
// nullptr restores the answers without a game state.
void SetHouseGameRecord(IHouseGameRecord* pRecord);
