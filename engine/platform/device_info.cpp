/*
 * Describes the system from uname and the os-release file, and keeps a random identifier in a
 * file. The identifier is read back on each call, and made and written when the file holds no
 * valid one.
 */
#include "engine/platform/device_info.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"

namespace engine {
namespace {

// Held across both the read and the write, so two threads asking at first use get the same
// identifier.
std::mutex gMutex;

std::string releaseName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
        // 12 is the length of "PRETTY_NAME="; the quotes around the value are removed next.
        std::string v = line.substr(12);
        v.erase(std::remove(v.begin(), v.end(), '"'), v.end());
        return v;
    }
    return {};
}

// Capital hex digits fail, and so does a line with a trailing carriage return, which has 33
// characters.
bool isIdentifier(const std::string& s) {
    return s.size() == 32 && std::all_of(s.begin(), s.end(), [](unsigned char c) {
               return std::isdigit(c) || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

std::string DeviceInfo::operatingSystem() {
    utsname u{};
    std::string kernel = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release + " " + u.machine
                                        : std::string("Unknown operating system");
    const std::string release = releaseName();
    return release.empty() ? kernel : release + ", " + kernel;
}

std::string DeviceInfo::deviceIdentifier() {
    return deviceIdentifierIn(Paths::dataFile("device_id.txt"));
}

std::string DeviceInfo::deviceIdentifierIn(const std::string& path) {
    std::lock_guard lock(gMutex);
    std::string id;
    {
        std::ifstream in(path);
        std::getline(in, id);
    }
    if (isIdentifier(id)) return id;
    id = Random::uniqueHex(32);
    std::ofstream out(path, std::ios::trunc);
    out << id << "\n";
    if (!out) Log::warning("Could not keep the device identifier in " + path);
    return id;
}

}  // namespace engine
