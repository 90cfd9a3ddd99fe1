#include "app/temporary_data_folder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace app {
namespace {

volatile std::sig_atomic_t gGame = 0;  // the game's process id, for the keeper's handlers

// The keeper hands the signals that end a run on to the game and stays to clean up.
void passOn(int signal) {
    if (gGame > 0) ::kill(static_cast<pid_t>(gGame), signal);
}

[[noreturn]] void keep(pid_t game, const std::string& folder) {
    gGame = game;
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(s, passOn);
    int status = 0;
    while (::waitpid(game, &status, 0) < 0 && errno == EINTR) {
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (WIFSIGNALED(status)) {
        // End as the game did, so the shell sees the same (130 for Ctrl+C).
        std::signal(WTERMSIG(status), SIG_DFL);
        ::raise(WTERMSIG(status));
    }
    std::_Exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

}  // namespace

std::string TemporaryDataFolder::make() {
    std::error_code ec;
    std::string pattern =
        (std::filesystem::temp_directory_path(ec) / "parkade-script-XXXXXX").string();
    if (ec || !::mkdtemp(pattern.data())) {
        engine::Log::warning("Could not make a temporary data folder; using the default one");
        return {};
    }
    const pid_t game = ::fork();
    if (game < 0) {
        // No keeper: the run still removes the folder when it ends normally.
        engine::Log::warning("The temporary data folder " + pattern +
                             " is removed only if the run ends normally");
        return pattern;
    }
    if (game > 0) keep(game, pattern);
    return pattern;
}

}  // namespace app
