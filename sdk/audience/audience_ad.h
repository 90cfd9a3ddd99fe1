#pragma once
// What every audience network ad shares: a placement id, the scene object it is registered
// with, and one load at a time. The network runs an ad's callbacks only while the object
// it is registered with lives and the ad is neither disposed nor destroyed; a load before
// Register fails with an error text.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "sdk/sandbox/ad_kind.h"

namespace engine {
class Entity;
}

namespace sdk::audience {

/// The state scheduled callbacks hold, so that an ad may go while they are pending.
struct AdCore {
    std::atomic<bool> disposed{false};
    std::atomic<bool> registered{false};
    std::atomic<bool> loaded{false};
    std::atomic<bool> loading{false};
    std::mutex mutex;  // guards object
    std::weak_ptr<engine::Entity> object;

    /// Not disposed, and the registered object still exists.
    bool alive();
};

class AudienceAd {
  public:
    /// Destroying an ad disposes it.
    virtual ~AudienceAd();
    AudienceAd(const AudienceAd&) = delete;
    AudienceAd& operator=(const AudienceAd&) = delete;

    /// Ties the ad to a scene object (main thread). Its callbacks stop when the object goes.
    void Register(engine::Entity& object);
    const std::string& PlacementId() const { return placement_; }
    bool IsDisposed() const { return core_->disposed; }

  protected:
    AudienceAd(std::string placement, AdFormat format);
    /// One load: loaded() or failed(error text) run later on the callback worker while the
    /// ad is alive. A load while one is under way, or after Dispose, does nothing.
    void startLoad(std::function<void()> loaded, std::function<void(const std::string&)> failed);
    void dispose() { core_->disposed = true; }

    const std::string placement_;
    const AdFormat format_;
    const std::shared_ptr<AdCore> core_ = std::make_shared<AdCore>();
};

}  // namespace sdk::audience
