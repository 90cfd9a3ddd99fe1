#include "sdk/mobileads/app_open_ad.h"

#include "sdk/mobileads/ad_loader.h"

namespace sdk::mobileads {

void AppOpenAd::Load(const std::string& adUnitId, ScreenOrientation orientation,
                     const AdRequest& request, LoadCallback completion) {
    AdLoader::load(AdFormat::AppOpen, adUnitId, request,
                   [adUnitId, orientation, completion = std::move(completion)](
                       const ResponseInfo& info, const std::optional<LoadAdError>& error) {
                       if (!completion) return;
                       if (error) return completion(nullptr, error);
                       completion(std::make_shared<AppOpenAd>(adUnitId, info, orientation),
                                  std::nullopt);
                   });
}

}  // namespace sdk::mobileads
