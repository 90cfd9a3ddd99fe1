#pragma once
// Shared pieces of the service-client tests: a fresh sandbox per test, ticks of game time,
// a thread-safe record of what callbacks saw, and a scene for objects ads register with.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/reachability.h"
#include "sdk/audience/audience_network_ads.h"
#include "sdk/mobileads/mobile_ads.h"
#include "sdk/sandbox/ad_sandbox.h"
#include "sdk/videoads/advertisement.h"

namespace sdktest {

/// What callbacks did, in order, from whichever thread they ran on.
class Record {
  public:
    void add(std::string line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
        threads_.push_back(std::this_thread::get_id());
    }
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    bool has(const std::string& line) const {
        auto l = lines();
        return std::find(l.begin(), l.end(), line) != l.end();
    }
    /// True when no callback ran on this thread.
    bool noneOn(std::thread::id id) const {
        std::lock_guard lock(mutex_);
        return std::find(threads_.begin(), threads_.end(), id) == threads_.end();
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::thread::id> threads_;
};

class SandboxTest : public ::testing::Test {
  protected:
    Record record;
    const std::thread::id testThread = std::this_thread::get_id();

    // Online unless a test says otherwise: offline, every load fails with a network error.
    void SetUp() override {
        resetClients();
        engine::Reachability::setOverride(true);
    }
    void TearDown() override {
        resetClients();
        engine::Reachability::setOverride(std::nullopt);
    }

    static void resetClients() {
        sdk::AdSandbox::instance().reset();
        sdk::mobileads::MobileAds::ResetForTests();
        sdk::audience::AudienceNetworkAds::ResetForTests();
        sdk::videoads::Advertisement::ResetForTests();
    }
    sdk::AdSandbox& sandbox() { return sdk::AdSandbox::instance(); }
    /// Every ad loads after exactly this long and views last this long.
    void setTimes(double latency, double viewLength) {
        sandbox().edit([&](sdk::SandboxConfig& c) {
            for (auto& n : c.networks) {
                n.initLatency = latency;
                for (auto& f : n.formats) {
                    f.latencyMin = f.latencyMax = latency;
                    f.viewLength = viewLength;
                }
            }
        });
    }
    void setBehaviour(sdk::AdNetwork n, sdk::AdFormat f,
                      const std::function<void(sdk::FormatBehaviour&)>& change) {
        sandbox().edit([&](sdk::SandboxConfig& c) { change(c.at(n, f)); });
    }
    void tick(double dt = 0.1) { sandbox().tick(dt); }
    void runFor(double seconds, double dt = 0.1) {
        for (double t = 0; t < seconds - 1e-9; t += dt) tick(dt);
    }
};

/// An engine with one empty scene, for objects that ads register with.
class SceneHost {
  public:
    SceneHost() {
        engine.setBuildList({{0, "Test", [](engine::Scene&) {}}});
        engine.loadSceneNow("Test");
    }
    engine::Entity& object(const std::string& name) { return engine.createEntity(name); }
    void frame(double dt = 1.0 / 60) {
        clock->advance(dt);
        engine.runFrame();
    }

    std::shared_ptr<engine::SimulatedClock> clock = std::make_shared<engine::SimulatedClock>();
    engine::Engine engine{{clock, 0.02f}};
};

}  // namespace sdktest
