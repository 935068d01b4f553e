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
