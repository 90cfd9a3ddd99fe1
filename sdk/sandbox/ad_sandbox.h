#pragma once
// The sandbox behind the three ad clients: their configuration, seeded random decisions,
// a game-time clock with timers, the ledger and what is on screen.
//
// Threading. Timers are advanced only by tick(), which the engine calls once a frame with
// the unscaled frame time (ServicesModule). The callbacks that are due are handed to the
// sandbox's callback worker and run there, in due order, like a real client's callbacks:
// game handlers must post to the main-thread queue. With Delivery::Settled (the default)
// tick() waits until the worker has run them, so a handler's post is drained at the start
// of the next frame, the same frame in every run; Delivery::Concurrent returns at once.
// Every other member is thread-safe and may be called from any thread, callbacks included.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <utility>

#include "engine/platform/worker_thread.h"
#include "sdk/sandbox/ad_ledger.h"
#include "sdk/sandbox/ad_screen.h"
#include "sdk/sandbox/sandbox_config.h"

namespace sdk {

enum class Delivery { Settled, Concurrent };

struct LoadDecision {
    bool fill = true;
    double latency = 0;
    AdErrorDef error;  // when it does not fill
};

struct ShowDecision {
    bool fails = false;
    AdErrorDef error;  // when it fails
    double viewLength = 1;
    ViewEnd end = ViewEnd::Complete;
    bool click = false;
};

class AdSandbox {
  public:
    static AdSandbox& instance();
    AdSandbox();
    ~AdSandbox();
    AdSandbox(const AdSandbox&) = delete;
    AdSandbox& operator=(const AdSandbox&) = delete;

    // --- Configuration ---
    /// Replaces the configuration and reseeds the random decisions.
    void configure(const SandboxConfig& config);
    SandboxConfig config() const;
    /// Changes the configuration in place (the random sequence goes on).
    void edit(const std::function<void(SandboxConfig&)>& change);
    /// Reads a sandbox file over the built-in defaults. A bad file is logged and changes nothing.
    bool loadFile(const std::string& path);
    /// The data folder's ads_sandbox.json when there is one, else the bundled
    /// sdk/ads_sandbox.json.
    static std::string defaultFilePath();
    void setDelivery(Delivery delivery);
    /// Back to the built-in defaults at time 0: no timers, an empty ledger and screen.
    void reset();

    // --- Time ---
    /// Advances game time and delivers what fell due (see Threading above).
    void tick(double dt);
    double now() const;
    /// Waits until the callback worker has nothing left to run.
    bool waitDelivered(double timeoutSeconds);

    // --- For the clients ---
    /// Records the request and draws whether it fills and when it answers.
    LoadDecision decideLoad(AdNetwork network, AdFormat format, const std::string& unit);
    ShowDecision decideShow(AdNetwork network, AdFormat format);
    double initLatency(AdNetwork network) const;
    /// Runs fn on the callback worker at the first tick at least delay seconds from now.
    std::uint64_t schedule(double delay, std::function<void()> fn);
    void cancel(std::uint64_t timer);
    void record(LedgerKind kind, AdNetwork network, AdFormat format, const std::string& unit,
                std::string detail = {});
    /// Opens a full-screen ad (records the show). False when one is open already.
    bool openFullScreen(FullScreenDef def);
    /// The player closed the open full-screen ad (the window's close button).
    void closeFullScreen();

    AdLedger& ledger() { return ledger_; }
    AdScreen& screen() { return screen_; }

  private:
    void deliver(std::vector<std::function<void()>> batch);
    double draw();

    mutable std::mutex mutex_;
    SandboxConfig config_;
    std::mt19937_64 rng_;
    Delivery delivery_ = Delivery::Settled;
    double now_ = 0;
    std::uint64_t nextTimer_ = 1;
    std::map<std::pair<double, std::uint64_t>, std::function<void()>> timers_;
    AdLedger ledger_;
    AdScreen screen_;
    engine::WorkerThread worker_{{"ad callbacks", 1}};
};

}  // namespace sdk
