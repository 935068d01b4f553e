/*
 * Turns key events into actions of the house. OnKey sends characters to OnChar, which pauses,
 * moves the view or presses a button, and codes to OnCode, which opens the menu or runs debug
 * actions. The result says whether the key was taken, not whether something happened: Space, the
 * digits and the debug island event act and still return false. The debug flag and the event
 * counter are shared through s_keys.
 */
#include "Scenes/HouseSceneKeys.h"
#include "Events/IslandEventManager.h"
#include "Game/GameSpeed.h"
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "House/Environment.h"
#include "House/HouseStateIds.h"
#include "Scenes/HouseSceneButtons.h"
#include "Scenes/MainScene.h"
#include "Utils/StatusLine.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "Villagers/VillagerPlans.h"
#include "core/vyoEventHandler.h"
#include "core/vyoIni.h"

namespace {
// The view origins the digits 1-9 glide to.
constexpr vyoPoint c_aViews[] = {
    {0, 1410}, {520, 1410}, {1250, 1410}, {-40, 827}, {520, 827}, {1250, 827}, {-40, 50}, {540, 50}, {1240, 50},
};
// The debug island events: 97 to 121, one after the other.
constexpr i32 c_iFirstDebugEvent = 97, c_iDebugEvents = 25;
constexpr i32 c_iNewVillagerVoice = 3, c_iNewVillagerAge = 300;

// Activation reloads bDebug but leaves iNextEvent alone, so the cycle of events goes on where it
// stopped.
struct Keys {
    bool bDebug = false;
    i32 iNextEvent = 0;
};
Keys s_keys;

// Letters that press a button, upper or lower case.
struct LetterButton {
    char c;
    i32 iButton;
};
constexpr LetterButton c_aLetters[] = {
    {'c', eMainButton_Collection}, {'d', eMainButton_Portrait}, {'f', eMainButton_FamilyTree},
    {'s', eMainButton_Store},      {'t', eMainButton_Goals},
};

// The counter runs from 0 to 24: at 24 event 121 fires, then the remainder brings it back to 0 and
// event 97 is next.
void DebugIslandEvent()
{
    CIslandEventManager::FireEvent(theMainScene::Create(), c_iFirstDebugEvent + s_keys.iNextEvent);
    s_keys.iNextEvent = (s_keys.iNextEvent + 1) % c_iDebugEvents;
}

// Nobody selected: a new villager joins; else the selected one drops what
// it does and catches some rays.
void DebugVillager()
{
    const i32 iSelected = theGameState::Instance()->GetSelectedVillager();
    // A selected villager who is no longer present counts as nobody selected, which also keeps
    // GetMember below from being asked for one.
    if (iSelected < 0 || !CVillagerManager::IsPresent(iSelected, false)) {
        CVillagerManager::AddVillager(c_iNewVillagerVoice, -1, c_iNewVillagerAge);
        return;
    }
    CVillager& v = CVillagerManager::GetMember(iSelected);
    CVillagerPlans::Clear(v, v, false);
    v.SetBehavior(eBehavior_CatchRays, nullptr);
}

bool OnChar(i32 iChar)
{
    if (iChar == ' ') {
        HouseSceneKeys::TogglePause();
        return false;
    }
    // '1' reads view 0 and '9' view 8. '0' must stay out, as it would index -1.
    if (iChar >= '1' && iChar <= '9') {
        Camera.MoveToward(c_aViews[iChar - '1']);
        return false;
    }
    const i32 iLower = iChar >= 'A' && iChar <= 'Z' ? iChar - 'A' + 'a' : iChar;
    for (const LetterButton& l : c_aLetters)
        if (iLower == l.c)
            return HouseSceneButtons::Press(l.iButton);
    // Taken without any action, so the key walk over the parts stops here.
    if (iLower == 'm' || iLower == 'p' || iLower == 'w')
        return true;
    // K works in either case but R only as a capital, because it is compared with the unfolded
    // character.
    if (s_keys.bDebug && (iLower == 'k' || iChar == 'R'))
        DebugIslandEvent();
    return false;
}

bool OnCode(i32 iCode)
{
    if (iCode == eKeyCode_Cancel)
        return HouseSceneButtons::Press(eMainButton_Menu);
    if (!s_keys.bDebug)
        return false;
    // The first two debug codes do the same thing.
    if (iCode == c_iFirstDebugKeyCode || iCode == c_iFirstDebugKeyCode + 1)
        DebugVillager();
    else if (iCode == c_iFirstDebugKeyCode + 2)
        CEnvironment::StartState(eHouseState_OvenFire);
    else
        return false;
    return true;
}
} // namespace

void HouseSceneKeys::TogglePause()
{
    if (!CGameSpeed::IsPaused()) {
        CGameSpeed::PauseGame();
        return;
    }
    CGameSpeed::ResumeGame();
    CStatusLine::Clear();
}

bool HouseSceneKeys::OnKey(i32 iType, i32 iCode, i32 iChar)
{
    if (iType == eKey_Char)
        return OnChar(iChar);
    return iType == eKey_Code && OnCode(iCode);
}

void HouseSceneKeys::OnActivate(bool bActive)
{
    // Read again on each activation, which overrides SetDebugKeys; deactivation leaves the flag as
    // it is.
    if (bActive)
        s_keys.bDebug = ReadIniInt("HouseDebugKeys", 0, "vyo.ini") != 0;
}

void HouseSceneKeys::SetDebugKeys(bool bOn) { s_keys.bDebug = bOn; }
