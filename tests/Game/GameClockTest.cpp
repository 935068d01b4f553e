#include "EconomyFixture.h"

using ClockTest = EconomyTest;

TEST_F(ClockTest, RunsFreezesAndResumesWithoutLosingTime)
{
    Pass(100);
    EXPECT_EQ(CGameClock::Now(), 100u);
    CGameClock::SetSpeed(CGameClock::c_iFreezeRequest);
    EXPECT_TRUE(CGameClock::IsFrozen());
    Pass(5000);
    EXPECT_EQ(CGameClock::Now(), 100u);
    EXPECT_EQ(CGameClock::GetFrozenSeconds(), 5000u);
    CGameClock::SetSpeed(10);
    Pass(7);
    EXPECT_EQ(CGameClock::Now(), 107u);
}

TEST_F(ClockTest, SameSpeedKeepsBaseAndRefreezingRebases)
{
    Pass(50);
    CGameClock::SetSpeed(10); // unchanged: nothing moves
    Pass(50);
    EXPECT_EQ(CGameClock::Now(), 100u);
    CGameClock::SetSpeed(CGameClock::c_iFreezeRequest);
    Pass(30);
    CGameClock::SetSpeed(CGameClock::c_iFreezeRequest); // already frozen: base moves to now
    EXPECT_EQ(CGameClock::GetFrozenSeconds(), 0u);
    EXPECT_EQ(CGameClock::Now(), 100u);
}

TEST_F(ClockTest, ClockSetBackAddsNothingAndCountsOnFromThere)
{
    Pass(1000);
    CGameClock::SetSpeed(20); // a speed change moves the base to now
    CGameClock::SetSpeed(10);
    EXPECT_EQ(CGameClock::Now(), 1000u);
    // The origin follows a wall clock set back, so elapsed seconds restart
    // below the clock's base: game time holds, then runs on from there.
    Pass(-600);
    EXPECT_EQ(CGameClock::Now(), 1000u);
    Pass(20);
    EXPECT_EQ(CGameClock::Now(), 1020u);
}

TEST_F(ClockTest, StaysExactAfterYearsOfGameTime)
{
    // After about 194 days a single-precision sum can no longer step by one.
    Pass(3 * 365 * 86400);
    u32 uStart = CGameClock::Now();
    Pass(1);
    EXPECT_EQ(CGameClock::Now(), uStart + 1);
}

TEST_F(ClockTest, SpeedsRunTheClockAtTheirRate)
{
    constexpr i32 c_iNoChange = -1;
    const struct {
        const char* what;
        i32 iStored;   // the game record's speed
        i32 iSetSpeed; // asked for after the start, or c_iNoChange
        i64 iSeconds;
        u32 uNow;
        bool bFrozen;
    } cases[] = {
        {"normal speed", 10, c_iNoChange, 100, 100, false},
        {"double speed value runs at half rate", 10, 20, 1001, 500, false},
        {"stored pause starts frozen", 10 + CGameClock::c_iFreezeRequest, c_iNoChange, 500, 0, true},
        {"stored freeze request", CGameClock::c_iFreezeRequest, c_iNoChange, 500, 0, true},
        {"stored 0", 0, c_iNoChange, 500, 0, true},
        {"stored value that is no speed", -3, c_iNoChange, 100, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CGameClock::Init(c.iStored);
        if (c.iSetSpeed != c_iNoChange)
            CGameClock::SetSpeed(c.iSetSpeed);
        Pass(c.iSeconds);
        EXPECT_EQ(CGameClock::IsFrozen(), c.bFrozen);
        EXPECT_EQ(CGameClock::Now(), c.uNow);
        EXPECT_EQ(CGameClock::GetFrozenSeconds(), c.bFrozen ? (u32)c.iSeconds : 0u);
        Pass(-c.iSeconds);
    }
}

static void PutWords(u8* p, std::initializer_list<u32> words)
{
    for (u32 w : words) {
        for (int i = 0; i < 4; ++i)
            *p++ = (u8)(w >> (8 * i));
    }
}

TEST_F(ClockTest, LoadCountsTheAbsence)
{
    struct Case { i32 iSpeed; u32 uBase; u32 uSaved; u32 uNow; u32 uAway; u32 uFrozen; } cases[] = {
        {10, 400, 1000, 9200, 3600, 0},
        {0, 400, 1000, 5000, 0, 4200},
        {10, 400, 9000, 9200, 0, 0}, // stamped after now: no time away
        // Frozen at a base after now: nothing frozen yet, all the time away
        // counts (a 32-bit difference would wrap to 4856 frozen seconds).
        {0, 0xFFFFFF00u, 1000, 5000, 3600, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.iSpeed << ", base " << c.uBase);
        u8 record[CGameClock::c_uRecordSize];
        PutWords(record, {(u32)c.iSpeed, 10, c.uBase, 5000, c.uSaved});
        // The game is loaded at elapsed second 4600.
        vyoGameState::ShiftStartTime((i32)(m_time.UnixTime() - 4600 - vyoGameState::GetTimeOrigin()));
        ASSERT_EQ(vyoGameState::GetElapsedSeconds(), 4600u);
        ASSERT_TRUE(CGameClock::Load(record));
        EXPECT_EQ(CGameClock::Now(), c.uNow) << "speed " << c.iSpeed;
        EXPECT_EQ(CGameClock::GetSecondsAway(), c.uAway) << "speed " << c.iSpeed;
        EXPECT_EQ(CGameClock::GetFrozenSeconds(), c.uFrozen);
    }
}

TEST_F(ClockTest, SaveLoadRoundTrip)
{
    Pass(321);
    CGameClock::SetSpeed(CGameClock::c_iFreezeRequest);
    u8 record[CGameClock::c_uRecordSize];
    ASSERT_TRUE(CGameClock::Save(record));
    CGameClock::Init(10);
    ASSERT_TRUE(CGameClock::Load(record));
    EXPECT_TRUE(CGameClock::IsFrozen());
    EXPECT_EQ(CGameClock::Now(), 321u);
    EXPECT_EQ(CGameClock::GetPreviousSpeed(), 10);
}
