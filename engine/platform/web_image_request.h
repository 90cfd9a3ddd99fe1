#pragma once
// One web image download, as the caller polls it. Thread-safe; done once, and unchanged
// from then on.

#include <mutex>
#include <string>

#include "engine/core/image_data.h"

namespace engine {

class WebImageRequest {
  public:
    explicit WebImageRequest(std::string url) : url_(std::move(url)) {}
    const std::string& url() const { return url_; }
    bool isDone() const;
    bool succeeded() const;
    /// Empty until done; why it failed otherwise ("HTTP/1.1 404 Not Found", …).
    std::string error() const;
    /// The HTTP status of the answer, 0 when there was none.
    long httpStatus() const;
    /// The picture (empty unless it succeeded).
    ImageData image() const;

    void finish(ImageData image);
    void fail(std::string error, long status = 0);

  private:
    const std::string url_;
    mutable std::mutex mutex_;
    bool done_ = false;
    bool ok_ = false;
    std::string error_;
    long status_ = 0;
    ImageData image_;
};

}  // namespace engine
