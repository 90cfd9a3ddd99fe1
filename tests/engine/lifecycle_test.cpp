#include <gtest/gtest.h>

#include "engine/core/engine.h"

using namespace engine;

TEST(Smoke, Builds) {
    auto clock = std::make_shared<SimulatedClock>();
    Engine e({clock});
    e.runFrame();
    EXPECT_EQ(e.time().frameCount, 1u);
}
