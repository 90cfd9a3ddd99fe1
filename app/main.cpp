// parkade: the game, in a window; with --headless or --script it runs without one.

#include <iostream>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/game_session.h"
#include "app/window_session.h"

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
    if (options->headless && !options->screenshot.empty()) {
        std::cerr << "parkade: --screenshot needs the window; it cannot be used with --headless\n";
        return 2;
    }
    app::GameSession session(*options);
    if (options->headless) return session.runHeadless();
    app::WindowSession window(session);
    return window.run();
}
