#pragma once
// One callback slot of an audience network ad: assigned by the game, run by the network on
// the sandbox's callback worker. Assigning again replaces it. Thread-safe.
//
//   ad.InterstitialAdDidLoad = [] { … };

#include <functional>
#include <mutex>

namespace sdk::audience {

template <class... Args>
class AdCallback {
  public:
    AdCallback& operator=(std::function<void(Args...)> fn) {
        std::lock_guard lock(mutex_);
        fn_ = std::move(fn);
        return *this;
    }
    explicit operator bool() const {
        std::lock_guard lock(mutex_);
        return static_cast<bool>(fn_);
    }
    void operator()(Args... args) const {
        std::function<void(Args...)> copy;
        {
            std::lock_guard lock(mutex_);
            copy = fn_;
        }
        if (copy) copy(args...);
    }

  private:
    mutable std::mutex mutex_;
    std::function<void(Args...)> fn_;
};

}  // namespace sdk::audience
