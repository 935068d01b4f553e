#pragma once
// What the house scene is made of: one row per part (the camera, the
// household, the effects, the weather, the bars, the offers...), each with
// the hooks it needs. The scene walks the rows; a new part of the house
// adds a row to HouseSceneParts.inc and its own file, never the scene.
//
//   Update     - once per tick, in row order.
//   QueueWorld - between the world draw list's Begin and DrawAll: queue
//                world-space sprites (sorted by depth with everything else).
//   DrawOver   - after the world draw list, in row order: screen-space
//                drawing over the house (effects, night, bars, texts).
//   DrawOverlay - after the scene's controls, in row order: what lies over
//                the buttons.
//   OnMouse    - a touch, offered to the rows from the last to the first
//                (what is drawn on top answers first); true consumes it.
//   OnNotify   - a notification of the scene's controls (a button's click,
//                code 8 with its id); true when the part took it.
//   OnKey      - a key (eKey_Char with the character, eKey_Code with the
//                code); true when the part took it.
//   OnActivate - the scene became active (true) or inactive (false).
//   OnDialogClosed - a dialog shown over the house closed with a result;
//                true when it was the part's own (no other part is asked).
// Any hook may be null: a row names only the hooks it has, with designated
// initialisers ({.szName = "pets", .Update = ..., .OnMouse = ...}).
#include "core/vyoTypes.h"

class vyoDialog;
class vyoGraphics;

struct HouseScenePart {
    const char* szName = nullptr;
    void (*Update)() = nullptr;
    void (*QueueWorld)() = nullptr;
    void (*DrawOver)(vyoGraphics& g) = nullptr;
    void (*DrawOverlay)(vyoGraphics& g) = nullptr;
    bool (*OnMouse)(i32 iType, vyoPoint pt) = nullptr;
    bool (*OnNotify)(i32 iCode, i32 iValue) = nullptr;
    bool (*OnKey)(i32 iType, i32 iCode, i32 iChar) = nullptr;
    void (*OnActivate)(bool bActive) = nullptr;
    bool (*OnDialogClosed)(vyoDialog* pDialog, i32 iResult) = nullptr;
};

namespace HouseSceneParts {
const HouseScenePart* Rows();
i32 Count();

// Runs the rows' updates until one of them ends the tick.
void UpdateAll();
// Called by an update that showed a dialog or changed the scene: the rows
// after it do not update on this tick.
void EndTick();
void QueueWorldAll();
void DrawOverAll(vyoGraphics& g);
void DrawOverlayAll(vyoGraphics& g);
bool MouseAll(i32 iType, vyoPoint pt);
bool NotifyAll(i32 iCode, i32 iValue);
bool KeyAll(i32 iType, i32 iCode, i32 iChar);
void ActivateAll(bool bActive);
bool DialogClosedAll(vyoDialog* pDialog, i32 iResult);
} // namespace HouseSceneParts
