#pragma once
// The game's one window with its OpenGL ES 1.1 context (Mesa), created
// through SDL. With SDL_VIDEODRIVER=offscreen it needs no display.
#include "core/vyoTypes.h"

struct SDL_Window;

class CPlatformWindow {
public:
    CPlatformWindow() = default;
    ~CPlatformWindow();
    CPlatformWindow(const CPlatformWindow&) = delete;
    CPlatformWindow& operator=(const CPlatformWindow&) = delete;

    // Initialises SDL video, opens a window of the given size and makes a
    // GLES 1.1 context with a 24-bit depth buffer current. False on failure
    // (the reason is logged).
    bool Create(const char* szTitle, i32 iWidth, i32 iHeight, bool bHidden);
    void Destroy();
    void MakeCurrent();
    void Present();

    SDL_Window* Window() const { return m_pWindow; }
    // The drawable's size in pixels.
    void GetDrawableSize(i32& w, i32& h) const;
    bool IsOpen() const { return m_pWindow != nullptr; }

private:
    SDL_Window* m_pWindow = nullptr;
    void* m_pContext = nullptr;
};
