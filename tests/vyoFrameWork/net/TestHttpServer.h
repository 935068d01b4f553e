#pragma once
// A small HTTP server for tests on 127.0.0.1 and an ephemeral port. It runs
// on its own thread, answers requests one after another through a handler,
// and stops by itself after a number of requests or a lifetime, or when it
// is destroyed.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TestHttpServer {
public:
    struct Reply {
        Reply(int s = 200, std::string b = "", bool h = false, std::string raw = "")
            : status(s), body(std::move(b)), hang(h), rawHeaders(std::move(raw)) {}
        int status;
        std::string body;
        bool hang;               // accept and read, never answer
        std::string rawHeaders;  // replaces the default headers when set
    };
    using Handler = std::function<Reply(const std::string& path)>;

    explicit TestHttpServer(Handler handler, int maxRequests = 8, int lifetimeMs = 15000);
    ~TestHttpServer();

    bool Ok() const { return m_listen >= 0; }
    int Port() const { return m_port; }
    std::string Host() const { return "127.0.0.1:" + std::to_string(m_port); }
    std::vector<std::string> Paths() const;

    // A port on which nothing listens (bound, then closed again).
    static int UnusedPort();

private:
    void Run();
    void Serve(int fd);

    Handler m_handler;
    int m_maxRequests;
    int m_lifetimeMs;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::vector<int> m_hanging;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_paths;
    std::thread m_thread;
};
