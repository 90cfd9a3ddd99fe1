/*
 * Hands a web address to the desktop in three steps: check it, pick the installed launcher or the
 * default one, and log the outcome. The launcher is shared between threads under a mutex, while
 * the launch itself runs outside it.
 */
#include "engine/platform/link_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/url_check.h"

extern char** environ;

namespace engine {
namespace {

std::mutex gMutex;
LinkOpener::Launcher gLauncher;

// A shortened copy for log lines, so a hostile text cannot flood the log.
std::string forLog(const std::string& url) {
    std::string out;
    // Bytes outside printable ASCII become '?', so a line break in the address cannot start a new
    // log line.
    for (char c : url.substr(0, 120)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
    return url.size() > 120 ? out + "…" : out;
}

}  // namespace

bool LinkOpener::open(const std::string& url) {
    std::string reason;
    if (!UrlCheck::isWebAddress(url, &reason)) {
        Log::warning("Refused to open the link '" + forLog(url) + "': " + reason);
        return false;
    }
    Launcher launcher;
    {
        std::lock_guard lock(gMutex);
        // Copied under the lock and called after it is released, so a slow launcher does not hold
        // up setLauncher, and a launcher may call setLauncher itself without deadlock.
        launcher = gLauncher;
    }
    const std::vector<std::string> argv{"xdg-open", url};
    const bool started = launcher ? launcher(argv) : spawnDetached(argv);
    if (started)
        Log::info("Opened the link " + forLog(url));
    else
        Log::error("Could not open the link " + forLog(url) + ": xdg-open did not start");
    return started;
}

void LinkOpener::setLauncher(Launcher launcher) {
    std::lock_guard lock(gMutex);
    gLauncher = std::move(launcher);
}

LinkOpener::Launcher LinkOpener::logOnly() {
    return [](const std::vector<std::string>& argv) {
        Log::info("Link not handed to the desktop (headless): " +
                  (argv.size() > 1 ? forLog(argv[1]) : ""));
        return true;
    };
}

bool LinkOpener::spawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    // The pointers borrow the strings in argv, which stay alive until posix_spawnp returns; the
    // list has to end with a null pointer.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    // posix_spawnp returns the error number directly, so strerror gets rc and not errno.
    if (rc != 0) {
        Log::error(std::string("Could not start ") + argv[0] + ": " + std::strerror(rc));
        return false;
    }
    // A child that is never waited for stays behind as a zombie. The exit status is dropped, so
    // true means only that the program started.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace engine
