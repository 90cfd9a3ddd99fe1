// A game handler that posts its work to the main-thread queue sees an ad's callback at the
// start of the next frame, on the main thread, the same frame in every run.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/engine.h"
#include "sdk/mobileads/interstitial_ad.h"
#include "sdk/mobileads/test_units.h"
#include "sdk/services/services_module.h"
#include "sdk_fixture.h"

namespace {

using namespace sdk::mobileads;

struct Seen {
    std::thread::id callbackThread;
    std::thread::id handlerThread;
    std::uint64_t handlerFrame = 0;
    std::shared_ptr<InterstitialAd> ad;
};

// Loads an interstitial through the engine and returns what the game's handler saw.
Seen runGame(sdk::Delivery delivery, std::uint64_t& loadFrame) {
    sdktest::SceneHost host;
    host.engine.addModule(std::make_unique<sdk::ServicesModule>());
    sdk::AdSandbox::instance().setDelivery(delivery);
    auto& queue = host.engine.mainThread();
    Seen seen;
    loadFrame = host.engine.time().frameCount;
    InterstitialAd::Load(TestUnits::Interstitial, AdRequest(),
                         [&](std::shared_ptr<InterstitialAd> ad, std::optional<LoadAdError>) {
                             seen.callbackThread = std::this_thread::get_id();
                             queue.post([&seen, &host, ad] {
                                 seen.handlerThread = std::this_thread::get_id();
                                 seen.handlerFrame = host.engine.time().frameCount;
                                 seen.ad = ad;
                             });
                         });
    // Settled: the frames alone decide. Concurrent: the worker runs beside the frames, so
    // give it real time too (at most a few seconds).
    for (int i = 0; i < 3000 && !seen.ad; ++i) {
        host.frame(1.0 / 60);
        if (delivery == sdk::Delivery::Concurrent)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(
        sdk::AdSandbox::instance().waitDelivered(10));  // nothing may post after the host goes
    return seen;
}

class HandoffTest : public sdktest::SandboxTest {
  protected:
    // The ad loaded, its callback ran on the worker and the game's handler on the main thread.
    void expectHandedOver(const Seen& seen) {
        ASSERT_TRUE(seen.ad);
        EXPECT_NE(seen.callbackThread, testThread);
        EXPECT_EQ(seen.handlerThread, testThread);
    }
};

TEST_F(HandoffTest, TheCallbackRunsOnTheWorkerAndTheHandlerOnTheMainThreadNextFrame) {
    setTimes(0.5, 1);
    std::uint64_t loadFrame = 0;
    const Seen seen = runGame(sdk::Delivery::Settled, loadFrame);
    ASSERT_NO_FATAL_FAILURE(expectHandedOver(seen));
    // 0.5 s at 60 frames a second is due at the end of frame 30; the handler runs in frame 31.
    EXPECT_EQ(seen.handlerFrame, loadFrame + 31);

    resetClients();
    setTimes(0.5, 1);
    std::uint64_t again = 0;
    EXPECT_EQ(runGame(sdk::Delivery::Settled, again).handlerFrame - again,
              seen.handlerFrame - loadFrame);
}

TEST_F(HandoffTest, ConcurrentDeliveryReachesTheMainThreadToo) {
    setTimes(0.2, 1);
    std::uint64_t loadFrame = 0;
    const Seen seen = runGame(sdk::Delivery::Concurrent, loadFrame);
    ASSERT_NO_FATAL_FAILURE(expectHandedOver(seen));
}

}  // namespace
