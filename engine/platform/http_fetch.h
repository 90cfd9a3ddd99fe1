#pragma once
// One blocking GET with libcurl, for worker threads: a time-out, a size cap, and only the
// protocols the caller allows. Never call it on the main thread.

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

struct HttpRequestDef {
    std::string url;
    double timeoutSeconds = 10;            // whole transfer
    std::size_t maxBytes = 1 << 20;        // a longer body fails the request
    std::string protocols = "http,https";  // curl's list; redirects only ever to http(s)
    int maxRedirects = 3;
};

struct HttpResponse {
    bool completed = false;  // the transfer finished (whatever the status)
    long status = 0;         // HTTP status; 0 for file:// reads
    std::string body;
    std::string error;  // why it did not complete, or the HTTP error line
    bool tooLarge = false;
    bool timedOut = false;
    bool cancelled = false;                   // ended by cancelAll
    std::optional<double> retryAfterSeconds;  // from a Retry-After header, seconds from now

    /// Completed with a 2xx status (or a file read).
    bool ok() const { return completed && (status == 0 || (status >= 200 && status < 300)); }
};

class HttpFetch {
  public:
    static HttpResponse get(const HttpRequestDef& def);
    /// Starts the network library once (get does it too). Call it before making a thread
    /// that will fetch and outlive main, so that the library's exit handler runs after
    /// that thread has ended.
    static void initialise();
    /// "HTTP/1.1 404 Not Found" style text for a status.
    static std::string statusText(long status);

    /// The game is quitting: every transfer in flight ends within a few hundredths of a
    /// second (whatever the network does) and later ones fail at once, with `cancelled` set.
    /// Thread-safe.
    static void cancelAll();
    /// Lets transfers run again after cancelAll (tests).
    static void allowAgain();
};

}  // namespace engine
