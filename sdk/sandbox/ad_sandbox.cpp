/*
 * Simulates ad clients' timing and outcomes on a clock that moves only when ticked. Decisions draw
 * from one seeded generator; callbacks wait in a timer map until a tick finds them due, then go to
 * the worker as one batch. The mutex guards configuration, generator, delivery mode, clock and
 * timers. It is not recursive, so callbacks, the ledger and the screen are used after it is
 * released.
 */
#include "sdk/sandbox/ad_sandbox.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/platform/reachability.h"
#include "sdk/sandbox/sandbox_file.h"

namespace sdk {
namespace {

// Callbacks are short; a batch that takes longer than this is stuck, and the frame goes on.
constexpr double kSettleSeconds = 5;

// Runs an ended view's own end callback, as a delivery or a timer.
std::function<void()> endCallback(EndedView ended) {
    // The closure owns the view, because it runs after the caller's copy has gone.
    return [e = std::move(ended)] {
        if (e.onEnd) e.onEnd(e.end);
    };
}

}  // namespace

AdSandbox& AdSandbox::instance() {
    static AdSandbox sandbox;
    return sandbox;
}

// Reading config_ here relies on it being declared before rng_, since members are initialised in
// declaration order.
AdSandbox::AdSandbox() : rng_(config_.seed) {}

AdSandbox::~AdSandbox() = default;

void AdSandbox::configure(const SandboxConfig& config) {
    std::lock_guard lock(mutex_);
    config_ = config;
    rng_.seed(config_.seed);
}

SandboxConfig AdSandbox::config() const {
    std::lock_guard lock(mutex_);
    return config_;
}

// The change runs with the mutex held, so it must not call members that lock it. A seed changed
// here does not restart the generator.
void AdSandbox::edit(const std::function<void(SandboxConfig&)>& change) {
    std::lock_guard lock(mutex_);
    change(config_);
}

bool AdSandbox::loadFile(const std::string& path) {
    std::string error;
    // Starts from fresh defaults, so settings from an earlier file or edit do not carry over.
    auto config = SandboxFile::load(path, SandboxConfig{}, error);
    if (!config) {
        engine::Log::error("Ad sandbox file not used: " + error);
        return false;
    }
    configure(*config);
    engine::Log::info("Ad sandbox read from " + path);
    return true;
}

std::string AdSandbox::defaultFilePath() {
    const std::string own = engine::Paths::dataFile("ads_sandbox.json");
    // With an error code the check does not throw; a failed check falls through to the bundled
    // file.
    std::error_code ec;
    if (std::filesystem::exists(own, ec)) return own;
    return engine::Paths::bundledFile("sdk/ads_sandbox.json");
}

void AdSandbox::setDelivery(Delivery delivery) {
    std::lock_guard lock(mutex_);
    delivery_ = delivery;
}

void AdSandbox::reset() {
    // Lets callbacks already handed over finish, for up to the settle time, before the state they
    // may touch is cleared. It comes before the lock because they may need the mutex.
    waitDelivered(kSettleSeconds);
    {
        std::lock_guard lock(mutex_);
        config_ = SandboxConfig{};
        rng_.seed(config_.seed);
        delivery_ = Delivery::Settled;
        now_ = 0;
        // nextTimer_ is not reset, so an id from before cannot cancel a later timer.
        timers_.clear();
    }
    ledger_.clear();
    screen_.clear();
}

void AdSandbox::tick(double dt) {
    std::vector<std::function<void()>> batch;
    bool autoEnd = true;
    const double step = dt > 0 ? dt : 0;  // a negative or NaN frame time adds nothing
    {
        std::lock_guard lock(mutex_);
        now_ += step;
        // The map is ordered by due time, then id, so equal times run in the order scheduled. The
        // tolerance absorbs rounding: ten steps of 0.1 add up to just under 1 and still reach a
        // timer due at 1.
        while (!timers_.empty() && timers_.begin()->first.first <= now_ + 1e-9) {
            batch.push_back(std::move(timers_.begin()->second));
            timers_.erase(timers_.begin());
        }
        autoEnd = config_.autoEnd;
    }
    // An ended view's callback follows the timers of the same tick.
    if (auto ended = screen_.advance(step, autoEnd))
        batch.push_back(endCallback(std::move(*ended)));
    deliver(std::move(batch));
}

void AdSandbox::deliver(std::vector<std::function<void()>> batch) {
    if (batch.empty()) return;
    if (worker_.onWorker()) {  // a callback that ticks: run in place rather than wait on itself
        for (auto& fn : batch) fn();
        return;
    }
    // One job for the whole batch keeps its order. A timer these callbacks schedule waits for a
    // later tick, even with no delay.
    worker_.post([batch = std::move(batch)] {
        for (auto& fn : batch) fn();
    });
    Delivery delivery;
    {
        std::lock_guard lock(mutex_);
        delivery = delivery_;
    }
    if (delivery == Delivery::Settled && !worker_.waitIdle(kSettleSeconds))
        engine::Log::warning("Ad callbacks took longer than 5 s; the frame goes on without them");
}

double AdSandbox::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

// On the worker itself waiting could not succeed, so it gives up at once.
bool AdSandbox::waitDelivered(double timeoutSeconds) {
    if (worker_.onWorker()) return false;
    return worker_.waitIdle(timeoutSeconds);
}

// The caller must hold mutex_, which guards the generator. The result is at least 0 and below 1,
// so a rate of 0 never passes and a rate of 1 does every time.
double AdSandbox::draw() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng_);
}

LoadDecision AdSandbox::decideLoad(AdNetwork network, AdFormat format, const std::string& unit) {
    LoadDecision d;
    {
        std::lock_guard lock(mutex_);
        const FormatBehaviour& f = config_.at(network, format);
        d.fill = draw() < f.fillRate;
        // With bounds 0.5 and 2, a draw of 0.4 gives 0.5 + 1.5 * 0.4 = 1.1 seconds. Both draws
        // happen even when offline, so the connection does not shift the random sequence.
        d.latency = f.latencyMin + (f.latencyMax - f.latencyMin) * draw();
        d.error = f.noFill;
        // A real network cannot fetch an ad without a connection: the load fails with its
        // network error (after the same wait), whatever the fill settings say.
        if (!engine::Reachability::isOnline()) {
            d.fill = false;
            d.error = config_.network(network).offline;
        }
    }
    // Outside the lock, because record() reads now(), which takes the same mutex.
    record(LedgerKind::Request, network, format, unit);
    return d;
}

ShowDecision AdSandbox::decideShow(AdNetwork network, AdFormat format) {
    std::lock_guard lock(mutex_);
    const FormatBehaviour& f = config_.at(network, format);
    ShowDecision d;
    d.fails = draw() < f.showFailRate;
    d.error = f.showError;
    d.viewLength = f.viewLength;
    d.end = f.viewEnd;
    // Drawn even if the show fails, so each decision uses two numbers.
    d.click = draw() < f.clickRate;
    return d;
}

double AdSandbox::initLatency(AdNetwork network) const {
    std::lock_guard lock(mutex_);
    return config_.network(network).initLatency;
}

std::uint64_t AdSandbox::schedule(double delay, std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    const std::uint64_t id = nextTimer_++;
    // A negative or NaN delay counts as 0, due at the next tick.
    timers_.emplace(std::make_pair(now_ + (delay > 0 ? delay : 0), id), std::move(fn));
    return id;
}

// Searches by id, as the map is sorted by time. An unknown id does nothing, and a callback already
// taken by a tick still runs.
void AdSandbox::cancel(std::uint64_t timer) {
    std::lock_guard lock(mutex_);
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
        if (it->first.second == timer) {
            timers_.erase(it);
            return;
        }
}

void AdSandbox::record(LedgerKind kind, AdNetwork network, AdFormat format, const std::string& unit,
                       std::string detail) {
    ledger_.add({now(), kind, network, format, unit, std::move(detail)});
}

bool AdSandbox::openFullScreen(FullScreenDef def) {
    // Copied first because def is moved into the screen, and the record is written only once it
    // has opened.
    const AdNetwork network = def.network;
    const AdFormat format = def.format;
    const std::string unit = def.unit;
    if (!screen_.openFullScreen(std::move(def))) return false;
    record(LedgerKind::Show, network, format, unit);
    return true;
}

void AdSandbox::closeFullScreen() {
    // Goes through a timer so that the callback runs on the worker at the next tick, not inside
    // this call.
    if (auto ended = screen_.close()) schedule(0, endCallback(std::move(*ended)));
}

}  // namespace sdk
