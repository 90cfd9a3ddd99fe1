/*
 * Builds the complete answer once, listens on a port the system picks and serves clients one after
 * another from a background thread. The constructor returns with the socket already listening, so
 * url() can be used at once. The test's thread and the server's thread share the stop flag and the
 * request count, both atomic. Destruction sets the flag, shuts the socket down to wake a waiting
 * accept, and then joins the thread.
 */
#pragma once
// A one-page HTTP server on 127.0.0.1 for download tests: every request gets the same
// answer (status and body), on a thread of its own, until the server is destroyed.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace menutest {

class LocalHttpServer {
  public:
    LocalHttpServer(std::string status, std::string contentType, std::string body)
        : answer_("HTTP/1.1 " + status + "\r\nContent-Type: " + contentType +
                  "\r\nContent-Length: " + std::to_string(body.size()) +
                  "\r\nConnection: close\r\n\r\n" + body) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 asks the system for a free port, so parallel runs do not collide; getsockname
        // below reads back which one it chose.
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, because serve() uses answer_ and listener_ straight away.
        thread_ = std::thread([this] { serve(); });
    }
    ~LocalHttpServer() {
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    // The running thread holds this object's address, and the socket has one owner, so copying is
    // ruled out.
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string url(const std::string& path = "/promo.png") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_; }

  private:
    void serve() {
        while (!stopping_) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            char buffer[4096];
            std::string request;
            // The header may arrive in pieces, so the blank line that ends it is looked for in all
            // the bytes so far. Method and path are not examined.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            ++requests_;
            std::size_t sent = 0;
            while (sent < answer_.size()) {
                // send may take only part of the answer, hence the loop; MSG_NOSIGNAL turns a
                // client that hung up into an error return instead of a SIGPIPE that would end the
                // test.
                const ssize_t n =
                    ::send(client, answer_.data() + sent, answer_.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            ::close(client);
        }
    }

    std::string answer_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace menutest
