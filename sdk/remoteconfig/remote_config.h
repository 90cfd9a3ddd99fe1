#pragma once
// The remote-configuration client: defaults, fetch, activate, the last fetch's status, and
// values by key. Asynchronous calls return tasks completed on the client's threads; their
// continuations run on its continuation thread, never on the main thread.
//
// A value is looked up in the activated values, then the defaults; a key in neither reads
// as a static value: false, 0 or the empty string. A fetch keeps what it got apart until
// ActivateAsync makes it the activated values. Activation takes effect at once (its task is
// complete when it returns), so reads right after it see the new values.

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/remoteconfig/config_default.h"
#include "sdk/remoteconfig/config_document.h"
#include "sdk/remoteconfig/config_info.h"
#include "sdk/remoteconfig/config_value.h"
#include "sdk/remoteconfig/task.h"

namespace sdk::remoteconfig {

struct FetchResult;

class RemoteConfig {
  public:
    static RemoteConfig& DefaultInstance();

    /// Replaces the defaults.
    Task<void> SetDefaultsAsync(const std::map<std::string, ConfigDefault>& defaults);
    /// Fetches unless the last successful fetch is younger than the cache expiry (0: always
    /// fetch). While it runs the status is Pending; a failed fetch faults the task and sets
    /// status Failure with its reason (Throttled with its end time, or Error).
    Task<void> FetchAsync(std::chrono::duration<double> cacheExpiration);
    /// Makes the last fetched values the activated ones; true when there was a fetch to
    /// activate.
    Task<bool> ActivateAsync();
    Task<bool> FetchAndActivateAsync();

    ConfigInfo Info() const;
    ConfigValue GetValue(const std::string& key) const;
    /// Keys of the activated values and the defaults.
    std::vector<std::string> Keys() const;

    /// Waits until no fetch and no continuation is under way (the frame loop in headless runs).
    static bool WaitIdle(double timeoutSeconds);
    /// Forgets defaults, values and fetch information (tests).
    void ResetForTests();

  private:
    void finishFetch(const FetchResult& result, const TaskSource<void>& source);

    mutable std::mutex mutex_;
    ConfigDocument::Values defaults_;
    std::optional<ConfigDocument::Values> fetched_;
    ConfigDocument::Values active_;
    ConfigInfo info_;
    std::optional<std::chrono::steady_clock::time_point> lastSuccess_;
};

}  // namespace sdk::remoteconfig
