#pragma once
// A record of the analytics events the game logged, for the console's event checks and
// tests: the latest kKept of them, so that a long session does not grow with every event.
// The analytics client appends each accepted event. Thread-safe.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class EventJournal {
  public:
    static constexpr std::size_t kKept = 4096;
    static void record(const std::string& name);
    /// Names recorded since the last clear (the latest kKept), in order.
    static std::vector<std::string> events();
    static void clear();
};

}  // namespace engine
