#pragma once
// Moves, resizes, adds and removes the night's light sources. Enabled, it
// turns the clock to midnight so that the night mask and the lights show.
#include "House/Editor.h"

class vyoImage;

class CLightSourceEditor : public IEditor {
public:
    void Reset() override {}
    void Draw() override;
    bool OnKey(i32 iChar) override;
    bool OnMouseDown(vyoPoint ptScreen) override;
    bool OnMouseUp(vyoPoint ptScreen) override;
    bool OnMouseDrag(vyoPoint ptScreen) override;
    void SetEnabled(bool bOn) override;

    i32 GetHovered() const { return m_iHovered; }
    bool IsDragging() const { return m_bDragging; }
    bool HasChanges() const { return m_bChanged; }

private:
    // The light under the pointer becomes the hovered one while the pointer
    // lies in the view.
    void UpdateHover();
    i32 MarkerSize();

    // Held from the first hover until the editor is turned off.
    vyoImage* m_pMarker = nullptr;
    f32 m_fSavedHourOffset = 0.0f;
    i32 m_iHovered = -1;
    bool m_bDragging = false;
    bool m_bChanged = false;
    vyoPoint m_ptPointer;
};

extern CLightSourceEditor LightSourceEditor;
