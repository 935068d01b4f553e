#pragma once
// A text label, which can also serve as a one-line edit field fed by typed
// characters. A field takes the focus on a tap in the middle half of its
// width; typing appends at the end and backspace removes from the end. It
// broadcasts eNotify_TextFocus when it takes the focus and
// eNotify_TextChanged when its text changes, and tells its scene
// eNotify_TextDone when it loses the focus.
#include "toolkit/vyoHintControl.h"

class vyoTextControl;

// The longest text a control holds, label or field.
constexpr i32 TextControl_c_iMaxLength = 1200;
constexpr u32 TextControl_c_uCaretBlinkMs = 250;

enum eTextAlign : i32 {
    eTextAlign_Left = 0,
    eTextAlign_Centre = 1,
    eTextAlign_Right = 2,
};

class vyoTextControlImpl : public vyoEventHandler {
public:
    vyoTextControlImpl(vyoTextControl* pOwner, i32 iId, vyoScene* pScene);

    bool OnMouse(i32 iType, vyoPoint pt) override;
    bool OnKey(i32 iType, i32 iCode, i32 iChar) override;
    bool OnNotify(i32 iCode, i32 iValue) override;

private:
    void Type(i32 iChar);
    i32 Length() const;

    i32 m_iId;
    vyoRect m_rect = {0, 0, 0, 0};
    vyoScene* m_pScene;
    vyoTextControl* m_pOwner;
    u32 m_uBlinkTime = 0;
    bool m_bEditable = false;
    bool m_bFocused = false;
    bool m_bCaretShown = false;
    i32 m_iMaxLength = TextControl_c_iMaxLength;
    bool m_bRegistered = false;
    bool m_bPressed = false;
    char m_szText[TextControl_c_iMaxLength + 1] = {};
    vyoFont* m_pFont = nullptr;
    i32 m_iAlign = eTextAlign_Left;
    vyoColor m_textColor = 0;
    vyoColor m_backColor = 0;
    vyoColor m_caretColor = 0xFFFFFFFF;
    f32 m_fScale = 1.0f;

    friend class vyoTextControl;
};

class vyoTextControl : public vyoHintControl {
public:
    // A label: control id -1, event half id 0, not editable.
    vyoTextControl(vyoScene* pScene, vyoPoint pos, const char* szText, i32 iAlign, vyoFont* pFont, f32 fScale);
    vyoTextControl(vyoScene* pScene, i32 iId, vyoPoint pos, const char* szText, vyoFont* pFont, i32 iAlign,
                   bool bEditable, f32 fScale);
    ~vyoTextControl() override;

    void SetBounds(const vyoRect& rect) { m_pImpl->m_rect = rect; }
    // Keeps the size. Anchored, x is the alignment anchor (left edge, centre
    // or right edge); otherwise the top-left goes to (x, y).
    void MoveTo(i32 x, i32 y, bool bAnchored);
    void MoveTo(i32 x, i32 y) override { MoveTo(x, y, false); }
    // The caret takes the text colour; a background colour with alpha 0
    // draws no background.
    void SetColor(vyoColor text, vyoColor background);
    // Texts longer than TextControl_c_iMaxLength are cut.
    void SetText(const char* szText);
    const char* GetText() const { return m_pImpl->m_szText; }
    // Copies at most n - 1 characters and always terminates.
    void GetText(char* pBuffer, i32 n) const;
    void SetEditable(bool bEditable, i32 iMaxLength);
    void SetFocus();
    void KillFocus();

    bool IsEditable() const { return m_pImpl->m_bEditable; }
    bool IsFocused() const { return m_pImpl->m_bFocused; }
    bool IsCaretShown() const { return m_pImpl->m_bCaretShown; }
    bool IsRegistered() const { return m_pImpl->m_bRegistered; }
    i32 GetMaxLength() const { return m_pImpl->m_iMaxLength; }

    void GetRect(vyoRect* pRect) override;
    i32 GetWidth() override { return m_pImpl->m_rect.Width(); }
    i32 GetHeight() override { return m_pImpl->m_rect.Height(); }
    void SetActive(bool bOn) override;
    void Draw() override;

private:
    void Init(vyoPoint pos, const char* szText, vyoFont* pFont, i32 iAlign, bool bEditable, f32 fScale);
    void Register(bool bOn);

    vyoTextControlImpl* m_pImpl;
};
