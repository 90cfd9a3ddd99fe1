#pragma once
// An event of an ad: any number of handlers, all run in the order they were added, on the
// thread that raises it (the sandbox's callback worker). Adding is thread-safe.
//
//   banner.OnBannerAdLoaded += [] { … };

#include <functional>
#include <mutex>
#include <vector>

namespace sdk::mobileads {

template <class... Args>
class AdEvent {
  public:
    using Handler = std::function<void(Args...)>;

    AdEvent& operator+=(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.push_back(std::move(handler));
        return *this;
    }
    /// Removes every handler.
    void clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }
    std::size_t size() const {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }
    /// Runs every handler with the arguments (handlers added meanwhile wait for the next raise).
    void raise(Args... args) const {
        std::vector<Handler> copy;
        {
            std::lock_guard lock(mutex_);
            copy = handlers_;
        }
        for (auto& h : copy)
            if (h) h(args...);
    }

  private:
    mutable std::mutex mutex_;
    std::vector<Handler> handlers_;
};

}  // namespace sdk::mobileads
