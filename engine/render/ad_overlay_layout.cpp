/*
 * Turns the state of an ad into a flat list of rectangles, texts and buttons in screen pixels. The
 * builders only append to out, backdrop or body first and then what lies over it, so the order of
 * the calls matters. Nothing is remembered between calls: a new screen size or a new second of the
 * countdown needs a newly built list. Text and button sizes on full-screen ads follow pixelsPerDp,
 * while their text bands are fractions of the screen height.
 */
#include "engine/render/ad_overlay_layout.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace engine {
namespace {

// textColor and action keep their defaults; callers that need others set them on the returned item
// before appending it.
OverlayItem item(OverlayItem::Kind kind, Rect r, Vec4 color, std::string text = {},
                 float size = 24.f) {
    OverlayItem i;
    i.kind = kind;
    i.rect = r;
    i.color = color;
    i.text = std::move(text);
    i.textSize = size;
    return i;
}

}  // namespace

float AdOverlayLayout::pixelsPerDp(Vec2 screen) {
    // A 1080 x 1920 screen gives 3 in either orientation. The floor of 0.5 applies below a short
    // side of 180 pixels, so sizes never shrink to nothing.
    return std::max(std::min(screen.x, screen.y) / 360.f, 0.5f);
}

Rect AdOverlayLayout::bannerRect(BannerSlot slot, Vec2 sizeDp, Vec2 screen) {
    const Vec2 size = sizeDp * pixelsPerDp(screen);
    // The starting values are those of Top, centred and at y 0; each case changes just the
    // coordinates that differ. A 320 x 50 dp banner at Bottom on a 1080 x 1920 screen is 960 x 150
    // pixels, with x 60 and y 1770.
    float x = (screen.x - size.x) * 0.5f;
    float y = 0.f;
    switch (slot) {
        case BannerSlot::Top:
            break;
        case BannerSlot::Bottom:
            y = screen.y - size.y;
            break;
        case BannerSlot::TopLeft:
            x = 0.f;
            break;
        case BannerSlot::TopRight:
            x = screen.x - size.x;
            break;
        case BannerSlot::BottomLeft:
            x = 0.f, y = screen.y - size.y;
            break;
        case BannerSlot::BottomRight:
            x = screen.x - size.x, y = screen.y - size.y;
            break;
        case BannerSlot::Center:
            y = (screen.y - size.y) * 0.5f;
            break;
    }
    return Rect{{x, y}, {x + size.x, y + size.y}};
}

void AdOverlayLayout::banner(std::vector<OverlayItem>& out, const Rect& r,
                             const std::string& label) {
    out.push_back(item(OverlayItem::Kind::Panel, r, {0.96f, 0.96f, 0.92f, 1.f}));
    // The strip along the top edge is 4% of the height, 6 pixels for a banner of 150; below a
    // height of 50 the minimum of 2 keeps it visible.
    const float edge = std::max(2.f, r.size().y * 0.04f);
    out.push_back(item(OverlayItem::Kind::Panel, Rect{r.min, {r.max.x, r.min.y + edge}},
                       {0.2f, 0.55f, 0.95f, 1.f}));
    // The item's own colour has zero alpha, so the body panel shows behind the text. The text size
    // is 35% of the height within 10 to 40: a banner of 150 would get 52.5 and is held at 40.
    auto text = item(OverlayItem::Kind::Label, r, {0.f, 0.f, 0.f, 0.f}, label,
                     std::clamp(r.size().y * 0.35f, 10.f, 40.f));
    text.textColor = {0.1f, 0.1f, 0.12f, 1.f};
    out.push_back(text);
}

Rect AdOverlayLayout::cornerButton(Vec2 screen) {
    // The button is 20 dp wide with a margin of 8 dp. On a 1080 x 1920 screen that is 60 and 24
    // pixels, so it spans x 996 to 1056 and y 24 to 84.
    const float s = 40.f * pixelsPerDp(screen) * 0.5f;
    const float m = s * 0.4f;
    return Rect{{screen.x - s - m, m}, {screen.x - m, m + s}};
}

void AdOverlayLayout::interstitial(std::vector<OverlayItem>& out, Vec2 screen,
                                   const std::string& title, int closeAction) {
    out.push_back(
        item(OverlayItem::Kind::Panel, Rect{{0.f, 0.f}, screen}, {0.08f, 0.09f, 0.13f, 1.f}));
    const float k = pixelsPerDp(screen);
    out.push_back(item(OverlayItem::Kind::Label,
                       Rect{{0.f, screen.y * 0.3f}, {screen.x, screen.y * 0.6f}},
                       {0.f, 0.f, 0.f, 0.f}, title, 24.f * k));
    auto close = item(OverlayItem::Kind::Button, cornerButton(screen), {0.85f, 0.85f, 0.85f, 1.f},
                      "X", 14.f * k);
    close.textColor = {0.1f, 0.1f, 0.1f, 1.f};
    close.action = closeAction;
    out.push_back(close);
}

void AdOverlayLayout::rewarded(std::vector<OverlayItem>& out, Vec2 screen, const std::string& title,
                               int secondsLeft, int skipAction, int closeAction) {
    out.push_back(
        item(OverlayItem::Kind::Panel, Rect{{0.f, 0.f}, screen}, {0.1f, 0.06f, 0.16f, 1.f}));
    const float k = pixelsPerDp(screen);
    out.push_back(item(OverlayItem::Kind::Label,
                       Rect{{0.f, screen.y * 0.25f}, {screen.x, screen.y * 0.5f}},
                       {0.f, 0.f, 0.f, 0.f}, title, 24.f * k));
    // While time remains the list ends without a close button, and with a skipAction of 0 there is
    // nothing to press at all. Zero and negative seconds both lead to the close button.
    if (secondsLeft > 0) {
        auto count = item(OverlayItem::Kind::Label,
                          Rect{{0.f, screen.y * 0.55f}, {screen.x, screen.y * 0.7f}},
                          {0.f, 0.f, 0.f, 0.f}, cat("Reward in ", secondsLeft, " s"), 18.f * k);
        count.textColor = {1.f, 0.85f, 0.3f, 1.f};
        out.push_back(count);
        if (skipAction != 0) {
            const Rect c = cornerButton(screen);
            auto skip =
                item(OverlayItem::Kind::Button, Rect{{c.min.x - c.size().x * 1.6f, c.min.y}, c.max},
                     {0.3f, 0.3f, 0.35f, 1.f}, "Skip", 12.f * k);
            skip.action = skipAction;
            out.push_back(skip);
        }
        return;
    }
    auto close = item(OverlayItem::Kind::Button, cornerButton(screen), {0.85f, 0.85f, 0.85f, 1.f},
                      "X", 14.f * k);
    close.textColor = {0.1f, 0.1f, 0.1f, 1.f};
    close.action = closeAction;
    out.push_back(close);
}

}  // namespace engine
