/*
 * Works out the two folders on first request and keeps them behind one mutex. The environment is
 * read only while the stored string is empty, so a folder set beforehand wins.
 */
#include "engine/core/paths.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/core/log.h"

namespace engine {
namespace {

std::mutex gMutex;
std::string gDataDir;
std::string gBundledDir;

std::string defaultDataDir() {
    // A variable set to nothing counts as unset: with XDG_DATA_HOME empty and HOME=/home/u the
    // result is /home/u/.local/share/parkade.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/parkade";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/parkade";
    return "parkade-data";
}

void ensureDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A failure is only logged and the path is kept; a folder that already exists is no error.
    if (ec) Log::warning("Could not create the data folder " + dir + ": " + ec.message());
}

}  // namespace

const std::string& Paths::dataDir() {
    std::lock_guard lock(gMutex);
    if (gDataDir.empty()) {
        gDataDir = defaultDataDir();
        ensureDir(gDataDir);
    }
    return gDataDir;
}

void Paths::setDataDir(std::string dir) {
    std::lock_guard lock(gMutex);
    gDataDir = std::move(dir);
    ensureDir(gDataDir);
}

const std::string& Paths::bundledDir() {
    std::lock_guard lock(gMutex);
    if (gBundledDir.empty()) {
        const char* env = std::getenv("PARKADE_DATA");
        gBundledDir = env && *env ? env : PARKADE_DATA_DIR;
    }
    return gBundledDir;
}

void Paths::setBundledDir(std::string dir) {
    std::lock_guard lock(gMutex);
    gBundledDir = std::move(dir);
}

std::string Paths::dataFile(const std::string& name) {
    // dataDir() takes the lock itself, and gMutex is not recursive, so it must not be held here.
    return dataDir() + "/" + name;
}
std::string Paths::bundledFile(const std::string& name) {
    return bundledDir() + "/" + name;
}

}  // namespace engine
