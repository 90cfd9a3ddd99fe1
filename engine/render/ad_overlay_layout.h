#pragma once
// How the ad clients' overlays look: where a banner of a size sits, and the items of a
// full-screen ad (with its close button) and of a rewarded ad (countdown, then skip or
// close). The ad clients list these from their OverlaySource.
//
// Every ad is a sandbox test creative drawn from quads and text: a "Test Ad" badge, the
// network's name, a coloured card with a small picture, a headline and a call-to-action
// button. A full-screen ad is one opaque backdrop, the card and a few small quads over it.

#include <string>
#include <vector>

#include "engine/render/overlay.h"

namespace engine {

enum class BannerSlot { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// What a test creative shows. Built from a plain string it is a creative of that network
/// with the default headline and colour.
struct AdCreative {
    AdCreative() = default;
    AdCreative(std::string networkLine) : network(std::move(networkLine)) {}
    AdCreative(const char* networkLine) : network(networkLine) {}

    std::string network;  // the line beside the badge: network and format
    std::string headline = "Park it like a pro";
    std::string callToAction = "Install";   // the card's button (it leads nowhere)
    Vec4 accent{0.13f, 0.45f, 0.93f, 1.f};  // the card's colour, opaque
};

class AdOverlayLayout {
  public:
    static constexpr const char* kBadge = "Test Ad";

    /// Screen pixels per density-independent pixel: a 360 dp short side, as on a phone.
    static float pixelsPerDp(Vec2 screen);
    /// A banner of sizeDp at its slot, in screen pixels.
    static Rect bannerRect(BannerSlot slot, Vec2 sizeDp, Vec2 screen);
    /// A banner filling rect; its first item is the banner's opaque body over all of rect.
    static void banner(std::vector<OverlayItem>& out, const Rect& rect, const AdCreative& ad);
    /// A full-screen ad; the close button's press reaches the source as closeAction.
    static void interstitial(std::vector<OverlayItem>& out, Vec2 screen, const AdCreative& ad,
                             int closeAction);
    /// A rewarded ad: "Reward in N s" while secondsLeft > 0 (with a skip button when
    /// skipAction is not 0), then a close button.
    static void rewarded(std::vector<OverlayItem>& out, Vec2 screen, const AdCreative& ad,
                         int secondsLeft, int skipAction, int closeAction);
    /// The corner button of a full-screen ad.
    static Rect cornerButton(Vec2 screen);
    /// The creative's card in the middle of a full-screen ad.
    static Rect card(Vec2 screen);
    /// The backdrop colour of a full-screen ad of that accent: very dark, a little tinted.
    static Vec4 backdrop(const Vec4& accent);
};

}  // namespace engine
