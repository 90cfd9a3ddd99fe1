#pragma once
// How the ad clients' overlays look: where a banner of a size sits, and the items of a
// full-screen ad (with its close button) and of a rewarded ad (countdown, then skip or
// close). The ad clients list these from their OverlaySource.

#include <string>
#include <vector>

#include "engine/render/overlay.h"

namespace engine {

enum class BannerSlot { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

class AdOverlayLayout {
  public:
    /// Screen pixels per density-independent pixel: a 360 dp short side, as on a phone.
    static float pixelsPerDp(Vec2 screen);
    /// A banner of sizeDp at its slot, in screen pixels.
    static Rect bannerRect(BannerSlot slot, Vec2 sizeDp, Vec2 screen);
    static void banner(std::vector<OverlayItem>& out, const Rect& rect, const std::string& label);
    /// A full-screen ad; the close button's press reaches the source as closeAction.
    static void interstitial(std::vector<OverlayItem>& out, Vec2 screen, const std::string& title,
                             int closeAction);
    /// A rewarded ad: "Reward in N s" while secondsLeft > 0 (with a skip button when
    /// skipAction is not 0), then a close button.
    static void rewarded(std::vector<OverlayItem>& out, Vec2 screen, const std::string& title,
                         int secondsLeft, int skipAction, int closeAction);
    /// The corner button of a full-screen ad.
    static Rect cornerButton(Vec2 screen);
};

}  // namespace engine
