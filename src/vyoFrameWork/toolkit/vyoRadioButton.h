#pragma once
// A two-state check box drawn from an image grid (the first half of the
// columns unchecked, the second half checked) with a label to its right. A
// press and release on it flips it and reports eNotify_ControlClicked; it
// reacts up to 30 pixels outside its frame.
#include "toolkit/vyoHintControl.h"

class vyoImageGrid;
class vyoRadioButton;

constexpr i32 RadioButton_c_iMaxLabel = 128;
constexpr i32 RadioButton_c_iReach = 30;

class vyoRadioButtonImpl : public vyoEventHandler {
public:
    vyoRadioButtonImpl(vyoRadioButton* pOwner, i32 iId, vyoImageGrid* pGrid, vyoPoint pos, vyoScene* pScene);

    bool OnMouse(i32 iType, vyoPoint pt) override;

private:
    vyoRadioButton* m_pOwner;
    i32 m_iId;
    vyoPoint m_pos;
    vyoRect m_rect = {0, 0, 0, 0};
    vyoScene* m_pScene;
    bool m_bRegistered = false;
    bool m_bChecked = false;
    i32 m_iFramesPerState = 1;
    i32 m_iState = 0;
    bool m_bPressed = false;
    vyoImageGrid* m_pGrid;
    char m_szLabel[RadioButton_c_iMaxLabel] = {};
    vyoFont* m_pLabelFont = nullptr;
    vyoColor m_labelColor = 0;

    friend class vyoRadioButton;
};

class vyoRadioButton : public vyoHintControl {
public:
    vyoRadioButton(i32 iId, vyoImageGrid* pGrid, vyoPoint pos, vyoScene* pScene, const char* szLabel,
                   vyoColor labelColor, vyoFont* pLabelFont);
    ~vyoRadioButton() override;

    void SetChecked(bool bChecked) { m_pImpl->m_bChecked = bChecked; }
    bool IsChecked() const { return m_pImpl->m_bChecked; }

    void MoveTo(i32 x, i32 y) override;
    void GetRect(vyoRect* pRect) override;
    i32 GetWidth() override;
    i32 GetHeight() override;
    void SetActive(bool bOn) override;
    void Draw() override;

    i32 GetState() const { return m_pImpl->m_iState; }
    bool IsRegistered() const { return m_pImpl->m_bRegistered; }
    // The grid frame drawn for the current state.
    i32 GetFrame() const;

private:
    void PlaceRect();
    vyoRect GetFrameSize() const;

    vyoRadioButtonImpl* m_pImpl;
};
