#pragma once
// Web image download: libcurl on worker threads (http and https only, a time-out, a size
// cap), decoded with stb_image under a pixel cap. The caller polls its request; errors come
// back as text.
//
//   auto request = WebImage::download(url);
//   co_await waitUntil([&] { return request->isDone(); });
//   if (request->succeeded()) show(request->image()); else Log::error(request->error());

#include <cstddef>
#include <memory>
#include <string>

#include "engine/platform/web_image_request.h"

namespace engine {

struct WebImageDef {
    double timeoutSeconds = 10;
    std::size_t maxBytes = 8u << 20;
    std::size_t maxPixels = 4096u * 4096u;
};

class WebImage {
  public:
    /// Starts a download; a bad address fails the request at once (no network use).
    static std::shared_ptr<WebImageRequest> download(const std::string& url, WebImageDef def = {});
    /// Waits until every download started so far is done. False on time-out.
    static bool waitIdle(double timeoutSeconds);
};

}  // namespace engine
