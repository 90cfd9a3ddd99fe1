#pragma once
// Facts about the machine: the operating system's description and a device identifier.

#include <string>

namespace engine {

class DeviceInfo {
  public:
    /// "Debian GNU/Linux 12 (bookworm), Linux 6.1.0 x86_64" (the release name when known).
    static std::string operatingSystem();
    /// 32 hex digits, random, made once and kept in the data folder (device_id.txt). A file
    /// that does not hold such an identifier is replaced.
    static std::string deviceIdentifier();
    /// The same, kept in the given file (tests).
    static std::string deviceIdentifierIn(const std::string& path);
};

}  // namespace engine
