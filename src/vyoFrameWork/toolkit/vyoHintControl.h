#pragma once
// The base of every control: an id, a rectangle relative to its scene and a
// tooltip. The tooltip shows at once when armed, stays at full opacity for
// its delay plus 750 ms and fades out over the next 750 ms. Used by itself
// the control only shows its tooltip while the pointer rests over it.
#include "core/vyoEventHandler.h"
#include "toolkit/vyoControl.h"

class vyoFont;
class vyoHintControl;

constexpr i32 HintControl_c_iMaxText = 256;
constexpr i32 HintControl_c_iDefaultDelay = 500;
// Full opacity for this long after the delay, then a fade of the same span.
constexpr i32 HintControl_c_iShowMs = 750;
constexpr i32 HintControl_c_iFadeMs = 750;

// The event half of a control's tooltip. A plain hint control registers it;
// the other controls arm and disarm it from their own event halves.
class vyoHintControlImpl : public vyoEventHandler {
public:
    vyoHintControlImpl(i32 iId, const vyoRect& rect, vyoScene* pScene);

    bool OnMouse(i32 iType, vyoPoint pt) override;

    // Arms the tooltip at a screen point (plus the offset); an armed tooltip
    // is not re-armed.
    void Arm(vyoPoint at);
    void Disarm() { m_bArmed = false; }
    bool IsArmed() const { return m_bArmed; }
    // The tooltip's opacity (0-255) at a tick, or -1 when nothing is drawn;
    // a tooltip past its fade is disarmed.
    i32 GetAlphaAt(u32 uNow);
    void Draw();

    void SetText(const char* szText, vyoColor textColor, vyoFont* pFont);
    const char* GetText() const { return m_szText; }
    void SetDelay(i32 iMs) { m_iDelay = iMs; }
    i32 GetDelay() const { return m_iDelay; }
    void SetEnabled(bool bOn) { m_bEnabled = bOn; }
    vyoPoint GetPoint() const { return m_point; }
    // The box the tooltip fills, moved into the screen.
    vyoRect GetBox() const;

private:
    i32 m_iId;
    vyoRect m_rect;
    vyoScene* m_pScene;
    bool m_bRegistered = false;
    vyoRect m_textBox = {0, 0, 0, 0};
    bool m_bEnabled = false;
    bool m_bArmed = false;
    u32 m_uArmTime = 0;
    i32 m_iDelay;
    vyoPoint m_point;
    vyoPoint m_offset;
    char m_szText[HintControl_c_iMaxText] = {};
    vyoFont* m_pFont = nullptr;
    vyoColor m_textColor;
    vyoColor m_borderColor;
    vyoColor m_fillColor;

    friend class vyoHintControl;
};

class vyoHintControl : public vyoControl {
public:
    static constexpr vyoColor c_defaultTextColor = 0xFF000000;
    static constexpr vyoColor c_defaultBorderColor = 0x66000000;
    static constexpr vyoColor c_defaultFillColor = 0x99FFFFFF;

    // A control with a tooltip over a scene-relative rectangle; colour 0
    // selects the default text colour.
    vyoHintControl(i32 iId, const vyoRect& rect, vyoScene* pScene, const char* szText, vyoColor color, vyoFont* pFont);
    // The base of the other controls: no rectangle, tooltip disabled.
    explicit vyoHintControl(i32 iId);
    ~vyoHintControl() override;
    vyoHintControl(const vyoHintControl&) = delete;
    vyoHintControl& operator=(const vyoHintControl&) = delete;

    virtual void MoveTo(i32 x, i32 y);
    // The rectangle on the screen (scene top-left added).
    virtual void GetRect(vyoRect* pRect);
    virtual i32 GetWidth();
    virtual i32 GetHeight();
    virtual void SetActive(bool bOn);
    virtual void Draw() {}
    void DrawHint();

    // Replaces the tooltip and enables it; colour 0 and a null font keep the
    // current ones.
    void SetHint(const char* szText, vyoColor color, vyoFont* pFont);
    void SetHintDelay(i32 iMs) { m_pHint->SetDelay(iMs); }
    // The delay of controls created afterwards.
    static void SetDefaultHintDelay(i32 iMs) { sm_iDefaultDelay = iMs; }
    static i32 GetDefaultHintDelay() { return sm_iDefaultDelay; }

    i32 GetId() const { return m_iId; }
    vyoHintControlImpl* GetHintImpl() const { return m_pHint; }

protected:
    i32 m_iId;
    vyoHintControlImpl* m_pHint;

private:
    static i32 sm_iDefaultDelay;
    friend class vyoHintControlImpl;
};
