/*
 * Builds each ad as a flat list of panels, labels and buttons appended to the caller's vector,
 * back to front, so the order of the pushes is the order of the layers. Full-screen ads take their
 * scale from the screen's density, while banners take it from their own rectangle. Both end in the
 * same card drawing, except for a strip banner, which has its own layout. Nothing is kept between
 * calls: the caller passes the screen, the creative and the remaining seconds each time.
 */
#include "sdk/sandbox/ad_overlay_layout.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "sdk/sandbox/banner_layout.h"

namespace sdk {
namespace {

using engine::TextAlign;
using engine::Vec3;

const Vec4 kWhite{1.f, 1.f, 1.f, 1.f};
const Vec4 kInk{0.1f, 0.1f, 0.12f, 1.f};
const Vec4 kBadgeFill{1.f, 0.78f, 0.1f, 1.f};
const Vec4 kClear{0.f, 0.f, 0.f, 0.f};

Vec4 mix(const Vec4& a, const Vec4& b, float t) {
    return Vec4(Vec3(a) + (Vec3(b) - Vec3(a)) * t, a.a);
}

OverlayItem panel(Rect r, Vec4 color) {
    OverlayItem i;
    i.kind = OverlayItem::Kind::Panel;
    i.rect = r;
    i.color = color;
    return i;
}

// Text over rect; fill is the rect's own colour (clear: text only).
OverlayItem label(Rect r, std::string text, float size, Vec4 textColor, Vec4 fill = kClear,
                  bool bold = false, TextAlign align = TextAlign::MiddleCenter) {
    OverlayItem i;
    i.kind = OverlayItem::Kind::Label;
    i.rect = r;
    i.color = fill;
    i.text = std::move(text);
    i.textSize = size;
    i.textColor = textColor;
    i.bold = bold;
    i.align = align;
    return i;
}

// A Rect holds two corners, not a corner and a size, so this adds the size. Throughout the layout
// y grows downwards and min is the top left.
Rect box(Vec2 min, Vec2 size) {
    return Rect{min, min + size};
}

// A button that looks pressable: a soft shadow under it, a thin dark rim, the face.
void button(std::vector<OverlayItem>& out, Rect r, Vec4 face, Vec4 textColor, std::string text,
            float textSize, float unit, int action) {
    // Positive y shifts the shadow down. It is pushed first, then the rim, then the face, so that
    // each covers the middle of the one before.
    const Vec2 drop(0.f, 1.5f * unit);
    out.push_back(panel(Rect{r.min + drop, r.max + drop}, {0.f, 0.f, 0.f, 0.35f}));
    // At least one pixel, so the rim does not vanish at a low density.
    const Vec2 rim(std::max(1.f, 0.75f * unit));
    out.push_back(panel(Rect{r.min - rim, r.max + rim}, {0.f, 0.f, 0.f, 0.55f}));
    OverlayItem b = label(r, std::move(text), textSize, textColor, face);
    // A label already carries the fill and text a button needs; the kind and the action are what
    // make it pressable.
    b.kind = OverlayItem::Kind::Button;
    b.action = action;
    out.push_back(std::move(b));
}

// The card's picture: a parking sign over a row of bays with a car in the middle one.
void picture(std::vector<OverlayItem>& out, const Rect& r, const Vec4& accent) {
    out.push_back(panel(r, mix(accent, kWhite, 0.3f)));
    const Vec2 s = r.size();
    // The lot takes the lower 38% of the picture; the sign stands in the part above it.
    const Rect lot{{r.min.x, r.min.y + s.y * 0.62f}, r.max};
    out.push_back(panel(lot, {0.24f, 0.25f, 0.28f, 1.f}));
    const float line = std::max(1.f, s.y * 0.025f);
    // The four lines bound bays centred at 0.4, 0.6 and 0.8 of the width. The car below is centred
    // at 0.6, in the middle bay, and is half as wide as the bay.
    for (const float x : {0.3f, 0.5f, 0.7f, 0.9f})
        out.push_back(panel(box({r.min.x + s.x * x - line * 0.5f, lot.min.y + line * 2.f},
                                {line, lot.size().y - line * 4.f}),
                            {0.92f, 0.92f, 0.88f, 1.f}));
    const Vec2 car(s.x * 0.1f, lot.size().y * 0.62f);
    const Vec2 carMin(r.min.x + s.x * 0.6f - car.x * 0.5f, lot.center().y - car.y * 0.5f);
    out.push_back(panel(box(carMin, car), {0.9f, 0.16f, 0.14f, 1.f}));
    // The window is placed in fractions of the car, multiplied per axis, so it scales with the
    // body.
    out.push_back(panel(box(carMin + car * Vec2(0.15f, 0.22f), car * Vec2(0.7f, 0.3f)),
                        {0.2f, 0.05f, 0.05f, 1.f}));
    const float sign = s.y * 0.42f;
    const Vec2 signMin(r.min.x + s.x * 0.1f, r.min.y + s.y * 0.08f);
    // The post fills the gap between sign and lot. The sign spans 8% to 50% of the height and the
    // lot starts at 62%, so the post is 12% tall; its 45% offset and 10% width centre it under the
    // sign.
    out.push_back(panel(box({signMin.x + sign * 0.45f, signMin.y + sign},
                            {sign * 0.1f, lot.min.y - signMin.y - sign}),
                        {0.55f, 0.57f, 0.6f, 1.f}));
    out.push_back(label(box(signMin, Vec2(sign)), "P", sign * 0.8f, accent, kWhite, true));
}

// A card with the picture on top, the headline, a "Sponsored" line and the call to action.
void cardContents(std::vector<OverlayItem>& out, const Rect& c, float u, const AdCreative& ad) {
    // This must stay the first push: for a rectangle banner it is the opaque body over the whole
    // area that banner() promises as its first item.
    out.push_back(panel(c, ad.accent));
    const Vec2 s = c.size();
    picture(out, Rect{c.min, {c.max.x, c.min.y + s.y * 0.5f}}, ad.accent);
    const float pad = 8.f * u;
    // The lower half holds the text from its top and the button from its bottom. On a card 250
    // units high that half is 125 units: padding and both lines use 54, the button and its margin
    // 50, which leaves 21 between them.
    const float top = c.min.y + s.y * 0.5f + pad;
    out.push_back(label(Rect{{c.min.x + pad, top}, {c.max.x - pad, top + 30.f * u}}, ad.headline,
                        22.f * u, kWhite, kClear, true));
    out.push_back(label(Rect{{c.min.x + pad, top + 30.f * u}, {c.max.x - pad, top + 46.f * u}},
                        "Sponsored", 12.f * u, {1.f, 1.f, 1.f, 0.75f}));
    // The width is capped at 60% of the card so that the button stays inside a narrow one.
    const Vec2 cta(std::min(150.f * u, s.x * 0.6f), 36.f * u);
    const Rect at = box({c.center().x - cta.x * 0.5f, c.max.y - 14.f * u - cta.y}, cta);
    const Vec2 drop(0.f, 1.5f * u);
    out.push_back(panel(Rect{at.min + drop, at.max + drop}, {0.f, 0.f, 0.f, 0.3f}));
    out.push_back(label(at, ad.callToAction, 15.f * u, ad.accent, kWhite, true));
}

// What both full-screen kinds share: the backdrop, the badge with the network's line, the card.
void fullScreen(std::vector<OverlayItem>& out, Vec2 screen, const AdCreative& ad) {
    out.push_back(panel(Rect{{0.f, 0.f}, screen}, AdOverlayLayout::backdrop(ad.accent)));
    const float k = AdOverlayLayout::pixelsPerPoint(screen);
    const float m = 12.f * k;
    // The 12-point margin is the one cornerButton() uses, so the badge and the corner button line
    // up at the top.
    const Rect badge = box({m, m}, {56.f * k, 18.f * k});
    out.push_back(label(badge, AdOverlayLayout::kBadge, 11.f * k, kInk, kBadgeFill, true));
    out.push_back(label(Rect{{badge.max.x + 8.f * k, m}, {screen.x * 0.6f, badge.max.y}},
                        ad.network, 12.f * k, {0.85f, 0.87f, 0.9f, 1.f}, kClear, false,
                        TextAlign::MiddleLeft));
    cardContents(out, AdOverlayLayout::card(screen), k, ad);
}

void closeButton(std::vector<OverlayItem>& out, Vec2 screen, int closeAction) {
    const float k = AdOverlayLayout::pixelsPerPoint(screen);
    button(out, AdOverlayLayout::cornerButton(screen), {0.96f, 0.96f, 0.96f, 1.f}, kInk, "X",
           16.f * k, k, closeAction);
}

}  // namespace

// The density is asked for in whole pixels, so any fraction in the screen size is cut off first.
float AdOverlayLayout::pixelsPerPoint(Vec2 screen) {
    return static_cast<float>(
        BannerLayout::density(static_cast<int>(screen.x), static_cast<int>(screen.y)));
}

// MobileAds keeps the defaults of AdCreative; the other networks replace headline, action and
// colour. A rewarded test unit of VideoAds gets the line "Video Ads rewarded (test unit)".
AdCreative testCreative(AdNetwork network, AdFormat format, bool testUnit) {
    AdCreative ad;
    const char* name = "Mobile Ads";
    switch (network) {
        case AdNetwork::MobileAds:
            break;
        case AdNetwork::Audience:
            name = "Audience Network";
            ad.headline = "Every spot, one tap";
            ad.callToAction = "Learn More";
            ad.accent = {0.42f, 0.27f, 0.85f, 1.f};
            break;
        case AdNetwork::VideoAds:
            name = "Video Ads";
            ad.headline = "Drive. Park. Win.";
            ad.callToAction = "Play Now";
            ad.accent = {0.93f, 0.42f, 0.1f, 1.f};
            break;
    }
    ad.network = engine::cat(name, " ", formatName(format), testUnit ? " (test unit)" : "");
    return ad;
}

// The dark colour is the first argument, so the result has its alpha of 1 and stays opaque
// whatever the accent's alpha. The default accent's blue gives 0.1 + 0.83 * 0.08 = 0.166.
Vec4 AdOverlayLayout::backdrop(const Vec4& accent) {
    return mix({0.06f, 0.07f, 0.1f, 1.f}, accent, 0.08f);
}

// The shape picks the layout: 300 by 250 is higher than half its width and becomes a card, 320 by
// 50 becomes a strip. The scale u is the smaller of the height and width ratios, so that neither
// direction overflows first, and has a floor of 0.25 to keep sizes above zero.
void AdOverlayLayout::banner(std::vector<OverlayItem>& out, const Rect& r, const AdCreative& ad) {
    const Vec2 s = r.size();
    if (s.y > s.x * 0.5f) {
        // A rectangle: the full-screen card at its size, with the badge and the network's
        // line over its picture.
        const float u = std::max(std::min(s.y / 250.f, s.x / 300.f), 0.25f);
        // Drawn before the badge and the network's line, which lie over its picture.
        cardContents(out, r, u, ad);
        const float m = 6.f * u;
        const Rect badge = box(r.min + Vec2(m), {56.f * u, 18.f * u});
        out.push_back(label(badge, kBadge, 11.f * u, kInk, kBadgeFill, true));
        out.push_back(label(Rect{{badge.max.x + 4.f * u, badge.min.y}, {r.max.x - m, badge.max.y}},
                            ad.network, 10.f * u, kInk, kClear, false, TextAlign::MiddleRight));
        return;
    }
    // A strip: an icon, the badge and network on one line, the headline under them, and the
    // call to action on the right.
    const float u = std::max(std::min(s.y / 50.f, s.x / 160.f), 0.25f);
    const float pad = 6.f * u;
    out.push_back(panel(r, ad.accent));
    // A darker edge along the top, at least two pixels thick. It comes after the body, which has
    // to be the first item.
    out.push_back(panel(Rect{r.min, {r.max.x, r.min.y + std::max(2.f, 1.5f * u)}},
                        mix(ad.accent, {0.f, 0.f, 0.f, 1.f}, 0.35f)));
    const float side = s.y - 2.f * pad;
    const Rect icon = box(r.min + Vec2(pad), Vec2(side));
    out.push_back(label(icon, "P", side * 0.75f, ad.accent, kWhite, true));
    const Vec2 cta(84.f * u, std::min(28.f * u, side));
    const float left = icon.max.x + pad;
    float right = r.max.x - pad;
    // The button is drawn only if 60 units of text still fit beside it. At 640 by 100 pixels u is
    // 2, left is 100 and right 628: 448 > 220, so it is drawn. At 160 by 50 u is 1, left is 50 and
    // right 154: 64 is not above 110, so the text gets the whole width.
    if (right - cta.x - pad > left + 60.f * u) {
        const Rect at = box({right - cta.x, r.center().y - cta.y * 0.5f}, cta);
        out.push_back(label(at, ad.callToAction, 12.f * u, ad.accent, kWhite, true));
        // Both text lines end at right, so moving it keeps them clear of the button.
        right = at.min.x - pad;
    }
    const Rect badge = box({left, r.min.y + pad}, {44.f * u, 14.f * u});
    out.push_back(label(badge, kBadge, 9.f * u, kInk, kBadgeFill, true));
    out.push_back(label(Rect{{badge.max.x + 4.f * u, badge.min.y}, {right, badge.max.y}},
                        ad.network, 10.f * u, {1.f, 1.f, 1.f, 0.85f}, kClear, false,
                        TextAlign::MiddleLeft));
    out.push_back(label(Rect{{left, badge.max.y + 2.f * u}, {right, r.max.y - pad}}, ad.headline,
                        16.f * u, kWhite, kClear, true, TextAlign::MiddleLeft));
}

// Both the close button and the skip button are placed from this rectangle. At density 2 on a
// screen 800 pixels wide it spans x 724 to 776 and y 24 to 76.
Rect AdOverlayLayout::cornerButton(Vec2 screen) {
    const float k = pixelsPerPoint(screen);
    const float s = 26.f * k;
    const float m = 12.f * k;
    return Rect{{screen.x - s - m, m}, {screen.x - m, m + s}};
}

// At most 340 by 250 points, less on a small screen. The height limit and the 6-point shift down
// leave at least 54 points above the card, which clears the corner button's lower edge at 38.
Rect AdOverlayLayout::card(Vec2 screen) {
    const float k = pixelsPerPoint(screen);
    const Vec2 size(std::min(340.f * k, screen.x - 32.f * k),
                    std::min(250.f * k, screen.y - 96.f * k));
    const Vec2 centre(screen.x * 0.5f, screen.y * 0.5f + 6.f * k);
    return Rect{centre - size * 0.5f, centre + size * 0.5f};
}

// The close button goes last to lie over the backdrop, and is there from the first frame.
void AdOverlayLayout::interstitial(std::vector<OverlayItem>& out, Vec2 screen, const AdCreative& ad,
                                   int closeAction) {
    fullScreen(out, screen, ad);
    closeButton(out, screen, closeAction);
}

void AdOverlayLayout::rewarded(std::vector<OverlayItem>& out, Vec2 screen, const AdCreative& ad,
                               int secondsLeft, int skipAction, int closeAction) {
    fullScreen(out, screen, ad);
    // Zero or less ends the countdown; from then on the close button stands where skip was, and
    // skipAction is ignored.
    if (secondsLeft <= 0) {
        closeButton(out, screen, closeAction);
        return;
    }
    const float k = pixelsPerPoint(screen);
    const Rect c = cornerButton(screen);
    out.push_back(label(Rect{{screen.x * 0.5f - 70.f * k, c.min.y},
                             {screen.x * 0.5f + 70.f * k, c.min.y + 18.f * k}},
                        engine::cat("Reward in ", secondsLeft, " s"), 12.f * k,
                        {1.f, 0.85f, 0.3f, 1.f}, {0.f, 0.f, 0.f, 0.35f}, true));
    // The skip button is wider than the close button but shares its top, bottom and right edge, so
    // it grows to the left.
    if (skipAction != 0)
        button(out, Rect{{c.max.x - 64.f * k, c.min.y}, c.max}, {0.32f, 0.33f, 0.38f, 1.f}, kWhite,
               "Skip", 13.f * k, k, skipAction);
}

}  // namespace sdk
