/*
 * Accepts loopback connections on a background thread and answers each from the handler, one at a
 * time. The constructor binds the port before it starts the thread, so a client may connect as
 * soon as the object exists. Run waits in short polls to notice a stop or the deadline, and Serve
 * handles one connection from reading to closing. Only the path list is shared under the mutex;
 * the destructor touches the sockets after joining the thread.
 */
#include "TestHttpServer.h"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <chrono>
#include <cstring>

namespace {

int ListenOnLoopback(int& port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname then reads back which.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (bind(fd, (sockaddr*)&addr, sizeof addr) != 0 || listen(fd, 16) != 0 ||
        getsockname(fd, (sockaddr*)&addr, &len) != 0) {
        close(fd);
        return -1;
    }
    port = ntohs(addr.sin_port);
    return fd;
}

const char* StatusText(int status) { return status == 200 ? "OK" : "Status"; }

} // namespace

TestHttpServer::TestHttpServer(Handler handler, int maxRequests, int lifetimeMs)
    : m_handler(std::move(handler)), m_maxRequests(maxRequests), m_lifetimeMs(lifetimeMs)
{
    m_listen = ListenOnLoopback(m_port);
    if (m_listen >= 0)
        m_thread = std::thread(&TestHttpServer::Run, this);
}

TestHttpServer::~TestHttpServer()
{
    // The order matters: Run still uses m_listen and m_hanging until the join returns.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    for (int fd : m_hanging)
        close(fd);
    if (m_listen >= 0)
        close(m_listen);
}

int TestHttpServer::UnusedPort()
{
    int port = 0;
    int fd = ListenOnLoopback(port);
    if (fd >= 0)
        close(fd);
    return port;
}

std::vector<std::string> TestHttpServer::Paths() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_paths;
}

void TestHttpServer::Run()
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_lifetimeMs);
    int served = 0;
    while (!m_stop && served < m_maxRequests && std::chrono::steady_clock::now() < deadline) {
        pollfd pfd{m_listen, POLLIN, 0};
        if (poll(&pfd, 1, 20) <= 0)
            continue;
        int fd = accept(m_listen, nullptr, nullptr);
        if (fd < 0)
            continue;
        // Counts connections, even one that never sends a full request.
        ++served;
        Serve(fd);
    }
    // Hanging connections stay open until the server goes.
    while (!m_stop && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void TestHttpServer::Serve(int fd)
{
    std::string request;
    char buf[2048];
    // Reads up to the blank line after the headers, for at most 100 waits of 20 ms, about 2
    // seconds.
    for (int rounds = 0; rounds < 100 && request.find("\r\n\r\n") == std::string::npos; ++rounds) {
        pollfd pfd{fd, POLLIN, 0};
        if (poll(&pfd, 1, 20) <= 0)
            continue;
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0 || request.size() > 16384)
            break;
        request.append(buf, (size_t)n);
    }
    std::string path;
    size_t sp1 = request.find(' ');
    size_t sp2 = sp1 == std::string::npos ? sp1 : request.find(' ', sp1 + 1);
    // In "GET /x HTTP/1.1" the blanks are at 3 and 6, so this takes 2 characters from 4: "/x".
    // Without two blanks the path stays empty, and the handler is still called.
    if (sp2 != std::string::npos)
        path = request.substr(sp1 + 1, sp2 - sp1 - 1);
    {
        // Released before the handler runs, so a handler may call Paths() without a deadlock.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_paths.push_back(path);
    }
    Reply reply = m_handler(path);
    if (reply.hang) {
        // The destructor closes this one.
        m_hanging.push_back(fd);
        return;
    }
    std::string head = reply.rawHeaders;
    if (head.empty())
        head = "HTTP/1.1 " + std::to_string(reply.status) + " " + StatusText(reply.status) +
               "\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    std::string out = head + reply.body;
    size_t sent = 0;
    while (sent < out.size()) {
        // A client may hang up early, for example on a body over its cap. MSG_NOSIGNAL turns that
        // into an error here instead of a SIGPIPE that would end the test process.
        ssize_t n = send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += (size_t)n;
    }
    // For raw headers without a length, this close marks the end of the body.
    close(fd);
}
