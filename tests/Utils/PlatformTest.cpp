/*
 * Checks the terms answer that outlives a run, the phone or tablet choice, and the hand-over of
 * reports to the recorded clients. The file-based tests write a settings file into the fixture's
 * folder, drop the cached copy and ask CPlatform again, so the answer has to come from disk. The
 * caches outlast a single fixture object, so they are dropped both before and after each test.
 */
#include "AnalyticsFixture.h"
#include "Utils/Platform.h"
#include "core/vyoIni.h"
#include "core/vyoUserDefaults.h"

namespace {

class PlatformTest : public AnalyticsTest {
protected:
    void SetUp() override
    {
        AnalyticsTest::SetUp();
        vyoUserDefaults::Reset();
        ResetIniCache();
    }
    void TearDown() override
    {
        vyoUserDefaults::Reset();
        ResetIniCache();
        AnalyticsTest::TearDown();
    }
    // The program starts again: the defaults are read from the file.
    static void Restart() { vyoUserDefaults::Reset(); }
};

TEST_F(PlatformTest, TermsAcceptedSurviveARestart)
{
    EXPECT_FALSE(CPlatform::AreTermsAccepted());
    CPlatform::SetTermsAccepted();
    EXPECT_TRUE(CPlatform::AreTermsAccepted());
    Restart();
    EXPECT_TRUE(CPlatform::AreTermsAccepted());
    EXPECT_EQ(m_folders.ReadFile(vyoUserDefaults::c_szFile), "acceptedTerms=1\n");
}

TEST_F(PlatformTest, AKeyFileOfAnyOtherShapeLeavesTheDefaults)
{
    // Two rows need care in C++: "\x01" is the byte 1, not the digit '1', and the last row gives
    // its length, 3 zero bytes plus 13 letters, because a plain literal would end at the first
    // zero byte.
    const std::string files[] = {
        "acceptedTerms=yes\n",
        "acceptedTerms\n",
        "accepted Terms=1\n",
        "acceptedTerms=1=1\n",
        "=1\n",
        std::string(5000, 'a'),
        std::string("acceptedTerms=1") + std::string(4090, ' '),
        std::string("acceptedTerms=\x01") + "\n",
        std::string(40, 'k') + "=1\n",
        std::string("\0\0\0acceptedTerms", 16),
    };
    for (const std::string& content : files) {
        SCOPED_TRACE(content.substr(0, 40));
        m_folders.WriteFile(vyoUserDefaults::c_szFile, content);
        Restart();
        EXPECT_FALSE(CPlatform::AreTermsAccepted());
    }
    // Good lines beside bad ones still count, and a save keeps only those.
    m_folders.WriteFile(vyoUserDefaults::c_szFile, "junk\nother_key=text value\r\nacceptedTerms=0\n");
    Restart();
    EXPECT_FALSE(CPlatform::AreTermsAccepted());
    CPlatform::SetTermsAccepted();
    // The whole file is compared: the old value 0 is replaced rather than followed by a second
    // line, and other_key is gone along with the junk.
    EXPECT_EQ(m_folders.ReadFile(vyoUserDefaults::c_szFile), "acceptedTerms=1\n");
}

TEST_F(PlatformTest, TheLayoutIsAPhoneUnlessTheSettingSaysTablet)
{
    EXPECT_TRUE(CPlatform::IsPhoneIdiom());
    m_folders.WriteFile("vyo.ini", "DeviceIdiom=Tablet\n");
    // The ini file is cached, so a rewritten setting counts only after this reset.
    ResetIniCache();
    EXPECT_FALSE(CPlatform::IsPhoneIdiom());
    m_folders.WriteFile("vyo.ini", "DeviceIdiom=watch\n");
    ResetIniCache();
    EXPECT_TRUE(CPlatform::IsPhoneIdiom());
}

TEST_F(PlatformTest, ReportsAndTheRewardedVideoGoToTheirClients)
{
    CPlatform::ReportCollectable("Shells", 7);
    CPlatform::ReportCollectionComplete("Shells");
    CPlatform::ReportAchievement("Green thumb");
    CPlatform::ShowRewardedVideo();
    CPlatform::RateAppSignificantEvent();
    // Five calls give three events: the video and the rating call go to their own clients and must
    // add nothing here.
    ASSERT_EQ(m_clients.EventNames(), (std::vector<std::string>{"collectable", "collection_complete", "achievement"}));
    EXPECT_EQ(m_clients.analytics.events[0].params, (std::map<std::string, std::string>{{"collectable", "Shells"}, {"count", "7"}}));
    EXPECT_EQ(m_clients.analytics.events[1].params.at("category"), "Shells");
    EXPECT_EQ(m_clients.analytics.events[2].params.at("name"), "Green thumb");
    EXPECT_EQ(m_clients.ads.videos, std::vector<std::string>{"DefaultRewardedVideo"});
    EXPECT_EQ(m_clients.ratePrompt.iSignificant, 1);
    // An item without a campaign value credits nothing.
    EXPECT_EQ(CPlatform::CreditProductValue(431), 0);
}

} // namespace
