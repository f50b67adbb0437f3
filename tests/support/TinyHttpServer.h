// A tiny HTTP server on 127.0.0.1 and an ephemeral port, answering each connection with a scripted status.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace kb::test {

/// Connection n gets statuses[n] (the last entry repeats); a status of 0 reads the request and never answers,
/// holding the connection open until the client closes it or the server goes. Every wait is bounded.
class TinyHttpServer {
public:
    static constexpr int NEVER_ANSWER = 0;

    // Each setup step runs only if the one before it succeeded. On a failure the constructor
    // returns with m_port still 0 and no thread started, which is what isValid() reports.
    explicit TinyHttpServer(std::vector<int> statuses) : m_statuses(std::move(statuses))
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, and getsockname() then writes the chosen one
        // back into `address`, so servers running side by side do not collide.
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 8) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        // Started last, when the socket already listens: a client that connects before serve()
        // first polls waits in the backlog instead of being refused.
        m_thread = std::thread([this] { serve(); });
    }
    ~TinyHttpServer()
    {
        // The order matters: the flag ends serve(), the join waits for it, and only then may this
        // thread touch m_held and close the sockets the loop was polling.
        m_stopping = true;
        if (m_thread.joinable())
            m_thread.join();
        for (int held : m_held)
            ::close(held);
        if (m_listener >= 0)
            ::close(m_listener);
    }
    TinyHttpServer(const TinyHttpServer&) = delete;
    TinyHttpServer& operator=(const TinyHttpServer&) = delete;

    bool isValid() const { return m_port != 0; }
    int port() const { return m_port; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/probe"; }
    // Counted on accept, before the request is read, so a test can see the count rise before the
    // client has its answer.
    int connectionCount() const { return m_connections; }
    /// Held connections that the client closed before the server did.
    int closedByClientCount() const { return m_closedByClient; }

    /// Waits (bounded) until `condition` holds; false on time-out.
    template <typename Condition>
    static bool waitFor(Condition condition, int timeoutMs)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        // The condition is tested before the clock, so one that already holds succeeds even with a
        // time-out of 0.
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

private:
    void serve()
    {
        while (!m_stopping) {
            // Rebuilt on each pass because m_held changes: entry 0 is the listener, the entries
            // from 1 on are the held connections.
            std::vector<pollfd> watched{{m_listener, POLLIN, 0}};
            for (int held : m_held)
                watched.push_back({held, POLLIN, 0});
            // The 20 ms limit is what lets the loop notice m_stopping when no client does
            // anything.
            if (::poll(watched.data(), watched.size(), 20) <= 0)
                continue;
            for (std::size_t index = 1; index < watched.size(); ++index) {
                if (!watched[index].revents)
                    continue;
                char byte;
                // A result of 0 means the client closed its end, and an error other than EAGAIN or
                // EINTR means the connection broke; both count as closed by the client. Extra
                // bytes from the client are read and dropped.
                ssize_t count = ::recv(watched[index].fd, &byte, 1, MSG_DONTWAIT);
                if (count > 0 || (count < 0 && (errno == EAGAIN || errno == EINTR)))
                    continue;
                ::close(watched[index].fd);
                // Changes m_held only; the loop runs over `watched`, so its indexes stay valid.
                std::erase(m_held, watched[index].fd);
                ++m_closedByClient;
            }
            if (watched[0].revents & POLLIN)
                answer(::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC));
        }
    }

    void answer(int connection)
    {
        if (connection < 0)
            return;
        int index = m_connections++;
        // With statuses {500, 200}, connection 0 gets 500, connection 1 gets 200, and connection 2
        // gets min(2, 1) = 1, so 200 again. An empty list answers 200.
        int status = m_statuses.empty() ? 200 : m_statuses[std::min<std::size_t>(index, m_statuses.size() - 1)];
        readRequestHead(connection);
        if (status == NEVER_ANSWER) {
            m_held.push_back(connection);
            return;
        }
        std::string response = "HTTP/1.1 " + std::to_string(status) +
                               " Scripted\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        (void)!::send(connection, response.data(), response.size(), MSG_NOSIGNAL);
        ::close(connection);
    }

    static void readRequestHead(int connection)
    {
        std::string head;
        // The whole text so far is searched each time, since the blank line that ends the head can
        // be split between two reads. The size limit stops a head that never ends.
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 64 * 1024) {
            pollfd readable{connection, POLLIN, 0};
            if (::poll(&readable, 1, 2000) <= 0)
                return;
            char buffer[1024];
            ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0)
                return;
            head.append(buffer, static_cast<std::size_t>(count));
        }
    }

    std::vector<int> m_statuses;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_connections{0};
    std::atomic<int> m_closedByClient{0};
    std::vector<int> m_held; // Server thread only.
    std::thread m_thread;
};

} // namespace kb::test
