#include "Platform/ClientJournal.h"
#include "Platform/ClientSettings.h"
#include "Platform/LocalAdMediation.h"
#include "Platform/LocalClients.h"
#include "core/vyoIni.h"
#include "core/vyoLog.h"
#include "support/FakeTime.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

class LocalClientsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetIniCache(); }
    void TearDown() override
    {
        // The log is closed here, while the temporary folder still exists; the members are
        // destroyed only after TearDown.
        vyoLog::Destroy();
        ResetIniCache();
    }

    // One entry per journal line, in the order written; empty when nothing was recorded.
    std::vector<std::string> JournalLines() const
    {
        std::istringstream in(m_folders.ReadFile(ClientJournal_c_szFile));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    TempFolders m_folders;
    // The first number is the clock in seconds, which appears as "time" in the journal lines; the
    // second is the starting tick in milliseconds.
    FakeTime m_time{1781827200, 50000};
};

// Records what the ad client answers.
class AdAnswers : public IAdMediationListener {
public:
    void OnRewardedVideoAvailability(bool b) override { calls.push_back(b ? "available" : "unavailable"); }
    void OnRewardReceived(const char* s, i32 n) override { calls.push_back(std::string("reward ") + s + " " + std::to_string(n)); }
    void OnRewardedVideoShowFailed() override { calls.push_back("video failed"); }
    void OnInterstitialLoaded() override { calls.push_back("loaded"); }
    void OnInterstitialShown() override { calls.push_back("shown"); }
    void OnInterstitialShowFailed() override { calls.push_back("show failed"); }
    // Asks for the next ad from inside the callback, so the client has to accept a new load while
    // it is still reporting the close.
    void OnInterstitialClosed() override
    {
        calls.push_back("closed");
        if (pAds)
            pAds->LoadInterstitial(); // as the shell does
    }
    std::vector<std::string> calls;
    // Not owned. While it is null, a closed interstitial is only recorded.
    IAdMediationClient* pAds = nullptr;
};

} // namespace

TEST_F(LocalClientsTest, JournalLinesAreEscapedJson)
{
    vyoClientParam params[] = {{"item", "Sofa \"Deluxe\"\\"}, {"note", "line\nbreak"}};
    WriteClientRecord("analytics", "LogEvent", params, 2);
    // A call without parameters still writes an empty "params" object, so each record has the same
    // four fields.
    WriteClientRecord("social", "ActivateApp");
    std::vector<std::string> lines = JournalLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "{\"time\":1781827200,\"client\":\"analytics\",\"call\":\"LogEvent\","
                        "\"params\":{\"item\":\"Sofa \\\"Deluxe\\\"\\\\\",\"note\":\"line\\u000abreak\"}}");
    EXPECT_EQ(lines[1], "{\"time\":1781827200,\"client\":\"social\",\"call\":\"ActivateApp\",\"params\":{}}");
}

TEST_F(LocalClientsTest, KeysNeverReachTheJournalOrTheLog)
{
    const char* szKey = "Qm7rTxe2KpLw9HcaVb3NsJ";
    CLocalAttributionClient attribution;
    CLocalAnalyticsClient analytics;
    CLocalAdMediation ads;
    attribution.SetDeveloperKey(szKey);
    // An empty value counts as not set, which the journal shows as "no".
    attribution.SetStoreId("");
    analytics.Start(7, "secretapikey123456", nullptr);
    ads.Init("0badcafe", nullptr, 0);
    vyoLog::Destroy(); // flushes the log

    std::string journal = m_folders.ReadFile(ClientJournal_c_szFile);
    std::string log = m_folders.ReadFile("vyoLog.txt");
    // The values must appear in neither file. The journal only says whether each one was set,
    // which the checks after the loop confirm.
    for (const char* secret : {szKey, "secretapikey123456", "0badcafe"}) {
        EXPECT_EQ(journal.find(secret), std::string::npos) << secret;
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    }
    EXPECT_NE(journal.find("\"developerKeySet\":\"yes\""), std::string::npos);
    EXPECT_NE(journal.find("\"storeIdSet\":\"no\""), std::string::npos);
    EXPECT_NE(journal.find("\"apiKeySet\":\"yes\""), std::string::npos);
    EXPECT_NE(journal.find("\"appKeySet\":\"yes\""), std::string::npos);
}

TEST_F(LocalClientsTest, SettingsDefaultsAndMalformedValues)
{
    // No settings file exists yet, so this first read shows the defaults.
    vyoClientSettings s;
    ReadClientSettings(s);
    EXPECT_STREQ(s.szAttributionDevKey, "Qm7rTxe2KpLw9HcaVb3NsJ");
    EXPECT_STREQ(s.szStoreId, "");
    EXPECT_STREQ(s.szAnalyticsApiKey, "");
    EXPECT_EQ(s.iAnalyticsAppId, 0);

    // Three good values and three malformed ones. A malformed value must fall back to the default
    // for its own key without disturbing the others. The last has 60 characters where the default
    // identifier has 36.
    m_folders.WriteFile("vyo.ini",
                        "AnalyticsAppId=12345\n"
                        "AnalyticsApiKey=ABCdef123456789012\n"
                        "AdMediationAppKey=0BADCAFE\n"
                        "AttributionDevKey=has space\n"
                        "AppStoreId=12ab\n"
                        "AdvertisingId=" + std::string(60, 'a') + "\n");
    // The first read may have left its answers in the cache; without the reset the new file could
    // go unseen.
    ResetIniCache();
    ReadClientSettings(s);
    EXPECT_EQ(s.iAnalyticsAppId, 12345);
    EXPECT_STREQ(s.szAnalyticsApiKey, "ABCdef123456789012"); // keys keep their case
    EXPECT_STREQ(s.szAdMediationAppKey, "0BADCAFE");
    EXPECT_STREQ(s.szAttributionDevKey, "Qm7rTxe2KpLw9HcaVb3NsJ"); // not letters and digits
    EXPECT_STREQ(s.szStoreId, "");                                 // not digits
    EXPECT_STREQ(s.szAdvertisingId, "00000000-0000-0000-0000-000000000000"); // too long
}

TEST_F(LocalClientsTest, AnalyticsRemoteConfigurationArrivesAfterStart)
{
    struct Listener : IAnalyticsClientListener {
        void OnRemoteResources() override { ++iCalls; }
        void OnCampaignAction(const char*) override {}
        int iCalls = 0;
    } listener;
    m_folders.WriteFile("GameConfig.ini", "Inter-min=240\n");
    CLocalAnalyticsClient analytics;
    analytics.Start(1, "", &listener);
    // No time has passed since Start, so this pump must stay silent. Listeners are told from Pump,
    // not from inside Start.
    analytics.Pump();
    EXPECT_EQ(listener.iCalls, 0);
    m_time.AdvanceTick(CLocalAnalyticsClient::c_uRemoteDelayMs);
    analytics.Pump();
    // The second pump at the same tick shows that the arrival is announced once only.
    analytics.Pump();
    EXPECT_EQ(listener.iCalls, 1);
    EXPECT_EQ(analytics.GetRemoteInt("GameConfig", "Inter-min", 180), 240);
    // The key is missing from the file, so the caller's default comes back.
    EXPECT_EQ(analytics.GetRemoteInt("GameConfig", "Inter-video", 600), 600);
    // The name is turned into a file name, so one that climbs out of the folder is refused and
    // gives the default, even though the key exists in the real file.
    EXPECT_EQ(analytics.GetRemoteInt("../GameConfig", "Inter-min", 180), 180);
    EXPECT_STREQ(analytics.GetUserId(), "local-user");
}

TEST_F(LocalClientsTest, RemoteValuesThatAreNoWholeNumberGiveTheDefault)
{
    // Letters, digits followed by a letter, a number too large for 32 bits and an empty value all
    // give the default. Blanks and a carriage return around 45 are dropped, and a negative number
    // is valid.
    m_folders.WriteFile("GameConfig.ini", "Inter-first=abc\nInter-min=12x\nInter-video=99999999999\nInter-session=\n"
                                          "Inter-tutorial= 45 \r\nInter-first_days=-2\n");
    // Remote values can be read without Start, straight from the file.
    CLocalAnalyticsClient analytics;
    EXPECT_EQ(analytics.GetRemoteInt("GameConfig", "Inter-first", 3600), 3600);
    EXPECT_EQ(analytics.GetRemoteInt("GameConfig", "Inter-min", 180), 180);
    EXPECT_EQ(analytics.GetRemoteInt("GameConfig", "Inter-video", 600), 600);
    EXPECT_EQ(analytics.GetRemoteInt("GameConfig", "Inter-session", 20), 20);
    EXPECT_EQ(analytics.GetRemoteInt("GameConfig", "Inter-tutorial", 900), 45);
    EXPECT_EQ(analytics.GetRemoteInt("GameConfig", "Inter-first_days", 3), -2);
}

TEST_F(LocalClientsTest, AdClientAnswersAfterShortWaits)
{
    CLocalAdMediation ads;
    AdAnswers answers;
    answers.pAds = &ads;
    ads.SetListener(&answers);
    const char* const units[] = {"rewardedvideo", "interstitial"};
    ads.Init("", units, 2);
    ads.LoadInterstitial();
    // The load was only just requested and needs time to pass, so this show fails.
    ads.ShowInterstitial("early"); // nothing loaded yet
    ads.Pump();
    EXPECT_EQ(answers.calls, (std::vector<std::string>{"show failed"}));

    m_time.AdvanceTick(CLocalAdMediation::c_uAvailableDelayMs);
    ads.Pump();
    // One pump delivers both answers that fell due, the interstitial before the video's
    // availability.
    EXPECT_EQ(answers.calls, (std::vector<std::string>{"show failed", "loaded", "available"}));

    answers.calls.clear();
    ads.ShowInterstitial("resume");
    // Fails while the interstitial holds the screen. Its failure is recorded ahead of "shown", so
    // ShowInterstitial does not report from inside the call but leaves that to Pump.
    ads.ShowRewardedVideo("DefaultRewardedVideo"); // one ad at a time
    m_time.AdvanceTick(CLocalAdMediation::c_uInterstitialCloseMs);
    ads.Pump();
    EXPECT_EQ(answers.calls, (std::vector<std::string>{"video failed", "shown", "closed"}));

    // The closed interstitial asked for the next one, which loads in turn.
    answers.calls.clear();
    m_time.AdvanceTick(CLocalAdMediation::c_uInterstitialLoadMs);
    // The video starts in the same tick as the pump, so only the load asked for by the closed
    // interstitial is reported; the reward needs the video's full length.
    ads.ShowRewardedVideo("DefaultRewardedVideo");
    ads.Pump();
    EXPECT_EQ(answers.calls, (std::vector<std::string>{"loaded"}));
    m_time.AdvanceTick(CLocalAdMediation::c_uVideoMs);
    ads.Pump();
    // Only the last answer is compared, so others may come before the reward.
    EXPECT_EQ(answers.calls.back(), "reward Coins 50");
}
