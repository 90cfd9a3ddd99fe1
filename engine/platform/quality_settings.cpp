/*
 * Keeps the level in one atomic, so a thread can read it without a lock while another sets it. It
 * starts at 2, "High".
 */
#include "engine/platform/quality_settings.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {
std::atomic<int> gLevel{2};
}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> n{"Low", "Medium", "High"};
    return n;
}

int QualitySettings::level() {
    return gLevel.load();
}

int QualitySettings::setLevel(int level) {
    const int last = static_cast<int>(names().size()) - 1;
    // With three names, 7 becomes 2 and -1 becomes 0, so the stored level is a valid index into
    // names().
    gLevel = std::clamp(level, 0, last);
    return gLevel.load();
}

}  // namespace engine
