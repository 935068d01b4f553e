#pragma once
// The tutorial tips as tests set them up: which tips count as shown, and a
// tip dialog really on the screen (over a scene that passes its closing on
// to the tips, as every scene does), taken off again on request or at the
// end. Showing needs a game state for the dialog stack.
#include "toolkit/vyoScene.h"

#include <vector>

// A scene that, as every scene does, hands its closed dialogs to the tips,
// and remembers what they answered.
class TipListenerScene : public vyoScene {
public:
    void Draw() override {}
    void OnDialogClosed(vyoDialog* pDialog, i32 iResult) override;
    std::vector<i32> results;
};

namespace TipsForTests {
// Back to a new game's tips, with only tip iTip (none for -1) shown.
void OnlyShown(i32 iTip);
} // namespace TipsForTests

class TipOnScreen {
public:
    TipOnScreen();
    ~TipOnScreen();
    TipOnScreen(const TipOnScreen&) = delete;
    TipOnScreen& operator=(const TipOnScreen&) = delete;

    // Shows a stand-alone tip, or takes the shown one off; true when the
    // tips then say a dialog is (or is not) showing as asked.
    bool Set(bool bShowing);

private:
    TipListenerScene* m_pScene;
};
