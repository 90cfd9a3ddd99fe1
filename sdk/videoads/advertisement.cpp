/*
 * Keeps one process-wide client state and turns requests into decisions asked of the ad sandbox,
 * whose scheduled callbacks then report to the listeners. The path is Initialize, then Load, then
 * Show: the later steps check the state the earlier ones left and report a failure when it is
 * absent. One mutex guards the state and is released before a listener is called. A per-object
 * epoch, captured when work is queued and compared when it runs, drops callbacks for listeners
 * forgotten in between.
 */
#include "sdk/videoads/advertisement.h"

#include <functional>
#include <map>
#include <mutex>
#include <set>

#include "sdk/sandbox/ad_sandbox.h"

namespace sdk::videoads {
namespace {

struct ClientState {
    // Not recursive: isInitialized, isTestMode, IsLoaded and epochOf each take it themselves, so
    // calling one of them with it held would deadlock.
    std::mutex mutex;
    bool initialized = false;
    bool testMode = false;
    std::string gameId;
    std::set<std::string> loaded;
    std::map<const void*, unsigned> epochs;  // bumped by Forget
};

ClientState& client() {
    static ClientState s;
    return s;
}

// Listeners are named by their whole object, whichever interface points at it.
template <class Listener>
unsigned epochOf(const Listener* listener) {
    const void* object = dynamic_cast<const void*>(listener);
    ClientState& c = client();
    std::lock_guard lock(c.mutex);
    auto it = c.epochs.find(object);
    // An object that was not forgotten counts as epoch 0 without an entry. Its first Forget makes
    // that 1, so work queued under 0 no longer matches.
    return it == c.epochs.end() ? 0 : it->second;
}

// Runs fn at the next tick when the listener is set and was not forgotten meanwhile.
template <class Listener>
void now(Listener* listener, std::function<void(Listener&)> fn) {
    if (!listener) return;
    const unsigned epoch = epochOf(listener);
    AdSandbox::instance().schedule(0, [listener, epoch, fn = std::move(fn)] {
        if (epochOf(listener) == epoch) fn(*listener);
    });
}

// The ledger entry is written at once, with or without a listener, while the listener hears of the
// failure at the next tick rather than from inside Show.
void failShow(const std::string& placement, AdFormat format, ShowListener* listener,
              ShowError error, std::string message) {
    AdSandbox::instance().record(LedgerKind::ShowFail, AdNetwork::VideoAds, format, placement,
                                 message);
    now<ShowListener>(listener, [placement, error, message](ShowListener& l) {
        l.OnShowFailure(placement, error, message);
    });
}

ShowCompletionState stateOf(ViewEnd end) {
    switch (end) {
        case ViewEnd::Complete:
            return ShowCompletionState::COMPLETED;
        case ViewEnd::Skip:
            return ShowCompletionState::SKIPPED;
        case ViewEnd::Unknown:
            return ShowCompletionState::UNKNOWN;
    }
    return ShowCompletionState::UNKNOWN;
}

void onViewEnd(const std::string& placement, AdFormat format, ShowListener* listener,
               unsigned epoch, ViewEnd end) {
    AdSandbox& sandbox = AdSandbox::instance();
    // Only a rewarded video watched to the end earns a reward entry, written before the close
    // entry. A skipped one, or a finished interstitial, gets the close entry alone.
    if (end == ViewEnd::Complete && format == AdFormat::Rewarded)
        sandbox.record(LedgerKind::Reward, AdNetwork::VideoAds, format, placement);
    sandbox.record(LedgerKind::Close, AdNetwork::VideoAds, format, placement, viewEndName(end));
    if (listener && epochOf(listener) == epoch) listener->OnShowComplete(placement, stateOf(end));
}

}  // namespace

void Advertisement::Initialize(const std::string& gameId, bool testMode,
                               InitializationListener* listener) {
    // Checked before anything is stored, so a bad call leaves an earlier id, test mode and
    // initialised state as they were.
    if (gameId.empty()) {
        now<InitializationListener>(listener, [](InitializationListener& l) {
            l.OnInitializationFailed(InitializationError::INVALID_ARGUMENT, "The game id is empty");
        });
        return;
    }
    {
        // The id and test mode apply at once; initialized turns true in the scheduled callback.
        // The block ends the lock before epochOf takes it again.
        std::lock_guard lock(client().mutex);
        client().gameId = gameId;
        client().testMode = testMode;
    }
    const double latency = AdSandbox::instance().initLatency(AdNetwork::VideoAds);
    const unsigned epoch = listener ? epochOf(listener) : 0;
    AdSandbox::instance().schedule(latency, [listener, epoch] {
        {
            std::lock_guard lock(client().mutex);
            client().initialized = true;
        }
        // The flag is set and the lock released first, so a listener can call Load from this
        // callback and pass its check.
        if (listener && epochOf(listener) == epoch) listener->OnInitializationComplete();
    });
}

bool Advertisement::isInitialized() {
    std::lock_guard lock(client().mutex);
    return client().initialized;
}

bool Advertisement::isTestMode() {
    std::lock_guard lock(client().mutex);
    return client().testMode;
}

void Advertisement::Load(const std::string& placementId, LoadListener* listener) {
    AdSandbox& sandbox = AdSandbox::instance();
    const AdFormat format = sandbox.config().videoPlacementFormat(placementId);
    auto fail = [&](LoadError error, std::string message) {
        sandbox.record(LedgerKind::NoFill, AdNetwork::VideoAds, format, placementId, message);
        now<LoadListener>(listener, [placementId, error, message](LoadListener& l) {
            l.OnAdFailedToLoad(placementId, error, message);
        });
    };
    if (!isInitialized())
        return fail(LoadError::INITIALIZE_FAILED, "The client is not initialised");
    if (placementId.empty()) return fail(LoadError::INVALID_ARGUMENT, "The placement id is empty");
    // Fill or no fill is settled now, and the latency delays the news. The copy of d carries the
    // outcome into the callback.
    const LoadDecision d = sandbox.decideLoad(AdNetwork::VideoAds, format, placementId);
    const unsigned epoch = listener ? epochOf(listener) : 0;
    sandbox.schedule(d.latency, [placementId, format, listener, epoch, d] {
        AdSandbox& s = AdSandbox::instance();
        s.record(d.fill ? LedgerKind::Load : LedgerKind::NoFill, AdNetwork::VideoAds, format,
                 placementId, d.fill ? std::string() : d.error.message);
        // The placement is marked before the listener is told, so OnAdLoaded can call Show
        // straight away. Loading the same placement twice leaves one entry in the set, good for
        // one show.
        if (d.fill) {
            std::lock_guard lock(client().mutex);
            client().loaded.insert(placementId);
        }
        if (!listener || epochOf(listener) != epoch) return;
        if (d.fill)
            listener->OnAdLoaded(placementId);
        else
            listener->OnAdFailedToLoad(
                placementId, loadErrorFromCode(d.error.code, LoadError::NO_FILL), d.error.message);
    });
}

void Advertisement::Show(const std::string& placementId, ShowListener* listener) {
    AdSandbox& sandbox = AdSandbox::instance();
    const AdFormat format = sandbox.config().videoPlacementFormat(placementId);
    if (!isInitialized())
        return failShow(placementId, format, listener, ShowError::NOT_INITIALIZED,
                        "The client is not initialised");
    if (!IsLoaded(placementId))
        return failShow(placementId, format, listener, ShowError::NOT_READY,
                        "Placement " + placementId + " is not ready");
    const ShowDecision d = sandbox.decideShow(AdNetwork::VideoAds, format);
    if (d.fails)
        return failShow(placementId, format, listener,
                        showErrorFromCode(d.error.code, ShowError::INTERNAL_ERROR),
                        d.error.message);
    const unsigned epoch = listener ? epochOf(listener) : 0;
    FullScreenDef def;
    def.network = AdNetwork::VideoAds;
    def.format = format;
    def.unit = placementId;
    def.viewLength = d.viewLength;
    def.end = d.end;
    def.test = isTestMode();
    def.onEnd = [placementId, format, listener, epoch](ViewEnd end) {
        onViewEnd(placementId, format, listener, epoch, end);
    };
    if (!sandbox.openFullScreen(std::move(def)))
        return failShow(placementId, format, listener, ShowError::ALREADY_SHOWING,
                        "Another ad is showing");
    {
        // Taken out once the ad has opened, so each failure above leaves a loaded placement ready
        // for another try.
        std::lock_guard lock(client().mutex);
        client().loaded.erase(placementId);
    }
    now<ShowListener>(listener, [placementId, format, click = d.click](ShowListener& l) {
        l.OnShowStart(placementId);
        if (!click) return;
        AdSandbox::instance().record(LedgerKind::Click, AdNetwork::VideoAds, format, placementId);
        l.OnShowClick(placementId);
    });
}

bool Advertisement::IsLoaded(const std::string& placementId) {
    std::lock_guard lock(client().mutex);
    return client().loaded.count(placementId) > 0;
}

void Advertisement::forgetObject(const void* object) {
    std::lock_guard lock(client().mutex);
    // A first call creates the entry at 0 and raises it to 1. Entries stay, so a new listener at a
    // reused address starts from the higher epoch.
    ++client().epochs[object];
}

void Advertisement::ResetForTests() {
    // The epochs are left alone: clearing them would return forgotten objects to 0 and let
    // callbacks queued under 0 match again.
    std::lock_guard lock(client().mutex);
    client().initialized = false;
    client().testMode = false;
    client().gameId.clear();
    client().loaded.clear();
}

}  // namespace sdk::videoads
