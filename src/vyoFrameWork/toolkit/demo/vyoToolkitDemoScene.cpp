/*
 * Builds a scene of toolkit controls from fixed tables and records what they report. The
 * constructors create the controls and add them to the scene or dialog, and the destructors delete
 * them. Control messages arrive in OnNotify, which opens the dialog, counts, clears or merely
 * tallies, and the getters let a caller read the results. The dialog sets its result and closes
 * itself; the scene learns of it in OnDialogClosed, which makes room for the next dialog.
 */
#include "toolkit/demo/vyoToolkitDemoScene.h"
#include "graphics/vyoGraphics.h"
#include "toolkit/vyoButton.h"
#include "toolkit/vyoRadioButton.h"
#include "toolkit/vyoTextControl.h"

namespace {

constexpr vyoColor c_black = 0xFF000000;
constexpr vyoColor c_white = 0xFFFFFFFF;
constexpr vyoColor c_grey = 0xFF808080;
constexpr vyoColor c_backdrop = 0xFF402010;
constexpr vyoColor c_panel = 0xE0C0E0F0;
constexpr i32 c_iMaxField = 20;

struct DemoButton {
    i32 iId;
    vyoPoint pos;
    const char* szCaption;
    const char* szHint;
};

const DemoButton c_buttons[] = {
    {eDemoControl_OpenDialog, vyoPoint(40, 40), "Dialog", "Opens a framed dialog"},
    {eDemoControl_AddOne, vyoPoint(40, 120), "Add one", "Counts up"},
    {eDemoControl_Clear, vyoPoint(40, 200), "Clear", "Clears the count and the fields"},
};

struct DemoField {
    i32 iId;
    vyoRect bounds;
};

// The order matters: the constructor takes entry 0 as the name field and entry 1 as the town
// field.
const DemoField c_fields[] = {
    {eDemoControl_Name, vyoRect{300, 40, 600, 80}},
    {eDemoControl_Town, vyoRect{300, 120, 600, 160}},
};

// The button is already added to the scene when it is returned; the pointer is for further setup
// or access, not for deleting.
vyoButton* MakeButton(vyoScene* pScene, const vyoToolkitDemoArt& art, i32 iId, vyoPoint pos, const char* szCaption)
{
    vyoButton* pButton = new vyoButton(iId, art.pButton, pos, pScene);
    pButton->SetCaption(szCaption, c_black, c_grey, c_white, art.pFont);
    pScene->AddControl(pButton);
    return pButton;
}

} // namespace

vyoToolkitDemoDialog::vyoToolkitDemoDialog(const vyoToolkitDemoArt& art)
    : vyoTiledDialog(true), m_pFont(art.pFont)
{
    SetBackground(art.pPanel, c_iWidth, c_iHeight);
    m_pOk = MakeButton(this, art, eDemoControl_DialogOk, vyoPoint(110, 100), "OK");
}

vyoToolkitDemoDialog::~vyoToolkitDemoDialog()
{
    DeleteAllControls();
}

bool vyoToolkitDemoDialog::OnKey(i32 iType, i32 iCode, i32)
{
    if (iType != eKey_Code || (iCode != eKeyCode_Cancel && iCode != eKeyCode_Confirm))
        return false;
    // The result is stored before Close, so GetResult has it ready however soon the closing asks.
    m_iResult = iCode == eKeyCode_Confirm ? 1 : 0;
    Close();
    return true;
}

bool vyoToolkitDemoDialog::OnNotify(i32 iCode, i32 iValue)
{
    // Clicks from other controls are left unhandled.
    if (iCode != eNotify_ControlClicked || iValue != eDemoControl_DialogOk)
        return false;
    m_iResult = 1;
    Close();
    return true;
}

void vyoToolkitDemoDialog::DrawBackdrop(f32 fAlpha)
{
    vyoRect panel = GetPanelRect();
    // Without graphics nothing is drawn, so the dialog can also run headless.
    if (m_pGraphics)
        m_pGraphics->FillRectRGBA(&panel, 0.94f, 0.88f, 0.75f, fAlpha);
}

void vyoToolkitDemoDialog::DrawContents(f32)
{
    const vyoRect& panel = GetPanelRect();
    if (m_pGraphics)
        m_pGraphics->DrawTextCentered("A framed dialog", (panel.x1 + panel.x2) / 2, panel.y1 + 30, c_black, m_pFont);
}

vyoToolkitDemoScene::vyoToolkitDemoScene(const vyoToolkitDemoArt& art)
    : m_art(art)
{
    for (const DemoButton& b : c_buttons)
        MakeButton(this, art, b.iId, b.pos, b.szCaption)->SetHint(b.szHint, 0, nullptr);
    m_pSound = new vyoRadioButton(eDemoControl_Sound, art.pCheckBox, vyoPoint(40, 300), this, "Sound", c_white,
                                  art.pFont);
    AddControl(m_pSound);
    vyoTextControl* pFields[2] = {};
    for (i32 i = 0; i < 2; ++i) {
        pFields[i] = new vyoTextControl(this, c_fields[i].iId, vyoPoint(c_fields[i].bounds.x1, c_fields[i].bounds.y1),
                                        "", art.pFont, eTextAlign_Left, true, 1.0f);
        pFields[i]->SetBounds(c_fields[i].bounds);
        pFields[i]->SetEditable(true, c_iMaxField);
        pFields[i]->SetColor(c_black, c_panel);
        AddControl(pFields[i]);
    }
    m_pName = pFields[0];
    m_pTown = pFields[1];
}

vyoToolkitDemoScene::~vyoToolkitDemoScene()
{
    DeleteAllControls();
}

vyoButton* vyoToolkitDemoScene::GetButton(i32 iId) const
{
    // The table check comes first because the cast is right only for buttons: the id of the check
    // box gives null instead of a wrongly typed pointer.
    for (const DemoButton& b : c_buttons) {
        if (b.iId == iId)
            return static_cast<vyoButton*>(FindControl(iId));
    }
    return nullptr;
}

vyoTextControl* vyoToolkitDemoScene::GetField(i32 iId) const
{
    return iId == eDemoControl_Name ? m_pName : (iId == eDemoControl_Town ? m_pTown : nullptr);
}

void vyoToolkitDemoScene::OpenDialog()
{
    // A click while the dialog is open is ignored, so the pointer to the open one is not
    // overwritten.
    if (m_pDialog)
        return;
    vyoToolkitDemoDialog* pDialog = new vyoToolkitDemoDialog(m_art);
    // Only a result of 0 from Show counts as open.
    if (pDialog->Show(this, 0) == 0)
        m_pDialog = pDialog;
}

bool vyoToolkitDemoScene::OnNotify(i32 iCode, i32 iValue)
{
    switch (iCode) {
    case eNotify_ControlClicked:
        if (iValue == eDemoControl_OpenDialog)
            OpenDialog();
        else if (iValue == eDemoControl_AddOne)
            ++m_iCount;
        else if (iValue == eDemoControl_Clear) {
            m_iCount = 0;
            m_pName->SetText("");
            m_pTown->SetText("");
        }
        // Reported as handled even for an id without an action here, such as the check box.
        return true;
    case eNotify_ControlDropped:
        ++m_iDropped;
        // Tallied only; false reports the message as not handled.
        return false;
    case eNotify_TextDone:
        m_iLastDone = iValue;
        return true;
    case eNotify_TextChanged:
        ++m_iEdits;
        return false;
    default:
        return false;
    }
}

void vyoToolkitDemoScene::OnDialogClosed(vyoDialog*, i32 iResult)
{
    // Clearing the pointer lets OpenDialog make a new dialog.
    m_pDialog = nullptr;
    m_iDialogResult = iResult;
}

void vyoToolkitDemoScene::Draw()
{
    vyoRect rect;
    GetRect(&rect);
    if (m_pGraphics)
        m_pGraphics->FillRect(&rect, c_backdrop);
}
