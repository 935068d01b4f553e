// The shell's bindings reach the real touch queue, event registry and
// graphics facade.
#include "Platform/FrameworkBindings.h"
#include "core/vyoEventManager.h"
#include "core/vyoInputQueue.h"
#include "core/vyoIni.h"
#include "graphics/vyoGraphics.h"
#include "net/HttpClient.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Writes each event down as text, so a test can compare kind, values and order in one step. Mouse
// and key events are reported as handled, notifications as not handled.
class Recorder : public vyoEventHandler {
public:
    bool OnMouse(i32 iType, vyoPoint pt) override
    {
        calls.push_back("mouse " + std::to_string(iType) + " " + std::to_string(pt.x) + "," + std::to_string(pt.y));
        return true;
    }
    bool OnKey(i32 iType, i32, i32 iChar) override
    {
        calls.push_back("key " + std::to_string(iType) + " " + std::to_string(iChar));
        return true;
    }
    bool OnNotify(i32 iCode, i32 iValue) override
    {
        calls.push_back("notify " + std::to_string(iCode) + " " + std::to_string(iValue));
        return false;
    }
    std::vector<std::string> calls;
};

class FrameworkBindingsTest : public ::testing::Test {
protected:
    // The queue and the event registry are process-wide, so both are emptied before and after each
    // test; otherwise events or handlers of one test would show up in the next.
    void SetUp() override
    {
        vyoInputQueue::Instance()->Reset();
        vyoEventManager::Destroy();
        vyoGraphics::Create(800, 600, "test", true, 32);
    }
    void TearDown() override
    {
        vyoInputQueue::Instance()->Reset();
        vyoEventManager::Destroy();
        vyoGraphics::Destroy();
    }
};

} // namespace

TEST_F(FrameworkBindingsTest, PointerTextAndBroadcastsReachTheRegistry)
{
    Recorder below, modal;
    vyoEventManager::Instance()->Register(&below, eEventMask_Scene, false);
    vyoEventManager::Instance()->Register(&modal, eEventMask_Scene, true);

    CFrameworkBindings framework;
    framework.PushButton(true, 100, 100);
    framework.PushButton(false, 110, 100); // within the tap distance
    // Pushed buttons wait in the queue until this call delivers them. The test pumps before it
    // sends the character, and expects the mouse events first.
    framework.PumpInput();
    framework.SendChar('k');
    framework.Broadcast(eNotify_AppActive, 0);

    // The release was pushed at 110,100 but arrives at 100,100: within the tap distance it takes
    // the place of the press. 107 is the character code of 'k'.
    EXPECT_EQ(modal.calls, (std::vector<std::string>{"mouse 2 100,100", "mouse 3 100,100", "key 5 107", "notify 32769 0"}));
    // Only the broadcast passes the modal entry.
    EXPECT_EQ(below.calls, (std::vector<std::string>{"notify 32769 0"}));
    EXPECT_EQ(vyoInputQueue::Instance()->Count(), 0);

    vyoGraphics::Instance()->SetKeyboardRequested(true);
    EXPECT_TRUE(framework.IsKeyboardRequested());
    // Both handlers are locals, so they leave the registry before they go out of scope; TearDown
    // runs only after that.
    vyoEventManager::Instance()->Unregister(&modal);
    vyoEventManager::Instance()->Unregister(&below);
}

TEST_F(FrameworkBindingsTest, AFloodOfMovesNeverSwallowsTheRelease)
{
    Recorder scene;
    vyoEventManager::Instance()->Register(&scene, eEventMask_Scene, false);
    CFrameworkBindings framework;
    framework.PushButton(true, 100, 100);
    // The moves run from 100 to 100 + 5 * 39 = 295, so 42 events are pushed before a single pump.
    for (i32 i = 0; i < 40; ++i) // a fast mouse between two updates
        framework.PushMove(100 + 5 * i, 100);
    framework.PushButton(false, 400, 100);
    framework.PumpInput();
    ASSERT_FALSE(scene.calls.empty());
    // The release lies 300 from the press, too far for a tap, and so keeps its own position.
    EXPECT_EQ(scene.calls.back(), "mouse 3 400,100");
    EXPECT_FALSE(vyoInputQueue::Instance()->PeekButton());
    vyoEventManager::Instance()->Unregister(&scene);
}

namespace {

// The context is the address of the test's counter, so the count shows whether a request was
// answered at all, whatever the answer was.
void CountCall(const char*, void* pContext) { ++*(int*)pContext; }

} // namespace

// Without the binding's transport the game would never reach its backend.
TEST(NetworkBindingTest, CarriesTheHttpClientWhileItLives)
{
    TempFolders folders;
    ResetIniCache();
    int iCalls = 0;
    {
        CNetworkBinding network;
        vyoHttpClient::Instance()->SetHost("127.0.0.1:1");
        EXPECT_TRUE(HttpRequest("/x", CountCall, &iCalls));
        // Nothing has pumped the client yet, so the request is still in flight when Shutdown
        // comes.
        EXPECT_EQ(vyoHttpClient::Instance()->GetActiveCount(), 1);
        network.Shutdown();
        EXPECT_FALSE(vyoHttpClient::Exists());
    }
    EXPECT_EQ(iCalls, 0);  // what was in flight is dropped unheard
    // Shutdown destroyed the client, so Instance makes a new one that needs its host set again. It
    // has no transport: the request is refused, yet the callback still runs once, which is the
    // single call counted below.
    vyoHttpClient::Instance()->SetHost("127.0.0.1:1");
    EXPECT_FALSE(HttpRequest("/x", CountCall, &iCalls));
    EXPECT_EQ(iCalls, 1);
    vyoHttpClient::Destroy();
    ResetIniCache();
}
