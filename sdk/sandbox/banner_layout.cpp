#include "sdk/sandbox/banner_layout.h"

#include <algorithm>
#include <cmath>

namespace sdk {

const char* screenPositionName(ScreenPosition p) {
    switch (p) {
        case ScreenPosition::Top:
            return "top";
        case ScreenPosition::Bottom:
            return "bottom";
        case ScreenPosition::TopLeft:
            return "top-left";
        case ScreenPosition::TopRight:
            return "top-right";
        case ScreenPosition::BottomLeft:
            return "bottom-left";
        case ScreenPosition::BottomRight:
            return "bottom-right";
        case ScreenPosition::Center:
            return "center";
    }
    return "?";
}

double BannerLayout::density(int screenWidth, int screenHeight) {
    return std::max(1.0, std::min(screenWidth, screenHeight) / 400.0);
}

void BannerLayout::pointSize(const BannerSize& size, int screenWidth, int screenHeight, int& w,
                             int& h) {
    const double d = density(screenWidth, screenHeight);
    const int screenW = static_cast<int>(screenWidth / d);
    const int screenH = static_cast<int>(screenHeight / d);
    w = size.width < 0 ? screenW : std::min(size.width, screenW);
    switch (size.kind) {
        case BannerSize::Kind::Fixed:
            h = size.height;
            break;
        case BannerSize::Kind::Smart:
            h = screenH <= 400 ? 32 : screenH <= 720 ? 50 : 90;
            break;
        case BannerSize::Kind::Adaptive:
            // About a sixth of the width, from 50 to 90 points, and never above 15 % of the
            // screen's height.
            h = std::clamp(static_cast<int>(std::lround(w / 6.4)), 50, 90);
            h = std::max(32, std::min(h, static_cast<int>(screenH * 0.15)));
            break;
    }
}

PixelRect BannerLayout::place(const BannerSize& size, const BannerPlacement& placement,
                              int screenWidth, int screenHeight) {
    const double d = density(screenWidth, screenHeight);
    int w = 0, h = 0;
    pointSize(size, screenWidth, screenHeight, w, h);
    PixelRect r;
    r.width = std::min(screenWidth, static_cast<int>(std::lround(w * d)));
    r.height = std::min(screenHeight, static_cast<int>(std::lround(h * d)));
    const int left = 0, centre = (screenWidth - r.width) / 2, right = screenWidth - r.width;
    const int top = 0, middle = (screenHeight - r.height) / 2, bottom = screenHeight - r.height;
    if (placement.top) {
        r.x = centre;
        r.y = std::clamp(static_cast<int>(std::lround(*placement.top * d)), 0, bottom);
        return r;
    }
    switch (placement.position) {
        case ScreenPosition::Top:
            r.x = centre;
            r.y = top;
            break;
        case ScreenPosition::Bottom:
            r.x = centre;
            r.y = bottom;
            break;
        case ScreenPosition::TopLeft:
            r.x = left;
            r.y = top;
            break;
        case ScreenPosition::TopRight:
            r.x = right;
            r.y = top;
            break;
        case ScreenPosition::BottomLeft:
            r.x = left;
            r.y = bottom;
            break;
        case ScreenPosition::BottomRight:
            r.x = right;
            r.y = bottom;
            break;
        case ScreenPosition::Center:
            r.x = centre;
            r.y = middle;
            break;
    }
    return r;
}

}  // namespace sdk
