#include "app/app_options.h"

#include "engine/core/strings.h"

namespace app {
namespace {

// Options that take a value and belong to subsystems; they are handed on as they are.
bool isPassThroughWithValue(const std::string& a) {
    return a == "--ads-sandbox" || a == "--remote-config";
}
bool isPassThroughFlag(const std::string& a) {
    return a == "--offline";
}

// "1280x720" → width and height; false for anything else.
bool parseSize(const std::string& v, int& w, int& h) {
    const auto x = v.find('x');
    if (x == std::string::npos) return false;
    auto a = engine::parseInt(v.substr(0, x));
    auto b = engine::parseInt(v.substr(x + 1));
    if (!a || !b || *a < 64 || *b < 64 || *a > 16384 || *b > 16384) return false;
    w = static_cast<int>(*a);
    h = static_cast<int>(*b);
    return true;
}

}  // namespace

std::optional<AppOptions> parseOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
            o.headless = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--seed" || a == "--seconds" || a == "--fps") {
            if (!value(v)) return std::nullopt;
            auto n = engine::parseDouble(v);
            if (!n || *n < 0) {
                error = a + " needs a number, not '" + v + "'";
                return std::nullopt;
            }
            if (a == "--seed") o.seed = static_cast<std::uint64_t>(*n);
            if (a == "--seconds") o.seconds = *n;
            if (a == "--fps") {
                if (*n <= 0) {
                    error = "--fps must be above 0";
                    return std::nullopt;
                }
                o.fps = *n;
            }
        } else if (a == "--check-levels") {
            o.checkLevels = true;
        } else if (a == "--autopilot" || a == "--map") {
            if (!value(o.levelMode) || !value(o.levelNumber)) return std::nullopt;
            (a == "--map" ? o.map : o.autopilot) = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--console") {
            if (!value(o.consoleFile)) return std::nullopt;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            auto n = engine::parseInt(v);
            if (!n || *n < 1 || *n > 100000000) {
                error = "--frames needs a whole number of at least 1, not '" + v + "'";
                return std::nullopt;
            }
            o.frames = static_cast<int>(*n);
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            if (!parseSize(v, o.windowWidth, o.windowHeight)) {
                error = "--window needs WIDTHxHEIGHT (such as 1280x720), not '" + v + "'";
                return std::nullopt;
            }
        } else if (isPassThroughWithValue(a)) {
            if (!value(v)) return std::nullopt;
            o.passThrough.push_back(a);
            o.passThrough.push_back(v);
        } else if (isPassThroughFlag(a)) {
            o.passThrough.push_back(a);
        } else {
            error = "unknown option '" + a + "' (see --help)";
            return std::nullopt;
        }
    }
    if (!o.screenshot.empty() && o.frames == 0) o.frames = 1;
    return o;
}

std::string usageText() {
    return "usage: parkade [options]\n"
           "  --headless          run without a window, on simulated time, as fast as possible\n"
           "  --script FILE       run a console script headless; exit 1 if anything failed\n"
           "  --data-dir DIR      keep the player's files in DIR (scripts default to a fresh\n"
           "                      temporary folder)\n"
           "  --scene NAME|INDEX  start in that scene instead of the splash screen\n"
           "  --seconds S         headless: stop after S simulated seconds\n"
           "  --fps N             headless: simulated frames per second (default 60)\n"
           "  --seed N            seed of the game's random numbers (default 1)\n"
           "  --fullscreen        open the window full screen (F11 or Alt+Enter toggles)\n"
           "  --window WxH        the window's size in pixels (default 1280x720)\n"
           "  --frames N          run N frames in the window, then quit\n"
           "  --screenshot FILE   save the last of those frames (default 1) as PNG, then quit\n"
           "  --console FILE      window: open the developer console and run FILE's lines in it\n"
           "                      (closed again after the last line)\n"
           "  --offline           the game sees no internet connection\n"
           "  --ads-sandbox FILE  how the ad networks behave (JSON)\n"
           "  --remote-config URL where the remote configuration is fetched from\n"
           "  --check-levels      check every level file; one line per fault\n"
           "  --autopilot MODE N  with --headless: the autopilot plays level N of MODE and\n"
           "                      prints won or lost, the time and the crashes\n"
           "  --map MODE N|all    show level N of MODE (or all of them) from above with the\n"
           "                      autopilot's route (use with --screenshot)\n"
           "  --help              this text\n";
}

}  // namespace app
