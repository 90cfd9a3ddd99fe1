/*
 * Decides whether the machine looks online without sending anything over the network. A forced
 * answer wins, then an installed probe, and last the machine's own state, where both a usable
 * interface and a default route are required. That last answer is cached, and one mutex guards the
 * override, the probe and the cache.
 */
#include "engine/platform/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

namespace engine {
namespace {

// Bits tested in the hexadecimal flags column of both route tables.
constexpr unsigned long kRouteUp = 0x0001;
constexpr unsigned long kRouteReject = 0x0200;

struct State {
    std::mutex mutex;
    std::optional<bool> override;
    std::function<bool()> probe;
    std::optional<bool> cached;
    std::chrono::steady_clock::time_point checkedAt;
};

State& state() {
    static State s;
    return s;
}

bool routableAddress(const sockaddr* addr) {
    if (addr->sa_family == AF_INET) return true;
    if (addr->sa_family != AF_INET6) return false;
    const auto* a6 = reinterpret_cast<const sockaddr_in6*>(addr);
    // An IPv6 link-local address can exist with no router in reach, so it does not count as a way
    // out. Any IPv4 address does.
    return !IN6_IS_ADDR_LINKLOCAL(&a6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&a6->sin6_addr);
}

bool hasUsableInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    // The list has an entry for each address, so one interface can appear several times, and an
    // entry may have no address at all. The loop stops through its condition and not a return, so
    // that the list is still freed.
    for (ifaddrs* i = list; i && !found; i = i->ifa_next) {
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
        if (!(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING)) continue;
        found = routableAddress(i->ifa_addr);
    }
    freeifaddrs(list);
    return found;
}

bool usableRoute(const std::string& iface, const std::string& flagsHex) {
    // "0003" has the up bit and passes; "0201" also has the reject bit and fails. stoul throws on
    // text that is not hexadecimal, which hasDefaultRoute catches.
    const unsigned long flags = std::stoul(flagsHex, nullptr, 16);
    return iface != "lo" && (flags & kRouteUp) && !(flags & kRouteReject);
}

// /proc/net/route: Iface Destination Gateway Flags …
bool defaultRouteV4(std::istream& in) {
    std::string line, iface, destination, gateway, flags;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        // The destination is compared before the flags are parsed, so the table's heading line is
        // passed over and its word "Flags" never reaches stoul.
        if (f >> iface >> destination >> gateway >> flags && destination == "00000000" &&
            usableRoute(iface, flags))
            return true;
    }
    return false;
}

// /proc/net/ipv6_route: dest prefix src srcprefix nexthop metric refcnt use flags iface
bool defaultRouteV6(std::istream& in) {
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string v[10];
        int n = 0;
        while (n < 10 && f >> v[n]) ++n;
        // Thirty-two zeros with prefix length 00 is the IPv6 default route. The flags and the
        // interface are the last two of the ten columns.
        if (n == 10 && v[0] == std::string(32, '0') && v[1] == "00" && usableRoute(v[9], v[8]))
            return true;
    }
    return false;
}

// When neither route file can be read (not Linux), the interfaces alone decide.
bool hasDefaultRoute() {
    std::ifstream v4("/proc/net/route");
    std::ifstream v6("/proc/net/ipv6_route");
    if (!v4 && !v6) return true;
    try {
        return (v4 && defaultRouteV4(v4)) || (v6 && defaultRouteV6(v6));
    } catch (const std::exception&) {
        return true;  // a line we could not read: do not claim to be offline because of it
    }
}

bool machineOnline() {
    return hasUsableInterface() && hasDefaultRoute();
}

}  // namespace

const char* reachabilityName(NetworkReachability r) {
    switch (r) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    return "NotReachable";
}

NetworkReachability Reachability::internetReachability() {
    // The override is fetched as a copy and its lock released before interfacesOnline takes the
    // same mutex, which is not recursive.
    std::optional<bool> forced = override();
    const bool online = forced ? *forced : interfacesOnline();
    // The kind of connection is not examined: online is reported as the local network, and the
    // carrier value is never returned from here.
    return online ? NetworkReachability::ReachableViaLocalAreaNetwork
                  : NetworkReachability::NotReachable;
}

void Reachability::setOverride(std::optional<bool> online) {
    std::lock_guard lock(state().mutex);
    state().override = online;
}

std::optional<bool> Reachability::override() {
    std::lock_guard lock(state().mutex);
    return state().override;
}

bool Reachability::interfacesOnline() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // A probe is asked on every call, with no caching. It runs while the mutex is held, so it must
    // not call back into this class.
    if (s.probe) return s.probe();
    const auto now = std::chrono::steady_clock::now();
    // An answer taken at 10.0 s still serves at 10.9 s and is renewed at 11.1 s. The steady clock
    // keeps this right when the system time is changed.
    if (!s.cached || now - s.checkedAt > std::chrono::seconds(1)) {
        s.cached = machineOnline();
        s.checkedAt = now;
    }
    return *s.cached;
}

void Reachability::setProbe(std::function<bool()> probe) {
    std::lock_guard lock(state().mutex);
    state().probe = std::move(probe);
    // Without this, removing a probe could bring back a machine answer from before it was
    // installed.
    state().cached.reset();
}

}  // namespace engine
