/*
 * Whichever of finish or fail comes first settles the request under the mutex. The getters return
 * copies made under the same lock, so a caller never holds a reference into guarded state.
 */
#include "engine/platform/web_image_request.h"

namespace engine {

bool WebImageRequest::isDone() const {
    std::lock_guard lock(mutex_);
    return done_;
}

bool WebImageRequest::succeeded() const {
    std::lock_guard lock(mutex_);
    return done_ && ok_;
}

std::string WebImageRequest::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

long WebImageRequest::httpStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

ImageData WebImageRequest::image() const {
    std::lock_guard lock(mutex_);
    return image_;
}

void WebImageRequest::finish(ImageData image) {
    std::lock_guard lock(mutex_);
    // A later finish or fail is dropped, so a result the caller has read cannot change.
    if (done_) return;
    image_ = std::move(image);
    ok_ = done_ = true;
}

void WebImageRequest::fail(std::string error, long status) {
    std::lock_guard lock(mutex_);
    if (done_) return;
    error_ = std::move(error);
    status_ = status;
    done_ = true;
}

}  // namespace engine
