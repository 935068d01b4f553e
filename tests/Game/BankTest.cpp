#include <optional>
#include "support/ScopedBundle.h"
#include "EconomyFixture.h"
#include "Game/Bank.h"
#include "Game/theGameState.h"
#include "Platform/PlatformPaths.h"
#include "Utils/SoundIds.h"
#include "Utils/TextManager.h"
#include "core/vyoLog.h"
#include "support/TempFolders.h"
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

class BankTest : public EconomyTest {
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        CBank::Reset();
    }
};

// Interest is paid for whole days since the last payment, on the balance as it stood, without
// compounding: two days on 1000 give 60 and not 60.90. The extra 0.005 comes once per payment, not
// once per day. At 259200 seconds three days have passed but two are paid, and the last-interest
// time still moves on three days, so the unpaid day is lost rather than owed.
TEST_F(BankTest, InterestPaysWholeDaysAndAtMostTwo)
{
    struct Case { u32 uSeconds; f64 fExpected; u32 uLastInterest; } cases[] = {
        {86399, 1000.0, 0},
        {86400, 1000.0 + 30.005, 86400},
        {259199, 1000.0 + 2 * 30.0 + 0.005, 2 * 86400},
        {259200, 1000.0 + 2 * 30.0 + 0.005, 3 * 86400},
        {10 * 86400 + 5, 1000.0 + 2 * 30.0 + 0.005, 10 * 86400},
    };
    for (const Case& c : cases) {
        CGameClock::Init(10);
        CBank::Reset();
        CBank::SetBalance(1000);
        Pass(c.uSeconds);
        CBank::PayInterest();
        EXPECT_NEAR(CBank::GetBalance(), c.fExpected, 1e-3) << c.uSeconds << " s";
        // Subtracting the start of the case turns the stored time into an offset, which makes the
        // expected values independent of the clock's starting point.
        EXPECT_EQ(CBank::GetLastInterest() - (CGameClock::Now() - c.uSeconds), c.uLastInterest) << c.uSeconds << " s";
        // The cast comes before the minus because negating a u32 would wrap to a huge positive
        // step.
        Pass(-(i64)c.uSeconds);
    }
}

TEST_F(BankTest, BalanceStaysWithinItsBounds)
{
    CBank::SetBalance(CBank::c_fMaxBalance);
    EXPECT_EQ(CBank::GetDailyInterest(), 0.0);
    CBank::AddCoins(true, 10);
    EXPECT_EQ(CBank::GetBalance(), CBank::c_fMaxBalance);
    CBank::SetBalance(5);
    CBank::AddCoins(false, -20);
    EXPECT_EQ(CBank::GetBalance(), 0.0);
    // The bank tells the analytics the old and the new balance of a change:
    // falling below 1000 and coins given are what that report shows.
    EXPECT_TRUE(m_clients.analytics.events.empty());
    CBank::SetBalance(1005);
    CBank::AddCoins(false, -20);
    CBank::AddCoins(false, 10);
    // 1005 less 20 is 985, which crosses 1000 and gives the first event; the 10 coins then give
    // the second. The earlier drop from 5 to 0 sent nothing because it began below 1000.
    ASSERT_EQ(m_clients.EventNames(), (std::vector<std::string>{"below_1000_coins", "currency_given"}));
    EXPECT_EQ(m_clients.analytics.events[1].params.at("amount"), "10");
}

// Goals 0 to 3 advance together, and only for positive amounts marked as earnings. A fraction is
// dropped, so 7.9 counts as 7, yet 0.5 still counts as 1 while 0.3 counts as 0. The coin sound
// plays in every case, even for a loss.
TEST_F(BankTest, EarningsAdvanceTheEarningGoals)
{
    struct Case { f32 fAmount; bool bEarning; i32 iProgress; } cases[] = {
        {0.5f, true, 1}, {7.9f, true, 7}, {0.3f, true, 0}, {50.0f, false, 0}, {-5.0f, true, 0},
    };
    for (const Case& c : cases) {
        ResetStandins();
        CBank::AddCoins(c.bEarning, c.fAmount);
        for (i32 id = 0; id <= 3; ++id)
            EXPECT_EQ(CAchievement::GetProgress(static_cast<AchievementId>(id)), c.iProgress) << c.fAmount << " goal " << id;
        EXPECT_EQ(CSoundBank::GetLastPlayed(), eSound_Coin);
    }
    ResetStandins();
    theGameState::SetSilent(true);
    CBank::AddCoins(true, 3);
    EXPECT_EQ(CSoundBank::GetPlayCount(), 0);
    // The silent flag is static, so it is put back for whatever runs next.
    theGameState::SetSilent(false);
}

TEST_F(BankTest, AmountsThatAreNotFiniteChangeNothingAndAreLoggedOnce)
{
    TempFolders folders;
    vyoLog::Destroy();
    CBank::Reset();
    CBank::SetBalance(250);
    // Bounding alone would not do here: an infinity would land on a limit, and NaN compares false
    // with both. Only a refusal leaves 250 untouched.
    const f32 amounts[] = {std::numeric_limits<f32>::quiet_NaN(), std::numeric_limits<f32>::infinity(),
                           -std::numeric_limits<f32>::infinity()};
    for (f32 fAmount : amounts) {
        for (bool bEarning : {true, false}) {
            SCOPED_TRACE(std::to_string(fAmount) + (bEarning ? " earned" : " spent"));
            ResetStandins();
            CBank::AddCoins(bEarning, fAmount);
            EXPECT_EQ(CBank::GetBalance(), 250.0);
            EXPECT_EQ(CSoundBank::GetPlayCount(), 0);
            for (i32 id = 0; id <= 3; ++id)
                EXPECT_EQ(CAchievement::GetProgress(static_cast<AchievementId>(id)), 0) << "goal " << id;
            EXPECT_TRUE(m_clients.analytics.events.empty());
        }
    }
    // A finite amount afterwards counts as always.
    CBank::AddCoins(false, 5);
    EXPECT_EQ(CBank::GetBalance(), 255.0);
    vyoLog::Destroy(); // flushes the log
    const std::string log = folders.ReadFile("vyoLog.txt");
    size_t n = 0;
    // Six refused calls must leave a single line, and it names nan because that amount comes
    // first.
    for (size_t at = log.find("was refused"); at != std::string::npos; at = log.find("was refused", at + 1))
        ++n;
    EXPECT_EQ(n, 1u) << log;
    EXPECT_NE(log.find("A coin amount of nan was refused"), std::string::npos) << log;
}

// Writes three words low byte first, whatever the host's byte order; p needs room for 12 bytes.
static void PutWords(u8* p, u32 a, u32 b, u32 c)
{
    u32 w[3] = {a, b, c};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 4; ++i)
            *p++ = (u8)(w[k] >> (8 * i));
}

// Copies the float's bit pattern without converting its value: 250.0f becomes 0x437A0000, not 250.
static u32 Bits(f32 f)
{
    u32 u;
    std::memcpy(&u, &f, 4);
    return u;
}

// A record holds balance, rate and last-interest time. In the older form the first two are floats.
// In the packed form the rate word is 0x7F800000 with a percentage in its low bits, a pattern no
// finite float has, and the balance is a plain integer. A bad rate falls back to 0.03 without
// spoiling the balance, and the time loads regardless.
TEST_F(BankTest, BothRecordFormsLoadAndBadValuesAreBounded)
{
    CBank::SetBalance(1234.6);
    u8 record[CBank::c_uRecordSize];
    ASSERT_TRUE(CBank::Save(record));
    ASSERT_TRUE(CBank::Load(record));
    // Saving keeps whole coins, so 1234.6 comes back as 1235.
    EXPECT_EQ(CBank::GetBalance(), 1235.0);
    EXPECT_FLOAT_EQ(CBank::GetRate(), 0.03f);

    struct Case { u32 uBalance, uRate; f64 fBalance; f32 fRate; } cases[] = {
        {Bits(250.0f), Bits(0.05f), 250.0, 0.05f},        // older form
        {Bits(250.0f), Bits(0.5f), 250.0, 0.03f},         // rate out of range
        {Bits(-4.0f), Bits(0.03f), 0.0, 0.03f},           // negative balance
        {0x7FC00000u, Bits(0.03f), 0.0, 0.03f},           // NaN balance
        {Bits(1e20f), Bits(0.03f), CBank::c_fMaxBalance, 0.03f}, // beyond the cap
        {4294967295u, 0x7F800000u | 3, CBank::c_fMaxBalance, 0.03f}, // packed, beyond the cap
        {100, 0x7F800000u | 90, 100.0, 0.03f},            // packed rate out of range
    };
    for (const Case& c : cases) {
        PutWords(record, c.uBalance, c.uRate, 77);
        ASSERT_TRUE(CBank::Load(record));
        EXPECT_EQ(CBank::GetBalance(), c.fBalance) << std::hex << c.uBalance;
        EXPECT_FLOAT_EQ(CBank::GetRate(), c.fRate) << std::hex << c.uRate;
        EXPECT_EQ(CBank::GetLastInterest(), 77u);
    }
}

TEST_F(BankTest, FormatAmount)
{
    // A text override sets the decimal separator.
    TempFolders folders;
    const std::string bundle = folders.Documents() + "/../bundle";
    std::filesystem::create_directories(bundle);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // texts are read.
    std::ofstream(bundle + "/sm.xml") << "<Strings><Text id=\"eString_Decimal\">,</Text></Strings>";
    std::optional<ScopedBundle> bundleScope(std::in_place, bundle);
    CTextManager::DestroyInstance();

    char sz[16];
    CBank::FormatAmount(sz, 15, true, 12.5);
    EXPECT_STREQ(sz, "12,50");
    CBank::FormatAmount(sz, 15, false, 12.5);
    EXPECT_STREQ(sz, "12");
    // The size counts characters without the terminator: 3 keeps "123", and 15 fits a buffer of
    // 16.
    CBank::FormatAmount(sz, 3, false, 123456);
    EXPECT_STREQ(sz, "123");

    // Dropped again so that the decimal comma does not stay in the texts of later tests.
    CTextManager::DestroyInstance();
    bundleScope.reset();
}
