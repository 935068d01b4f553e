/*
 * Runs requests through the client and the real platform transport against a TestHttpServer on
 * loopback, and checks what each callback receives. A test starts a server, points the client at
 * its port, starts requests and then pumps, because the replies arrive through HttpPump on the
 * test's own thread. Each request writes into an Outcome on the test's stack, so the test has to
 * pump it to its end before that Outcome goes out of scope. Requests that cannot start are the
 * exception: they call back at once, without a pump. The encoder test at the end needs neither
 * client nor server.
 */
#include "TestHttpServer.h"
#include "Platform/PlatformHttp.h"
#include "core/vyoIni.h"
#include "net/HttpClient.h"
#include "net/HttpRequest.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

namespace {

// What one request's callback received.
struct Outcome {
    // Counted rather than flagged, so that a second callback for the same request shows up.
    int calls = 0;
    std::optional<std::string> reply;  // nullopt: called with null
};

void Record(const char* szReply, void* pContext)
{
    Outcome& o = *(Outcome*)pContext;
    ++o.calls;
    // Keeps an empty reply ("") apart from a null one, and copies the text so it can be checked
    // after the callback has returned.
    o.reply = szReply ? std::optional<std::string>(szReply) : std::nullopt;
}

// PumpUntilDone is public because ExpectFailsLater, a free function, calls it too.
class HttpTest : public ::testing::Test {
public:
    // Pumps until every outcome has been called back, within a bound.
    static void PumpUntilDone(std::initializer_list<Outcome*> outcomes);

protected:
    void SetUp() override
    {
        // By common convention "*" exempts every host from a proxy set in the environment, which
        // could not reach this machine's loopback server. The setting stays for the rest of the
        // process.
        setenv("no_proxy", "*", 1);
        ResetIniCache();
        vyoHttpClient::SetTransport(&m_transport);
    }
    void TearDown() override
    {
        vyoHttpClient::SetTransport(nullptr);
        ResetIniCache();
    }

    static void UseServer(const TestHttpServer& server) { vyoHttpClient::Instance()->SetHost(server.Host().c_str()); }

    TempFolders m_folders;
    CPlatformHttp m_transport;
};

void HttpTest::PumpUntilDone(std::initializer_list<Outcome*> outcomes)
{
    // 2500 rounds of 2 ms give up after at least 5 seconds. Giving up is silent, so callers have
    // to check their outcomes afterwards.
    for (int i = 0; i < 2500; ++i) {
        HttpPump();
        bool bDone = true;
        for (Outcome* o : outcomes)
            bDone = bDone && o->calls > 0;
        if (bDone)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TestHttpServer::Reply Echo(const std::string& path) { return {200, "path=" + path}; }

TEST_F(HttpTest, BackendRequestDeliversTheBodyOfItsPath)
{
    TestHttpServer server(Echo);
    ASSERT_TRUE(server.Ok());
    UseServer(server);
    Outcome o;
    ASSERT_TRUE(BackendRequest("poll.php?x=1", Record, &o));
    PumpUntilDone({&o});
    EXPECT_EQ(o.calls, 1);
    EXPECT_EQ(o.reply, "path=/game_backend/poll.php?x=1");
    EXPECT_EQ(vyoHttpClient::Instance()->GetActiveCount(), 0);
}

struct ReplyCase {
    const char* name;
    TestHttpServer::Reply reply;
    std::optional<std::string> expected;
};

TEST_F(HttpTest, RepliesAndWhatTheCallbackGets)
{
    const std::string overCap(vyoHttpClient::c_uMaxBody + 1, 'a');
    const std::string atCap(vyoHttpClient::c_uMaxBody, 'b');
    // The malformed texts are a lone lead byte, a three-byte sequence cut after two, and '/'
    // spelled in two bytes. In the last case the raw headers carry no Content-Length, so the
    // excess shows only as the bytes arrive, not from the headers.
    const ReplyCase cases[] = {
        {"error status delivers its body", {500, "{\"error\":\"down\"}"}, "{\"error\":\"down\"}"},
        {"empty body is an empty text", {200, ""}, ""},
        {"utf-8 passes", {200, "caf\xc3\xa9 \xf0\x9f\x98\x80"}, "caf\xc3\xa9 \xf0\x9f\x98\x80"},
        {"invalid utf-8", {200, "caf\xe9"}, std::nullopt},
        {"cut utf-8 sequence", {200, "ab\xe2\x82"}, std::nullopt},
        {"overlong utf-8", {200, "\xc0\xaf"}, std::nullopt},
        {"body at the cap", {200, atCap}, atCap},
        {"declared body over the cap", {200, overCap}, std::nullopt},
        {"undeclared body over the cap",
         {200, overCap, false, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"},
         std::nullopt},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh server for one request. The handler refers to c, which outlives
        // the server, as the server is destroyed at the end of the round.
        TestHttpServer server([&](const std::string&) { return c.reply; }, 1);
        ASSERT_TRUE(server.Ok());
        UseServer(server);
        Outcome o;
        ASSERT_TRUE(HttpRequest("/x", Record, &o));
        PumpUntilDone({&o});
        EXPECT_EQ(o.calls, 1);
        EXPECT_EQ(o.reply.has_value(), c.expected.has_value());
        if (o.reply && c.expected) {
            // Compared inside EXPECT_TRUE so that a mismatch prints a size and not a body of up to
            // c_uMaxBody bytes.
            EXPECT_TRUE(*o.reply == *c.expected) << "got " << o.reply->size() << " bytes";
        }
    }
}

// A request that starts but fails on the way ends once, with null.
void ExpectFailsLater(const char* szPath)
{
    Outcome o;
    // True means the request was accepted; the failure reaches the callback only through the pump.
    EXPECT_TRUE(HttpRequest(szPath, Record, &o));
    HttpTest::PumpUntilDone({&o});
    EXPECT_EQ(o.calls, 1);
    EXPECT_FALSE(o.reply);
}

TEST_F(HttpTest, RefusedConnectionGivesNull)
{
    vyoHttpClient::Instance()->SetHost(("127.0.0.1:" + std::to_string(TestHttpServer::UnusedPort())).c_str());
    ExpectFailsLater("/x");
}

TEST_F(HttpTest, ServerThatNeverAnswersTimesOut)
{
    // The third value makes the server read the request and hold the connection open, so the
    // client sees neither a reply nor a close.
    TestHttpServer server([](const std::string&) { return TestHttpServer::Reply{200, "", true}; }, 1);
    ASSERT_TRUE(server.Ok());
    UseServer(server);
    // Far below the 5 seconds that PumpUntilDone allows at least; the default timeout could
    // outlast them.
    vyoHttpClient::Instance()->SetTimeoutMs(150);
    ExpectFailsLater("/slow");
}

TEST_F(HttpTest, OverlappingRequestsEachReachTheirOwnCallback)
{
    TestHttpServer server(Echo, 3);
    ASSERT_TRUE(server.Ok());
    UseServer(server);
    Outcome a, b, c;
    ASSERT_TRUE(BackendRequest("poll.php?session=s", Record, &a));
    ASSERT_TRUE(BackendRequest("message.php?session=s", Record, &b));
    ASSERT_TRUE(BackendRequest("markmessage.php?message=3", Record, &c));
    PumpUntilDone({&a, &b, &c});
    EXPECT_EQ(a.reply, "path=/game_backend/poll.php?session=s");
    EXPECT_EQ(b.reply, "path=/game_backend/message.php?session=s");
    EXPECT_EQ(c.reply, "path=/game_backend/markmessage.php?message=3");
    // Each reply above needs at least one call, so a sum of 3 means exactly one for each.
    EXPECT_EQ(a.calls + b.calls + c.calls, 3);
}

// A callback that starts the next request from inside the pump.
struct Chain {
    Outcome first, second;
};

void StartNext(const char* szReply, void* pContext)
{
    Chain& chain = *(Chain*)pContext;
    Record(szReply, &chain.first);
    // The result can be ignored: if this request is refused, Record still runs at once with null,
    // and the pump loop ends.
    BackendRequest("markmessage.php?message=1", Record, &chain.second);
}

TEST_F(HttpTest, CallbackMayStartAnotherRequest)
{
    TestHttpServer server(Echo, 2);
    ASSERT_TRUE(server.Ok());
    UseServer(server);
    Chain chain;
    ASSERT_TRUE(BackendRequest("message.php", StartNext, &chain));
    PumpUntilDone({&chain.first, &chain.second});
    EXPECT_EQ(chain.first.reply, "path=/game_backend/message.php");
    EXPECT_EQ(chain.second.reply, "path=/game_backend/markmessage.php?message=1");
}

TEST_F(HttpTest, RequestsThatCannotStartFailAtOnce)
{
    // No host configured: the setting is empty by default.
    Outcome noHost;
    EXPECT_FALSE(BackendRequest("login.php", Record, &noHost));
    EXPECT_EQ(noHost.calls, 1);
    EXPECT_FALSE(noHost.reply);

    // A well-formed host, so the refusals below come from the paths alone.
    vyoHttpClient::Instance()->SetHost("127.0.0.1:1");
    // A script name as long as the limit is already refused.
    const std::string longScript(Http_c_iMaxBackendPath, 'p');
    // A blank would end the target in the request line, and a line break would begin a header of
    // its own.
    const char* badPaths[] = {"/a b", "/a\r\nHost: evil", "/a\tb"};
    Outcome tooLong;
    EXPECT_FALSE(BackendRequest(longScript.c_str(), Record, &tooLong));
    EXPECT_EQ(tooLong.calls, 1);
    for (const char* path : badPaths) {
        Outcome o;
        EXPECT_FALSE(HttpRequest(path, Record, &o)) << path;
        EXPECT_EQ(o.calls, 1);
        EXPECT_FALSE(o.reply);
    }
    EXPECT_EQ(vyoHttpClient::Instance()->GetActiveCount(), 0);
}

TEST_F(HttpTest, HostComesFromTheIniSetting)
{
    // Written before this test first asks for the client. The host comes back in lower case.
    m_folders.WriteFile("vyo.ini", "FullScreen=0\nBackendHost=Backend.Example.org:8080\n");
    EXPECT_STREQ(vyoHttpClient::Instance()->GetHost(), "backend.example.org:8080");

    const char* badHosts[] = {"evil.org/path?", "a@b", "host:", "host:123456", "h st", ":80"};
    for (const char* host : badHosts) {
        vyoHttpClient::Instance()->SetHost(host);
        // The first round starts from the host of the ini file, so it also shows that a bad host
        // clears the old one.
        EXPECT_STREQ(vyoHttpClient::Instance()->GetHost(), "") << host;
    }
}

struct EncodeCase {
    const char* value;
    const char* encoded;
};

TEST(HttpEncode, QueryValues)
{
    const EncodeCase cases[] = {
        {"3f2a9c1e-0b4d-4e8f-9a7b-1c2d3e4f5a6b", "3f2a9c1e-0b4d-4e8f-9a7b-1c2d3e4f5a6b"},
        {"a b&c=d", "a%20b%26c%3Dd"},
        {"x/y?z#", "x%2Fy%3Fz%23"},
        {"caf\xc3\xa9", "caf%C3%A9"},
        {"._~+", "._~%2B"},
        {"", ""},
    };
    for (const EncodeCase& c : cases) {
        // The encoder appends after the text already in the buffer.
        char buf[64] = "id=";
        EXPECT_TRUE(HttpEncodeQueryValue(buf, sizeof buf, c.value));
        EXPECT_EQ(std::string(buf), std::string("id=") + c.encoded);
    }
    // "q=a" and its terminator take 4 of 6 bytes; "%20" would need 7 in all, so the output stops
    // before it.
    char small[6] = "q=";
    EXPECT_FALSE(HttpEncodeQueryValue(small, sizeof small, "a b"));
    EXPECT_STREQ(small, "q=a");  // an escape is never cut in half
}

} // namespace
