/*
 * Checks how pointer events are stored for a tick and handed on by the pump. The queue holds 32
 * events; popping takes them oldest first, and peeking shows the oldest one waiting or, once
 * empty, the last one popped. Events enter directly through the Push calls or through the Queue
 * calls, which keep presses and releases paired when space runs out. Queue, event registry and
 * graphics facade are shared by the whole process, so the fixture clears them around its tests.
 */
#include "core/vyoEventManager.h"
#include "core/vyoInputQueue.h"
#include "graphics/vyoGraphics.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class InputQueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_q->Reset();
        vyoEventManager::Destroy();
    }
    void TearDown() override
    {
        m_q->Reset();
        vyoEventManager::Destroy();
        vyoGraphics::Destroy();
    }
    vyoInputQueue* m_q = vyoInputQueue::Instance();
};

TEST_F(InputQueueTest, ReleaseNearThePressIsReportedAtThePress)
{
    // The distance is compared with 30 px: (130, 100) lies exactly 30 away and snaps back to the
    // press, (131, 100) does not. For (79, 121) the distance is about 29.7, though the two offsets
    // of 21 add up to 42.
    const struct {
        i32 x, y;
        vyoPoint expected;
    } cases[] = {
        {120, 110, vyoPoint(100, 100)}, // slid by about 22 px
        {130, 100, vyoPoint(100, 100)}, // exactly 30 px still counts as a tap
        {131, 100, vyoPoint(131, 100)}, // 31 px is a drag
        {100, 69, vyoPoint(100, 69)},
        {79, 121, vyoPoint(100, 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        m_q->Reset();
        m_q->PushButton(true, 100, 100);
        m_q->PushMove(c.x, c.y);
        m_q->PushButton(false, c.x, c.y);
        vyoInputEvent ev;
        ASSERT_TRUE(m_q->Pop(ev));
        EXPECT_EQ(ev.iType, eInput_Press);
        ASSERT_TRUE(m_q->Pop(ev));
        EXPECT_EQ(ev.iType, eInput_Move);
        EXPECT_EQ(ev.bButtonDown, 1);
        ASSERT_TRUE(m_q->Pop(ev));
        EXPECT_EQ(ev.iType, eInput_Release);
        EXPECT_EQ(vyoPoint(ev.x, ev.y), c.expected);
        EXPECT_EQ(ev.bButtonDown, 0);
        EXPECT_EQ(m_q->PeekPoint(), c.expected);
        EXPECT_FALSE(m_q->Pop(ev));
    }
}

TEST_F(InputQueueTest, PeekShowsTheOldestEventOrTheLastReportedState)
{
    EXPECT_EQ(GetMousePosition(), vyoPoint(0, 0));
    EXPECT_FALSE(GetMouseButton());
    m_q->PushButton(true, 10, 20);
    m_q->PushMove(15, 25);
    m_q->PushButton(false, 200, 300);
    EXPECT_EQ(GetMousePosition(), vyoPoint(10, 20));
    EXPECT_TRUE(GetMouseButton());
    vyoInputEvent ev;
    m_q->Pop(ev);
    EXPECT_EQ(GetMousePosition(), vyoPoint(15, 25));
    EXPECT_TRUE(GetMouseButton());
    m_q->Pop(ev);
    EXPECT_EQ(GetMousePosition(), vyoPoint(200, 300));
    EXPECT_FALSE(GetMouseButton());
    m_q->Pop(ev);
    EXPECT_EQ(GetMousePosition(), vyoPoint(200, 300));
    EXPECT_FALSE(GetMouseButton());
}

TEST_F(InputQueueTest, The33rdEventOfATickIsLost)
{
    for (i32 i = 0; i < 33; ++i)
        m_q->PushMove(i, i);
    m_q->PushButton(true, 500, 500); // also lost, and changes nothing
    EXPECT_EQ(m_q->Count(), 32);
    EXPECT_FALSE(m_q->PeekButton());
    vyoInputEvent ev{};
    i32 n = 0;
    // The x values run from 0 to 31, which shows that the newest event was dropped and the order
    // was kept.
    while (m_q->Pop(ev))
        EXPECT_EQ(ev.x, n++);
    EXPECT_EQ(n, 32);
    EXPECT_EQ(m_q->PeekPoint(), vyoPoint(31, 31));
}

// Plays a pointer script into the queue the way the platform does: "P"
// press, "R" release, "M40" forty moves, "|" an update that empties the
// queue. Returns what the updates took out, one letter per event.
std::string PlayPointer(vyoInputQueue* q, const std::string& script)
{
    std::string taken;
    auto pump = [&] {
        vyoInputEvent ev;
        while (q->Pop(ev))
            taken += ev.iType == eInput_Press ? 'P' : ev.iType == eInput_Release ? 'R' : 'M';
    };
    for (size_t i = 0; i < script.size(); ++i) {
        switch (script[i]) {
        case 'P': q->QueuePointerButton(true, 100, 100); break;
        case 'R': q->QueuePointerButton(false, 300, 100); break;
        case '|': pump(); break;
        case 'M': {
            size_t n = 0;
            // n receives the number of digits read; adding it leaves i on the last digit, and the
            // loop's own step moves past it. For "M100" n is 3.
            i32 iMoves = std::stoi(script.substr(i + 1), &n);
            for (i32 k = 0; k < iMoves; ++k)
                q->QueuePointerMove(100 + k, 100);
            i += n;
            break;
        }
        default: break;
        }
    }
    // Takes out what came after the last update mark, so scripts need no closing "|".
    pump();
    return taken;
}

TEST_F(InputQueueTest, EveryQueuedPressGetsItsRelease)
{
    // With 32 places, M29 plus one tap makes 31 and a second tap would need 33, so it is dropped;
    // M28 plus two taps is exactly 32. Twenty bare taps keep 16, since each takes two places.
    const struct {
        const char* script;
        i32 iTaps; // presses taken, each followed by its release
    } cases[] = {
        {"P M100 R P R", 2},
        {"P M100 R P M100 R", 2},
        {"P M100 R P R P R", 2}, // no room for the third: dropped whole
        {"P M100 R P M100 R P M100 R", 2},
        {"PR PR PR PR PR PR PR PR PR PR PR PR PR PR PR PR PR PR PR PR", 16},
        {"M100 P R", 1},
        {"P | M100 R", 1},
        {"P | M100 | M100 R", 1},
        {"P M100 R P R | P M100 R", 3},
        // Moves that fill the queue leave room for one tap, not two.
        {"M29 P R P R", 1},
        {"M28 P R P R P R", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        m_q->Reset();
        const std::string taken = PlayPointer(m_q, c.script);
        i32 iPresses = 0;
        // Presses and releases have to alternate, starting with a press and ending with a release;
        // moves in between are ignored.
        bool bDown = false;
        for (char e : taken) {
            if (e == 'P') {
                EXPECT_FALSE(bDown) << "a second press before the release: " << taken;
                bDown = true;
                ++iPresses;
            } else if (e == 'R') {
                EXPECT_TRUE(bDown) << "a release without its press: " << taken;
                bDown = false;
            }
        }
        EXPECT_FALSE(bDown) << "a press without its release: " << taken;
        EXPECT_EQ(iPresses, c.iTaps) << taken;
        EXPECT_FALSE(m_q->PeekButton());
    }
}

class MouseLog : public vyoEventHandler {
public:
    bool OnMouse(i32 type, vyoPoint pt) override
    {
        seen.push_back(std::to_string(type) + "@" + std::to_string(pt.x) + "," + std::to_string(pt.y));
        return true;
    }
    std::vector<std::string> seen;
};

TEST_F(InputQueueTest, PumpDeliversATapWithItsSynthesizedRelease)
{
    vyoGraphics* g = vyoGraphics::Create(800, 600, "t", false, 32);
    MouseLog log;
    vyoEventManager::Instance()->Register(&log, eEventMask_Mouse, false);
    // Press, move and release within one tick, the release within 30 px.
    m_q->PushButton(true, 100, 100);
    m_q->PushMove(110, 105);
    m_q->PushButton(false, 110, 105);
    g->PumpInput();
    // The move comes out as type 3 because its release is already waiting behind it in the same
    // tick. The real release follows at the press position, since (110, 105) is about 11 px away.
    EXPECT_EQ(log.seen, (std::vector<std::string>{"2@100,100", "3@110,105", "3@100,100"}));
    EXPECT_EQ(m_q->Count(), 0);
    EXPECT_EQ(g->GetMousePos(), vyoPoint(100, 100));

    // A drag over two ticks: moves stay moves while the button is held.
    log.seen.clear();
    m_q->PushButton(true, 10, 10);
    m_q->PushMove(60, 10);
    g->PumpInput();
    m_q->PushMove(90, 10);
    m_q->PushButton(false, 90, 10);
    g->PumpInput();
    // The first move has nothing queued behind it and stays type 1; the second has its release
    // waiting and becomes type 3. The release itself stays at x = 90, 80 px from the press.
    EXPECT_EQ(log.seen, (std::vector<std::string>{"2@10,10", "1@60,10", "3@90,10", "3@90,10"}));
}

} // namespace
