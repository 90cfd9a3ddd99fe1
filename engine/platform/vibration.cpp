/*
 * Passes a vibration request to whichever rumble function is installed and counts requests,
 * including those that find nothing to rumble.
 */
#include "engine/platform/vibration.h"

#include <mutex>

namespace engine {
namespace {
std::mutex gMutex;
std::function<bool()> gRumble;
int gRequests = 0;
}  // namespace

bool Vibration::vibrate() {
    std::function<bool()> rumble;
    {
        std::lock_guard lock(gMutex);
        ++gRequests;
        // Copied so that it runs without the lock and may itself call this class.
        rumble = gRumble;
    }
    return rumble && rumble();
}

void Vibration::setRumble(std::function<bool()> rumble) {
    std::lock_guard lock(gMutex);
    gRumble = std::move(rumble);
}

int Vibration::requests() {
    std::lock_guard lock(gMutex);
    return gRequests;
}

}  // namespace engine
