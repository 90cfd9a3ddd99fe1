#pragma once
// The service side of remote configuration: where the document comes from and how fetches
// end. By default every fetch reads the document at the URL (the bundled file, or the
// address of --remote-config). The console and tests change single keys of what is served
// (`remote KEY JSON`), serve an empty document (`remote clear`), or make fetches end in
// failure, throttling or pending (`remote outcome …`). Thread-safe.

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/remoteconfig/config_document.h"
#include "sdk/remoteconfig/dependency_status.h"

namespace sdk::remoteconfig {

enum class FetchOutcome { Success, Failure, Throttled, Pending };

std::optional<FetchOutcome> parseOutcome(const std::string& name);

/// The longest throttle a fetch accepts: a server's Retry-After of years (or a date far
/// away) waits this long instead, and the throttle's end stays a date the clock can hold.
inline constexpr double kLongestThrottleSeconds = 24 * 60 * 60;
/// seconds within 0 to kLongestThrottleSeconds (NaN: 0).
double clampThrottleSeconds(double seconds);

/// What one fetch gave.
struct FetchResult {
    FetchOutcome outcome = FetchOutcome::Success;
    ConfigDocument::Values values;  // on success
    std::string error;              // on failure: why (also logged)
    double throttleSeconds = 0;     // on throttling: how long from now
};

struct ServiceDef {
    std::string url;             // empty: the bundled document
    double timeoutSeconds = 10;  // of one fetch
    std::size_t maxBytes = 1 << 20;
    double throttleSeconds = 60;  // a throttle with no Retry-After, or forced by outcome
};

class RemoteConfigService {
  public:
    static RemoteConfigService& instance();

    void setUrl(std::string url);
    std::string url() const;  // the address a fetch reads
    static std::string bundledUrl();
    void setTimeout(double seconds);
    /// How the next fetches end; Success means "as the server answers".
    void setOutcome(FetchOutcome outcome);
    FetchOutcome outcome() const;
    /// One key of what is served from the next fetch on.
    void setKey(const std::string& key, nlohmann::json value);
    /// Serves an empty document (plus keys set afterwards).
    void clear();
    void setDependencyStatus(DependencyStatus status);
    DependencyStatus dependencyStatus() const;
    /// Back to the bundled document, served as it is, with fetches that succeed.
    void reset();

    /// One fetch: the I/O, with its time-out. Worker threads only.
    FetchResult fetch() const;

  private:
    FetchResult fetchDocument(const ServiceDef& def) const;

    mutable std::mutex mutex_;
    ServiceDef def_;
    FetchOutcome outcome_ = FetchOutcome::Success;
    bool cleared_ = false;
    std::map<std::string, std::string> keys_;
    DependencyStatus dependency_ = DependencyStatus::Available;
};

}  // namespace sdk::remoteconfig
