// The one GET of the platform: statuses, Retry-After, protocols and caps.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <thread>

#include "engine/platform/http_fetch.h"
#include "test_http_server.h"

namespace {

using testhttp::Route;

// Runs the blocking GET against a local TestHttpServer, a file and a port that refuses
// connections, and checks which fields of HttpResponse each outcome sets. An HTTP error status
// still counts as completed though not ok; a cancelled or refused transfer does not complete.
// Cancelling is process-wide and lasts until allowAgain, so the test that cancels must lift it for
// those that follow.
TEST(HttpFetch, GivesTheBodyOfAnAnswer) {
    testhttp::TestHttpServer server;
    server.route("/doc", Route{200, "{\"a\": 1}"});
    const engine::HttpResponse r = engine::HttpFetch::get({server.url("/doc")});
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "{\"a\": 1}");
}

TEST(HttpFetch, CancellingEndsATransferThatGetsNoAnswerAtOnce) {
    testhttp::TestHttpServer server;
    // The server holds this answer back for 30 seconds, so a quick return can only come from the
    // cancel.
    server.route("/never", Route{200, "late", {}, 30});
    engine::HttpResponse r;
    const auto start = std::chrono::steady_clock::now();
    // The thread writes r, and the test reads it only after join, so the two never touch it at
    // once.
    std::thread fetch([&] { r = engine::HttpFetch::get({server.url("/never"), 20}); });
    // Gives the transfer time to get under way, so that cancelAll meets a running one.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    engine::HttpFetch::cancelAll();
    const auto cancelledAt = std::chrono::steady_clock::now();
    fetch.join();
    const double waited =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - cancelledAt).count();
    EXPECT_LT(waited, 0.5) << "after cancelAll, of "
                           << std::chrono::duration<double>(cancelledAt - start).count();
    EXPECT_TRUE(r.cancelled);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.error, "cancelled: the game is quitting");
    // The cancel is still in force, so this call returns at once and does not wait for the slow
    // route.
    const engine::HttpResponse later = engine::HttpFetch::get({server.url("/never"), 20});
    EXPECT_TRUE(later.cancelled) << "a transfer after cancelAll does not start";
    // Without this, later tests in the same process would get cancelled responses too.
    engine::HttpFetch::allowAgain();
    server.route("/doc", Route{200, "ok"});
    EXPECT_TRUE(engine::HttpFetch::get({server.url("/doc")}).ok());
}

TEST(HttpFetch, ReadsRetryAfterAsSecondsOrAsADate) {
    testhttp::TestHttpServer server;
    server.route("/seconds", Route{429, "", {{"Retry-After", "120"}}});
    char date[64];
    const std::time_t later = std::time(nullptr) + 600;
    std::tm utc{};
    // An HTTP date is in GMT, so the local time zone must not enter it.
    gmtime_r(&later, &utc);
    std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S GMT", &utc);
    // Header names ignore case; the lower-case spelling here checks that as well.
    server.route("/date", Route{429, "", {{"retry-after", date}}});

    const engine::HttpResponse a = engine::HttpFetch::get({server.url("/seconds")});
    EXPECT_TRUE(a.completed);
    EXPECT_FALSE(a.ok());
    EXPECT_EQ(a.status, 429);
    // An assertion, because reading an empty optional on the next line would be undefined.
    ASSERT_TRUE(a.retryAfterSeconds.has_value());
    EXPECT_DOUBLE_EQ(*a.retryAfterSeconds, 120);
    // For an error status the message is the status line, whose wording comes from the test
    // server's reason table.
    EXPECT_EQ(a.error, "HTTP/1.1 429 Too Many Requests");

    const engine::HttpResponse b = engine::HttpFetch::get({server.url("/date")});
    ASSERT_TRUE(b.retryAfterSeconds.has_value());
    // Time passes between writing the date and reading it, and the date has whole seconds, so
    // slightly less than 600 is right, but never more.
    EXPECT_GT(*b.retryAfterSeconds, 590);
    EXPECT_LE(*b.retryAfterSeconds, 600);
}

TEST(HttpFetch, ReadsFilesOnlyWhenAllowed) {
    const std::string path =
        ::testing::TempDir() + "/http_fetch_test_" + std::to_string(::getpid()) + ".json";
    std::ofstream(path) << "{}";
    engine::HttpRequestDef def{"file://" + path};
    // The same request is refused with the default protocols and works below once file is listed,
    // so the list alone decides.
    EXPECT_FALSE(engine::HttpFetch::get(def).ok());
    def.protocols = "file,http,https";
    const engine::HttpResponse r = engine::HttpFetch::get(def);
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.body, "{}");
    std::remove(path.c_str());
}

TEST(HttpFetch, StopsABodyOverTheCap) {
    testhttp::TestHttpServer server;
    server.route("/big", Route{200, std::string(2000, 'x')});
    engine::HttpRequestDef def{server.url("/big")};
    def.maxBytes = 1000;
    const engine::HttpResponse r = engine::HttpFetch::get(def);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.tooLarge);
    // The part received before the cap of 1000 bytes is not handed out.
    EXPECT_TRUE(r.body.empty());
}

TEST(HttpFetch, ReportsAnUnreachableServer) {
    // A port that is bound but not listening refuses connections for as long as we hold it.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // Zeroed, so the port is 0 and the kernel picks a free one; getsockname then reads it back for
    // the URL.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/x";
    const engine::HttpResponse r = engine::HttpFetch::get({url, 2});
    ::close(fd);
    // No HTTP answer arrived at all, unlike the 429 above, which completes.
    EXPECT_FALSE(r.completed);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.error.empty());
}

}  // namespace
