// Reachability: the override of the command line and the console wins over the machine.

#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "engine/platform/reachability.h"

namespace {

using engine::NetworkReachability;
using engine::Reachability;

// Checks that the reachability answer comes from the override if one is set and otherwise from the
// probe, here a lambda in place of the real machine check. Both are process-wide, so TearDown
// clears them after each test, also because a probe may refer to a test's local variable.
class ReachabilityTest : public ::testing::Test {
  protected:
    void TearDown() override {
        Reachability::setOverride(std::nullopt);
        Reachability::setProbe({});
    }
};

TEST_F(ReachabilityTest, FollowsTheMachineCheckWithoutAnOverride) {
    bool online = false;
    Reachability::setProbe([&] { return online; });
    EXPECT_EQ(engine::Platform::internetReachability(), NetworkReachability::NotReachable);
    // Only the variable changes, so the probe must be asked again on each query and its answer not
    // kept.
    online = true;
    EXPECT_EQ(engine::Platform::internetReachability(),
              NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(ReachabilityTest, OverrideWinsBothWaysAndCanBeLifted) {
    Reachability::setProbe([] { return true; });
    Reachability::setOverride(false);
    EXPECT_FALSE(Reachability::isOnline());
    // The probe says the opposite of the override each time, so the result shows which one won.
    Reachability::setProbe([] { return false; });
    Reachability::setOverride(true);
    EXPECT_TRUE(Reachability::isOnline());
    Reachability::setOverride(std::nullopt);
    // With the override lifted, the probe set last answers again, and it says false.
    EXPECT_FALSE(Reachability::isOnline());
    EXPECT_FALSE(Reachability::override().has_value());
}

TEST_F(ReachabilityTest, NamesTheStates) {
    EXPECT_STREQ(engine::reachabilityName(NetworkReachability::NotReachable), "NotReachable");
    EXPECT_STREQ(engine::reachabilityName(NetworkReachability::ReachableViaLocalAreaNetwork),
                 "ReachableViaLocalAreaNetwork");
}

}  // namespace
