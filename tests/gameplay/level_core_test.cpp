#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "game/gameplay/LevelManagerCore.h"
#include "game/shell/FakeLoadingBar.h"

namespace {

using game::FakeLoadingBar;
using game::LevelManagerCore;

TEST(LevelTime, ShowsRoundedSecondsWithAColonBeforeTheLastTwoDigits) {
    struct Case {
        float seconds;
        const char* shown;
    };
    const Case cases[] = {{83.4f, "00:83"}, {125.2f, "01:25"}, {0.f, "00:00"},
                          {9.5f, "00:10"},  {99.6f, "01:00"},  {12345.f, "123:45"}};
    for (const Case& c : cases)
        EXPECT_EQ(LevelManagerCore::formatLevelTime(c.seconds), c.shown) << c.seconds;
}

TEST(LevelCoins, AdditionsStopAtTheThirtyTwoBitMaximum) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(LevelManagerCore::addCoins(1000, 200), 1200);
    EXPECT_EQ(LevelManagerCore::addCoins(kMax - 100, 200), kMax);
    EXPECT_EQ(LevelManagerCore::addCoins(kMax, 200), kMax);
}

// The bar lasts the same whatever the frame rate: 100 % after 2.5 s, full at 3 s.
TEST(FakeLoadingBar, LastsTheSameAtEveryFrameRate) {
    for (int fps : {30, 60, 144, 240}) {
        float timer = 0.f, progress = 0.f;
        engine::Text label;
        FakeLoadingBar bar(timer, progress, nullptr, &label);
        const float frame = 1.f / static_cast<float>(fps);
        int frames = 0;
        while (!bar.reached(FakeLoadingBar::kSceneChangeAt)) {
            bar.advance(frame);
            ++frames;
            if (progress <= 100.f) {
                EXPECT_EQ(label.text, std::to_string(std::lround(progress)) + "%");
            }
        }
        EXPECT_NEAR(static_cast<float>(frames) * frame, 3.f, 1.5f * frame) << fps << " fps";
        EXPECT_EQ(label.text, "100%") << "the label stops at 100 while the bar runs on";
        EXPECT_GT(progress, 100.f);
    }
}

}  // namespace
