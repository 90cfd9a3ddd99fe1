/*
 * Checks an event name, records it in the journal and hands one JSON line to a shared writer. The
 * output path is looked up for each event, so SetOutputFile affects later events only.
 */
#include "sdk/analytics/analytics.h"

#include <chrono>
#include <ctime>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/event_journal.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "sdk/analytics/event_name_rules.h"
#include "sdk/analytics/event_writer.h"

namespace sdk::analytics {
namespace {

// Guards gOutput, which any thread may read or replace.
std::mutex gMutex;
std::string gOutput;

EventWriter& writer() {
    static EventWriter w;
    return w;
}

std::string utcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    // gmtime_r fills the local struct, whereas gmtime shares a static one between threads.
    gmtime_r(&t, &utc);
    char text[40] = {};
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char full[48] = {};
    std::snprintf(full, sizeof full, "%s.%03dZ", text, static_cast<int>(ms));
    return full;
}

}  // namespace

bool Analytics::LogEvent(const std::string& name) {
    std::string reason;
    if (!EventNameRules::check(name, &reason)) {
        // The name was rejected and may hold any bytes. Dumping it as ASCII JSON escapes control
        // characters, and the replace handler keeps invalid UTF-8 from throwing.
        nlohmann::json quoted = name;
        engine::Log::warning("Analytics event dropped: " +
                             quoted.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace) +
                             ": " + reason);
        return false;
    }
    engine::EventJournal::record(name);
    // Accepted names are plain ASCII, so the default dump below cannot fail on their encoding.
    const nlohmann::json line{{"name", name}, {"time", utcNow()}, {"session", SessionId()}};
    writer().write(OutputFile(), line.dump());
    return true;
}

bool Analytics::Flush(double timeoutSeconds) {
    return writer().flush(timeoutSeconds);
}

std::string Analytics::SessionId() {
    // Generated on the first call and then fixed for the run.
    static const std::string id = engine::Random::uniqueHex(16);
    return id;
}

void Analytics::SetOutputFile(std::string path) {
    std::lock_guard lock(gMutex);
    gOutput = std::move(path);
}

std::string Analytics::OutputFile() {
    {
        std::lock_guard lock(gMutex);
        // Copied while the lock is held; an empty path selects the default file.
        if (!gOutput.empty()) return gOutput;
    }
    return engine::Paths::dataFile("analytics.jsonl");
}

}  // namespace sdk::analytics
