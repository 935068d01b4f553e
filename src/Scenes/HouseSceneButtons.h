#pragma once
// The house's buttons (Menu, the portrait, Store, Decor, the bank, and the
// replay-tutorial button that rides with the furniture bar), what each
// does, and the scene changes they start: a button to a scene that is not
// built yet shows a one-button box naming it instead.
#include "core/vyoTypes.h"

class vyoGraphics;

// The house's button ids, also sent by its keyboard shortcuts.
enum eMainButton : i32 {
    eMainButton_Menu = 0,
    eMainButton_Portrait = 1,
    eMainButton_Bank = 2,
    eMainButton_Store = 3,
    eMainButton_Collection = 4,
    eMainButton_ReplayTutorial = 6,
    eMainButton_FamilyTree = 7,
    eMainButton_Goals = 8,
    eMainButton_Decorate = 9,
};

namespace HouseSceneButtons {
void OnActivate(bool bActive);
bool OnNotify(i32 iCode, i32 iValue);
// What a button does; false for an id without a button.
bool Press(i32 iButton);

// The replay button, while the tick shows it.
void DrawReplay(vyoGraphics& g);
bool TouchReplay(i32 iType, vyoPoint pt);

// The portrait button: the selected member's page, else somebody to
// select; for the maid or the gardener, the question whether to fire them.
void OnDetailsButton();
} // namespace HouseSceneButtons
