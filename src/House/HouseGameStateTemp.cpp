// Temporary: answers for the game state until theGameState exposes the data
// path, the screen width and the silent flag. The data folder is the bundle
// folder, as the game state's data path composes it.
#include "House/HouseGameState.h"
#include "Platform/PlatformPaths.h"
#include "core/vyoString.h"

namespace {

class CDefaultHouseGameState : public IHouseGameState {
public:
    const char* GetDataPath(const char* szName) override
    {
        static char s_szPath[512];
        StrFormat(s_szPath, sizeof(s_szPath), "%s/%s", PlatformBundleFolder(), szName);
        return s_szPath;
    }
    i32 GetScreenWidth() override { return 800; }
    bool IsSilent() override { return false; }
};

CDefaultHouseGameState s_defaultState;
IHouseGameState* s_pState = nullptr;

} // namespace

IHouseGameState* HouseGameState()
{
    return s_pState ? s_pState : &s_defaultState;
}

void SetHouseGameState(IHouseGameState* pState)
{
    s_pState = pState;
}
