// parkade: the game. With --headless or --script it runs without a window.

#include <iostream>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/game_session.h"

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
    if (!options->headless) {
        std::cout << "This build has no window yet: running the game headless (see --help).\n";
        options->headless = true;
    }
    app::GameSession session(*options);
    return session.runHeadless();
}
