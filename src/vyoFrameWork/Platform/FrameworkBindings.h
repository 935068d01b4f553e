#pragma once
// The shell's interfaces bound to the framework's objects: the touch queue,
// the event-handler registry, the graphics facade, the renderer, the
// texture pages, the audio session and the HTTP client; and the other way
// round, the platform's device services that the framework asks through
// its own interfaces (core/vyoFolders.h, core/vyoAudioDevice.h,
// core/vyoAudioFile.h).
#include "Platform/PlatformHttp.h"
#include "Platform/ShellInterfaces.h"

// Installs the platform's folders, audio device and sound-file reader in
// the framework. Every program that links the platform layer runs it before
// main (Platform/DeviceServices.cpp); running it again changes nothing.
void BindDeviceServices();

class CFrameworkBindings : public IShellEvents, public IShellRenderer, public IShellTextures {
public:
    // IShellEvents
    void PushButton(bool bDown, i32 x, i32 y) override;
    void PushMove(i32 x, i32 y) override;
    void PumpInput() override;
    void SendChar(i32 iChar) override;
    void SendKey(i32 iType, i32 iCode, i32 iChar) override;
    void Broadcast(i32 iCode, i32 iValue) override;
    bool IsKeyboardRequested() override;
    // IShellRenderer
    void Init(i32 iScreenWidth, i32 iScreenHeight) override;
    void BeginFrame(u32 uFramebuffer, i32 iBackingWidth, i32 iBackingHeight) override;
    void EndFrame() override;
    f32 GetZoom() override;
    void GetPan(i32& x, i32& y) override;
    void Shutdown() override;
    // IShellTextures
    void Init(i32 iSlots) override;
    void UnloadAll() override;
};

class CAudioBinding : public IShellAudio {
public:
    void PauseAll() override;
    void ResumeAll() override;
    void Pump() override;
    void Shutdown() override;
};

// Carries the HTTP client's transfers on libcurl from its construction to
// its destruction.
class CNetworkBinding : public IShellNetwork {
public:
    CNetworkBinding();
    ~CNetworkBinding() override;
    CNetworkBinding(const CNetworkBinding&) = delete;
    CNetworkBinding& operator=(const CNetworkBinding&) = delete;

    void Pump() override;
    void Shutdown() override;

private:
    CPlatformHttp m_transport;
};
