#pragma once
// What the application shell drives. CAppShell knows nothing but these
// interfaces, so its lifecycle can run in tests without a window; the
// platform application and the game bind them to the real objects.
#include "core/vyoTypes.h"

// The game object and the game state.
class IShellGame {
public:
    virtual ~IShellGame() = default;
    // Creates the game state (logical screen 800 x 600).
    virtual void CreateGameState() = 0;
    virtual void SetWideScreen() = 0;
    virtual i32 GetScreenWidth() = 0;
    virtual i32 GetScreenHeight() = 0;
    virtual const char* GetTitle() = 0;
    // Constructs the game object and starts it; false when it cannot start.
    virtual bool CreateGame() = 0;
    virtual bool HasTopDialog() = 0;
    virtual void ActivateCurrentScene() = 0;
    virtual void UpdateTopDialog() = 0;
    virtual void DrawTopDialog() = 0;
    virtual void Update() = 0;
    virtual void Draw() = 0;
    virtual void SaveGame() = 0;
    virtual void Shutdown() = 0;
    virtual void DeleteGame() = 0;
    virtual void DestroyGameState() = 0;
    // The outside clients' keys that belong to the game object.
    virtual i32 GetAnalyticsAppId() = 0;
    virtual const char* GetAnalyticsApiKey() = 0;
    virtual const char* GetAdMediationAppKey() = 0;
};

// The framework's input side: the touch queue, the event-handler registry
// and the graphics facade's pump and keyboard request.
class IShellEvents {
public:
    virtual ~IShellEvents() = default;
    virtual void PushButton(bool bDown, i32 x, i32 y) = 0;
    virtual void PushMove(i32 x, i32 y) = 0;
    virtual void PumpInput() = 0;
    virtual void SendChar(i32 iChar) = 0;
    // A key pressed while no text field takes typing: a character
    // (eKey_Char) or a key code (eKey_Code) for the scene or top dialog.
    virtual void SendKey(i32 iType, i32 iCode, i32 iChar) = 0;
    virtual void Broadcast(i32 iCode, i32 iValue) = 0;
    virtual bool IsKeyboardRequested() = 0;
};

class IShellRenderer {
public:
    virtual ~IShellRenderer() = default;
    // Starts the renderer for the game's logical screen.
    virtual void Init(i32 iScreenWidth, i32 iScreenHeight) = 0;
    virtual void BeginFrame(u32 uFramebuffer, i32 iBackingWidth, i32 iBackingHeight) = 0;
    virtual void EndFrame() = 0;
    virtual f32 GetZoom() = 0;
    virtual void GetPan(i32& x, i32& y) = 0;
    // Frees the renderer's and the texture pages' GL objects at the end of
    // the program, while the context is still current.
    virtual void Shutdown() = 0;
};

class IShellTextures {
public:
    virtual ~IShellTextures() = default;
    virtual void Init(i32 iSlots) = 0;
    virtual void UnloadAll() = 0;
};

class IShellAudio {
public:
    virtual ~IShellAudio() = default;
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
    // Once per update: tops up the music streams.
    virtual void Pump() = 0;
    virtual void Shutdown() = 0;
};

// The HTTP client, pumped once per update so its callbacks run on the main
// thread.
class IShellNetwork {
public:
    virtual ~IShellNetwork() = default;
    virtual void Pump() = 0;
    virtual void Shutdown() = 0;
};

// The calls the shell makes of the analytics manager.
class IShellAnalytics {
public:
    virtual ~IShellAnalytics() = default;
    virtual void OnRemoteResources() = 0;
    virtual void HandleCampaignAction(const char* szActions) = 0;
    virtual void OnResignActive() = 0;
    virtual void PauseGame() = 0;
    virtual void UnpauseGame() = 0;
    virtual void SetMessageTag(const char* szMoment) = 0;
    virtual void AdComplete() = 0;
    virtual void AdFailed(const char* szReason) = 0;
    virtual void RewardedVideoResult(bool bRewarded) = 0;
    virtual void InterstitialResult(bool bShown) = 0;
};

// The window with its GL surface and text input.
class IShellView {
public:
    virtual ~IShellView() = default;
    // The desktop's size in pixels; false when unknown.
    virtual bool GetDisplaySize(i32& w, i32& h) = 0;
    virtual bool Create(const char* szTitle, i32 iWidth, i32 iHeight) = 0;
    virtual void Show() = 0;
    // The view's size in points (the window's size).
    virtual void GetFrameSize(i32& w, i32& h) = 0;
    virtual void GetBackingSize(i32& w, i32& h) = 0;
    virtual void MakeCurrent() = 0;
    virtual void Present() = 0;
    virtual void StartTextInput() = 0;
    virtual void StopTextInput() = 0;
    virtual bool IsTextInputActive() = 0;
};
