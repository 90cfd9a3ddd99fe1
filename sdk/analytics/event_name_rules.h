#pragma once
// The analytics service's rules for event names: 1 to 40 characters, letters, digits and
// underscores only, starting with a letter or an underscore, and not starting with a
// prefix the service keeps for itself ("firebase_", "google_", "ga_").
// (A leading underscore is allowed: the game's level events begin with "_" when no mode
// was ever chosen, and those must still be counted.)

#include <string>
#include <string_view>

namespace sdk::analytics {

class EventNameRules {
  public:
    static constexpr std::size_t kMaxLength = 40;
    /// True when the name may be logged; otherwise reason says which rule it breaks.
    static bool check(std::string_view name, std::string* reason = nullptr);
};

}  // namespace sdk::analytics
