#pragma once
// The drawing facade through which all game and framework code draws. It
// also keeps the screen size, the default font, the clip rectangle, the frame
// rate, the on-screen keyboard request and the quit request, and it pumps the
// queued touches into the event-handler registry.
//
// Lifecycle, state and input live in vyoGraphics.cpp, image and shape
// drawing in vyoGraphicsDraw.cpp, text in vyoGraphicsText.cpp.
#include "core/vyoTypes.h"

class vyoImage;
class vyoImageGrid;
class vyoFont;

struct vyoGraphicsImpl {
    i32 iColorDepth = 32;
    i32 iWidth = 0;
    i32 iHeight = 0;
    bool bQuitRequested = false;
    bool bWindowed = false;
    vyoFont* pDefaultFont = nullptr;
    vyoRect clip = {0, 0, 0, 0};
    i32 iFrameRate = 30;
    i32 iMsPerFrame = 33;
};

class vyoGraphics {
public:
    // Lifecycle and state. Create makes the one facade (later calls return
    // it unchanged); the windowed flag starts false whatever is passed, and
    // the game object sets it from the settings.
    static vyoGraphics* Create(i32 iWidth, i32 iHeight, const char* szTitle, bool bWindowed, i32 iColorDepth);
    static vyoGraphics* Instance();
    static void Destroy();

    // Frame rate and 1000 / fps milliseconds per frame; fps <= 0 is ignored.
    void SetFrameRate(i32 iFps);
    i32 GetFrameRate() const { return m_impl.iFrameRate; }
    i32 GetMsPerFrame() const { return m_impl.iMsPerFrame; }
    i32 GetWidth() const { return m_impl.iWidth; }
    i32 GetHeight() const { return m_impl.iHeight; }
    void RequestQuit() { m_impl.bQuitRequested = true; }
    bool IsQuitRequested() const { return m_impl.bQuitRequested; }
    void EnterWindowedMode() { m_impl.bWindowed = true; }
    void LeaveWindowedMode() { m_impl.bWindowed = false; }
    bool IsWindowedMode() const { return m_impl.bWindowed; }
    // Set by an edit field that takes the focus, cleared when it loses it;
    // the shell turns it into focus of its text input.
    void SetKeyboardRequested(bool bOn) { m_bKeyboardRequested = bOn; }
    bool IsKeyboardRequested() const { return m_bKeyboardRequested; }
    void SetDefaultFont(vyoFont* pFont) { m_impl.pDefaultFont = pFont; }
    vyoFont* GetDefaultFont() const { return m_impl.pDefaultFont; }
    // The facade's clip rectangle, also set on (and cleared from) the
    // renderer. Cleared, it is the whole screen.
    void SetClipRect(vyoPoint topLeft, vyoPoint bottomRight);
    void ClearClipRect();
    const vyoRect& GetClipRect() const { return m_impl.clip; }
    bool IsSlowDevice() const { return false; }
    // The touch queue's current position.
    vyoPoint GetMousePos() const;
    // Hands every queued touch, oldest first, to the event-handler registry
    // as a mouse event (queue type + 1).
    void PumpInput();

    // Images (x, y in game pixels; alpha 0..1; percent 100 = natural size;
    // zoom 1.0 = natural size; bCentre scales about the box's centre).
    void DrawImage(vyoImage* pImage, i32 x, i32 y);
    void DrawImageAlpha(vyoImage* pImage, i32 x, i32 y, f32 fAlpha);
    void DrawImageScaled(vyoImage* pImage, i32 x, i32 y, i32 iPercent, bool bCentre);
    void DrawImageScaledAlpha(vyoImage* pImage, i32 x, i32 y, i32 iPercent, bool bCentre, f32 fAlpha);
    void DrawImageTinted(vyoImage* pImage, i32 x, i32 y, vyoColor color, f32 fAlpha);
    void DrawFrame(vyoImageGrid* pGrid, i32 x, i32 y, i32 iFrame);
    void DrawFrameAlpha(vyoImageGrid* pGrid, i32 x, i32 y, i32 iFrame, f32 fAlpha);
    void DrawFrameScaled(vyoImageGrid* pGrid, i32 x, i32 y, i32 iFrame, i32 iPercent, bool bCentre);
    void DrawFrameScaledAlpha(vyoImageGrid* pGrid, i32 x, i32 y, i32 iFrame, i32 iPercent, bool bCentre, f32 fAlpha);
    void DrawFrameZoomed(vyoImageGrid* pGrid, i32 x, i32 y, i32 iFrame, bool bCentre, f32 fAlpha, f32 fZoom);
    void DrawFrameTinted(vyoImageGrid* pGrid, i32 x, i32 y, i32 iFrame, vyoColor color, i32 iPercent, bool bCentre, f32 fAlpha);
    void DrawFrameTintedZoomed(vyoImageGrid* pGrid, i32 x, i32 y, i32 iFrame, vyoColor color, f32 fAlpha, f32 fZoom);
    void DrawGridCellScaled(vyoImageGrid* pGrid, i32 x, i32 y, i32 iRow, i32 iColumn, i32 iPercent, bool bCentre);
    void DrawGridCellScaledAlpha(vyoImageGrid* pGrid, i32 x, i32 y, i32 iRow, i32 iColumn, i32 iPercent, bool bCentre, f32 fAlpha);

    // Shapes.
    void FillRect(vyoRect* pRect, vyoColor color);
    void FillRectRGBA(vyoRect* pRect, f32 r, f32 g, f32 b, f32 a);
    void DrawRect(vyoRect* pRect, vyoColor color);
    void DrawAxisLine(i32 x1, i32 y1, i32 x2, i32 y2, vyoColor color);
    void DrawLine(i32 x1, i32 y1, i32 x2, i32 y2, vyoColor color, f32 fStartAlpha, f32 fEndAlpha);

    // Text: declared here by the font code (vyoGraphicsText.cpp).
    // -- text operations begin --
    // A null font means the default font; with none nothing is drawn and 0
    // is returned. The colour 0 means opaque white, untinted.
    void DrawText(const char* szText, i32 x, i32 y, vyoColor color = 0, vyoFont* pFont = nullptr, f32 fScale = 1.0f);
    // x is the right edge.
    void DrawTextRight(const char* szText, i32 x, i32 y, vyoColor color = 0, vyoFont* pFont = nullptr,
                       f32 fScale = 1.0f);
    // x is the centre.
    void DrawTextCentered(const char* szText, i32 x, i32 y, vyoColor color = 0, vyoFont* pFont = nullptr,
                          f32 fScale = 1.0f);
    // At most iLength bytes; returns the pen's advance on the last line.
    i32 DrawTextRun(const char* szText, i32 iLength, i32 x, i32 y, bool bMeasureOnly, vyoColor color,
                    vyoFont* pFont, f32 fScale = 1.0f);
    // Lays the text out in justified lines of whole words; returns the
    // height used.
    i32 DrawTextBox(const char* szText, i32 x, i32 y, i32 iWidth, vyoColor color, vyoFont* pFont, bool bMeasureOnly,
                    bool bCentre, i32 iLineGap);
    // -- text operations end --

private:
    vyoGraphics(i32 iWidth, i32 iHeight, i32 iColorDepth);
    ~vyoGraphics() = default;
    vyoGraphics(const vyoGraphics&) = delete;
    vyoGraphics& operator=(const vyoGraphics&) = delete;

    vyoGraphicsImpl m_impl;
    bool m_bKeyboardRequested = false;

    static vyoGraphics* sm_pInstance;
};
