/*
 * Takes the game through start-up, a timed main loop, activation changes and shutdown, by way of
 * the interfaces in m_parts. Launch must succeed before SetVisible has any effect, and the first
 * activation starts the draw timer. A RunTimers pass first applies the queued ad results to the
 * shared ad state, then runs the update and the draw that are due. Most ad callbacks just queue a
 * record, so their effects normally appear at that drain and not in the middle of a client call.
 * Terminate ends the loop and frees what the made and launched flags say exists.
 */
#include "Platform/AppShell.h"
#include "Platform/AdState.h"
#include "Platform/ScreenMapping.h"
#include "Platform/TypedText.h"
#include "core/vyoEventHandler.h"
#include "core/vyoLog.h"
#include "core/vyoTime.h"
#include <cstdio>
#include <cstring>

namespace {

enum ePointer { ePointer_Down, ePointer_Move, ePointer_Up };

// ConfigureClients passes the length of this list as a literal 2, so the two must be changed
// together.
const char* const c_szAdUnits[] = {"rewardedvideo", "interstitial"};

void ConsoleLine(const char* szText)
{
    std::printf("%s\n", szText);
    std::fflush(stdout);
}

} // namespace

CAppShell::CAppShell(const vyoShellParts& parts) : m_parts(parts) {}

bool CAppShell::Launch()
{
    ConsoleLine("Kinhollow 2: starting");
    vyoLog::Instance()->Write("Kinhollow 2 starting");
    ConfigureClients();
    if (!LoadView())
        return false;
    m_parts.pView->Show();
    m_updateTimer.SetInterval(c_fFrameInterval, m_clock.Now());
    // The launch took long enough: the first update runs at once.
    m_updateTimer.StartNow(m_clock.Now());
    m_parts.clients.pRatePrompt->AppLaunched(false);
    // Set only once everything above has succeeded: until then SetVisible ignores the window, and
    // Terminate leaves out the game's Shutdown.
    m_bLaunched = true;
    // The draw timer waits for the first activation.
    return true;
}

void CAppShell::ConfigureClients()
{
    IShellGame* pGame = m_parts.pGame;
    vyoOutsideClients& c = m_parts.clients;
    c.pAnalytics->Start(pGame->GetAnalyticsAppId(), pGame->GetAnalyticsApiKey(), this);
    m_iResumeCount = 0;
    c.pAds->SetUserId(m_parts.szAdvertisingId);
    // The listener goes in before Init, so a result reported during start-up already has somewhere
    // to go.
    c.pAds->SetListener(this);
    c.pAds->Init(pGame->GetAdMediationAppKey(), c_szAdUnits, 2);
    c.pAds->LoadInterstitial();
    c.pAttribution->SetDeveloperKey(m_parts.szAttributionDevKey);
    c.pAttribution->SetStoreId(m_parts.szStoreId);
    c.pAttribution->SetCustomerUserId(c.pAnalytics->GetUserId());
}

bool CAppShell::LoadView()
{
    IShellGame* pGame = m_parts.pGame;
    pGame->CreateGameState();
    m_bGameStateMade = true;
    i32 w = 0, h = 0;
    if (m_parts.pView->GetDisplaySize(w, h) && IsWideDisplay(w, h))
        pGame->SetWideScreen();
    // Read after the wide-screen choice, so the view, the renderer and the touch conversion all
    // work with the size that results from it.
    m_iGameWidth = pGame->GetScreenWidth();
    m_iGameHeight = pGame->GetScreenHeight();
    if (!m_parts.pView->Create(pGame->GetTitle(), m_iGameWidth, m_iGameHeight)) {
        vyoLog::Instance()->Write("The game's view could not be created");
        return false;
    }
    m_parts.pTextures->Init(c_iTexturePageSlots);
    m_parts.pRenderer->Init(m_iGameWidth, m_iGameHeight);
    // Set before CreateGame is tried, so a game that fails part-way is still deleted by Terminate.
    m_bGameMade = true;
    if (!pGame->CreateGame()) {
        vyoLog::Instance()->Write("The game could not start");
        return false;
    }
    return true;
}

void CAppShell::RunTimers()
{
    if (m_bTerminated)
        return;
    DrainMainQueue();
    u64 uNow = m_clock.Now();
    if (m_updateTimer.TakeTick(uNow))
        Update();
    // The update may end the application, so the flag is tested again. uNow dates from before the
    // update; a draw that falls due during it waits for the next pass.
    if (!m_bTerminated && m_drawTimer.TakeTick(uNow))
        Draw();
}

u32 CAppShell::WaitMs()
{
    const u64 uCeiling = 100000;
    u64 uNow = m_clock.Now();
    u64 uWait = m_updateTimer.TimeUntilTick(uNow, uCeiling);
    u64 uDraw = m_drawTimer.TimeUntilTick(uNow, uCeiling);
    if (uDraw < uWait)
        uWait = uDraw;
    // Microseconds are rounded up to milliseconds: 33333 gives 34. Rounding down would wake the
    // loop just before the tick, and a rest below 1000 would give 0 and make it spin.
    return (u32)((uWait + 999) / 1000);
}

void CAppShell::Update()
{
    IShellGame* pGame = m_parts.pGame;
    m_parts.clients.pAnalytics->Pump();
    m_parts.clients.pAds->Pump();
    m_parts.pNetwork->Pump();
    m_parts.pAudio->Pump();
    if (pGame->HasTopDialog()) {
        // Under an open dialog the game's own update stands still; the
        // dialog updates (and pumps the queued touches) itself.
        pGame->ActivateCurrentScene();
        pGame->UpdateTopDialog();
    } else {
        pGame->Update();
    }
    m_parts.pEvents->PumpInput();
    // Comes last, so a keyboard request made by this update or its input takes effect in the same
    // pass.
    UpdateTextInput();
}

// Compares what the game wants with what the view is doing and acts only on a difference. The
// end-of-input character is therefore sent when an active input is closed, not on every update
// without a keyboard.
void CAppShell::UpdateTextInput()
{
    IShellView* pView = m_parts.pView;
    bool bWanted = m_parts.pEvents->IsKeyboardRequested();
    if (bWanted && !pView->IsTextInputActive()) {
        pView->StartTextInput();
    } else if (!bWanted && pView->IsTextInputActive()) {
        pView->StopTextInput();
        m_parts.pEvents->SendChar(Key_c_iEndOfInput);
    }
}

void CAppShell::Draw()
{
    IShellView* pView = m_parts.pView;
    i32 bw = 0, bh = 0;
    pView->MakeCurrent();
    pView->GetBackingSize(bw, bh);
    m_parts.pRenderer->BeginFrame(0, bw, bh);
    if (m_parts.pGame->HasTopDialog())
        m_parts.pGame->DrawTopDialog();
    else
        m_parts.pGame->Draw();
    m_parts.pRenderer->EndFrame();
    pView->Present();
    if (++m_iDrawnFrames == 1)
        vyoLog::Instance()->Write("First frame drawn at tick %u", GetTickMs());
}

void CAppShell::SetVisible(bool bVisible)
{
    // Repeated reports of the same state stop here; otherwise a second hide would save and pause
    // again, and a second show would raise m_iResumeCount once too often.
    if (!m_bLaunched || m_bTerminated || bVisible == m_bActive)
        return;
    if (!bVisible) {
        ResignActive();
        return;
    }
    // Coming back from the background; the launch itself is the first
    // activation and has no foreground step before it.
    if (m_iResumeCount > 0)
        EnterForeground();
    BecomeActive();
}

// Only the draw timer is stopped. The update timer keeps running, so a hidden game is still
// updated but no longer drawn.
void CAppShell::ResignActive()
{
    m_bActive = false;
    m_parts.pEvents->Broadcast(eNotify_AppActive, 0);
    m_parts.pGame->SaveGame();
    m_drawTimer.SetInterval(c_fInactiveDrawInterval, m_clock.Now());
    m_parts.pAudio->PauseAll();
    m_parts.pAnalytics->OnResignActive();
    m_parts.pAnalytics->PauseGame();
    m_parts.pTextures->UnloadAll();
    m_drawTimer.Stop();
}

void CAppShell::BecomeActive()
{
    m_bActive = true;
    m_parts.pEvents->Broadcast(eNotify_AppActive, 1);
    m_drawTimer.SetInterval(c_fFrameInterval, m_clock.Now());
    m_parts.pAudio->ResumeAll();
    m_parts.pAnalytics->UnpauseGame();
    // The window shows a frame at once instead of one interval later.
    m_drawTimer.StartNow(m_clock.Now());
    // Tested before the increment: the count is 0 at the launch and 1 at the first return, so the
    // tag is first set on the second return.
    if (m_iResumeCount >= 2)
        m_parts.pAnalytics->SetMessageTag("resume");
    ++m_iResumeCount;
    ConsoleLine("Kinhollow 2: active");
    m_parts.clients.pAttribution->TrackAppLaunch();
    m_parts.clients.pSocial->ActivateApp();
}

void CAppShell::EnterForeground()
{
    m_parts.clients.pRatePrompt->AppEnteredForeground(true);
}

void CAppShell::Terminate()
{
    if (m_bTerminated)
        return;
    // Set before the teardown, so a nested call returns at once, and RunTimers and SetVisible do
    // nothing from here on.
    m_bTerminated = true;
    m_drawTimer.Stop();
    m_updateTimer.Stop();
    vyoLog::Instance()->Write("Kinhollow 2 terminating");
    IShellGame* pGame = m_parts.pGame;
    // A launch that failed half-way frees what it made; only a started game
    // is shut down.
    if (m_bLaunched)
        pGame->Shutdown();
    // Deleting the game ends the log; nothing may write to it after this,
    // or a later line would start the file afresh and lose the run's log.
    if (m_bGameMade)
        pGame->DeleteGame();
    if (m_bGameStateMade)
        pGame->DestroyGameState();
    m_parts.pNetwork->Shutdown();
    m_parts.pAudio->Shutdown();
    m_parts.pRenderer->Shutdown();
}

void CAppShell::MemoryWarning()
{
    u32 t = GetTickMs();
    // A last save time of 0 means none has been made yet. Saving and unloading keep separate gaps:
    // after both ran at tick 10000, a warning at 16000 only unloads (6000 is over 5000 but not
    // over 30000), and one at 41000 does both. The unsigned difference stays right when the tick
    // counter wraps.
    if (m_uLastSaveMs == 0 || t - m_uLastSaveMs > c_uSaveGapMs) {
        m_parts.pGame->SaveGame();
        m_uLastSaveMs = t;
    }
    if (t - m_uLastUnloadMs > c_uUnloadGapMs) {
        m_parts.pTextures->UnloadAll();
        m_uLastUnloadMs = t;
    }
}

void CAppShell::PointerDown(f64 x, f64 y) { PushPointer(ePointer_Down, x, y); }
void CAppShell::PointerMove(f64 x, f64 y) { PushPointer(ePointer_Move, x, y); }
void CAppShell::PointerUp(f64 x, f64 y) { PushPointer(ePointer_Up, x, y); }

void CAppShell::PushPointer(i32 iPhase, f64 x, f64 y)
{
    vyoTouchView view;
    i32 w = 0, h = 0;
    m_parts.pView->GetFrameSize(w, h);
    view.fFrameWidth = w;
    view.fFrameHeight = h;
    view.fZoom = m_parts.pRenderer->GetZoom();
    m_parts.pRenderer->GetPan(view.iPanX, view.iPanY);
    view.iGameWidth = m_iGameWidth;
    view.iGameHeight = m_iGameHeight;
    view.bFlipXY = w > h;
    vyoPoint p;
    if (!ConvertTouchToGame(view, x, y, p))
        return;
    if (iPhase == ePointer_Move)
        m_parts.pEvents->PushMove(p.x, p.y);
    else
        m_parts.pEvents->PushButton(iPhase == ePointer_Down, p.x, p.y);
}

void CAppShell::TextEdit(const char* szUtf8)
{
    if (!m_parts.pView->IsTextInputActive())
        return;
    vyoTextEdit edit = FilterTextEdit(szUtf8);
    if (edit.iChar >= 0)
        m_parts.pEvents->SendChar(edit.iChar);
}

void CAppShell::KeyPress(i32 iChar, i32 iCode)
{
    // The opposite test to the one in TextEdit, so a keystroke reaches the game by one path and
    // not by both.
    if (m_parts.pView->IsTextInputActive())
        return;
    if (iChar > 0)
        m_parts.pEvents->SendKey(eKey_Char, 0, iChar);
    else if (iCode > 0)
        m_parts.pEvents->SendKey(eKey_Code, iCode, 0);
}

void CAppShell::OnRemoteResources() { m_parts.pAnalytics->OnRemoteResources(); }
void CAppShell::OnCampaignAction(const char* szActions) { m_parts.pAnalytics->HandleCampaignAction(szActions ? szActions : ""); }

void CAppShell::OnRewardedVideoAvailability(bool bAvailable) { HandOverToMain(eHandOver_Availability, bAvailable ? 1 : 0); }

void CAppShell::OnRewardReceived(const char* szRewardName, i32 iAmount)
{
    // Only coins are a reward of this game; anything else is ignored.
    if (szRewardName && std::strcmp(szRewardName, "Coins") == 0)
        HandOverToMain(eHandOver_Reward, iAmount);
}

void CAppShell::OnRewardedVideoShowFailed() { HandOverToMain(eHandOver_VideoFailed, 0); }

void CAppShell::OnInterstitialLoaded()
{
    ConsoleLine("Kinhollow 2: interstitial loaded");
    HandOverToMain(eHandOver_InterstitialLoaded, 0);
}

void CAppShell::OnInterstitialShown() { HandOverToMain(eHandOver_InterstitialShown, 0); }
void CAppShell::OnInterstitialShowFailed() { HandOverToMain(eHandOver_InterstitialFailed, 0); }

void CAppShell::OnInterstitialClosed()
{
    // Acts at once: it only asks the client for the next interstitial.
    m_parts.clients.pAds->LoadInterstitial();
}

void CAppShell::HandOverToMain(eHandOver eKind, i32 iValue)
{
    // Everything here runs on the main thread, so a full queue can be
    // emptied on the spot instead of losing a reward.
    if (m_iQueued >= c_iMainQueueSize)
        DrainMainQueue();
    // A drain leaves the queue empty, so there is room here: with 16 entries waiting, the
    // seventeenth runs them and lands in slot 0.
    m_queue[m_iQueued++] = {eKind, iValue};
}

void CAppShell::DrainMainQueue()
{
    // What a hand-over queues in turn runs in the next round.
    while (m_iQueued > 0) {
        // The batch is a copy and the count is cleared before it runs, so a hand-over queued
        // meanwhile goes into a free slot and cannot overwrite an entry still to be run.
        HandOver batch[c_iMainQueueSize];
        i32 n = m_iQueued;
        for (i32 i = 0; i < n; ++i)
            batch[i] = m_queue[i];
        m_iQueued = 0;
        for (i32 i = 0; i < n; ++i)
            RunHandOver(batch[i]);
    }
}

void CAppShell::RunHandOver(const HandOver& h)
{
    vyoAdState& ads = GetAdState();
    IShellAnalytics* pAnalytics = m_parts.pAnalytics;
    switch (h.eKind) {
    case eHandOver_Availability:
        // Both flags take the same value, so losing availability also withdraws a report still
        // waiting to be made.
        ads.bRewardedVideoAvailable = ads.bToReport = h.iValue != 0;
        break;
    case eHandOver_Reward:
        ads.iPendingReward = h.iValue;
        pAnalytics->AdComplete();
        pAnalytics->RewardedVideoResult(true);
        break;
    case eHandOver_VideoFailed:
        pAnalytics->AdFailed("");
        pAnalytics->RewardedVideoResult(false);
        break;
    case eHandOver_InterstitialLoaded:
        ads.bInterstitialLoaded = true;
        break;
    case eHandOver_InterstitialShown:
        pAnalytics->InterstitialResult(true);
        break;
    case eHandOver_InterstitialFailed:
        pAnalytics->InterstitialResult(false);
        break;
    }
}
