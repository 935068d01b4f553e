/*
 * Checks the butterfly flock: where it starts, how it flees, how it beats its wings at rest and
 * when it is drawn. The tests take the one shared flock, write positions and states straight into
 * its butterflies, then call a single step and read the result back. Random draws are scripted, so
 * spots and wing steps are known in advance.
 */
#include "CreatureFixture.h"
#include "House/Daylight.h"

namespace {

class ButterflyTest : public CreatureTest {
protected:
    // The scripted zeros last only until this returns. A test that steps the flock afterwards sets
    // up its own draws.
    CButterflyFlock& Flock()
    {
        ScriptedRandom random;
        random.SetFallback(0);
        return CButterflyFlock::Instance();
    }
};

TEST_F(ButterflyTest, EveryButterflyStartsRestingOnASpotOfItsLists)
{
    CButterflyFlock& flock = Flock();
    for (i32 i = 0; i < ButterflyFlock_c_iCount; ++i) {
        Butterfly& b = flock.Get(i);
        EXPECT_TRUE(b.active);
        EXPECT_EQ(b.state, eButterfly_Resting);
        // With every draw 0: lists 0, 6 and 13 by the butterfly's group.
        EXPECT_EQ(b.spotList, i <= 3 ? 0 : (i <= 6 ? 6 : 13)) << i;
        EXPECT_EQ(vyoPoint(b.x, b.y), CButterflyFlock::Spot(b.spotList, 0)) << i;
        EXPECT_EQ(b.scale, 30);
        // The offset is scaled by percent: 20 * 30 / 100 = 6.
        EXPECT_EQ(b.offsetX, 20 * 30 / 100);
    }
}

TEST_F(ButterflyTest, FleeingHeadsBeyondTheNearestEdge)
{
    CButterflyFlock& flock = Flock();
    const struct {
        vyoPoint pt;
        vyoPoint target;
    } cases[] = {
        {{1000, 1901}, {500, 2188}}, {{1000, 99}, {500, -140}}, {{1901, 1000}, {2188, 600}},
        {{99, 1000}, {-140, 600}},   {{50, 1000}, {-140, 600}}, {{1000, 1000}, {500, 600}},
        {{1950, 1950}, {500, 2188}}, // the bottom edge comes first
    };
    for (const auto& c : cases) {
        Butterfly& b = flock.Get(0);
        b.x = c.pt.x;
        b.y = c.pt.y;
        // 500 and 600 mark the axis that fleeing leaves alone. From (1000, 1901) only y changes,
        // to 2188; from the middle both stay, yet the butterfly still takes off.
        b.targetX = 500;
        b.targetY = 600;
        b.state = eButterfly_Wandering;
        flock.Flee(0);
        EXPECT_EQ(vyoPoint(b.targetX, b.targetY), c.target) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(b.state, eButterfly_Flying);
    }
}

TEST_F(ButterflyTest, AVillagerScaresFromLessThan150OnBothAxes)
{
    CButterflyFlock& flock = Flock();
    const struct {
        vyoPoint villager;
        bool bFlees;
    } cases[] = {{{1149, 1149}, true}, {{1150, 1149}, false}, {{1149, 1150}, false}, {{851, 851}, true}};
    for (const auto& c : cases) {
        // The other butterflies are switched off, and the state is set again below because an
        // earlier case may have sent this one flying.
        for (i32 i = 0; i < ButterflyFlock_c_iCount; ++i)
            flock.Get(i).active = i == 0;
        Butterfly& b = flock.Get(0);
        b.x = b.y = 1000;
        b.state = eButterfly_Resting;
        // The range is a square, not a circle: a villager 149 away on both axes scares, though the
        // straight distance is about 211.
        CButterflyFlock::ScareNear(c.villager);
        EXPECT_EQ(b.state == eButterfly_Flying, c.bFlees) << c.villager.x << "," << c.villager.y;
    }
}

TEST_F(ButterflyTest, ARestingButterflyBeatsItsWingsOnlyEvery41stUpdate)
{
    CButterflyFlock& flock = Flock();
    for (i32 i = 1; i < ButterflyFlock_c_iCount; ++i)
        flock.Get(i).active = 0;
    Butterfly& b = flock.Get(0);
    b.counter = 0;
    b.wingFrame = 0;
    ScriptedRandom random;
    random.SetFallback(61); // no new spot; a wing step of 1
    i32 iChanges = 0, iLast = b.wingFrame;
    // 123 is three times 41, so the wings change at updates 41, 82 and 123, counted from the
    // zeroed counter.
    for (i32 i = 1; i <= 123; ++i) {
        flock.Step();
        if (b.wingFrame != iLast) {
            ++iChanges;
            EXPECT_EQ(i % 41, 0) << "a change at update " << i;
        }
        iLast = b.wingFrame;
    }
    EXPECT_EQ(iChanges, 3);
    EXPECT_EQ(b.state, eButterfly_Resting);
}

TEST_F(ButterflyTest, NothingIsDrawnAtNight)
{
    CButterflyFlock& flock = Flock();
    m_sink.Clear();
    flock.DrawAll();
    EXPECT_EQ(m_sink.quads.size(), (size_t)ButterflyFlock_c_iCount);
    CDaylight::SetHourOffset(12.0f);
    m_sink.Clear();
    flock.DrawAll();
    EXPECT_TRUE(m_sink.quads.empty());
    // The offset is static and would carry over into later tests.
    CDaylight::SetHourOffset(0.0f);
}

} // namespace
