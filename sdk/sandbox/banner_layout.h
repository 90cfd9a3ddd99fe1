#pragma once
// Where a banner sits on the screen: sizes in points, turned into pixels with the screen's
// density (a point is min(width, height) / 400 pixels, at least one), at one of the seven
// screen positions or at a given distance from the top.

#include <optional>

namespace sdk {

enum class ScreenPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

const char* screenPositionName(ScreenPosition p);

/// A banner size. Width -1 is the full screen width; Smart and Adaptive pick their height
/// from the screen as the mobile ads client does.
struct BannerSize {
    enum class Kind { Fixed, Smart, Adaptive };
    Kind kind = Kind::Fixed;
    int width = 320;
    int height = 50;
};

struct BannerPlacement {
    ScreenPosition position = ScreenPosition::Bottom;
    std::optional<double> top;  // points from the top edge, centred across (overrides position)
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;  // from the top-left corner
};

class BannerLayout {
  public:
    static double density(int screenWidth, int screenHeight);
    /// The size in points on this screen.
    static void pointSize(const BannerSize& size, int screenWidth, int screenHeight, int& w,
                          int& h);
    static PixelRect place(const BannerSize& size, const BannerPlacement& placement,
                           int screenWidth, int screenHeight);
};

}  // namespace sdk
