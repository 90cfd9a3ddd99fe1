/*
 * Holds defaults, fetched values and active values under one mutex. A fetch runs on an I/O worker
 * and fills the fetched map, activation moves that map over the active one, and lookups try the
 * active map before the defaults. The network work happens outside the mutex, so reads go on
 * during a slow fetch.
 */
#include "sdk/remoteconfig/remote_config.h"

#include <set>

#include "engine/core/log.h"
#include "sdk/remoteconfig/remote_config_service.h"

namespace sdk::remoteconfig {

RemoteConfig& RemoteConfig::DefaultInstance() {
    static RemoteConfig config;
    return config;
}

Task<void> RemoteConfig::SetDefaultsAsync(const std::map<std::string, ConfigDefault>& defaults) {
    ConfigDocument::Values values;
    // The texts are copied before returning, so the worker never touches the caller's map.
    for (const auto& [key, value] : defaults) values[key] = value.text();
    TaskSource<void> source;
    // The new defaults are in place once this task completes; a read right after the call may
    // still see the old ones.
    TaskWorkers::io().post([this, values = std::move(values), source]() mutable {
        {
            std::lock_guard lock(mutex_);
            defaults_ = std::move(values);
        }
        source.SetResult();
    });
    return source.GetTask();
}

Task<void> RemoteConfig::FetchAsync(std::chrono::duration<double> cacheExpiration) {
    TaskSource<void> source;
    {
        std::lock_guard lock(mutex_);
        // Without an earlier success the age is the longest duration the clock has, so an ordinary
        // expiry never finds it fresh. With a success 300 s ago, an expiry of 3600 completes at
        // once and an expiry of 60 fetches again.
        const auto age = lastSuccess_ ? std::chrono::steady_clock::now() - *lastSuccess_
                                      : std::chrono::steady_clock::duration::max();
        if (cacheExpiration.count() > 0 && age < cacheExpiration) {
            source.SetResult();  // the cached fetch is fresh enough
            return source.GetTask();
        }
        // Set before the job is posted; set afterwards, it could overwrite the result of a fetch
        // that had already ended.
        info_.LastFetchStatus = FetchStatus::Pending;
    }
    TaskWorkers::io().post(
        [this, source] { finishFetch(RemoteConfigService::instance().fetch(), source); });
    return source.GetTask();
}

void RemoteConfig::finishFetch(const FetchResult& result, const TaskSource<void>& source) {
    std::string fault;
    {
        std::lock_guard lock(mutex_);
        switch (result.outcome) {
            case FetchOutcome::Success:
                // Replaces an earlier fetch that was not yet activated; the active values stay as
                // they are.
                fetched_ = result.values;
                info_.LastFetchStatus = FetchStatus::Success;
                info_.LastFetchFailureReason = FetchFailureReason::Invalid;
                info_.FetchTime = std::chrono::system_clock::now();
                lastSuccess_ = std::chrono::steady_clock::now();
                break;
            case FetchOutcome::Failure:
                info_.LastFetchStatus = FetchStatus::Failure;
                info_.LastFetchFailureReason = FetchFailureReason::Error;
                fault = "fetch failed: " + result.error;
                break;
            case FetchOutcome::Throttled:
                info_.LastFetchStatus = FetchStatus::Failure;
                info_.LastFetchFailureReason = FetchFailureReason::Throttled;
                // The seconds are clamped before the conversion so that the sum stays within the
                // clock's range.
                info_.ThrottledEndTime =
                    std::chrono::system_clock::now() +
                    std::chrono::duration_cast<std::chrono::system_clock::duration>(
                        std::chrono::duration<double>(
                            clampThrottleSeconds(result.throttleSeconds)));
                fault = "fetch throttled";
                break;
            // No fault is set, so the task completes without error while the status stays Pending
            // and the cache age is unchanged.
            case FetchOutcome::Pending:
                info_.LastFetchStatus = FetchStatus::Pending;
                break;
        }
    }
    // The task is completed after the lock has ended, so whoever it wakes can read the client at
    // once.
    if (fault.empty())
        source.SetResult();
    else
        source.SetException(fault);
}

Task<bool> RemoteConfig::ActivateAsync() {
    bool activated = false;
    {
        std::lock_guard lock(mutex_);
        if (fetched_) {
            // The whole map is replaced: a key missing from the new document falls back to its
            // default. The reset below makes a second activation return false until another fetch
            // succeeds.
            active_ = std::move(*fetched_);
            fetched_.reset();
            activated = true;
        }
    }
    return TaskSource<bool>::FromResult(activated);
}

Task<bool> RemoteConfig::FetchAndActivateAsync() {
    // Zero expiry bypasses the cache check. Result() cannot block the shared continuation thread,
    // because ActivateAsync returns a completed task.
    return FetchAsync(std::chrono::seconds(0)).ContinueWith([this](Task<void> fetch) {
        return !fetch.IsFaulted() && ActivateAsync().Result();
    });
}

ConfigInfo RemoteConfig::Info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

ConfigValue RemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    if (auto it = active_.find(key); it != active_.end())
        return {it->second, ValueSource::RemoteValue};
    if (auto it = defaults_.find(key); it != defaults_.end())
        return {it->second, ValueSource::DefaultValue};
    return {};
}

std::vector<std::string> RemoteConfig::Keys() const {
    std::lock_guard lock(mutex_);
    // The set merges keys found in both maps and gives the names in sorted order.
    std::set<std::string> keys;
    for (const auto& [k, v] : active_) keys.insert(k);
    for (const auto& [k, v] : defaults_) keys.insert(k);
    return {keys.begin(), keys.end()};
}

bool RemoteConfig::WaitIdle(double timeoutSeconds) {
    return TaskWorkers::waitIdle(timeoutSeconds);
}

void RemoteConfig::ResetForTests() {
    // Waits before locking, because a fetch under way needs this mutex to finish; its late result
    // would otherwise refill the state cleared below.
    TaskWorkers::waitIdle(30);
    std::lock_guard lock(mutex_);
    defaults_.clear();
    fetched_.reset();
    active_.clear();
    info_ = ConfigInfo{};
    lastSuccess_.reset();
}

}  // namespace sdk::remoteconfig
