#pragma once
// Internet reachability as the game sees it: the machine's own interfaces, unless the
// command line (--offline) or the console (`net online|offline`) overrides them.
// Thread-safe; cheap enough to ask every frame (the interface check is cached).

#include <functional>
#include <optional>

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

const char* reachabilityName(NetworkReachability r);

class Reachability {
  public:
    /// The override when one is set, else the interface check.
    static NetworkReachability internetReachability();
    static bool isOnline() { return internetReachability() != NetworkReachability::NotReachable; }

    /// true: online, false: offline, nullopt: follow the machine again.
    static void setOverride(std::optional<bool> online);
    static std::optional<bool> override();

    /// The machine's check: an interface that is up, not loopback, with a routable address,
    /// and a default route. Re-read at most once a second.
    static bool interfacesOnline();
    /// Replaces the machine's check (tests); an empty function restores it.
    static void setProbe(std::function<bool()> probe);
};

}  // namespace engine
