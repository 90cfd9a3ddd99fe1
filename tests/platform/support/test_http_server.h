#pragma once
// A tiny HTTP/1.1 server for tests: 127.0.0.1 on an ephemeral port, one answer per
// connection, routes set by the test. It stops when destroyed, or by itself after its
// lifetime, so a stuck test cannot leave it running.

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testhttp {

struct Route {
    using Headers = std::vector<std::pair<std::string, std::string>>;
    Route(int s = 200, std::string b = {}, Headers h = {}, double delay = 0)
        : status(s), body(std::move(b)), headers(std::move(h)), delaySeconds(delay) {}
    int status;
    std::string body;
    Headers headers;
    double delaySeconds;  // before the answer (a slow server)
};

class TestHttpServer {
  public:
    explicit TestHttpServer(double lifetimeSeconds = 60);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    /// Paths without a route answer 404.
    void route(const std::string& path, Route route);
    /// "http://127.0.0.1:PORT" + path
    std::string url(const std::string& path) const;
    int port() const { return port_; }
    /// Requests received for the path (query left out).
    int requests(const std::string& path) const;

  private:
    void acceptLoop();
    void answer(int fd);
    bool stopping() const;

    int listenFd_ = -1;
    int port_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> counts_;
    std::vector<std::thread> handlers_;
    std::thread acceptor_;
};

/// A PNG of w x h pixels, each (r, g, b, 255).
std::string makePng(int w, int h, unsigned char r, unsigned char g, unsigned char b);

}  // namespace testhttp
