#pragma once
// A native ad: texts and pictures the game lays out itself. It counts as on screen while
// the scene object registered as its body is active.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/image_data.h"
#include "sdk/mobileads/ad_error.h"
#include "sdk/mobileads/ad_event.h"
#include "sdk/mobileads/ad_request.h"

namespace engine {
class Entity;
}

namespace sdk::mobileads {

class NativeAd : public std::enable_shared_from_this<NativeAd> {
  public:
    using LoadCallback = std::function<void(std::shared_ptr<NativeAd>, std::optional<LoadAdError>)>;
    static void Load(const std::string& adUnitId, const AdRequest& request,
                     LoadCallback completion);

    NativeAd(std::string unit, ResponseInfo info);
    ~NativeAd();
    NativeAd(const NativeAd&) = delete;
    NativeAd& operator=(const NativeAd&) = delete;

    std::string GetHeadlineText() const;
    std::string GetBodyText() const;
    std::string GetCallToActionText() const;
    std::string GetAdvertiserText() const;
    engine::ImageData GetIconTexture() const;
    engine::ImageData GetAdChoicesLogoTexture() const;
    const ResponseInfo& GetResponseInfo() const { return info_; }

    /// Makes the object the ad's clickable body; the ad records an impression. Main thread.
    /// False (nothing registered) when the ad is destroyed or the object is being destroyed.
    bool RegisterBodyTextGameObject(engine::Entity& object);
    /// Takes the ad off the screen; no event follows.
    void Destroy();

    AdEvent<> OnAdImpressionRecorded;
    AdEvent<> OnAdClicked;

  private:
    const std::string unit_;
    const ResponseInfo info_;
    std::atomic<bool> destroyed_{false};
    std::atomic<int> panelId_{0};
};

}  // namespace sdk::mobileads
