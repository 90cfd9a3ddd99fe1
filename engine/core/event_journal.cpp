#include "engine/core/event_journal.h"

#include <mutex>

namespace engine {
namespace {
std::mutex gMutex;
std::vector<std::string> gEvents;
}  // namespace

void EventJournal::record(const std::string& name) {
    std::lock_guard lock(gMutex);
    gEvents.push_back(name);
}

std::vector<std::string> EventJournal::events() {
    std::lock_guard lock(gMutex);
    return gEvents;
}

void EventJournal::clear() {
    std::lock_guard lock(gMutex);
    gEvents.clear();
}

}  // namespace engine
