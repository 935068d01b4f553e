#pragma once
// The empty base of every control, and the small helpers the controls share:
// hit tests against scene-relative rectangles and the registration of their
// event halves.
#include "core/vyoTypes.h"

class vyoEventHandler;
class vyoFont;
class vyoScene;

class vyoControl {
public:
    virtual ~vyoControl() = default;
};

// The top-left corner of a control's scene on the screen; (0, 0) without one.
vyoPoint GetSceneOrigin(const vyoScene* pScene);
// Whether a screen point lies in a scene-relative rectangle, edges included.
bool IsInSceneRect(const vyoScene* pScene, const vyoRect& rect, vyoPoint pt, i32 iGrow = 0);
vyoRect OffsetRect(const vyoRect& rect, vyoPoint offset);
// The control's own font, else the facade's default font (null when there
// is neither).
vyoFont* GetControlFont(vyoFont* pFont);
// Registers or unregisters an event half and keeps its flag in step.
void SetHandlerRegistered(vyoEventHandler* pHandler, bool& bRegistered, bool bOn, i32 iFlags);
