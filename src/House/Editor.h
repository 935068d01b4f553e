#pragma once
// A developer tool that edits house data in place. The game routes no input
// to an editor; a developer build wires one in and passes it keys, touches
// and the frame's draw.
#include "core/vyoTypes.h"

class IEditor {
public:
    virtual ~IEditor() = default;
    virtual void Reset() = 0;
    virtual void Draw() = 0;
    // Each answers whether it consumed the input.
    virtual bool OnKey(i32 iChar) = 0;
    // Key releases and pointer moves without a press mean nothing to either
    // editor.
    virtual bool OnKeyUp(i32) { return false; }
    virtual bool OnMouseMove(vyoPoint) { return false; }
    virtual bool OnMouseDown(vyoPoint ptScreen) = 0;
    virtual bool OnMouseUp(vyoPoint ptScreen) = 0;
    virtual bool OnMouseDrag(vyoPoint ptScreen) = 0;
    virtual void SetEnabled(bool bOn) = 0;
};
