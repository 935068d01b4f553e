#pragma once
// A small scene that shows the toolkit at work: three buttons, a check box,
// two edit fields and a framed dialog. It is not part of the game's flow;
// the headless tests drive it with scripted touches, and it is a place to
// try the controls by hand.
#include "toolkit/vyoTiledDialog.h"

class vyoButton;
class vyoFont;
class vyoImageGrid;
class vyoImageStrip;
class vyoRadioButton;
class vyoTextControl;

// Pictures and font the demonstration draws with; any of them may be null.
struct vyoToolkitDemoArt {
    vyoImageStrip* pButton = nullptr;
    vyoImageGrid* pCheckBox = nullptr;
    vyoImageGrid* pPanel = nullptr;
    vyoFont* pFont = nullptr;
};

enum eDemoControl : i32 {
    eDemoControl_OpenDialog = 1,
    eDemoControl_AddOne = 2,
    eDemoControl_Clear = 3,
    eDemoControl_Sound = 4,
    eDemoControl_Name = 5,
    eDemoControl_Town = 6,
    eDemoControl_DialogOk = 7,
};

// The dialog of the demonstration: one OK button; the cancel key closes it
// with 0, OK with 1.
class vyoToolkitDemoDialog : public vyoTiledDialog {
public:
    static constexpr i32 c_iWidth = 300;
    static constexpr i32 c_iHeight = 160;

    explicit vyoToolkitDemoDialog(const vyoToolkitDemoArt& art);
    ~vyoToolkitDemoDialog() override;

    bool OnKey(i32 iType, i32 iCode, i32 iChar) override;
    bool OnNotify(i32 iCode, i32 iValue) override;
    i32 GetResult() override { return m_iResult; }
    void DrawContents(f32 fAlpha) override;
    void DrawBackdrop(f32 fAlpha) override;

    vyoButton* GetOkButton() const { return m_pOk; }

private:
    vyoButton* m_pOk;
    vyoFont* m_pFont;
    i32 m_iResult = 0;
};

class vyoToolkitDemoScene : public vyoScene {
public:
    explicit vyoToolkitDemoScene(const vyoToolkitDemoArt& art);
    ~vyoToolkitDemoScene() override;

    bool OnNotify(i32 iCode, i32 iValue) override;
    void OnDialogClosed(vyoDialog* pDialog, i32 iResult) override;
    void Draw() override;

    vyoButton* GetButton(i32 iId) const;
    vyoRadioButton* GetSound() const { return m_pSound; }
    vyoTextControl* GetField(i32 iId) const;

    i32 GetCount() const { return m_iCount; }
    i32 GetDropped() const { return m_iDropped; }
    i32 GetEdits() const { return m_iEdits; }
    i32 GetLastDone() const { return m_iLastDone; }
    i32 GetDialogResult() const { return m_iDialogResult; }
    vyoToolkitDemoDialog* GetOpenDialog() const { return m_pDialog; }

private:
    void OpenDialog();

    vyoToolkitDemoArt m_art;
    vyoRadioButton* m_pSound;
    vyoTextControl* m_pName;
    vyoTextControl* m_pTown;
    vyoToolkitDemoDialog* m_pDialog = nullptr;
    i32 m_iCount = 0;
    i32 m_iDropped = 0;
    i32 m_iEdits = 0;
    i32 m_iLastDone = 0;
    i32 m_iDialogResult = -2;
};
