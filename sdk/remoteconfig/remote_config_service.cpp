/*
 * Decides how each fetch ends and what it serves. Settings sit under a mutex; a fetch copies them
 * and then works unlocked. A forced outcome ends it before any reading. Otherwise the document is
 * read, unless it was cleared, and the single keys are laid over it. Failures and throttles come
 * back as a FetchResult for the client to interpret.
 */
#include "sdk/remoteconfig/remote_config_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/platform/http_fetch.h"

namespace sdk::remoteconfig {
namespace {

FetchResult failure(std::string error) {
    engine::Log::warning("Remote config fetch failed: " + error);
    FetchResult r;
    r.outcome = FetchOutcome::Failure;
    r.error = std::move(error);
    return r;
}

}  // namespace

double clampThrottleSeconds(double seconds) {
    // The negated test also catches NaN, which compares false with everything. A value of 172800
    // comes out as 86400.
    if (!(seconds > 0)) return 0;
    return std::min(seconds, kLongestThrottleSeconds);
}

std::optional<FetchOutcome> parseOutcome(const std::string& name) {
    if (name == "success") return FetchOutcome::Success;
    if (name == "failure") return FetchOutcome::Failure;
    if (name == "throttled") return FetchOutcome::Throttled;
    if (name == "pending") return FetchOutcome::Pending;
    return std::nullopt;
}

RemoteConfigService& RemoteConfigService::instance() {
    static RemoteConfigService service;
    return service;
}

void RemoteConfigService::setUrl(std::string url) {
    std::lock_guard lock(mutex_);
    def_.url = std::move(url);
}

std::string RemoteConfigService::url() const {
    std::lock_guard lock(mutex_);
    return def_.url.empty() ? bundledUrl() : def_.url;
}

std::string RemoteConfigService::bundledUrl() {
    return "file://" + engine::Paths::bundledFile("sdk/remote_config.json");
}

void RemoteConfigService::setTimeout(double seconds) {
    std::lock_guard lock(mutex_);
    def_.timeoutSeconds = seconds;
}

void RemoteConfigService::setOutcome(FetchOutcome outcome) {
    std::lock_guard lock(mutex_);
    outcome_ = outcome;
}

FetchOutcome RemoteConfigService::outcome() const {
    std::lock_guard lock(mutex_);
    return outcome_;
}

void RemoteConfigService::setKey(const std::string& key, nlohmann::json value) {
    std::lock_guard lock(mutex_);
    // Kept as text, like the document's own values. A JSON null becomes empty text here and the
    // key is still served.
    keys_[key] = ConfigDocument::textOf(value);
}

void RemoteConfigService::clear() {
    std::lock_guard lock(mutex_);
    // Stays set until reset(), so later fetches skip the document altogether. Keys set before this
    // call are dropped, those set after it are served.
    cleared_ = true;
    keys_.clear();
}

void RemoteConfigService::setDependencyStatus(DependencyStatus status) {
    std::lock_guard lock(mutex_);
    dependency_ = status;
}

DependencyStatus RemoteConfigService::dependencyStatus() const {
    std::lock_guard lock(mutex_);
    return dependency_;
}

void RemoteConfigService::reset() {
    std::lock_guard lock(mutex_);
    // A fresh definition also restores the time-out, and its empty URL means the bundled document.
    def_ = ServiceDef{};
    outcome_ = FetchOutcome::Success;
    cleared_ = false;
    keys_.clear();
    dependency_ = DependencyStatus::Available;
}

FetchResult RemoteConfigService::fetch() const {
    ServiceDef def;
    FetchOutcome outcome;
    bool cleared;
    std::map<std::string, std::string> keys;
    {
        std::lock_guard lock(mutex_);
        def = def_;
        outcome = outcome_;
        cleared = cleared_;
        keys = keys_;
    }
    if (def.url.empty()) def.url = bundledUrl();
    FetchResult r;
    r.outcome = outcome;
    if (outcome == FetchOutcome::Failure) return failure("the service is set to fail");
    if (outcome == FetchOutcome::Throttled) {
        // A forced throttle has no server answer to go by, so the configured length applies, 60
        // seconds by default.
        r.throttleSeconds = clampThrottleSeconds(def.throttleSeconds);
        return r;
    }
    if (outcome == FetchOutcome::Pending) return r;
    if (!cleared) {
        // This replaces the whole result, outcome included. A failed or throttled read returns
        // before the keys are added, so they cannot turn it into a success.
        r = fetchDocument(def);
        if (r.outcome != FetchOutcome::Success) return r;
    }
    // Set keys win over the document: with {"a": 1} served and a set to 2, the result holds "2".
    for (auto& [key, text] : keys) r.values[key] = text;
    return r;
}

FetchResult RemoteConfigService::fetchDocument(const ServiceDef& def) const {
    engine::HttpRequestDef http;
    http.url = def.url;
    http.timeoutSeconds = def.timeoutSeconds;
    http.maxBytes = def.maxBytes;
    http.protocols = "file,http,https";
    const engine::HttpResponse response = engine::HttpFetch::get(http);
    // Tested ahead of the general error check so that a 429 ends as a throttle with an end time,
    // not as a plain failure.
    if (response.completed && response.status == 429) {
        FetchResult r;
        r.outcome = FetchOutcome::Throttled;
        // The server's Retry-After comes first and the configured length is the fallback; either
        // one is clamped.
        r.throttleSeconds =
            clampThrottleSeconds(response.retryAfterSeconds.value_or(def.throttleSeconds));
        engine::Log::warning("Remote config fetch throttled by " + def.url);
        return r;
    }
    if (!response.ok()) return failure(def.url + ": " + response.error);
    std::string error;
    auto values = ConfigDocument::parse(response.body, error);
    if (!values) return failure(def.url + ": " + error);
    // The outcome is already Success by default, so only the values need filling in.
    FetchResult r;
    r.values = std::move(*values);
    return r;
}

}  // namespace sdk::remoteconfig
