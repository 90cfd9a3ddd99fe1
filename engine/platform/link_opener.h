#pragma once
// Opens a link with the desktop's handler (xdg-open), started directly with an argument
// list: no shell ever sees the address. Only http and https addresses that pass UrlCheck
// are handed over; anything else is refused with a log line.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class LinkOpener {
  public:
    /// True when the link was handed to the desktop.
    static bool open(const std::string& url);

    /// Starts a program: argv[0] is looked up on PATH. True when it started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    /// Replaces the launcher (tests); an empty function restores xdg-open.
    static void setLauncher(Launcher launcher);
    /// The launcher used by default: posix_spawnp, the child reaped on a detached thread.
    static bool spawnDetached(const std::vector<std::string>& argv);
    /// A launcher that starts nothing and says so in the log, for headless and scripted
    /// runs ("Link not handed to the desktop (headless): URL").
    static Launcher logOnly();
};

}  // namespace engine
