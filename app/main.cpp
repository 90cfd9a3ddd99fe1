// parkade: the game, in a window; with --headless or --script it runs without one.

#include <iostream>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/game_session.h"
#include "app/level_commands.h"
#include "app/window_session.h"
#include "content/levels/level_check_all.h"
#include "engine/render/gl/gl_window.h"

// Returns 2 when the command line is refused and 1 when a level check, the display or the
// session's start fails; otherwise 0 or the chosen run's own code.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::parseOptions(args, error);
    if (!options) {
        std::cerr << "parkade: " << error << "\n";
        return 2;
    }
    if (options->help) {
        std::cout << app::usageText();
        return 0;
    }
    // Needs neither a display nor a session, so it ends here.
    if (options->checkLevels) return content::checkAllLevels(std::cout) == 0 ? 0 : 1;
    // Both checks may change options.scene, so they come before the session is built from the
    // options.
    if (options->map || options->autopilot) {
        std::string problem =
            options->map ? app::prepareLevelMap(*options) : app::prepareAutopilot(*options);
        if (!problem.empty()) {
            std::cerr << "parkade: " << problem << "\n";
            return 2;
        }
    }
    if (options->headless && !options->screenshot.empty()) {
        std::cerr << "parkade: --screenshot needs the window; it cannot be used with --headless\n";
        return 2;
    }
    if (!options->headless && !engine::GlWindow::displayAvailable()) {
        std::cerr << "parkade: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY "
                     "is set)."
                     " Run with --headless to play without a window.\n";
        return 1;
    }
    app::GameSession session(*options);
    if (!session.startError().empty()) {
        std::cerr << "parkade: " << session.startError() << "\n";
        return 1;
    }
    // Tested before the plain headless run, which would otherwise take --autopilot too.
    if (options->headless && options->autopilot) return app::runAutopilot(session);
    if (options->headless) return session.runHeadless();
    // Declared after the session and so destroyed before it: the window's destructor still reaches
    // into the session's engine to detach input and rendering.
    app::WindowSession window(session);
    return window.run();
}
