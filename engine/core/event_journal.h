#pragma once
// A record of the analytics events the game logged, for the console's event checks and
// tests. The analytics client appends each accepted event. Thread-safe.

#include <string>
#include <vector>

namespace engine {

class EventJournal {
  public:
    static void record(const std::string& name);
    /// Names recorded since the last clear, in order.
    static std::vector<std::string> events();
    static void clear();
};

}  // namespace engine
