/*
 * Logs the masked device identifier on the first update and does nothing on later ones.
 */
#include "game/gameplay/sampleScript.h"

#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace game {

std::string sampleScript::shortened(const std::string& identifier) {
    constexpr std::size_t kShown = 4;
    // Four shown characters would reveal half or more of an identifier this short; a
    // nine-character "ABCDEFGHI" becomes "ABCD…".
    if (identifier.size() <= kShown * 2) return "…";
    return identifier.substr(0, kShown) + "…";
}

void sampleScript::onUpdate() {
    if (logged_) return;
    logged_ = true;
    engine::Log::info("Kya aata hay : " + shortened(engine::Platform::deviceUniqueIdentifier()));
}

void sampleScript::registerClass() {
    engine::registerClass<sampleScript>("sampleScript");
}

}  // namespace game
