#pragma once
// The video network's listener for the ad manager. The network calls it on its worker and
// holds only a plain pointer, so the relay outlives the manager: a retired relay stays until
// the process ends, and every callback is handed to the main thread through the link.

#include <memory>
#include <string>

#include "game/ads/AdsManager.h"
#include "sdk/videoads/video_listeners.h"

namespace game {

class AdsManager::OrvexRelay : public sdk::videoads::InitializationListener,
                               public sdk::videoads::LoadListener,
                               public sdk::videoads::ShowListener {
  public:
    explicit OrvexRelay(std::shared_ptr<WorkerLink> link) : link_(std::move(link)) {}

    /// Forgets the relay's pending callbacks and keeps it alive for a late one (the manager
    /// is going).
    static void retire(std::shared_ptr<OrvexRelay> relay);

    void OnInitializationComplete() override;
    void OnInitializationFailed(sdk::videoads::InitializationError error,
                                const std::string& message) override;
    void OnAdLoaded(const std::string& placementId) override;
    void OnAdFailedToLoad(const std::string& placementId, sdk::videoads::LoadError error,
                          const std::string& message) override;
    void OnShowFailure(const std::string& placementId, sdk::videoads::ShowError error,
                       const std::string& message) override;
    void OnShowStart(const std::string& placementId) override;
    void OnShowClick(const std::string& placementId) override;
    void OnShowComplete(const std::string& placementId,
                        sdk::videoads::ShowCompletionState state) override;

  private:
    template <class... A>
    void forward(void (AdsManager::*handler)(A...), const std::decay_t<A>&... args) {
        WorkerLink::post(link_, [handler, args...](AdsManager& m) { (m.*handler)(args...); });
    }

    const std::shared_ptr<WorkerLink> link_;
};

}  // namespace game
