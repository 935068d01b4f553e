// The house asks the framework's game state for the data folder and the
// screen width; before a game state exists (tools, early start-up) it uses
// the bundle folder and the narrow screen, and nothing is ever fast-forwarded
// or swapped.
#include "House/HouseGameState.h"
#include "Platform/PlatformPaths.h"
#include "core/vyoGameState.h"
#include "core/vyoString.h"

namespace {

class CDefaultHouseGameState : public IHouseGameState {
public:
    const char* GetDataPath(const char* szName) override
    {
        if (vyoGameState* pState = vyoGameState::Instance())
            return pState->GetDataPath(szName);
        static char s_szPath[512];
        StrFormat(s_szPath, sizeof(s_szPath), "%s/%s", PlatformBundleFolder(), szName);
        return s_szPath;
    }
    i32 GetScreenWidth() override
    {
        vyoGameState* pState = vyoGameState::Instance();
        return pState ? pState->GetScreenWidth() : 800;
    }
    bool IsSilent() override { return false; }
};

class CNoGameRecord : public IHouseGameRecord {
public:
    bool IsDayNightSwapped() override { return false; }
    i32 GetTrashLevel() override { return 0; }
    void QueueLifeEventMessage(i32, i32, i32) override {}
};

CDefaultHouseGameState s_defaultState;
IHouseGameState* s_pState = nullptr;
CNoGameRecord s_noRecord;
IHouseGameRecord* s_pRecord = nullptr;

} // namespace

IHouseGameState* HouseGameState()
{
    return s_pState ? s_pState : &s_defaultState;
}

void SetHouseGameState(IHouseGameState* pState)
{
    s_pState = pState;
}

IHouseGameRecord* HouseGameRecord()
{
    return s_pRecord ? s_pRecord : &s_noRecord;
}

void SetHouseGameRecord(IHouseGameRecord* pRecord)
{
    s_pRecord = pRecord;
}
