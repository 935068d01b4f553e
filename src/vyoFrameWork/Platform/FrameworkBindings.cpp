/*
 * Forwards calls between the shell and the framework in both directions. BindDeviceServices hands
 * the framework its platform folders, audio device and sound-file maker, while the binding classes
 * turn the shell's calls into calls on the framework's singletons and static functions. The
 * bindings keep no state of their own apart from the HTTP transport, whose lifetime is tied to its
 * registration. Input goes in through the Push methods to the input queue, and PumpInput then lets
 * the graphics facade work on it; keys and notifications skip the queue and go straight to the
 * event manager.
 */
#include "Platform/FrameworkBindings.h"
#include "Platform/PlatformAudio.h"
#include "Platform/PlatformAudioFile.h"
#include "Platform/PlatformPaths.h"
#include "core/vyoAudioDevice.h"
#include "core/vyoAudioFile.h"
#include "core/vyoEventManager.h"
#include "core/vyoFolders.h"
#include "core/vyoInputQueue.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoRenderer.h"
#include "graphics/vyoTexturePages.h"
#include "net/HttpClient.h"
#include "sound/vyoAudioSession.h"
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

class CPlatformFolders final : public vyoFolders {
public:
    const char* Documents() override { return PlatformDocumentsFolder(); }
    const char* Home() override { return PlatformHomeFolder(); }
    const char* Bundle() override { return PlatformBundleFolder(); }
};

class CPlatformAudioDevice final : public vyoAudioDevice {
public:
    bool Open(i32 iRate, vyoMixFunction pfnMix, void* pUser) override { return CPlatformAudio::Open(iRate, pfnMix, pUser); }
    void Close() override { CPlatformAudio::Close(); }
    void SetPaused(bool bPaused) override { CPlatformAudio::SetPaused(bPaused); }
    void Lock() override { CPlatformAudio::Lock(); }
    void Unlock() override { CPlatformAudio::Unlock(); }
};

// Every call makes a new reader that the caller owns, unlike the folders and the audio device,
// which are single shared objects.
std::unique_ptr<vyoAudioFile> MakePlatformAudioFile() { return std::make_unique<CPlatformAudioFile>(); }

// Trivially destroyed, so they still answer while other objects are torn
// down at exit.
constinit CPlatformFolders s_folders;
constinit CPlatformAudioDevice s_audioDevice;

} // namespace

void BindDeviceServices()
{
    // The framework is given bare pointers, so these objects must have static storage; a local
    // object would leave them dangling on return.
    vyoFolders::Install(&s_folders);
    vyoAudioDevice::Install(&s_audioDevice);
    vyoAudioFile::InstallMaker(MakePlatformAudioFile);
}

void CFrameworkBindings::PushButton(bool bDown, i32 x, i32 y) { vyoInputQueue::Instance()->QueuePointerButton(bDown, x, y); }
void CFrameworkBindings::PushMove(i32 x, i32 y) { vyoInputQueue::Instance()->QueuePointerMove(x, y); }

void CFrameworkBindings::PumpInput()
{
    // The facade may not exist, and then there is nothing to pump. The input queue and the event
    // manager are used without such a check, so their Instance must not be null when the shell
    // sends input.
    if (vyoGraphics* pGraphics = vyoGraphics::Instance())
        pGraphics->PumpInput();
}

void CFrameworkBindings::SendChar(i32 iChar) { vyoEventManager::Instance()->DispatchKey(eKey_Char, 0, iChar); }
void CFrameworkBindings::SendKey(i32 iType, i32 iCode, i32 iChar)
{
    vyoEventManager::Instance()->DispatchKey(iType, iCode, iChar);
}
void CFrameworkBindings::Broadcast(i32 iCode, i32 iValue) { vyoEventManager::Instance()->DispatchNotify(iCode, iValue); }

bool CFrameworkBindings::IsKeyboardRequested()
{
    vyoGraphics* pGraphics = vyoGraphics::Instance();
    // Without a graphics facade the answer is false, so the keyboard stays away.
    return pGraphics && pGraphics->IsKeyboardRequested();
}

void CFrameworkBindings::Init(i32 w, i32 h) { vyoRenderer::Init(w, h); }
void CFrameworkBindings::BeginFrame(u32 uFramebuffer, i32 w, i32 h) { vyoRenderer::BeginFrame(uFramebuffer, w, h); }
void CFrameworkBindings::EndFrame()
{
#if defined(__SANITIZE_ADDRESS__)
    // Mesa builds its state for each new kind of draw inside these calls and
    // keeps it until the driver is unloaded, after the leak check; those
    // allocations are the driver's, not ours. (The batcher's own tests check
    // its flush.)
    __lsan::ScopedDisabler driverAllocations;
#endif
    vyoRenderer::EndFrame();
}
f32 CFrameworkBindings::GetZoom() { return vyoRenderer::GetZoom(); }

void CFrameworkBindings::GetPan(i32& x, i32& y)
{
    vyoPoint pan = vyoRenderer::GetPan();
    x = pan.x;
    y = pan.y;
}

// Ends the texture pages as well as the renderer, so the shell makes one call for both.
void CFrameworkBindings::Shutdown()
{
    // Both hold GL objects, so they go while the context is still current.
    vyoTexturePages::Shutdown();
    vyoRenderer::Shutdown();
}

// Overload of Init told apart by its parameter count: one argument sets up the texture pages, two
// start the renderer.
void CFrameworkBindings::Init(i32 iSlots) { vyoTexturePages::Init(iSlots); }
void CFrameworkBindings::UnloadAll() { vyoTexturePages::UnloadAll(); }
void CAudioBinding::PauseAll() { vyoAudioSession::PauseAll(); }
void CAudioBinding::ResumeAll() { vyoAudioSession::ResumeAll(); }
void CAudioBinding::Pump() { vyoAudioSession::Pump(); }
void CAudioBinding::Shutdown() { vyoAudioSession::Shutdown(); }

// The transport is a member, so it is built before this body runs and destroyed after the
// destructor's body; the registered pointer is valid for the whole time between.
CNetworkBinding::CNetworkBinding() { vyoHttpClient::SetTransport(&m_transport); }
CNetworkBinding::~CNetworkBinding() { vyoHttpClient::SetTransport(nullptr); }

void CNetworkBinding::Pump()
{
    if (vyoHttpClient::Exists())
        vyoHttpClient::Instance()->Pump();
}

// Ends the client only; the transport is unregistered later, by the destructor.
void CNetworkBinding::Shutdown() { vyoHttpClient::Destroy(); }
