// Where banners sit on the screen.

#include <gtest/gtest.h>

#include "sdk/sandbox/banner_layout.h"
#include "tests/param_names.h"

namespace {

using sdk::BannerLayout;
using sdk::BannerSize;
using sdk::ScreenPosition;

// Checks the arithmetic that puts a banner on the screen: its size in points is scaled to pixels
// by the screen's density, then placed at a named position or at a distance from the top. The
// functions take the screen size as arguments and keep no state that the tests have to prepare.
struct PlaceCase {
    ScreenPosition position;
    int x, y;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << sdk::screenPositionName(c.position);
}

class BannerPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

// On an 800 x 400 screen a point is one pixel: a 320 x 50 banner.
TEST_P(BannerPlaceTest, EachPositionPutsTheBannerAtItsEdge) {
    const PlaceCase& c = GetParam();
    // The empty second field means no distance from the top is given, so the named position
    // decides.
    const sdk::PixelRect r = BannerLayout::place(BannerSize{}, {c.position, {}}, 800, 400);
    EXPECT_EQ(r.width, 320);
    EXPECT_EQ(r.height, 50);
    EXPECT_EQ(r.x, c.x) << sdk::screenPositionName(c.position);
    EXPECT_EQ(r.y, c.y) << sdk::screenPositionName(c.position);
}

// Centred x is (800 - 320) / 2 = 240 and right-aligned x is 800 - 320 = 480. Bottom y is 400 - 50
// = 350 and centred y is (400 - 50) / 2 = 175.
INSTANTIATE_TEST_SUITE_P(Positions, BannerPlaceTest,
                         ::testing::Values(PlaceCase{ScreenPosition::Top, 240, 0},
                                           PlaceCase{ScreenPosition::Bottom, 240, 350},
                                           PlaceCase{ScreenPosition::TopLeft, 0, 0},
                                           PlaceCase{ScreenPosition::TopRight, 480, 0},
                                           PlaceCase{ScreenPosition::BottomLeft, 0, 350},
                                           PlaceCase{ScreenPosition::BottomRight, 480, 350},
                                           PlaceCase{ScreenPosition::Center, 240, 175}),
                         paramnames::printed);

TEST(BannerLayout, PointsScaleWithTheScreen) {
    EXPECT_DOUBLE_EQ(BannerLayout::density(800, 400), 1);
    EXPECT_DOUBLE_EQ(BannerLayout::density(1600, 800), 2);
    // At density 2 a size of 300 x 250 points becomes 600 x 500 pixels.
    const sdk::PixelRect r = BannerLayout::place(BannerSize{BannerSize::Kind::Fixed, 300, 250},
                                                 {ScreenPosition::TopLeft, {}}, 1600, 800);
    EXPECT_EQ(r.width, 600);
    EXPECT_EQ(r.height, 500);
}

TEST(BannerLayout, SmartAndAdaptiveBannersSpanTheWidthWithTheirOwnHeight) {
    int w = 0, h = 0;
    // A width of -1 asks for the full width of the screen. The results come back through w and h.
    BannerLayout::pointSize({BannerSize::Kind::Smart, -1, 0}, 800, 400, w, h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 32);  // a short screen
    // The same kind of banner is taller here because the screen is 800 high instead of 400.
    BannerLayout::pointSize({BannerSize::Kind::Smart, -1, 0}, 400, 800, w, h);
    EXPECT_EQ(h, 90);
    BannerLayout::pointSize({BannerSize::Kind::Adaptive, -1, 0}, 400, 800, w, h);
    EXPECT_EQ(w, 400);
    // The quotient is 62.5, which is rounded up to 63.
    EXPECT_EQ(h, 63);  // 400 / 6.4, between 50 and 90
    // A given width replaces the screen's: 320 / 6.4 = 50, exactly the lower bound.
    BannerLayout::pointSize({BannerSize::Kind::Adaptive, 320, 0}, 400, 800, w, h);
    EXPECT_EQ(h, 50);
}

TEST(BannerLayout, ABannerGivenADistanceFromTheTopIsCentredAndKeptOnScreen) {
    sdk::BannerPlacement placement;
    placement.top = 100;
    sdk::PixelRect r =
        BannerLayout::place(BannerSize{BannerSize::Kind::Fixed, -1, 250}, placement, 800, 400);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 100);
    EXPECT_EQ(r.width, 800);
    // Far below the screen, so y is pulled back to 400 - 250 = 150, where the banner's lower edge
    // meets the bottom.
    placement.top = 10000;
    r = BannerLayout::place(BannerSize{BannerSize::Kind::Fixed, -1, 250}, placement, 800, 400);
    EXPECT_EQ(r.y, 150);
}

}  // namespace
