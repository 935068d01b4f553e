/*
 * Checks how the event manager offers mouse, key and notify events to its handlers, newest first,
 * until one consumes the event or a modal entry ends the walk. Each Handler writes what it
 * receives into the fixture's Journal and returns its fixed consume flag. Take hands over the
 * lines and empties the journal, so a check sees only the events since the last Take. Manager and
 * input queue are shared objects, so the fixture resets both before each test.
 */
#include "core/vyoEventManager.h"
#include "core/vyoInputQueue.h"
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Every handler writes "<name>:<kind><type or code>" into one shared log.
struct Journal {
    std::vector<std::string> lines;
};

class Handler : public vyoEventHandler {
public:
    Handler(Journal& j, std::string name, bool consume = false) : m_j(j), m_name(std::move(name)), m_bConsume(consume) {}
    bool OnMouse(i32 type, vyoPoint pt) override
    {
        return Note("m" + std::to_string(type) + "@" + std::to_string(pt.x) + "," + std::to_string(pt.y));
    }
    bool OnKey(i32 type, i32 code, i32 ch) override { return Note("k" + std::to_string(type) + "/" + std::to_string(code) + "/" + std::to_string(ch)); }
    bool OnNotify(i32 code, i32 value) override { return Note("n" + std::to_string(code) + "=" + std::to_string(value)); }

    // Runs while the manager is in the middle of its walk, which lets a test change the registry
    // from inside a dispatch.
    std::function<void()> onCall;

private:
    bool Note(const std::string& what)
    {
        // Written before onCall runs, so a handler that unregisters itself is still on record.
        m_j.lines.push_back(m_name + ":" + what);
        if (onCall)
            onCall();
        return m_bConsume;
    }
    Journal& m_j;
    std::string m_name;
    bool m_bConsume;
};

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vyoEventManager::Destroy();
        // The manager compares mouse moves with this queue's button state, so a press left over
        // from another test would change the results.
        vyoInputQueue::Instance()->Reset();
    }
    // The handlers are locals of the test body and already gone here, so nothing may be dispatched
    // before the registry is destroyed.
    void TearDown() override { vyoEventManager::Destroy(); }
    vyoEventManager* Registry() { return vyoEventManager::Instance(); }
    std::vector<std::string> Take()
    {
        auto v = m_j.lines;
        m_j.lines.clear();
        return v;
    }
    typedef std::vector<std::string> Lines;

    Journal m_j;
};

TEST_F(EventManagerTest, NewestRegistrationIsAskedFirstUntilOneConsumes)
{
    Handler a(m_j, "a"), b(m_j, "b", true), c(m_j, "c");
    Registry()->Register(&a, eEventMask_Scene, false);
    Registry()->Register(&b, eEventMask_Scene, false);
    Registry()->Register(&c, eEventMask_Scene, false);
    // b consumes the event, so a is not asked and the call returns true.
    EXPECT_TRUE(Registry()->DispatchNotify(eNotify_TextFocus, 4));
    EXPECT_EQ(Take(), (Lines{"c:n10=4", "b:n10=4"}));

    // Registering again moves the one entry to the front.
    Registry()->Register(&a, eEventMask_Scene, false);
    EXPECT_TRUE(Registry()->DispatchKey(eKey_Char, 0, 'x'));
    EXPECT_EQ(Take(), (Lines{"a:k5/0/120", "c:k5/0/120", "b:k5/0/120"}));

    Registry()->Unregister(&b);
    Registry()->Unregister(&b); // absent: nothing happens
    // With b gone nobody consumes, so the walk reaches the end and returns false.
    EXPECT_FALSE(Registry()->DispatchMouse(eMouse_Move, vyoPoint(3, 4)));
    EXPECT_EQ(Take(), (Lines{"a:m1@3,4", "c:m1@3,4"}));
}

TEST_F(EventManagerTest, InterestFlagsChooseTheEventsAHandlerSees)
{
    Handler mouse(m_j, "mouse"), text(m_j, "text"), sound(m_j, "sound");
    Registry()->Register(&mouse, eEventMask_Mouse, false);
    Registry()->Register(&text, eEventMask_Mouse | eEventMask_Key, false);
    // The extra bit 8 does not keep notify events from this handler.
    Registry()->Register(&sound, eEventMask_Notify | 8, false);
    // Both mouse and text want this event; text was registered later and so comes first.
    Registry()->DispatchMouse(eMouse_Down, vyoPoint(1, 1));
    Registry()->DispatchKey(eKey_Char, 0, 8);
    Registry()->DispatchNotify(eNotify_SoundMute, 1);
    EXPECT_EQ(Take(), (Lines{"text:m2@1,1", "mouse:m2@1,1", "text:k5/0/8", "sound:n32771=1"}));
}

TEST_F(EventManagerTest, ModalEntryEndsTheWalkExceptForBroadcasts)
{
    Handler scene(m_j, "scene"), dialog(m_j, "dialog"), button(m_j, "button");
    Registry()->Register(&scene, eEventMask_Scene, false);
    Registry()->Register(&dialog, eEventMask_Scene, false);
    Registry()->SetModal(&dialog);
    // Registered after the dialog, button stands in front of it and is asked first, while scene
    // stays behind the modal entry.
    Registry()->Register(&button, eEventMask_Scene, false);

    Registry()->DispatchMouse(eMouse_Down, vyoPoint(5, 5));
    Registry()->DispatchMouse(eMouse_Up, vyoPoint(5, 5));
    Registry()->DispatchNotify(eNotify_TextFocus, 2);
    EXPECT_EQ(Take(), (Lines{"button:m2@5,5", "dialog:m2@5,5", "button:m3@5,5", "dialog:m3@5,5", "button:n10=2", "dialog:n10=2"}));

    // These three codes get past the modal dialog to scene, where eNotify_TextFocus above did not.
    for (i32 code : {eNotify_AppActive, eNotify_MusicMute, eNotify_SoundMute}) {
        Registry()->DispatchNotify(code, 0);
        const std::string n = ":n" + std::to_string(code) + "=0";
        EXPECT_EQ(Take(), (Lines{"button" + n, "dialog" + n, "scene" + n}));
    }

}

TEST_F(EventManagerTest, ModalEntryStopsEventsItDoesNotWant)
{
    Handler below(m_j, "below"), dialog(m_j, "dialog");
    Registry()->Register(&below, eEventMask_Key, false);
    Registry()->Register(&dialog, eEventMask_Mouse, true);
    // dialog takes no keys and is not called, yet its modal entry still ends the walk, so the key
    // reaches nobody.
    Registry()->DispatchKey(eKey_Char, 0, 'a');
    EXPECT_EQ(Take(), Lines{});
    // Registering again also replaces the modal flag, which opens the way to below.
    Registry()->Register(&dialog, eEventMask_Mouse, false);
    Registry()->DispatchKey(eKey_Char, 0, 'a');
    EXPECT_EQ(Take(), (Lines{"below:k5/0/97"}));
}

TEST_F(EventManagerTest, HandlersMayLeaveTheRegistryDuringTheWalk)
{
    Handler a(m_j, "a"), b(m_j, "b"), c(m_j, "c"), d(m_j, "d");
    Registry()->Register(&a, eEventMask_Notify, false);
    Registry()->Register(&b, eEventMask_Notify, false);
    Registry()->Register(&c, eEventMask_Notify, false);
    Registry()->Register(&d, eEventMask_Notify, false);
    // c leaves, and takes b with it (a dialog closing its controls).
    c.onCall = [&] {
        // The walk stands at c and b would be next. Once removed, b must not be called, as its
        // object could be gone by then, but the walk still has to go on to a.
        Registry()->Unregister(&c);
        Registry()->Unregister(&b);
    };
    // d registers someone new, who is not asked in this walk.
    Handler late(m_j, "late");
    d.onCall = [&] { Registry()->Register(&late, eEventMask_Notify, false); };
    Registry()->DispatchNotify(eNotify_TextChanged, 1);
    EXPECT_EQ(Take(), (Lines{"d:n12=1", "c:n12=1", "a:n12=1"}));
    EXPECT_FALSE(Registry()->IsRegistered(&b));
    EXPECT_FALSE(Registry()->IsRegistered(&c));
    // Otherwise d would register late again in the middle of the second walk.
    d.onCall = nullptr;
    Registry()->DispatchNotify(eNotify_TextChanged, 2);
    EXPECT_EQ(Take(), (Lines{"late:n12=2", "d:n12=2", "a:n12=2"}));
}

TEST_F(EventManagerTest, ModalHandlerThatUnregistersItselfStillEndsTheWalk)
{
    Handler scene(m_j, "scene"), dialog(m_j, "dialog");
    Registry()->Register(&scene, eEventMask_Scene, false);
    Registry()->Register(&dialog, eEventMask_Scene, true);
    // The entry is gone when the handler returns, so the manager has to know that it was modal
    // without looking it up afterwards.
    dialog.onCall = [&] { Registry()->Unregister(&dialog); };
    Registry()->DispatchMouse(eMouse_Down, vyoPoint(0, 0));
    EXPECT_EQ(Take(), (Lines{"dialog:m2@0,0"}));
    // The dialog no longer stands in front, so the next event reaches scene.
    Registry()->DispatchMouse(eMouse_Up, vyoPoint(0, 0));
    EXPECT_EQ(Take(), (Lines{"scene:m3@0,0"}));
}

TEST_F(EventManagerTest, CaptureTakesEveryMouseEventButNothingElse)
{
    Handler scene(m_j, "scene"), dialog(m_j, "dialog", true);
    Registry()->Register(&scene, eEventMask_Scene, false);
    Registry()->Register(&dialog, eEventMask_Scene, true);
    Registry()->SetCapture(&scene);
    // scene stands behind the modal dialog and still gets the move. Its answer alone is returned:
    // false, although dialog would have consumed the event.
    EXPECT_FALSE(Registry()->DispatchMouse(eMouse_Move, vyoPoint(9, 9)));
    Registry()->DispatchNotify(eNotify_TextFocus, 1);
    EXPECT_EQ(Take(), (Lines{"scene:m1@9,9", "dialog:n10=1"}));

    Registry()->ReleaseCapture();
    Registry()->DispatchMouse(eMouse_Move, vyoPoint(9, 9));
    EXPECT_EQ(Take(), (Lines{"dialog:m1@9,9"}));

    // A captured handler that leaves the registry releases the capture.
    Registry()->SetCapture(&scene);
    Registry()->Unregister(&scene);
    EXPECT_EQ(Registry()->GetCapture(), nullptr);
}

TEST_F(EventManagerTest, MoveWhileTheQueueSaysReleasedIsDeliveredAsARelease)
{
    Handler h(m_j, "h");
    Registry()->Register(&h, eEventMask_Mouse, false);
    vyoInputQueue* q = vyoInputQueue::Instance();
    // The manager notes the press by itself; the queue does not know of it yet, and the press is
    // still delivered as it is.
    Registry()->DispatchMouse(eMouse_Down, vyoPoint(1, 1));
    q->PushButton(true, 1, 1);
    Registry()->DispatchMouse(eMouse_Move, vyoPoint(2, 2)); // still pressed
    q->Reset();                                            // now released
    // The manager holds the button as down while the queue says it is up, so this move arrives as
    // type 3, a release, at the move's own point. That clears the manager's state, and the next
    // move stays a move.
    Registry()->DispatchMouse(eMouse_Move, vyoPoint(3, 3));
    Registry()->DispatchMouse(eMouse_Move, vyoPoint(4, 4)); // the button is up already
    EXPECT_EQ(Take(), (Lines{"h:m2@1,1", "h:m1@2,2", "h:m3@3,3", "h:m1@4,4"}));
    EXPECT_FALSE(Registry()->IsButtonDown());
}

TEST_F(EventManagerTest, FullRegistryRefusesFurtherHandlers)
{
    // One handler more than the registry holds. All are built before the first is registered,
    // because the registry is given their addresses and a growing vector would move them.
    std::vector<Handler> many;
    many.reserve(vyoEventManager::c_iMaxEntries + 1);
    for (int i = 0; i <= vyoEventManager::c_iMaxEntries; ++i)
        many.emplace_back(m_j, "h");
    for (int i = 0; i < vyoEventManager::c_iMaxEntries; ++i)
        ASSERT_TRUE(Registry()->Register(&many[i], eEventMask_Notify, false));
    EXPECT_FALSE(Registry()->Register(&many.back(), eEventMask_Notify, false));
    // Re-registering one that is there still works.
    EXPECT_TRUE(Registry()->Register(&many[0], eEventMask_Notify, false));
    // Frees one place, so the handler refused above now fits.
    Registry()->Unregister(&many[1]);
    EXPECT_TRUE(Registry()->Register(&many.back(), eEventMask_Notify, false));
}

} // namespace
