#pragma once
// The boxes the house scene itself asks (the community prompt, the lost
// family) and what their answers do, and whether the replay-tutorial
// button is up. A box is remembered by the dialog it answers with; an
// answer other than 0 (a second button, a box closed by a scene change or
// refused) confirms nothing.
#include "core/vyoTypes.h"

class vyoDialog;

namespace HouseSceneBoxes {
// Each answers true: the box was asked for (the tick ends), shown or not.
bool ShowCommunityPrompt();
bool ShowFamilyLost();
// "Do you want to fire the Maid?" (or the Gardener) for worker iWorker;
// Yes sends it home and returns its service to the store.
bool ShowDismissWorker(i32 iWorker);
// A button to a scene that is not built yet: a one-button box naming it.
bool ShowSceneMissing(const char* szScene);

// The house scene's row hook: true for one of its own boxes.
bool OnDialogClosed(vyoDialog* pDialog, i32 iResult);
// The last row's hook: a dialog nobody else took goes to the tips and the
// island events, and the pictures dialogs load are let go.
bool OnOtherDialogClosed(vyoDialog* pDialog, i32 iResult);
void OnActivate(bool bActive);

void ShowReplay(bool bShown);
bool IsReplayShown();
} // namespace HouseSceneBoxes
