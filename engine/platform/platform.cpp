/*
 * Forwards the game's requests to the classes that do the work and keeps no state itself. Results
 * come back unchanged, except that setQualityLevel drops the level that was really applied; a
 * caller who needs it asks qualityLevel afterwards.
 */
#include "engine/platform/platform.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/device_info.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/quality_settings.h"
#include "engine/platform/vibration.h"

namespace engine {

bool Platform::openURL(const std::string& url) {
    return LinkOpener::open(url);
}

void Platform::quit() {
    // There may be no engine, in tools or tests for instance, so the request is then logged and
    // dropped.
    if (Engine* e = Engine::currentOrNull())
        e->requestQuit();
    else
        Log::warning("Quit asked for with no engine running");
}

void Platform::vibrate() {
    Vibration::vibrate();
}
int Platform::qualityLevel() {
    return QualitySettings::level();
}
void Platform::setQualityLevel(int level) {
    QualitySettings::setLevel(level);
}
std::string Platform::operatingSystem() {
    return DeviceInfo::operatingSystem();
}
std::string Platform::deviceUniqueIdentifier() {
    return DeviceInfo::deviceIdentifier();
}

}  // namespace engine
