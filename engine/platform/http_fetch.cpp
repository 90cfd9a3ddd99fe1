/*
 * Runs one blocking transfer through the libcurl table and sorts its outcome into an HttpResponse.
 * get points curl's callbacks at a Transfer on its own stack, then perform drives the handle in
 * short waits so that a cancel is noticed. The cancel flag is shared by all requests: cancelAll
 * stops running ones and refuses new ones until allowAgain clears it. Outcomes are tested in a
 * fixed order: cancelled, too large, other curl failure, then HTTP status.
 */
#include "engine/platform/http_fetch.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <ctime>
#include <optional>
#include <string_view>

#include "engine/core/strings.h"
#include "engine/platform/curl_library.h"

namespace engine {
namespace {

// What the callbacks gather for one request. curl keeps only its address, so it must stay in place
// until the transfer has ended.
struct Transfer {
    Transfer(const CurlLibrary& library, std::size_t max) : lib(library), maxBytes(max) {}
    const CurlLibrary& lib;
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    std::optional<double> retryAfter;
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Counts the bytes received, so the limit holds even when the server declares no length. With
    // a limit of 10 and 8 held, 2 more fit, but a block of 3 is refused whole.
    if (t->body.size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // curl stops with a write error
    }
    t->body.append(data, n);
    return n;
}

std::string trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return std::string(s);
}

// Retry-After is either whole seconds or an HTTP date.
std::optional<double> parseRetryAfter(const CurlLibrary& lib, const std::string& value) {
    if (auto n = parseInt(value); n && *n >= 0) return static_cast<double>(*n);
    // getdate returns -1 for text it cannot read. A date 30 seconds ahead gives 30, one already
    // past gives 0.
    const std::time_t at = lib.getdate(value.c_str(), nullptr);
    if (at < 0) return std::nullopt;
    return std::max(0.0, std::difftime(at, std::time(nullptr)));
}

// curl passes one header line per call, without a terminating null, so its length must come from
// n. Returning anything but n would abort the transfer. A later Retry-After replaces an earlier
// one.
std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    const std::string_view line(data, n);
    constexpr std::string_view kName = "retry-after:";
    if (line.size() > kName.size()) {
        std::string head(line.substr(0, kName.size()));
        // Header names ignore case, so the head is lowered before it is compared.
        std::transform(head.begin(), head.end(), head.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (head == kName) t->retryAfter = parseRetryAfter(t->lib, trim(line.substr(kName.size())));
    }
    return n;
}

// curl copies the strings set here but not the error buffer or the Transfer, which must outlive
// the transfer. Redirects are held to http and https whatever def.protocols allows for the first
// address.
void setOptions(CURL* curl, const HttpRequestDef& def, Transfer& t, char* errorBuffer) {
    const auto set = t.lib.easySetopt;
    // At least 1 ms, because curl takes a time-out of 0 as no limit: 2.5 seconds gives 2500, and 0
    // gives 1.
    const auto ms = static_cast<long>(std::max(0.001, def.timeoutSeconds) * 1000);
    set(curl, CURLOPT_URL, def.url.c_str());
    set(curl, CURLOPT_NOSIGNAL, 1L);
    set(curl, CURLOPT_TIMEOUT_MS, ms);
    set(curl, CURLOPT_CONNECTTIMEOUT_MS, ms);
    set(curl, CURLOPT_PROTOCOLS_STR, def.protocols.c_str());
    set(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(curl, CURLOPT_FOLLOWLOCATION, def.maxRedirects > 0 ? 1L : 0L);
    set(curl, CURLOPT_MAXREDIRS, static_cast<long>(def.maxRedirects));
    set(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(def.maxBytes));
    set(curl, CURLOPT_WRITEFUNCTION, onBody);
    set(curl, CURLOPT_WRITEDATA, &t);
    set(curl, CURLOPT_HEADERFUNCTION, onHeader);
    set(curl, CURLOPT_HEADERDATA, &t);
    set(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    set(curl, CURLOPT_USERAGENT, "Parkade/0.1");
}

// Atomic because a cancel may come from another thread while get is waiting.
std::atomic<bool>& cancelled() {
    static std::atomic<bool> flag{false};
    return flag;
}

HttpResponse& cancelledResponse(HttpResponse& out) {
    out.cancelled = true;
    out.error = "cancelled: the game is quitting";
    return out;
}

// Runs the transfer, looking at the cancel flag between short waits on its sockets (a
// blocking perform would hold a quitting game until the time-out). nullopt if cancelled.
std::optional<CURLcode> perform(const CurlLibrary& lib, CURL* curl) {
    CURLM* multi = lib.multiInit();
    // Without a multi handle the transfer still runs, but a cancel cannot interrupt it.
    if (!multi) return lib.easyPerform(curl);
    lib.multiAddHandle(multi, curl);
    constexpr int kWaitMs = 20;
    int running = 1;
    CURLMcode status = CURLM_OK;
    while (status == CURLM_OK && running > 0 && !cancelled().load()) {
        status = lib.multiPerform(multi, &running);
        // Returns early when a socket is ready, so a cancel is seen after about 20 ms at the
        // latest while waiting here.
        if (status == CURLM_OK && running > 0)
            status = lib.multiPoll(multi, nullptr, 0, kWaitMs, nullptr);
    }
    std::optional<CURLcode> result;
    if (status != CURLM_OK) result = CURLE_FAILED_INIT;
    int left = 0;
    // The transfer's own result outranks a multi error, and one that finished just as the cancel
    // arrived still counts as finished.
    while (CURLMsg* msg = lib.multiInfoRead(multi, &left))
        if (msg->msg == CURLMSG_DONE) result = msg->data.result;
    // The easy handle has to leave the multi handle before either is cleaned up; get still reads
    // the status from it afterwards.
    lib.multiRemoveHandle(multi, curl);
    lib.multiCleanup(multi);
    // Keeps the empty result for cancellation alone; a loop that ended with no message otherwise
    // becomes a failure.
    if (!result && !cancelled().load()) result = CURLE_FAILED_INIT;
    return result;
}

}  // namespace

// The result is ignored because get reports a failed load itself; calling this early moves the
// loading cost away from the first request.
void HttpFetch::initialise() {
    CurlLibrary::get();
}

std::string HttpFetch::statusText(long status) {
    const char* phrase = "";
    switch (status) {
        case 400:
            phrase = " Bad Request";
            break;
        case 401:
            phrase = " Unauthorized";
            break;
        case 403:
            phrase = " Forbidden";
            break;
        case 404:
            phrase = " Not Found";
            break;
        case 429:
            phrase = " Too Many Requests";
            break;
        case 500:
            phrase = " Internal Server Error";
            break;
        case 502:
            phrase = " Bad Gateway";
            break;
        case 503:
            phrase = " Service Unavailable";
            break;
        default:
            break;
    }
    // A status without a phrase gives just the number, as in "HTTP/1.1 418".
    return cat("HTTP/1.1 ", status, phrase);
}

void HttpFetch::cancelAll() {
    cancelled().store(true);
}

void HttpFetch::allowAgain() {
    cancelled().store(false);
}

HttpResponse HttpFetch::get(const HttpRequestDef& def) {
    HttpResponse out;
    const CurlLibrary* lib = CurlLibrary::get();
    if (!lib) {
        out.error = "no network library: " + CurlLibrary::loadError();
        return out;
    }
    if (cancelled().load()) return cancelledResponse(out);
    CURL* curl = lib->easyInit();
    if (!curl) {
        out.error = "the network library could not start a request";
        return out;
    }
    Transfer t(*lib, def.maxBytes);
    // Zeroed so that an empty buffer can be told from a message; the error path then falls back to
    // curl's general text for the code.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    setOptions(curl, def, t, errorBuffer);
    const std::optional<CURLcode> finished = perform(*lib, curl);
    // Must come before easyCleanup, which frees the handle. The status is kept for failed and
    // cancelled transfers too.
    lib->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &out.status);
    lib->easyCleanup(curl);
    if (!finished) return cancelledResponse(out);
    const CURLcode code = *finished;

    out.retryAfterSeconds = t.retryAfter;
    // Either curl refused the size itself, or onBody stopped the transfer, which curl reports as a
    // write error.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        out.tooLarge = true;
        out.error = cat("the response is larger than ", def.maxBytes, " bytes");
        return out;
    }
    if (code != CURLE_OK) {
        out.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        out.error = errorBuffer[0] ? std::string(errorBuffer) : lib->easyStrerror(code);
        return out;
    }
    // Completed means the exchange ended, whatever the status: a response that ok() rejects keeps
    // its body and gets the status line as its error. The failure paths above drop any partial
    // body.
    out.completed = true;
    out.body = std::move(t.body);
    if (!out.ok()) out.error = statusText(out.status);
    return out;
}

}  // namespace engine
