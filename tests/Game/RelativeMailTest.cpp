// The e-mails of relatives who moved out.
#include "GameStateFixture.h"
#include "Game/PendingEvents.h"
#include "Game/RelativeMail.h"
#include "support/ScriptedRandom.h"

using RelativeMailTest = GameStateTest;

// The scripted 15 makes the delay 72000 + 15 * 3600 = 126000 seconds; the clock then stops exactly
// on the due second, where Check must already queue the mail and set a later due time.
TEST_F(RelativeMailTest, RelativeEmailIsScheduledAndQueued)
{
    // Time has already passed, so the due time must count from the current elapsed seconds, not
    // from zero.
    m_time.AdvanceSeconds(1000);
    ScriptedRandom rnd;
    rnd.Push(15, 16);
    CRelativeMail::Schedule();
    u32 uDue = m_pState->Wide().nextRelativeEmail;
    EXPECT_EQ(uDue, vyoGameState::GetElapsedSeconds() + 72000 + 15 * 3600);
    m_time.AdvanceSeconds(uDue - vyoGameState::GetElapsedSeconds());
    Household::Put(3, 400, 0).m_bMovedOut = true;
    rnd.Push(0, 1);
    rnd.Push(0, 16);
    CRelativeMail::Check();
    EXPECT_TRUE(CPendingEvents::IsPending(3));
    EXPECT_GT(m_pState->Wide().nextRelativeEmail, uDue);
}
