// Analytics: each event is its name alone, written to the log and handed to the client.

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "game/services/FirebaseManager.h"
#include "sdk/analytics/analytics.h"

namespace game {

void FirebaseManager::LogCustomEvent(const std::string& mode, const std::string& status,
                                     int level) {
    LogCustomEvent(engine::cat(mode, "_", status, "_", level));
}

void FirebaseManager::LogCustomEvent(const std::string& name) {
    engine::Log::info(name);
    sdk::analytics::Analytics::LogEvent(name);
}

}  // namespace game
