#include "sdk/sandbox/banner_layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace sdk {
namespace {

// Each position's name and where it puts the banner along each axis: 0 at the left or top
// edge, 1 centred, 2 at the right or bottom edge. In ScreenPosition order.
struct PositionInfo {
    const char* name;
    int column, row;
};
constexpr PositionInfo kPositions[] = {
    {"top", 1, 0},         {"bottom", 1, 2},       {"top-left", 0, 0}, {"top-right", 2, 0},
    {"bottom-left", 0, 2}, {"bottom-right", 2, 2}, {"center", 1, 1}};
static_assert(std::size(kPositions) == static_cast<std::size_t>(ScreenPosition::Center) + 1);

const PositionInfo* infoOf(ScreenPosition p) {
    const auto i = static_cast<std::size_t>(p);
    return i < std::size(kPositions) ? &kPositions[i] : nullptr;
}

}  // namespace

const char* screenPositionName(ScreenPosition p) {
    const PositionInfo* info = infoOf(p);
    return info ? info->name : "?";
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
    // What is left of the screen beside and below the banner.
    const int spareX = screenWidth - r.width, spareY = screenHeight - r.height;
    if (placement.top) {
        r.x = spareX / 2;
        r.y = std::clamp(static_cast<int>(std::lround(*placement.top * d)), 0, spareY);
    } else if (const PositionInfo* at = infoOf(placement.position)) {
        r.x = spareX * at->column / 2;
        r.y = spareY * at->row / 2;
    }
    return r;
}

}  // namespace sdk
