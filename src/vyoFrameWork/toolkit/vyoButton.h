#pragma once
// A push button drawn from an image strip (frame = state) with an optional
// caption and click sound. A release over it after a press on it reports
// eNotify_ControlClicked to the owning scene; a release over it without
// such a press reports eNotify_ControlDropped, and the scene's answer
// decides whether the release is consumed.
#include "toolkit/vyoHintControl.h"

class vyoButton;
class vyoImageStrip;
class vyoSoundFx;

constexpr i32 Button_c_iMaxCaption = 128;

enum eButtonState : i32 {
    eButtonState_Normal = 0,
    eButtonState_Hover = 1,
    eButtonState_Pressed = 2,
    eButtonState_NumberOf
};

class vyoButtonImpl : public vyoEventHandler {
public:
    vyoButtonImpl(vyoButton* pOwner, i32 iId, vyoImageStrip* pStrip, vyoPoint pos, vyoScene* pScene);

    bool OnMouse(i32 iType, vyoPoint pt) override;

private:
    void ResetState() { m_iState = eButtonState_Normal; m_bPressed = false; }
    void PlaceRect();
    // Frame 0 of the strip, or the caption box without one.
    vyoRect GetSize() const;

    i32 m_iId;
    vyoPoint m_pos;
    vyoRect m_rect = {0, 0, 0, 0};
    vyoScene* m_pScene;
    vyoButton* m_pOwner;
    bool m_bRegistered = false;
    i32 m_iState = eButtonState_Normal;
    bool m_bPressed = false;
    vyoImageStrip* m_pStrip;
    char m_szCaption[Button_c_iMaxCaption] = {};
    vyoPoint m_captionOffset;
    vyoFont* m_pCaptionFont = nullptr;
    vyoColor m_captionColors[eButtonState_NumberOf] = {0xFF000000, 0xFF000000, 0xFF000000};
    vyoSoundFx* m_pClickSound = nullptr;

    friend class vyoButton;
};

class vyoButton : public vyoHintControl {
public:
    vyoButton(i32 iId, vyoImageStrip* pStrip, vyoPoint pos, vyoScene* pScene);
    ~vyoButton() override;

    void SetCaption(const char* szText, vyoColor normal, vyoColor hover, vyoColor pressed, vyoFont* pFont);
    void SetCaptionOffset(i32 dx, i32 dy) { m_pImpl->m_captionOffset = vyoPoint(dx, dy); }
    void SetClickSound(vyoSoundFx* pSound) { m_pImpl->m_pClickSound = pSound; }

    void MoveTo(i32 x, i32 y) override;
    void GetRect(vyoRect* pRect) override;
    i32 GetWidth() override;
    i32 GetHeight() override;
    void SetActive(bool bOn) override;
    void Draw() override;
    virtual void DrawNormal() { DrawState(eButtonState_Normal); }
    virtual void DrawHover() { DrawState(eButtonState_Hover); }
    virtual void DrawPressed() { DrawState(eButtonState_Pressed); }

    const char* GetCaption() const { return m_pImpl->m_szCaption; }
    i32 GetState() const { return m_pImpl->m_iState; }
    bool IsPressed() const { return m_pImpl->m_bPressed; }
    bool IsRegistered() const { return m_pImpl->m_bRegistered; }
    // Where the caption is drawn in a state, on the screen; false without
    // caption or font.
    bool GetCaptionPosition(i32 iState, vyoPoint* pAt);

protected:
    void DrawState(i32 iState);

private:
    vyoButtonImpl* m_pImpl;
};
