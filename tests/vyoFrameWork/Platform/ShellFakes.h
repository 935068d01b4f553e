/*
 * Lets tests run the real application shell without a window, sound, network or outside services.
 * A test builds a ShellRig, sets public fields of the fakes to choose their answers, drives the
 * shell and then reads the log with Since or Count. The fakes hold only a reference to the log, so
 * it must outlive them. Plain getters leave no entry, so polling does not clutter the order under
 * test.
 */
#pragma once
// Recording fakes of everything the application shell drives. Every call
// is appended to one shared list as "who.Call" (with its argument where it
// matters), so a test can check the order of calls across all of them.
#include "Platform/AppShell.h"
#include <string>
#include <vector>

// Entries are exact text, so changing a format in a fake changes what the tests must expect.
// Since(n) copies from position n to the end and needs n no greater than calls.size(); a size
// noted earlier stays valid because Add only appends.
struct CallLog {
    std::vector<std::string> calls;
    void Add(const std::string& s) { calls.push_back(s); }
    // The calls recorded since the given position.
    std::vector<std::string> Since(size_t n) const { return {calls.begin() + (long)n, calls.end()}; }
    // How often a call appears.
    int Count(const std::string& s) const;
};

// Logs the steps of the game's life but does not check their order: a call made too early is not
// refused, it just shows up at the wrong place in the log.
class FakeGame : public IShellGame {
public:
    explicit FakeGame(CallLog& log) : m_log(log) {}
    void CreateGameState() override { m_log.Add("game.CreateGameState"); }
    // Changes the answer of GetScreenWidth from 800 to 1066 while the height stays 600, so a size
    // read before this call has a ratio of 1.33 and one read after it about 1.78.
    void SetWideScreen() override { m_iWidth = 1066; m_log.Add("game.SetWideScreen"); }
    i32 GetScreenWidth() override { return m_iWidth; }
    i32 GetScreenHeight() override { return 600; }
    const char* GetTitle() override { return "Kinhollow 2"; }
    // The attempt is logged before the result is given, so a refused start leaves its entry too.
    bool CreateGame() override { m_log.Add("game.CreateGame"); return m_bStarts; }
    bool HasTopDialog() override { return m_bDialog; }
    void ActivateCurrentScene() override { m_log.Add("game.ActivateCurrentScene"); }
    void UpdateTopDialog() override { m_log.Add("dialog.Update"); }
    void DrawTopDialog() override { m_log.Add("dialog.Draw"); }
    void Update() override { m_log.Add("game.Update"); }
    void Draw() override { m_log.Add("game.Draw"); }
    void SaveGame() override { m_log.Add("game.SaveGame"); }
    void Shutdown() override { m_log.Add("game.Shutdown"); }
    void DeleteGame() override { m_log.Add("game.Delete"); }
    void DestroyGameState() override { m_log.Add("game.DestroyGameState"); }
    i32 GetAnalyticsAppId() override { return 42; }
    const char* GetAnalyticsApiKey() override { return "apikey"; }
    const char* GetAdMediationAppKey() override { return "0badcafe"; }

    // Makes HasTopDialog report a dialog. Dialog and game log their updates and draws under
    // different prefixes, which shows the path the shell took.
    bool m_bDialog = false;
    bool m_bStarts = true;
    i32 m_iWidth = 800;

private:
    CallLog& m_log;
};

// One object plays five interfaces, so the shell holds the same fake through five pointer types. A
// method that several bases declare with the same signature is answered by a single override here.
class FakeFramework : public IShellEvents, public IShellRenderer, public IShellTextures, public IShellAudio, public IShellNetwork {
public:
    explicit FakeFramework(CallLog& log) : m_log(log) {}
    void PushButton(bool bDown, i32 x, i32 y) override;
    void PushMove(i32 x, i32 y) override;
    void PumpInput() override { m_log.Add("events.PumpInput"); }
    void SendChar(i32 iChar) override { m_log.Add("events.Char " + std::to_string(iChar)); }
    // Type, code and character follow in that order: SendKey(5, 0, 97) gives "events.Key 5 0 97".
    void SendKey(i32 iType, i32 iCode, i32 iChar) override
    {
        m_log.Add("events.Key " + std::to_string(iType) + " " + std::to_string(iCode) + " " + std::to_string(iChar));
    }
    void Broadcast(i32 iCode, i32 iValue) override;
    bool IsKeyboardRequested() override { return m_bKeyboard; }
    void Init(i32 w, i32 h) override { m_log.Add("renderer.Init " + std::to_string(w) + "x" + std::to_string(h)); }
    void BeginFrame(u32, i32, i32) override { m_log.Add("renderer.BeginFrame"); }
    void EndFrame() override { m_log.Add("renderer.EndFrame"); }
    f32 GetZoom() override { return m_fZoom; }
    void GetPan(i32& x, i32& y) override { x = m_iPanX; y = m_iPanY; }
    // Differs from the renderer's Init by its argument count; the prefix of the entry tells the
    // two apart.
    void Init(i32 iSlots) override { m_log.Add("textures.Init " + std::to_string(iSlots)); }
    void UnloadAll() override { m_log.Add("textures.UnloadAll"); }
    void PauseAll() override { m_log.Add("audio.PauseAll"); }
    void ResumeAll() override { m_log.Add("audio.ResumeAll"); }
    // The per-update pumps are not recorded; their shutdowns are.
    void Pump() override {}
    // The entry names no service, so a test can count the shutdowns but not tell which service
    // each one belongs to.
    void Shutdown() override { m_log.Add("framework.Shutdown"); }

    bool m_bKeyboard = false;
    f32 m_fZoom = 1.0f;
    i32 m_iPanX = 0;
    i32 m_iPanY = 0;

private:
    CallLog& m_log;
};

// Records calls to the game's own analytics layer, a different object from the outside client in
// FakeClients. The prefixes "analytics." and "analyticsClient." keep the two apart in the log.
class FakeAnalytics : public IShellAnalytics {
public:
    explicit FakeAnalytics(CallLog& log) : m_log(log) {}
    void OnRemoteResources() override { m_log.Add("analytics.OnRemoteResources"); }
    void HandleCampaignAction(const char* s) override { m_log.Add(std::string("analytics.Campaign ") + s); }
    void OnResignActive() override { m_log.Add("analytics.OnResignActive"); }
    void PauseGame() override { m_log.Add("analytics.PauseGame"); }
    void UnpauseGame() override { m_log.Add("analytics.UnpauseGame"); }
    void SetMessageTag(const char* s) override { m_log.Add(std::string("analytics.SetMessageTag ") + s); }
    void AdComplete() override { m_log.Add("analytics.AdComplete"); }
    // The text argument is dropped, so a test can check that a failure was passed on but not with
    // what message.
    void AdFailed(const char*) override { m_log.Add("analytics.AdFailed"); }
    void RewardedVideoResult(bool b) override { m_log.Add(std::string("analytics.RewardedVideoResult ") + (b ? "1" : "0")); }
    void InterstitialResult(bool b) override { m_log.Add(std::string("analytics.InterstitialResult ") + (b ? "1" : "0")); }

private:
    CallLog& m_log;
};

// Keeps just enough state to answer the shell: the frame takes the size given to Create, and the
// text-input flag follows the start and stop calls.
class FakeView : public IShellView {
public:
    explicit FakeView(CallLog& log) : m_log(log) {}
    bool GetDisplaySize(i32& w, i32& h) override { w = m_iDisplayW; h = m_iDisplayH; return true; }
    bool Create(const char*, i32 w, i32 h) override;
    void Show() override { m_log.Add("view.Show"); }
    void GetFrameSize(i32& w, i32& h) override { w = m_iFrameW; h = m_iFrameH; }
    // Backing and frame size are equal, which is a display scale of 1.
    void GetBackingSize(i32& w, i32& h) override { w = m_iFrameW; h = m_iFrameH; }
    void MakeCurrent() override {}
    void Present() override { m_log.Add("view.Present"); }
    void StartTextInput() override { m_bText = true; m_log.Add("view.StartTextInput"); }
    void StopTextInput() override { m_bText = false; m_log.Add("view.StopTextInput"); }
    bool IsTextInputActive() override { return m_bText; }

    // 1920 by 1200 is a ratio of 1.6, which IsWideDisplay does not count as wide; a height of 1080
    // would make it wide.
    i32 m_iDisplayW = 1920;
    i32 m_iDisplayH = 1200;
    i32 m_iFrameW = 0;
    i32 m_iFrameH = 0;
    bool m_bCreates = true;
    bool m_bText = false;

private:
    CallLog& m_log;
};

// The five clients, recording under their own names.
class FakeClients : public IEngagementAnalyticsClient {
public:
    explicit FakeClients(CallLog& log);
    vyoOutsideClients Clients();

    // The listener is ignored, so this client never calls back.
    void Start(i32, const char*, IAnalyticsClientListener*) override { m_log.Add("analyticsClient.Start"); }
    // A fixed id that a test can follow into other clients, where it would show up as
    // "ads.SetUserId user-7", for example.
    const char* GetUserId() const override { return "user-7"; }
    void LogEvent(const char* s, const vyoClientParam*, i32) override { m_log.Add(std::string("analyticsClient.LogEvent ") + s); }
    void SetUserProperties(const vyoClientParam*, i32) override { m_log.Add("analyticsClient.SetUserProperties"); }
    void SaveQueuedEvents() override { m_log.Add("analyticsClient.SaveQueuedEvents"); }
    void SendQueuedEvents() override { m_log.Add("analyticsClient.SendQueuedEvents"); }
    // Hands back the caller's default, as if no remote value were set.
    i32 GetRemoteInt(const char*, const char*, i32 d) override { return d; }
    void Pump() override {}

    class Attribution : public IInstallAttributionClient {
    public:
        explicit Attribution(CallLog& log) : m_log(log) {}
        void SetDeveloperKey(const char* s) override { m_log.Add(std::string("attribution.SetDeveloperKey ") + s); }
        void SetStoreId(const char* s) override { m_log.Add(std::string("attribution.SetStoreId ") + s); }
        void SetCustomerUserId(const char* s) override { m_log.Add(std::string("attribution.SetCustomerUserId ") + s); }
        void TrackAppLaunch() override { m_log.Add("attribution.TrackAppLaunch"); }
        void TrackEvent(const char* s, const char*) override { m_log.Add(std::string("attribution.TrackEvent ") + s); }
    private:
        CallLog& m_log;
    };
    class Social : public ISocialAppEventsClient {
    public:
        explicit Social(CallLog& log) : m_log(log) {}
        void ActivateApp() override { m_log.Add("social.ActivateApp"); }
        void LogEvent(const char* s, const vyoClientParam*, i32) override { m_log.Add(std::string("social.LogEvent ") + s); }
    private:
        CallLog& m_log;
    };
    class Ads : public IAdMediationClient {
    public:
        explicit Ads(CallLog& log) : m_log(log) {}
        void SetUserId(const char* s) override { m_log.Add(std::string("ads.SetUserId ") + s); }
        // The listener is kept so that a test can play the ad network and call it directly; the
        // fake never calls it by itself.
        void SetListener(IAdMediationListener* p) override { m_pListener = p; m_log.Add("ads.SetListener"); }
        void Init(const char* s, const char* const* pUnits, i32 n) override;
        void LoadInterstitial() override { m_log.Add("ads.LoadInterstitial"); }
        void ShowInterstitial(const char*) override { m_log.Add("ads.ShowInterstitial"); }
        void ShowRewardedVideo(const char*) override { m_log.Add("ads.ShowRewardedVideo"); }
        void Pump() override {}
        IAdMediationListener* m_pListener = nullptr;
    private:
        CallLog& m_log;
    };
    class RatePrompt : public IRatePromptClient {
    public:
        explicit RatePrompt(CallLog& log) : m_log(log) {}
        void AppLaunched(bool b) override { m_log.Add(std::string("rate.AppLaunched ") + (b ? "1" : "0")); }
        void AppEnteredForeground(bool b) override { m_log.Add(std::string("rate.AppEnteredForeground ") + (b ? "1" : "0")); }
        void SignificantEvent(bool) override { m_log.Add("rate.SignificantEvent"); }
    private:
        CallLog& m_log;
    };

    Attribution m_attribution;
    Social m_social;
    Ads m_ads;
    RatePrompt m_rate;

private:
    CallLog& m_log;
};

// A shell wired to all the fakes.
struct ShellRig {
    // Must stay first: the fakes below bind to it in their initializers, and members are built in
    // the order of declaration.
    CallLog log;
    FakeGame game{log};
    FakeFramework framework{log};
    FakeAnalytics analytics{log};
    FakeView view{log};
    FakeClients clients{log};
    // Must stay last: its parts point to the members above, so it has to be built after them and
    // destroyed before them.
    CAppShell shell;

    // Wires the parts but launches nothing, so a test can still change fields such as m_bStarts
    // before it calls Start.
    ShellRig();
    // Launches and makes the shell active, as at the start of the program.
    void Start();
};
