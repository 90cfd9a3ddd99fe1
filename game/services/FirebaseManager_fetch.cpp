// Initialisation and fetching. The client's continuations run on its worker thread: they
// touch only the atomic readiness flags and the log, read the fetched values into a copy, and
// hand that copy to the main thread, which writes the fields.

#include <map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/services/FirebaseManager.h"
#include "sdk/remoteconfig/app.h"
#include "sdk/remoteconfig/remote_config.h"

namespace game {
namespace rc = sdk::remoteconfig;

namespace {

// The built-in defaults of the flag table, registered before the first fetch.
std::map<std::string, rc::ConfigDefault> builtInDefaults() {
    // Rows without a built-in default get no entry here.
    std::map<std::string, rc::ConfigDefault> defaults;
    for (const auto& row : FirebaseManager::flagTable()) {
        std::visit(
            [&](auto value) {
                using V = decltype(value);
                // The table holds numbers as int16_t; they are widened to int for ConfigDefault,
                // while flags and texts pass unchanged.
                if constexpr (std::is_same_v<V, std::int16_t>)
                    defaults.emplace(row.key, rc::ConfigDefault(static_cast<int>(value)));
                else if constexpr (!std::is_same_v<V, std::monostate>)
                    defaults.emplace(row.key, rc::ConfigDefault(value));
            },
            row.builtIn);
    }
    return defaults;
}

// Reads the client's values in table order, one entry per row. No key is stored with an entry
// here, so its position is what ties it to its row.
RemoteFlags readFlags() {
    rc::RemoteConfig& config = rc::RemoteConfig::DefaultInstance();
    RemoteFlags flags;
    for (const auto& row : FirebaseManager::flagTable()) {
        rc::ConfigValue value = config.GetValue(row.key);
        RemoteValue v;
        // The kind is the index of the row's field type in its variant: 0 for int16_t, 1 for bool,
        // 2 for text. RemoteKind must keep the same order, or a value would be read as the wrong
        // type.
        v.kind = row.kind();
        switch (v.kind) {
            case RemoteKind::Number:
                v.number = value.DoubleValue();
                break;
            case RemoteKind::Boolean:
                v.boolean = value.BooleanValue();
                break;
            case RemoteKind::Text:
                v.text = value.StringValue();
                break;
        }
        flags.values.push_back(std::move(v));
    }
    return flags;
}

}  // namespace

void FirebaseManager::FireBaseInitilization() {
    // The continuation holds its own share of the link and not this, so it can run after the
    // manager is destroyed; alive() then stops it.
    auto link = link_;
    rc::App::CheckAndFixDependenciesAsync().ContinueWith(
        [link](rc::Task<rc::DependencyStatus> task) {
            if (!link->alive()) return;
            const rc::DependencyStatus status = task.Result();
            onDependencyStatus(link, static_cast<int>(status), rc::dependencyStatusName(status));
        });
}

// Skips the dependency check and the defaults, and leaves isInitialized as it was.
void FirebaseManager::FetchRemoteConfigDataAsync() {
    fetchWith(link_);
}

void FirebaseManager::CheckStatusOfFetching() {
    checkStatusWith(link_);
}

// Worker thread.
void FirebaseManager::onDependencyStatus(const std::shared_ptr<WorkerLink>& link, int status,
                                         const std::string& statusName) {
    // Any other status ends here with no fetch. The start flag in onUpdate stays set, so its next
    // attempt comes after the network is lost and found.
    if (static_cast<rc::DependencyStatus>(status) != rc::DependencyStatus::Available) {
        engine::Log::error("Could not resolve all Firebase dependencies: " + statusName);
        isInitialized.store(false);
        return;
    }
    rc::App::DefaultInstance();
    rc::RemoteConfig::DefaultInstance().SetDefaultsAsync(builtInDefaults());
    engine::Log::info("Remote-Config Ready!");
    fetchWith(link);
    engine::Log::info("Firebase Successfully Initialized...");
    isInitialized.store(true);
}

void FirebaseManager::fetchWith(const std::shared_ptr<WorkerLink>& link) {
    engine::Log::info("Fetching Remote-Config Data...");
    // The zero duration is the age up to which cached values would do, so none are reused. The
    // finished task is ignored: checkStatusWith reads the outcome from the client's Info().
    rc::RemoteConfig::DefaultInstance()
        .FetchAsync(std::chrono::duration<double>(0))
        .ContinueWith([link](rc::Task<void>) {
            if (link->alive()) checkStatusWith(link);
        });
}

// Worker thread: the fields are written on the main thread from the copy handed over.
void FirebaseManager::checkStatusWith(const std::shared_ptr<WorkerLink>& link) {
    rc::RemoteConfig& config = rc::RemoteConfig::DefaultInstance();
    const rc::ConfigInfo info = config.Info();
    switch (info.LastFetchStatus) {
        case rc::FetchStatus::Pending:
            engine::Log::info("Latest Fetch Call Still Pending...");
            isVariablesFetched.store(false);
            return;
        case rc::FetchStatus::Failure:
            // Other failure reasons log nothing but still clear the flag; the fields keep the
            // values they had.
            if (info.LastFetchFailureReason == rc::FetchFailureReason::Throttled)
                engine::Log::info("Fetch Throttled Until " +
                                  rc::ConfigInfo::formatTime(info.ThrottledEndTime));
            else if (info.LastFetchFailureReason == rc::FetchFailureReason::Error)
                engine::Log::info("Fetch Failed For Unknown Reason...");
            isVariablesFetched.store(false);
            return;
        // isVariablesFetched is not set here: on the worker it could turn true before the main
        // thread has written the fields.
        case rc::FetchStatus::Success: {
            config.ActivateAsync();
            RemoteFlags flags = readFlags();
            // The copy moves into the closure, so the main thread works on values the worker no
            // longer touches.
            WorkerLink::post(link, [flags = std::move(flags)](FirebaseManager& manager) {
                manager.applyFlags(flags);
            });
            return;
        }
    }
}

}  // namespace game
