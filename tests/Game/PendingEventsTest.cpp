// The keys of the events waiting for a villager at the computer.
#include "GameStateFixture.h"
#include "Game/PendingEvents.h"

using PendingEventsTest = GameStateTest;

TEST_F(PendingEventsTest, PendingEventsKeepTenDistinctKeys)
{
    for (i32 k = 1; k <= 11; ++k)
        CPendingEvents::Queue(k);
    CPendingEvents::Queue(3);
    EXPECT_TRUE(CPendingEvents::IsPending(10));
    EXPECT_FALSE(CPendingEvents::IsPending(11));
    for (i32 k = 1; k <= 10; ++k)
        EXPECT_EQ(CPendingEvents::Pop(), k);
    EXPECT_EQ(CPendingEvents::Pop(), 0);
    EXPECT_FALSE(CPendingEvents::HasAny());
}
