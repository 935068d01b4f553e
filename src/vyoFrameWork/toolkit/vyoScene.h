#pragma once
// One screen of the game (the house, the title menu, the store...) with its
// rectangle, its active flag and its controls. While active it is
// registered for every kind of event; its controls are registered above it,
// so they see input first.
#include "core/vyoEventHandler.h"

class vyoDialog;
class vyoGraphics;
class vyoHintControl;

constexpr i32 Scene_c_iMaxControls = 128;

class vyoScene : public vyoEventHandler {
public:
    vyoScene();
    ~vyoScene() override;
    vyoScene(const vyoScene&) = delete;
    vyoScene& operator=(const vyoScene&) = delete;

    // Updates an active scene and makes it the current scene.
    virtual void DoUpdate();
    // Draws an active scene: its own drawing, the controls, the overlay, then
    // the tooltips over everything.
    virtual void DoDraw();
    virtual void OnDialogClosed(vyoDialog* pDialog, i32 iResult);
    virtual void Draw() = 0;
    virtual void DrawOverlay() {}
    virtual void Update() {}
    virtual void OnActivate(bool bActive);

    bool IsActive() const { return m_bActive; }
    void SetActive(bool bActive);
    void SetControlsActive(bool bActive);

    void GetRect(vyoRect* pRect) const { *pRect = m_rect; }
    void SetRect(vyoPoint topLeft, vyoPoint bottomRight);

    // Controls are kept newest first. A full list refuses the control.
    bool AddControl(vyoHintControl* pControl);
    vyoHintControl* FindControl(i32 iId) const;
    void RemoveControl(vyoHintControl* pControl);
    // Unlinks and deletes every control.
    void DeleteAllControls();
    i32 GetControlCount() const { return m_iNumControls; }

    // The scene whose DoUpdate ran last while it was active; the parent of
    // new dialogs.
    static vyoScene* GetCurrentScene() { return sm_pCurrentScene; }

protected:
    vyoGraphics* m_pGraphics;

private:
    // In list order: index 0 is the newest control.
    vyoHintControl* ControlAt(i32 iIndex) const { return m_controls[m_iNumControls - 1 - iIndex]; }

    bool m_bActive = false;
    vyoRect m_rect;
    vyoHintControl* m_controls[Scene_c_iMaxControls] = {};
    i32 m_iNumControls = 0;

    static vyoScene* sm_pCurrentScene;
};
