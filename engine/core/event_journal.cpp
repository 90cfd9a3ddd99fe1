/*
 * Keeps the names in one process-wide queue behind a mutex and hands out copies, so callers can
 * read them without holding the lock.
 */
#include "engine/core/event_journal.h"

#include <deque>
#include <mutex>

namespace engine {
namespace {
std::mutex gMutex;
std::deque<std::string> gEvents;
}  // namespace

void EventJournal::record(const std::string& name) {
    std::lock_guard lock(gMutex);
    gEvents.push_back(name);
    // Entry 4097 pushes out the oldest.
    if (gEvents.size() > EventJournal::kKept) gEvents.pop_front();
}

std::vector<std::string> EventJournal::events() {
    std::lock_guard lock(gMutex);
    return {gEvents.begin(), gEvents.end()};
}

void EventJournal::clear() {
    std::lock_guard lock(gMutex);
    gEvents.clear();
}

}  // namespace engine
