#pragma once
// What the tips answer until they exist: the one tip a test says was
// displayed, and whether a tip is on the screen.
#include "Utils/StandinSeam.h"
#include "core/vyoTypes.h"

struct TutorialTipStandinRecord {
    i32 iDisplayedTip = -1;
    bool bShowing = false;
};
using TutorialTipStandin = CStandinSeam<TutorialTipStandinRecord>;
