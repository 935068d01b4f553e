#pragma once
// The box of one tutorial tip: its text, an "OK" button and, optionally, a
// glowing arrow that bobs toward a point of the screen or of the house. It
// is shown non-blocking, so the scene under it keeps updating and taking
// touches. A guided instruction closes itself when a stand-alone tip waits
// for its scene. Its result is 0 after OK (or a forced close) and 1 when
// it closed itself.
#include "Dialogs/DialogParts.h"

class theTipDialog : public vyoTiledDialog {
public:
    static constexpr i32 c_iOkButton = 2;
    // Room the panel needs beside the text: the framework's panel inset of
    // 12 and 72 of frame.
    static constexpr i32 c_iSideRoom = 84;
    static constexpr i32 c_iMaxLine = 200;

    theTipDialog(i32 iTip, i32 iArrow, i32 x, i32 y, bool bWorldAnchored);
    ~theTipDialog() override;

    bool OnMouse(i32, vyoPoint) override { return false; }
    bool OnNotify(i32 iCode, i32 iValue) override;
    i32 GetResult() override { return m_iResult; }
    void DrawContents(f32 fAlpha) override;
    // Closed at once, without fading, as confirmed.
    void CloseNow();

    i32 GetTip() const { return m_iTip; }
    i32 GetTextWidth() const { return m_iTextWidth; }
    i32 GetTextOffset() const { return m_iTextOffset; }
    bool IsOneLine() const { return m_bOneLine; }
    bool IsCloseArmed() const { return m_bCloseArmed; }
    // Where the arrow was drawn last (its top-left), and how far it bobbed.
    vyoPoint GetArrowDrawn() const { return m_ptArrowDrawn; }
    i32 GetArrowOffset() const { return m_iArrowOffset; }
    i32 GetAmplitude() const { return m_iAmplitude; }

private:
    // A tutorial tip over the house scene: its box is the view's width and
    // it sits at the top of the screen.
    bool IsOverHouse() const;
    void Layout();
    void PlaceArrow(i32 x, i32 y);
    void AutoClose();
    void DrawText();
    void DrawArrow();

    CDialogImages m_images;
    i32 m_iTip;
    const char* m_szText;
    vyoColor m_textColor = 0xFFFFFFFF;
    i32 m_iTextWidth = 0;
    i32 m_iTextOffset = 0;
    bool m_bOneLine = false;
    bool m_bTutorial;
    i32 m_iArrow;
    vyoImage* m_pArrow = nullptr;
    vyoPoint m_ptArrow;
    i32 m_iAmplitude = 0;
    bool m_bWorldAnchored;
    f64 m_dAngle = -360.0;
    f64 m_dStep = 5.0;
    i32 m_iOpenTime = 0;
    i32 m_iNextCheck = 0;
    bool m_bCloseArmed = false;
    i32 m_iCloseTime = 0;
    i32 m_iResult = 1;
    vyoPoint m_ptArrowDrawn;
    i32 m_iArrowOffset = 0;
};
