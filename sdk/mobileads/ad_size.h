#pragma once
// Banner sizes in points: the standard banner (320 x 50), the smart banner (full width,
// height by screen), the anchored adaptive banner (a given width, height by width) and the
// medium rectangle (300 x 250). Screen positions are the sandbox's seven.

#include "sdk/sandbox/banner_layout.h"

namespace sdk::mobileads {

using AdPosition = ScreenPosition;

class AdSize {
  public:
    /// Width that means "the whole screen width".
    static constexpr int FullWidth = -1;

    AdSize(int width, int height) : size_{BannerSize::Kind::Fixed, width, height} {}
    static AdSize Banner() { return AdSize(320, 50); }
    static AdSize MediumRectangle() { return AdSize(300, 250); }
    static AdSize SmartBanner() {
        return AdSize(BannerSize{BannerSize::Kind::Smart, FullWidth, 0});
    }
    /// Anchored adaptive banner for the current orientation; FullWidth for the screen width.
    static AdSize AnchoredAdaptive(int width) {
        return AdSize(BannerSize{BannerSize::Kind::Adaptive, width, 0});
    }

    /// Declared width (FullWidth for the screen width) and height (0 when the screen decides).
    int Width() const { return size_.width; }
    int Height() const { return size_.height; }
    bool IsMediumRectangle() const {
        return size_.kind == BannerSize::Kind::Fixed && size_.width == 300 && size_.height == 250;
    }
    const BannerSize& bannerSize() const { return size_; }

  private:
    explicit AdSize(BannerSize size) : size_(size) {}
    BannerSize size_;
};

}  // namespace sdk::mobileads
