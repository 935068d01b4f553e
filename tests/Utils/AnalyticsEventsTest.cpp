/*
 * Sends events through CAnalyticsManager and compares what reaches the bound client, key by key.
 * The first two tests bind a client that writes journal lines to clients.jsonl, and LoggedEvents
 * cuts the payloads back out of that file in the order sent. The last test binds a recording
 * client instead, because it counts saves and sends as well as reading properties. The household,
 * bank and clock that SetUp prepares supply the values the tests never pass in, such as a family
 * size of 4 and a balance of 0.
 */
#include "AnalyticsFixture.h"
#include "Game/Bank.h"
#include "Game/GameClock.h"
#include "Platform/LocalClients.h"
#include "Villagers/FamilyTree.h"
#include "Villagers/VillagerKinds.h"
#include "support/Household.h"
#include <sstream>

namespace {

// The analytics events as the local analytics layer writes them into the
// journal: the payload of every "LogEvent" line, in order.
class EventsTest : public AnalyticsTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it creates the game state; TearDown empties the
        // household before the base destroys that state.
        AnalyticsTest::SetUp();
        // A family of four at home.
        Household::Clear();
        for (i32 i = 0; i < 4; ++i)
            Household::Put(i, 400, i % 2);
        CFamilyTree::Clear();
        CGameClock::Init(CGameClock::c_iNormalSpeed);
        CBank::Reset();
        vyoOutsideClients clients;
        // Only the analytics slot goes to the journal client; attribution stays with the fixture's
        // recorder.
        clients.pAnalytics = &m_local;
        clients.pAttribution = &m_clients.attribution;
        CAnalyticsManager::BindClients(clients);
    }
    void TearDown() override
    {
        Household::Clear();
        AnalyticsTest::TearDown();
    }
    std::vector<std::string> LoggedEvents() const
    {
        std::vector<std::string> out;
        std::istringstream lines(m_folders.ReadFile("clients.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            // This matches the raw text, so it relies on the client writing these two keys side by
            // side, in this order and without spaces.
            if (line.find("\"client\":\"analytics\",\"call\":\"LogEvent\"") == std::string::npos)
                continue;
            size_t at = line.find("\"params\":");
            // The key with its quotes and colon is 9 characters, and one more is taken off the end
            // for the line's closing brace. For {"params":{"a":"b"}} at is 1 and the size 20,
            // which leaves the 9 characters {"a":"b"}. This holds only while params is the last
            // key of the line.
            out.push_back(line.substr(at + 9, line.size() - at - 10));
        }
        return out;
    }

    CLocalAnalyticsClient m_local;
};

TEST_F(EventsTest, PayloadsCarryTheirExactKeysAndValues)
{
    // Five days and one hour: the payload says 5, so the time goes out in whole days and the odd
    // hour is dropped.
    const u32 uFiveDays = 5 * 86400 + 3600;
    // The generation becomes part of the event's name, padded to two digits: 7 gives
    // generation_07.
    CAnalyticsManager::GenerationReached(uFiveDays, 7, 4);
    CAnalyticsManager::Death(uFiveDays, eCauseOfDeath_VocationalInjury);
    // 99 is no known cause, and the event still goes out, with the cause "unknown".
    CAnalyticsManager::Death(0, 99);
    CAnalyticsManager::UsePraisingGlove(42);
    CAnalyticsManager::TapReplayTutorial(12);
    CAnalyticsManager::TutorialPrompt(3, false);
    CAnalyticsManager::SellItem(431, 75);
    EXPECT_EQ(LoggedEvents(), (std::vector<std::string>{
        R"({"name":"generation_07","time_played":"5","family_size":"4"})",
        R"({"name":"death","time_played":"5","family_size":"4","cause":"vocational_injury","generation":"0"})",
        R"({"name":"death","time_played":"0","family_size":"4","cause":"unknown","generation":"0"})",
        R"({"name":"use_praising_glove","peep_action":"b42"})",
        R"({"name":"tap_replay_tutorial_instruction","tutorial_step":"t12"})",
        R"({"name":"tutorial_prompt_3","time_played":"0"})",
        R"({"name":"sell_item","item":"item431","coins":"75","balance":"0"})",
    }));
}

TEST_F(EventsTest, BalancesAreRoundedToTheNearestThousand)
{
    // The cases sit around the halfway points: 1499.9 goes down to 1000, while exactly 1500 goes
    // up to 2000.
    struct Case { f64 fBalance; const char* szReported; } cases[] = {
        {1499.9, "1000"}, {1500, "2000"}, {499, "0"}, {123456, "123000"},
    };
    for (const Case& c : cases) {
        CBank::SetBalance(c.fBalance);
        CAnalyticsManager::StorePurchase("sofa", 100, 100);
    }
    // Paying 80 against a full price of 100 changes the event to sale_purchase with a discount of
    // 20. The balance is still the last case's 123456.
    CAnalyticsManager::StorePurchase("lamp", 80, 100);
    std::vector<std::string> events = LoggedEvents();
    ASSERT_EQ(events.size(), 10u); // each purchase also sends its purchase record
    // Store events stand at even places and purchase records at odd ones, so case i is at 2 * i
    // and the lamp's sale at 8.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(events[2 * i], std::string(R"({"name":"store_purchase","item":"sofa","balance":")") + cases[i].szReported + "\"}");
    EXPECT_EQ(events[1], R"({"name":"purchase_record","item":"sofa","currency":"coins","cost":"100","quantity":"1"})");
    EXPECT_EQ(events[8], R"({"name":"sale_purchase","item":"lamp","balance":"123000","discount":"20"})");
}

TEST_F(EventsTest, UserPropertiesGoOutAtTheResignAfterASave)
{
    RecordingAnalytics recorder;
    CAnalyticsManager::BindClients({&recorder, nullptr, nullptr, nullptr, nullptr});
    CAnalyticsManager::OnResignActive();
    // Without a save beforehand, a resign sends no properties.
    EXPECT_TRUE(recorder.properties.empty());
    CAnalyticsManager::SaveEvents();
    CAnalyticsManager::OnResignActive();
    // The first resign after the save used up the properties, so this one adds none, yet it still
    // counts as a send: three resigns, three sends, one set of properties.
    CAnalyticsManager::OnResignActive();
    ASSERT_EQ(recorder.properties.size(), 1u);
    const std::map<std::string, std::string> expected = {{"balance", "0"}, {"time_played", "0"}, {"collections", "0"},
                                                         {"income", "0"}, {"family_size", "4"}, {"generation", "0"}};
    EXPECT_EQ(recorder.properties[0].params, expected);
    EXPECT_EQ(recorder.iSaves, 1);
    EXPECT_EQ(recorder.iSends, 3);
}

} // namespace
