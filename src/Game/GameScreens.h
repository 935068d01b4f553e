#pragma once
// What the simulation asks of the screens: a message box and its answer, a
// life event, an island event, a tip, the store, another scene, and the few
// things the house scene does for the household (the flags the villagers'
// plan steps raise, the thrown ball). Simulation code asks through this
// interface and never includes a scene or dialog header, so its tests can
// install a recording stand-in (tests/support/RecordingScreens.h) and the
// screens can change without touching the simulation.
//
// Boxes, events and tips are shown over the house scene. A box's answer is
// 0 for its first (confirming) button and -1 otherwise; it reaches the
// house scene's dialog-closed hooks together with the dialog that Show...
// returned, which the asker keeps to recognise its own box by pointer.
#include "core/vyoTypes.h"

class vyoDialog;
// Scene ids (Game/theGameState.h).
enum eScene : i32;

// The kinds of a text box: one button (OK), OK and Cancel, Yes and No.
enum eBoxType : i32 {
    eBoxType_Ok = 0,
    eBoxType_OkCancel = 1,
    eBoxType_YesNo = 2,
};

// The panel of a box: the orange frame with white text, or the e-mail
// frame with dark text.
enum eBoxFrame : i32 {
    eBoxFrame_Orange = 0,
    eBoxFrame_Email = 1,
};

// A text box: the text of string iStringId, or szText when the id is 0.
// A null caption keeps the type's own ("OK", "Cancel", "Yes", "No").
struct GameTextBox {
    const char* szText = nullptr;
    i32 iStringId = 0;
    eBoxFrame eFrame = eBoxFrame_Orange;
    eBoxType eType = eBoxType_Ok;
    const char* szFirstCaption = nullptr;
    const char* szSecondCaption = nullptr;
};

class IGameScreens {
public:
    virtual ~IGameScreens() = default;

    // Shows the box; the dialog to recognise its answer by, or null when it
    // was refused (the answer -1 has already gone to the house scene then).
    virtual vyoDialog* ShowTextBox(const GameTextBox& box) = 0;
    // A picture message (title and picture optional: null, 0) with one OK
    // button; bConfirmTag makes its confirmation an interstitial moment.
    virtual void ShowPictureMessage(const char* szTitle, i32 iPictureId, const char* szBody, eBoxFrame eFrame,
                                    bool bConfirmTag) = 0;
    // The message of life event iKind (1-5) naming up to two members (null
    // for none).
    virtual void ShowLifeEvent(i32 iKind, const char* szName, const char* szSecondName) = 0;
    // The dialog of island event iEvent (1-121); null when it is not shown.
    virtual vyoDialog* ShowIslandEvent(i32 iEvent) = 0;
    // The tip dialog for tutorial tip iTip (its string id); null when it is
    // not shown.
    virtual vyoDialog* ShowTip(i32 iTip) = 0;

    // The store at the page that lists item iItem; false, changing nothing,
    // when no page lists it.
    virtual bool OpenStoreAt(i32 iItem) = 0;
    // The store gives item iItem as a reward, without payment, when it could
    // sell it now.
    virtual void GrantStoreItem(i32 iItem) = 0;
    // Switches to scene eId.
    virtual void OpenScene(eScene eId) = 0;

    // A villager at the computer: the house scene takes one pending event
    // on its next tick, or shows villager iVillager's e-mail.
    virtual void FlagPendingEvent() = 0;
    virtual void ShowVillagerEmail(i32 iVillager) = 0;
    // The ball leaves the item bar at screen point pt with the finger's
    // speed.
    virtual void ThrowBall(vyoPoint pt) = 0;
};

namespace GameScreens {
// The installed screens, else the game's own.
IGameScreens& Get();
// Tests install their own; null puts the game's own back.
void Install(IGameScreens* pScreens);
// The game's own screens (Scenes/HouseScreens.cpp).
IGameScreens& Game();
} // namespace GameScreens
