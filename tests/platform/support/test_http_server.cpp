/*
 * Serves canned answers over loopback sockets. One thread accepts connections and starts a handler
 * thread for each; the handler reads the request head, counts the path, copies the matching route,
 * waits out its delay and sends the answer. Routes, counts and the handler list are guarded by one
 * mutex, as the test changes and reads them while threads run. The waiting loops check stopping(),
 * so the destructor or the deadline ends them within milliseconds.
 */
#include "test_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace testhttp {
namespace {

// The fetch test compares the text for 429 with the client's error message, so the wording
// matters.
const char* reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

std::string requestPath(const std::string& request) {
    const auto sp1 = request.find(' ');
    const auto sp2 = request.find(' ', sp1 + 1);
    // If there is no space, sp1 + 1 wraps to 0 and the second search fails too; both cases are
    // caught here before substr uses the positions.
    if (sp1 == std::string::npos || sp2 == std::string::npos) return "/";
    std::string path = request.substr(sp1 + 1, sp2 - sp1 - 1);
    // "GET /a?x=1 HTTP/1.1" gives "/a". With no question mark, find returns npos and the whole
    // path is kept.
    return path.substr(0, path.find('?'));
}

void sendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error; otherwise SIGPIPE would end the test program when a
        // client hangs up early.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

TestHttpServer::TestHttpServer(double lifetimeSeconds)
    : deadline_(std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double>(lifetimeSeconds))) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) throw std::runtime_error("socket failed");
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port, which is read back below.
    addr.sin_port = 0;
    // A constructor that throws runs no destructor, so the socket is closed here by hand.
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd_, 16) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("bind or listen failed");
    }
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, once the socket listens and the port is known.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

TestHttpServer::~TestHttpServer() {
    stop_ = true;
    // The acceptor goes first: after that nothing adds to handlers_, so the list can be walked
    // without the lock. The socket is closed last because the acceptor polls it.
    acceptor_.join();
    for (auto& t : handlers_) t.join();
    ::close(listenFd_);
}

void TestHttpServer::route(const std::string& path, Route route) {
    std::lock_guard lock(mutex_);
    // Replaces an earlier route of the same path; a handler that already copied the old one still
    // sends that.
    routes_[path] = std::move(route);
}

std::string TestHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int TestHttpServer::requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
}

bool TestHttpServer::stopping() const {
    return stop_ || std::chrono::steady_clock::now() > deadline_;
}

void TestHttpServer::acceptLoop() {
    while (!stopping()) {
        pollfd p{listenFd_, POLLIN, 0};
        // The wait of 20 ms bounds how long a stop goes unnoticed; accept alone could block for
        // good.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        // Finished threads stay in the list until the destructor joins them.
        handlers_.emplace_back([this, fd] { answer(fd); });
    }
}

void TestHttpServer::answer(int fd) {
    std::string request;
    char buffer[4096];
    // Reads up to the blank line that ends the head; a body is not waited for. The size limit
    // stops a request that never ends its head.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384 && !stopping()) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    const std::string path = requestPath(request);
    Route r{404, "not found", {}, 0};
    {
        std::lock_guard lock(mutex_);
        // Counted before the delay and also for unknown paths, so a test can see a request that is
        // still waiting.
        ++counts_[path];
        // A copy, so the lock is free again during the delay and other requests go on.
        if (auto it = routes_.find(path); it != routes_.end()) r = it->second;
    }
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(r.delaySeconds));
    // Short sleeps let a server that is being destroyed skip the rest of a long delay; the answer
    // is then sent early.
    while (std::chrono::steady_clock::now() < until && !stopping())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::string head = "HTTP/1.1 " + std::to_string(r.status) + " " + reason(r.status) + "\r\n";
    head += "Content-Length: " + std::to_string(r.body.size()) + "\r\nConnection: close\r\n";
    for (auto& [k, v] : r.headers) head += k + ": " + v + "\r\n";
    // The empty line separates head and body. Closing the write side afterwards tells the client
    // that nothing more follows.
    sendAll(fd, head + "\r\n" + r.body);
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

std::string makePng(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    // The cast comes first so that the product is computed in size_t and not in int.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
        pixels[i + 3] = 255;
    }
    std::string out;
    // The writer hands its output to the callback, which appends it to out through the context
    // pointer. The last argument is the row stride: 4 bytes per pixel, no padding.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
        },
        &out, w, h, 4, pixels.data(), w * 4);
    return out;
}

}  // namespace testhttp
