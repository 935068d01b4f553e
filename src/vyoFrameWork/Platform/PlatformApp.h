#pragma once
// The desktop application around the shell: SDL start-up, the window with
// its GL surface, the main loop that waits for events and the shell's
// timers, and the translation of SDL's events into the shell's calls.
//
// Lifecycle on the desktop: minimising or hiding the window resigns,
// showing or restoring it becomes active again; focus moving to another
// window changes nothing (a visible window keeps drawing). Closing the
// window, SIGTERM, SIGHUP (the terminal closed) and SIGINT terminate; the
// signal handler only sets a flag that the loop acts on. F12 raises a
// memory warning (for testing).
#include "Platform/AppShell.h"
#include "Platform/EventWait.h"
#include "Platform/PlatformWindow.h"

union SDL_Event;

struct vyoAppOptions {
    // Quit after this many drawn frames (0: run until closed).
    i32 iMaxFrames = 0;
    // Tap the middle of the window once, after this many drawn frames (0:
    // never), so that a headless run gets past a screen that waits for a
    // touch.
    i32 iTapAfterFrames = 0;
};

class CPlatformApp : public IShellView {
public:
    CPlatformApp() = default;
    ~CPlatformApp() override;

    // Checks the folders, starts SDL, launches the shell and runs the loop
    // until the program terminates. Returns the process's exit status (1
    // when a folder was refused or the launch failed).
    int Run(CAppShell& shell, const vyoAppOptions& options);

    // IShellView
    bool GetDisplaySize(i32& w, i32& h) override;
    bool Create(const char* szTitle, i32 iWidth, i32 iHeight) override;
    void Show() override;
    void GetFrameSize(i32& w, i32& h) override;
    void GetBackingSize(i32& w, i32& h) override;
    void MakeCurrent() override { m_window.MakeCurrent(); }
    void Present() override { m_window.Present(); }
    void StartTextInput() override;
    void StopTextInput() override;
    bool IsTextInputActive() override { return m_bTextInput; }

    // Asks the loop to terminate (what the signal handler does).
    static void RequestTerminate();
    // Catches the terminating signals and lets them through when the parent
    // held them back. The program's first step: a signal before it would end
    // the game by the default action, unsaved.
    static void InstallSignalHandlers();

private:
    bool StartSdl();
    // Waits for the next event or timer, handles what came; false once the
    // program is to end.
    bool RunOnce(CAppShell& shell, const vyoAppOptions& options);
    // The next event, waiting at most uWaitMs for it (see EventWait.h);
    // false when none came.
    bool WaitForEvent(SDL_Event& ev, u32 uWaitMs);
    void HandleEvent(CAppShell& shell, const SDL_Event& ev);
    void HandleWindowEvent(CAppShell& shell, const SDL_Event& ev);
    void HandlePointerEvent(CAppShell& shell, const SDL_Event& ev);
    void HandleKeyEvent(CAppShell& shell, const SDL_Event& ev);
    void TapWhenDue(CAppShell& shell, const vyoAppOptions& options);

    CPlatformWindow m_window;
    bool m_bSdlStarted = false;
    bool m_bTextInput = false;
    bool m_bMouseDown = false;
    bool m_bFingerDown = false;
    i64 m_iFinger = 0;
    bool m_bQuit = false;
    bool m_bTapped = false;
    eEventWait m_eEventWait = eEventWait_Slices;
};
