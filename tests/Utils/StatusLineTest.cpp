/*
 * Checks how the status line composes, times, replaces, clears and cuts its messages. The line is
 * static state shared by the tests, so the fixture empties it before and after each one. A timed
 * test moves the fake clock with AtSecond and then calls Update, which is the step that takes an
 * expired text away.
 */
#include "support/FakeTime.h"
#include "Utils/StatusLine.h"
#include "Utils/StringIds.h"
#include "core/vyoGameState.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr i64 c_iOrigin = 1781827200;

// Pins the elapsed-seconds origin so that the fake wall clock gives known
// elapsed seconds.
class StatusLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ShiftStartTime is given a difference, not a time: once the origin equals c_iOrigin, the
        // shift is 0.
        vyoGameState::ShiftStartTime((i32)(c_iOrigin - vyoGameState::GetTimeOrigin()));
        CStatusLine::Clear();
    }
    void TearDown() override { CStatusLine::Clear(); }
    void AtSecond(i64 iSecond) { time.SetUnix(c_iOrigin + iSecond); }

    // Built with the fixture, so the fake clock already stands at elapsed second 0 when SetUp
    // runs.
    FakeTime time{c_iOrigin};
};

} // namespace

TEST_F(StatusLineTest, ShowStringWithAndWithoutNumber)
{
    // -1 stands for no number, while 0 is a number like others and is appended after a space.
    CStatusLine::ShowString(eString_GameAutoSaved, -1);
    EXPECT_STREQ(CStatusLine::GetText(), "Game auto saved.");
    CStatusLine::ShowString(eString_GameAutoSaved, 0);
    EXPECT_STREQ(CStatusLine::GetText(), "Game auto saved. 0");
    CStatusLine::ShowWithPrefix(eString_GameAutoSaved, true);
    EXPECT_STREQ(CStatusLine::GetText(), "SheGame auto saved.");
    CStatusLine::ShowWithPrefix(eString_GameAutoSaved, false);
    EXPECT_STREQ(CStatusLine::GetText(), "HeGame auto saved.");
    CStatusLine::ShowFormatted(eString_AnnouncingTheMarriage, "Ann", true, "Bob");
    EXPECT_STREQ(CStatusLine::GetText(), "Announcing the marriage of Ann and Bob!");
}

TEST_F(StatusLineTest, MessageLivesFiveWholeSeconds)
{
    AtSecond(100);
    CStatusLine::ShowText("Hello");
    EXPECT_EQ(CStatusLine::GetExpiry(), 105u);
    // The expiry second itself still shows the text: 100 + 5 = 105 keeps it, 106 drops it.
    AtSecond(105);
    CStatusLine::Update();
    EXPECT_STREQ(CStatusLine::GetText(), "Hello");
    AtSecond(106);
    CStatusLine::Update();
    EXPECT_STREQ(CStatusLine::GetText(), "");
    EXPECT_EQ(CStatusLine::GetExpiry(), 0u);
}

TEST_F(StatusLineTest, NewMessageRestartsTheTime)
{
    AtSecond(100);
    CStatusLine::ShowText("first");
    AtSecond(104);
    CStatusLine::ShowText("second");
    // 108 lies past the first message's expiry (105) but not past the second's (104 + 5 = 109), so
    // only a restarted time keeps the text.
    AtSecond(108);
    CStatusLine::Update();
    EXPECT_STREQ(CStatusLine::GetText(), "second");
    AtSecond(110);
    CStatusLine::Update();
    EXPECT_STREQ(CStatusLine::GetText(), "");
}

TEST_F(StatusLineTest, ClearThenUpdateStaysEmpty)
{
    CStatusLine::ShowText("x");
    CStatusLine::Clear();
    AtSecond(1000);
    CStatusLine::Update();
    EXPECT_STREQ(CStatusLine::GetText(), "");
}

TEST_F(StatusLineTest, LongTextsAreCut)
{
    std::string longText(400, 'a');
    CStatusLine::ShowText(longText.c_str());
    EXPECT_EQ(std::string(CStatusLine::GetText()).size(), 255u);
    CStatusLine::ShowText(nullptr);
    EXPECT_STREQ(CStatusLine::GetText(), "");
}
