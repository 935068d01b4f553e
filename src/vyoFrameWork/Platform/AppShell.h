#pragma once
// The application shell: start-up, the update and draw timers of the main
// loop, pointer and text input, activation, termination and memory
// warnings, and the ad-mediation callbacks. It talks only to the
// interfaces it is given (ShellInterfaces.h, OutsideClients.h); the
// platform application feeds it the window's events.
#include "Platform/OutsideClients.h"
#include "Platform/RunLoopTimer.h"
#include "Platform/ShellInterfaces.h"

struct vyoShellParts {
    IShellGame* pGame = nullptr;
    IShellEvents* pEvents = nullptr;
    IShellRenderer* pRenderer = nullptr;
    IShellTextures* pTextures = nullptr;
    IShellAudio* pAudio = nullptr;
    IShellNetwork* pNetwork = nullptr;
    IShellAnalytics* pAnalytics = nullptr;
    IShellView* pView = nullptr;
    vyoOutsideClients clients;
    // The install-attribution settings and the advertising id.
    const char* szAttributionDevKey = "";
    const char* szStoreId = "";
    const char* szAdvertisingId = "";
};

class CAppShell : public IAnalyticsClientListener, public IAdMediationListener {
public:
    static constexpr f64 c_fFrameInterval = 1.0 / 30.0;
    static constexpr f64 c_fInactiveDrawInterval = 0.2;
    static constexpr i32 c_iTexturePageSlots = 80;
    static constexpr u32 c_uSaveGapMs = 30000;
    static constexpr u32 c_uUnloadGapMs = 5000;
    static constexpr i32 c_iMainQueueSize = 16;

    explicit CAppShell(const vyoShellParts& parts);
    CAppShell(const CAppShell&) = delete;
    CAppShell& operator=(const CAppShell&) = delete;

    // Configures the clients, creates the game state, the view and the
    // game, shows the window and starts the update timer. False when the
    // view or the game cannot be made.
    bool Launch();

    // One pass of the main loop: the hand-over queue, then the update and
    // the draw timer when they are due. WaitMs says how long the loop may
    // sleep before the next pass.
    void RunTimers();
    u32 WaitMs();

    void Update();
    void Draw();

    // The window was shown or restored (true), minimised or hidden (false).
    void SetVisible(bool bVisible);
    void ResignActive();
    void BecomeActive();
    void EnterForeground();
    void Terminate();
    void MemoryWarning();

    // Pointer input in view points.
    void PointerDown(f64 x, f64 y);
    void PointerMove(f64 x, f64 y);
    void PointerUp(f64 x, f64 y);
    // An edit of the text input: the text typed, "" for a deletion.
    void TextEdit(const char* szUtf8);
    // A key pressed: while no text field takes typing, the character (0 for
    // none) or else the key code (0 for none) reaches the scene or the top
    // dialog; with a field focused the typing goes to TextEdit instead.
    void KeyPress(i32 iChar, i32 iCode);

    bool IsActive() const { return m_bActive; }
    bool IsTerminated() const { return m_bTerminated; }
    i32 GetResumeCount() const { return m_iResumeCount; }
    i32 GetDrawnFrames() const { return m_iDrawnFrames; }
    bool IsDrawTimerRunning() const { return m_drawTimer.IsRunning(); }
    f64 GetDrawInterval() const { return m_drawTimer.GetInterval(); }

    // IAnalyticsClientListener
    void OnRemoteResources() override;
    void OnCampaignAction(const char* szActions) override;
    // IAdMediationListener
    void OnRewardedVideoAvailability(bool bAvailable) override;
    void OnRewardReceived(const char* szRewardName, i32 iAmount) override;
    void OnRewardedVideoShowFailed() override;
    void OnInterstitialLoaded() override;
    void OnInterstitialShown() override;
    void OnInterstitialShowFailed() override;
    void OnInterstitialClosed() override;

    // Runs what the ad callbacks handed over, oldest first.
    void DrainMainQueue();

private:
    enum eHandOver {
        eHandOver_Availability,
        eHandOver_Reward,
        eHandOver_VideoFailed,
        eHandOver_InterstitialLoaded,
        eHandOver_InterstitialShown,
        eHandOver_InterstitialFailed,
    };
    struct HandOver {
        eHandOver eKind;
        i32 iValue;
    };

    void ConfigureClients();
    bool LoadView();
    void UpdateTextInput();
    void PushPointer(i32 iPhase, f64 x, f64 y);
    void HandOverToMain(eHandOver eKind, i32 iValue);
    void RunHandOver(const HandOver& h);

    vyoShellParts m_parts;
    CLoopClock m_clock;
    CRunLoopTimer m_updateTimer;
    CRunLoopTimer m_drawTimer;
    i32 m_iGameWidth = 0;
    i32 m_iGameHeight = 0;
    i32 m_iResumeCount = 0;
    i32 m_iDrawnFrames = 0;
    bool m_bGameStateMade = false;
    bool m_bGameMade = false;
    bool m_bLaunched = false;
    bool m_bActive = false;
    bool m_bTerminated = false;
    u32 m_uLastSaveMs = 0;
    u32 m_uLastUnloadMs = 0;
    HandOver m_queue[c_iMainQueueSize] = {};
    i32 m_iQueued = 0;
};
