// The client's side of a request without a network: what it asks its
// transport to start, and what it refuses before anything starts.
#include "core/vyoIni.h"
#include "net/HttpClient.h"
#include "net/HttpRequest.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Records what each transfer was started with; nothing ever arrives.
class RecordingTransport : public vyoHttpTransport {
public:
    struct Started {
        std::string url;
        u32 uTimeoutMs;
        size_t uMaxBody;
    };
    bool Start(i32, const char* szUrl, u32 uTimeoutMs, size_t uMaxBody) override
    {
        // The std::string member takes its own copy of the URL text, and true tells the client
        // that the transfer is under way.
        started.push_back({szUrl, uTimeoutMs, uMaxBody});
        return true;
    }
    // With no event reported here, a request that did start never calls back, so the tests can
    // read a count of 0 as "started" and 1 as "refused".
    void Pump(vyoHttpTransportEvents&) override {}
    void Stop(i32) override {}

    std::vector<Started> started;
};

struct Calls {
    int count = 0;
    bool bGotNull = false;
};

void Count(const char* szReply, void* pContext)
{
    Calls& c = *(Calls*)pContext;
    ++c.count;
    // Overwritten by each call, so it tells about the latest one only; the tests check count
    // beside it.
    c.bGotNull = szReply == nullptr;
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetIniCache();
        vyoHttpClient::SetTransport(&m_transport);
        vyoHttpClient::Instance()->SetHost(c_szHost);
    }
    void TearDown() override
    {
        // The client has to let go of m_transport here, because the fixture's members are
        // destroyed right after TearDown.
        vyoHttpClient::SetTransport(nullptr);
        ResetIniCache();
    }

    static constexpr const char* c_szHost = "backend.test:8080";
    TempFolders m_folders;
    RecordingTransport m_transport;
};

TEST_F(HttpClientTest, RequestsStartWithTenSecondsUnlessTheTimeOutIsSet)
{
    const u32 uTenSeconds = 10000;
    Calls calls;
    ASSERT_TRUE(BackendRequest("login.php", Count, &calls));
    // Set between the two requests: the first keeps the default of 10000 ms, the second gets 150.
    vyoHttpClient::Instance()->SetTimeoutMs(150);
    ASSERT_TRUE(HttpRequest("/poll", Count, &calls));
    // An ASSERT, since the lines below index both entries.
    ASSERT_EQ(m_transport.started.size(), 2u);
    EXPECT_EQ(m_transport.started[0].uTimeoutMs, uTenSeconds);
    EXPECT_EQ(m_transport.started[1].uTimeoutMs, 150u);
    for (const RecordingTransport::Started& s : m_transport.started)
        EXPECT_EQ(s.uMaxBody, vyoHttpClient::c_uMaxBody);
    EXPECT_EQ(m_transport.started[0].url, "http://backend.test:8080/game_backend/login.php");
    EXPECT_EQ(calls.count, 0);
}

TEST_F(HttpClientTest, UrlsUpTo1023CharactersStartAndLongerOnesGetNullAtOnce)
{
    // 7 for the scheme, 17 for c_szHost and 1 for the leading slash give 25. A case of 1023 then
    // adds 998 letters, and the whole URL is exactly 1023 long.
    const size_t uPrefix = std::string("http://").size() + std::string(c_szHost).size() + 1;
    struct Case {
        size_t uUrlLength;
        bool bStarts;
    } cases[] = {{1022, true}, {1023, true}, {1024, false}, {1025, false}, {1600, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uUrlLength);
        const std::string path = "/" + std::string(c.uUrlLength - uPrefix, 'q');
        // All cases share one transport, so entries of the case before must go.
        m_transport.started.clear();
        Calls calls;
        EXPECT_EQ(HttpRequest(path.c_str(), Count, &calls), c.bStarts);
        if (c.bStarts) {
            ASSERT_EQ(m_transport.started.size(), 1u);
            EXPECT_EQ(m_transport.started[0].url.size(), c.uUrlLength);
            EXPECT_EQ(m_transport.started[0].url, std::string("http://") + c_szHost + path);
            EXPECT_EQ(calls.count, 0);
        } else {
            EXPECT_TRUE(m_transport.started.empty());
            // No pump has run, so this call came from inside HttpRequest itself.
            EXPECT_EQ(calls.count, 1);
            EXPECT_TRUE(calls.bGotNull);
        }
    }
}

TEST_F(HttpClientTest, WithoutATransportEveryRequestFailsAtOnce)
{
    vyoHttpClient::SetTransport(nullptr);
    // With a host set, the missing transport is the only reason left for the refusal.
    vyoHttpClient::Instance()->SetHost(c_szHost);
    Calls calls;
    EXPECT_FALSE(HttpRequest("/x", Count, &calls));
    EXPECT_EQ(calls.count, 1);
    EXPECT_TRUE(calls.bGotNull);
    // A refused request leaves nothing behind that a later pump could report a second time.
    HttpPump();
    EXPECT_EQ(calls.count, 1);
}

} // namespace
