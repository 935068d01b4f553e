/*
 * Declares an editor whose only state of its own is the selected index; the points it moves live
 * in Waypoints.
 */
#pragma once
// Moves the five waypoints and saves them (into the documents folder).
#include "House/Editor.h"

constexpr i32 WaypointEditor_c_iNumNames = 5;

class CWaypointEditor : public IEditor {
public:
    void Reset() override { m_iSelected = -1; }
    void Draw() override;
    bool OnKey(i32 iChar) override;
    bool OnMouseDown(vyoPoint ptScreen) override;
    bool OnMouseUp(vyoPoint ptScreen) override;
    bool OnMouseDrag(vyoPoint ptScreen) override;
    void SetEnabled(bool) override {}

    i32 GetSelected() const { return m_iSelected; }
    static const char* GetName(i32 iWaypoint);

private:
    // -1 means no selection: drags are then ignored and Draw shows no name.
    i32 m_iSelected = -1;
};

extern CWaypointEditor WaypointEditor;
