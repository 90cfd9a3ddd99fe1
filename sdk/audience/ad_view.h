#pragma once
// A banner view of the audience network: the whole screen width, 50, 90 or 250 points
// high. Hidden until Show puts it at the top, the bottom or a given height.

#include <memory>
#include <string>

#include "sdk/audience/ad_callback.h"
#include "sdk/audience/audience_ad.h"

namespace sdk::audience {

enum class AdSize { BANNER_HEIGHT_50, BANNER_HEIGHT_90, RECTANGLE_HEIGHT_250 };
enum class AdPosition { CUSTOM, TOP, BOTTOM };

int heightOf(AdSize size);

class AdView : public AudienceAd {
  public:
    AdView(std::string placementId, AdSize size);
    ~AdView() override;

    void LoadAd();
    bool IsLoaded() const { return core_->loaded; }
    /// Shows a loaded view at the top or bottom; false when nothing has loaded.
    bool Show(AdPosition position);
    /// Shows a loaded view with its top edge this many points below the screen's top.
    bool Show(double y);
    /// Takes the view away for good; no callback follows.
    void Dispose();

    struct Callbacks {
        AdCallback<> didLoad;
        AdCallback<const std::string&> didFail;
        AdCallback<> willLogImpression;
        AdCallback<> didClick;
    };

  private:
    bool place(AdPosition position, double y);

    const std::shared_ptr<Callbacks> callbacks_ = std::make_shared<Callbacks>();
    int screenId_ = 0;

  public:
    AdCallback<>& AdViewDidLoad = callbacks_->didLoad;
    AdCallback<const std::string&>& AdViewDidFailWithError = callbacks_->didFail;
    AdCallback<>& AdViewWillLogImpression = callbacks_->willLogImpression;
    AdCallback<>& AdViewDidClick = callbacks_->didClick;
};

}  // namespace sdk::audience
