/*
 * Downloads a picture on background workers and reports through a shared request object. The
 * address is checked on the calling thread; the fetch and the decode run on a worker, which ends
 * the request with either finish or fail.
 */
#include "engine/platform/web_image.h"

#include <atomic>

#include "engine/platform/http_fetch.h"
#include "engine/platform/image_decoder.h"
#include "engine/platform/url_check.h"
#include "engine/platform/worker_thread.h"

namespace engine {
namespace {

std::atomic<bool> gDownloadsStarted{false};

WorkerThread& downloads() {
    HttpFetch::initialise();  // before the workers: see HttpFetch::initialise
    static WorkerThread worker({"web image download", 2});
    // Set only once the workers exist, so waitIdle never starts them itself.
    gDownloadsStarted.store(true);
    return worker;
}

void run(const std::shared_ptr<WebImageRequest>& request, const WebImageDef& def) {
    HttpRequestDef http;
    http.url = request->url();
    http.timeoutSeconds = def.timeoutSeconds;
    http.maxBytes = def.maxBytes;
    HttpResponse response = HttpFetch::get(http);
    // Covers both a broken transfer and an HTTP error such as 404. A 200 reply that holds a web
    // page gets past this and fails in the decoder instead.
    if (!response.ok()) {
        request->fail(response.error, response.status);
        return;
    }
    std::string error;
    auto image = ImageDecoder::decode(response.body, def.maxPixels, error);
    if (!image) {
        request->fail(error, response.status);
        return;
    }
    request->finish(std::move(*image));
}

}  // namespace

std::shared_ptr<WebImageRequest> WebImage::download(const std::string& url, WebImageDef def) {
    auto request = std::make_shared<WebImageRequest>(url);
    std::string reason;
    if (!UrlCheck::isWebAddress(url, &reason)) {
        // A refused address still yields a request, already failed, so callers handle one kind of
        // result.
        request->fail("cannot download '" + url + "': " + reason);
        return request;
    }
    // The job holds its own reference, so the request stays alive even if the caller drops it.
    downloads().post([request, def] { run(request, def); });
    return request;
}

bool WebImage::waitIdle(double timeoutSeconds) {
    // Nothing was ever downloaded: no workers (nor network library) to start just to wait.
    return !gDownloadsStarted.load() || downloads().waitIdle(timeoutSeconds);
}

}  // namespace engine
