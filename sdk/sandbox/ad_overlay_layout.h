#pragma once
// How the sandboxed networks' ads look on screen: the items of a banner drawn where the
// banner layout placed it, of a full-screen ad (with its close button) and of a rewarded ad
// (countdown, then skip or close). The window's ad overlay lists them every frame. Sizes
// follow the banner layout's density (BannerLayout::density), so an ad's drawing and its
// place on screen are measured alike.
//
// Every ad is a sandbox test creative drawn from quads and text: a "Test Ad" badge, the
// network's name, a coloured card with a small picture, a headline and a call-to-action
// button. A full-screen ad is one opaque backdrop, the card and a few small quads over it.

#include <string>
#include <vector>

#include "engine/render/overlay.h"
#include "sdk/sandbox/ad_kind.h"

namespace sdk {

using engine::OverlayItem;
using engine::Rect;
using engine::Vec2;
using engine::Vec4;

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

/// The test creative of a network's ad of that format (a test unit says so in its line).
AdCreative testCreative(AdNetwork network, AdFormat format, bool testUnit);

class AdOverlayLayout {
  public:
    static constexpr const char* kBadge = "Test Ad";

    /// Screen pixels per point: the banner layout's density for this screen.
    static float pixelsPerPoint(Vec2 screen);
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

}  // namespace sdk
