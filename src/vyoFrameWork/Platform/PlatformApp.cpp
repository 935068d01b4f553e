#include "Platform/PlatformApp.h"
#include "Platform/EventWait.h"
#include "Platform/PlatformPaths.h"
#include "core/vyoEventHandler.h"
#include "core/vyoLog.h"
#include <SDL2/SDL.h>
#include <csignal>
#include <initializer_list>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// The video driver and Mesa keep allocations for the whole process and free
// them only when they are unloaded, after the leak check; they are not ours.
#define IGNORE_DRIVER_ALLOCATIONS() __lsan::ScopedDisabler driverAllocations
#else
#define IGNORE_DRIVER_ALLOCATIONS() (void)0
#endif

namespace {

volatile std::sig_atomic_t g_bTerminateRequested = 0;

extern "C" void OnTerminateSignal(int) { g_bTerminateRequested = 1; }

} // namespace

CPlatformApp::~CPlatformApp()
{
    m_window.Destroy();
    if (m_bSdlStarted)
        SDL_Quit();
}

void CPlatformApp::RequestTerminate() { g_bTerminateRequested = 1; }

void CPlatformApp::InstallSignalHandlers()
{
    struct sigaction sa = {};
    sa.sa_handler = OnTerminateSignal;
    sigemptyset(&sa.sa_mask);
    sigset_t held;
    sigemptyset(&held);
    for (int iSignal : {SIGTERM, SIGHUP, SIGINT}) {
        sigaction(iSignal, &sa, nullptr);
        sigaddset(&held, iSignal);
    }
    sigprocmask(SIG_UNBLOCK, &held, nullptr);
    // A file-size limit makes a write fail, which the save reports, instead
    // of ending the game unsaved.
    signal(SIGXFSZ, SIG_IGN);
}

bool CPlatformApp::StartSdl()
{
    // The terminating signals are ours: the game saves before it goes.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Touches are handled as touches; the mouse events SDL would make of
    // them would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    IGNORE_DRIVER_ALLOCATIONS();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        vyoLog::Instance()->Write("SDL could not start: %s", SDL_GetError());
        return false;
    }
    m_bSdlStarted = true;
    m_eEventWait = EventWaitFor(SDL_GetCurrentVideoDriver());
    return true;
}

int CPlatformApp::Run(CAppShell& shell, const vyoAppOptions& options)
{
    InstallSignalHandlers();
    // Without its documents and bundle folders the game could neither load
    // nor save, nor draw without the bundle's data; the paths have said why.
    if (!PlatformFoldersUsable() || !PlatformBundleHoldsData())
        return 1;
    if (!StartSdl())
        return 1;
    if (!shell.Launch()) {
        shell.Terminate();
        return 1;
    }
    // The launch is the first activation.
    shell.SetVisible(true);
    while (RunOnce(shell, options)) {
    }
    shell.Terminate();
    m_window.Destroy();
    return 0;
}

bool CPlatformApp::RunOnce(CAppShell& shell, const vyoAppOptions& options)
{
    SDL_Event ev;
    bool bGot = WaitForEvent(ev, shell.WaitMs());
    while (bGot && !m_bQuit) {
        HandleEvent(shell, ev);
        bGot = SDL_PollEvent(&ev) != 0;
    }
    if (g_bTerminateRequested)
        m_bQuit = true;
    if (m_bQuit)
        return false;
    shell.RunTimers();
    TapWhenDue(shell, options);
    return !(options.iMaxFrames > 0 && shell.GetDrawnFrames() >= options.iMaxFrames);
}

bool CPlatformApp::WaitForEvent(SDL_Event& ev, u32 uWaitMs)
{
    if (uWaitMs == 0)
        return SDL_PollEvent(&ev) != 0;
    if (m_eEventWait == eEventWait_Driver)
        return SDL_WaitEventTimeout(&ev, (int)uWaitMs) != 0;
    // SDL would look for events once a millisecond here.
    if (SDL_PollEvent(&ev))
        return true;
    SDL_Delay(EventWaitSleepMs(m_eEventWait, uWaitMs));
    return SDL_PollEvent(&ev) != 0;
}

void CPlatformApp::TapWhenDue(CAppShell& shell, const vyoAppOptions& options)
{
    if (m_bTapped || options.iTapAfterFrames <= 0 || shell.GetDrawnFrames() < options.iTapAfterFrames)
        return;
    m_bTapped = true;
    i32 w = 0, h = 0;
    GetFrameSize(w, h);
    shell.PointerDown(w / 2, h / 2);
    shell.PointerUp(w / 2, h / 2);
}

void CPlatformApp::HandleEvent(CAppShell& shell, const SDL_Event& ev)
{
    switch (ev.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        m_bQuit = true;
        break;
    case SDL_APP_LOWMEMORY:
        shell.MemoryWarning();
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(shell, ev);
        break;
    case SDL_TEXTINPUT:
        shell.TextEdit(ev.text.text);
        break;
    case SDL_KEYDOWN:
        HandleKeyEvent(shell, ev);
        break;
    default:
        HandlePointerEvent(shell, ev);
        break;
    }
}

void CPlatformApp::HandleWindowEvent(CAppShell& shell, const SDL_Event& ev)
{
    switch (ev.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        shell.SetVisible(false);
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
        shell.SetVisible(true);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        m_bQuit = true;
        break;
    default:
        break; // focus changes keep the game running and drawing
    }
}

namespace {
// What a key means to a scene while no text field takes typing: a
// character (space, digits, letters; upper case with shift) or a key code
// (Escape cancels, Enter confirms, F1-F3 are the debug codes 1022-1024).
// Both 0 for any other key.
void SceneKey(const SDL_Keysym& key, i32& iChar, i32& iCode)
{
    iChar = iCode = 0;
    const SDL_Keycode k = key.sym;
    if (k == SDLK_SPACE || (k >= SDLK_0 && k <= SDLK_9))
        iChar = (i32)k;
    else if (k >= SDLK_a && k <= SDLK_z)
        iChar = (key.mod & KMOD_SHIFT) ? (i32)(k - SDLK_a + 'A') : (i32)k;
    else if (k == SDLK_ESCAPE)
        iCode = eKeyCode_Cancel;
    else if (k == SDLK_RETURN || k == SDLK_KP_ENTER)
        iCode = eKeyCode_Confirm;
    else if (k >= SDLK_F1 && k <= SDLK_F3)
        iCode = c_iFirstDebugKeyCode + (i32)(k - SDLK_F1);
}
} // namespace

void CPlatformApp::HandleKeyEvent(CAppShell& shell, const SDL_Event& ev)
{
    if (!m_bTextInput) {
        i32 iChar = 0, iCode = 0;
        SceneKey(ev.key.keysym, iChar, iCode);
        if (iChar || iCode) {
            shell.KeyPress(iChar, iCode);
            return;
        }
    }
    switch (ev.key.keysym.sym) {
    case SDLK_BACKSPACE:
        shell.TextEdit("");
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        shell.TextEdit("\n");
        break;
    case SDLK_F12:
        if (!ev.key.repeat)
            shell.MemoryWarning();
        break;
    default:
        break;
    }
}

void CPlatformApp::HandlePointerEvent(CAppShell& shell, const SDL_Event& ev)
{
    i32 w = 0, h = 0;
    GetFrameSize(w, h);
    switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID && !m_bFingerDown) {
            m_bMouseDown = true;
            shell.PointerDown(ev.button.x, ev.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        // Only drags are queued: a pointer moving without a press is not a touch.
        if (m_bMouseDown && (ev.motion.state & SDL_BUTTON_LMASK))
            shell.PointerMove(ev.motion.x, ev.motion.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (ev.button.button == SDL_BUTTON_LEFT && m_bMouseDown) {
            m_bMouseDown = false;
            shell.PointerUp(ev.button.x, ev.button.y);
        }
        break;
    case SDL_FINGERDOWN:
        // One touch at a time, as the game expects.
        if (!m_bFingerDown && !m_bMouseDown) {
            m_bFingerDown = true;
            m_iFinger = ev.tfinger.fingerId;
            shell.PointerDown((f64)ev.tfinger.x * w, (f64)ev.tfinger.y * h);
        }
        break;
    case SDL_FINGERMOTION:
        if (m_bFingerDown && ev.tfinger.fingerId == m_iFinger)
            shell.PointerMove((f64)ev.tfinger.x * w, (f64)ev.tfinger.y * h);
        break;
    case SDL_FINGERUP:
        if (m_bFingerDown && ev.tfinger.fingerId == m_iFinger) {
            m_bFingerDown = false;
            shell.PointerUp((f64)ev.tfinger.x * w, (f64)ev.tfinger.y * h);
        }
        break;
    default:
        break;
    }
}

bool CPlatformApp::GetDisplaySize(i32& w, i32& h)
{
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return false;
    w = mode.w;
    h = mode.h;
    return w > 0 && h > 0;
}

bool CPlatformApp::Create(const char* szTitle, i32 iWidth, i32 iHeight)
{
    IGNORE_DRIVER_ALLOCATIONS();
    if (!m_window.Create(szTitle, iWidth, iHeight, true))
        return false;
    // SDL starts with text input on; the game switches it on only while an
    // edit field asks for the keyboard.
    SDL_StopTextInput();
    m_bTextInput = false;
    return true;
}

void CPlatformApp::Show()
{
    if (m_window.Window())
        SDL_ShowWindow(m_window.Window());
}

void CPlatformApp::GetFrameSize(i32& w, i32& h)
{
    w = h = 0;
    if (m_window.Window())
        SDL_GetWindowSize(m_window.Window(), &w, &h);
}

void CPlatformApp::GetBackingSize(i32& w, i32& h) { m_window.GetDrawableSize(w, h); }

void CPlatformApp::StartTextInput()
{
    SDL_StartTextInput();
    m_bTextInput = true;
}

void CPlatformApp::StopTextInput()
{
    SDL_StopTextInput();
    m_bTextInput = false;
}
