// Where a large flat surface needs its costly shading: a sphere's rectangle on the screen
// (never smaller than what the sphere covers), the patch of a floor that a screen cell sees,
// and the cells merged into rectangles that cover the screen exactly once.

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <map>
#include <vector>

#include "engine/render/screen_regions.h"

using namespace engine;

namespace {

const PixelRect kScreen{0, 0, 1280, 720};

// A 60-degree camera 10 m above the floor at the origin, looking 45 degrees down along +Z.
Mat4 lookingDown() {
    return glm::perspectiveRH_NO(glm::radians(60.f), 16.f / 9.f, 0.3f, 200.f) *
           glm::lookAtRH(Vec3(0.f, 10.f, -10.f), Vec3(0.f, 0.f, 0.f), Vec3(0.f, 1.f, 0.f));
}

PixelRect pixelOf(const Vec3& p, const Mat4& viewProj) {
    const Vec4 c = viewProj * Vec4(p, 1.f);
    const int x = static_cast<int>((c.x / c.w * 0.5f + 0.5f) * 1280.f);
    const int y = static_cast<int>((c.y / c.w * 0.5f + 0.5f) * 720.f);
    return {x, y, x + 1, y + 1};
}

TEST(ProjectedRect, HoldsEveryPointOfTheSphereAndNoMoreThanItsBox) {
    const Mat4 vp = lookingDown();
    const BoundingSphere car{{2.f, 0.8f, 3.f}, 2.5f};
    const PixelRect r = projectedRect(car, vp, kScreen);
    ASSERT_FALSE(r.empty());
    EXPECT_LT(r.area(), kScreen.area() / 4);
    for (int i = 0; i < 27; ++i) {
        const Vec3 dir =
            glm::normalize(Vec3(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1) + Vec3(0.f, 1e-3f, 0.f));
        const PixelRect p = pixelOf(car.center + dir * car.radius, vp);
        EXPECT_TRUE(r.overlaps(p)) << "point " << i << " at " << p.x0 << "," << p.y0;
    }
}

TEST(ProjectedRect, OutsideTheViewIsEmptyAndAroundTheCameraIsTheWholeViewport) {
    const Mat4 vp = lookingDown();
    struct Case {
        const char* what;
        BoundingSphere s;
        bool empty;
        bool whole;
    } cases[] = {
        {"far to the left", {{-80.f, 0.f, 10.f}, 2.f}, true, false},
        {"behind the camera", {{0.f, 20.f, -30.f}, 2.f}, true, false},
        {"around the camera", {{0.f, 10.f, -10.f}, 1.f}, false, true},
        {"in the middle", {{0.f, 0.f, 0.f}, 1.f}, false, false},
    };
    for (const Case& c : cases) {
        const PixelRect r = projectedRect(c.s, vp, kScreen);
        EXPECT_EQ(r.empty(), c.empty) << c.what;
        EXPECT_EQ(r == kScreen, c.whole) << c.what;
    }
}

TEST(ProjectedRect, ABoxReachingBehindTheCameraKeepsOnlyWhatIsInFrontOfIt) {
    // A kerb 3 m to the camera's left (world +x looking along +z), from behind the camera to
    // well ahead of it.
    const Mat4 vp = lookingDown();
    const Bounds kerb{{2.9f, 0.f, -40.f}, {3.1f, 0.2f, 20.f}};
    const PixelRect r = projectedRect(kerb, Mat4(1.f), vp, kScreen);
    EXPECT_FALSE(r == kScreen);
    EXPECT_LT(r.x1, 640);  // left of the middle
    for (const float z : {-5.f, 0.f, 10.f, 20.f})
        EXPECT_TRUE(r.overlaps(pixelOf({3.f, 0.1f, z}, vp))) << z;
    // Placed by a model matrix: the same kerb moved to the camera's right.
    const PixelRect right =
        projectedRect(kerb, glm::translate(Mat4(1.f), Vec3(-6.f, 0.f, 0.f)), vp, kScreen);
    EXPECT_GT(right.x0, 640);
}

TEST(PlanePatch, IsThePartOfTheFloorACellSeesAndHasNoBoundPastTheHorizon) {
    const Mat4 vp = lookingDown();
    const Mat4 inverse = glm::inverse(vp);
    const Vec4 floor(0.f, 1.f, 0.f, 0.f);
    BoundingSphere patch;
    // The cell at the middle of the screen sees the floor around the point looked at.
    ASSERT_TRUE(planePatch({630, 350, 650, 370}, kScreen, inverse, floor, patch));
    EXPECT_NEAR(patch.center.x, 0.f, 0.2f);
    EXPECT_NEAR(patch.center.y, 0.f, 1e-3f);
    EXPECT_NEAR(patch.center.z, 0.f, 0.3f);
    EXPECT_LT(patch.radius, 0.5f);
    // Every floor point the cell's pixels show lies in it.
    int seen = 0;
    for (float x = -1.f; x <= 1.f; x += 0.05f)
        for (float z = -1.f; z <= 1.f; z += 0.05f) {
            const Vec3 p(x, 0.f, z);
            if (!pixelOf(p, vp).overlaps({630, 350, 650, 370})) continue;
            ++seen;
            EXPECT_LE(glm::distance(p, patch.center), patch.radius + 1e-3f) << x << "," << z;
        }
    EXPECT_GT(seen, 10);
    // 45 degrees down with a 60-degree view, even the top row sees the floor; a floor above
    // the camera is never seen.
    EXPECT_TRUE(planePatch({0, 700, 160, 720}, kScreen, inverse, floor, patch));
    EXPECT_FALSE(
        planePatch({0, 700, 160, 720}, kScreen, inverse, Vec4(0.f, 1.f, 0.f, -20.f), patch));
    // Looking level, the upper half of the screen sees the sky, not the floor.
    const Mat4 level =
        glm::perspectiveRH_NO(glm::radians(60.f), 16.f / 9.f, 0.3f, 200.f) *
        glm::lookAtRH(Vec3(0.f, 1.5f, 0.f), Vec3(0.f, 1.5f, 10.f), Vec3(0.f, 1.f, 0.f));
    EXPECT_FALSE(planePatch({0, 400, 160, 520}, kScreen, glm::inverse(level), floor, patch));
    EXPECT_TRUE(planePatch({0, 0, 160, 120}, kScreen, glm::inverse(level), floor, patch));
}

// How many rectangles cover each sampled pixel.
std::map<std::pair<int, int>, int> coverage(const std::vector<ScreenRegion>& regions,
                                            const PixelRect& vp, int step = 7) {
    std::map<std::pair<int, int>, int> hits;
    for (int y = vp.y0; y < vp.y1; y += step)
        for (int x = vp.x0; x < vp.x1; x += step) {
            int n = 0;
            for (const ScreenRegion& r : regions)
                if (x >= r.rect.x0 && x < r.rect.x1 && y >= r.rect.y0 && y < r.rect.y1) ++n;
            hits[{x, y}] = n;
        }
    return hits;
}

TEST(SphereTouchesBox, OnlyASphereWhollyOutsideThePlacedBoxIsLeftOut) {
    // A slab of grass 90 m by 56 m, placed 67 m to the right and turned a quarter round.
    const Bounds grass{Vec3(-45.f, -0.1f, -28.f), Vec3(45.f, 0.f, 28.f)};
    const Mat4 model = glm::rotate(glm::translate(Mat4(1.f), Vec3(67.f, 0.f, 0.f)),
                                   glm::radians(90.f), Vec3(0.f, 1.f, 0.f));
    struct Case {
        Vec3 centre;
        float radius;
        bool touches;
    } cases[] = {
        {{67.f, 0.f, 0.f}, 0.1f, true},  // on it
        {{10.f, 0.f, 0.f}, 5.f, false},  // the car park beside it (its edge is at x 39)
        {{36.f, 0.f, 0.f}, 3.5f, true},  // reaching over its edge
        {{67.f, 0.f, 44.f}, 2.f, true},  // turned: it reaches 45 m along z
        {{67.f, 0.f, 47.5f}, 2.f, false}, {{67.f, 5.f, 0.f}, 4.f, false},  // above it
    };
    for (const Case& c : cases)
        EXPECT_EQ(sphereTouchesBox({c.centre, c.radius}, grass, model), c.touches)
            << c.centre.x << " " << c.centre.y << " " << c.centre.z;
    // Scaled: the test is made in metres.
    const Mat4 scaled = glm::scale(Mat4(1.f), Vec3(2.f));
    const Bounds unit{Vec3(-1.f), Vec3(1.f)};
    EXPECT_TRUE(sphereTouchesBox({Vec3(3.f, 0.f, 0.f), 1.01f}, unit, scaled));
    EXPECT_FALSE(sphereTouchesBox({Vec3(3.f, 0.f, 0.f), 0.9f}, unit, scaled));
}

TEST(ScreenRegions, MergesCellsAlikeAndCoversTheViewportExactlyOnce) {
    const PixelRect vp{100, 50, 1300, 770};
    // A block of cells in the middle needs bit 1; the right column bit 2.
    auto bitsOf = [&](const PixelRect& cell) {
        int bits = 0;
        if (cell.x0 >= 400 && cell.x1 <= 800 && cell.y0 >= 290 && cell.y1 <= 530) bits |= 1;
        if (cell.x0 >= 1150) bits |= 2;
        return bits;
    };
    const auto regions = screenRegions(vp, 8, 6, bitsOf);
    for (const auto& [at, n] : coverage(regions, vp))
        EXPECT_EQ(n, 1) << "pixel " << at.first << "," << at.second;
    for (const ScreenRegion& r : regions)
        EXPECT_EQ(r.bits, bitsOf(r.rect)) << r.rect.x0 << "," << r.rect.y0;
    // Rows below and above the block are cut alike (two pieces), and so are the block's rows
    // (four): 2 + 4 + 2 rectangles.
    EXPECT_EQ(regions.size(), 8u);
    // All alike: one rectangle, the viewport.
    const auto one = screenRegions(vp, 8, 6, [](const PixelRect&) { return 5; });
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].rect, vp);
    EXPECT_EQ(one[0].bits, 5);
    // A viewport smaller than the grid asked for: one cell per pixel, each covered once.
    const auto tiny = screenRegions({0, 0, 3, 2}, 8, 6, [](const PixelRect& c) { return c.x0; });
    for (const auto& [at, n] : coverage(tiny, {0, 0, 3, 2}, 1)) EXPECT_EQ(n, 1);
    EXPECT_EQ(tiny.size(), 3u);  // three columns; the two rows alike
}

}  // namespace
