/*
 * Turns the argument list into an AppOptions in one pass from left to right, stopping at the first
 * argument it cannot accept. parseOptions holds the position in the list; the helpers above it
 * each check one value, and a refusal leaves its message in the shared error string. Options for
 * the services are collected in passThrough and tried against their own parser once the list is
 * read.
 */
#include "app/app_options.h"

#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/number_check.h"
#include "engine/core/strings.h"
#include "sdk/services/service_options.h"

namespace app {
namespace {

// A headless run of more than about 30 years of game time is a typing error.
constexpr double kLongestRunSeconds = 1e9;

// Options that take a value and belong to subsystems; they are handed on as they are.
bool isPassThroughWithValue(const std::string& a) {
    return a == "--ads-sandbox" || a == "--remote-config";
}
// Kept apart from the options with a value: the argument after one of these is an option of its
// own and must not be consumed.
bool isPassThroughFlag(const std::string& a) {
    return a == "--offline";
}

// "1280x720" → width and height; false for anything else.
bool parseSize(const std::string& v, int& w, int& h) {
    const auto x = v.find('x');
    if (x == std::string::npos) return false;
    auto a = engine::parseInt(v.substr(0, x));
    auto b = engine::parseInt(v.substr(x + 1));
    // The range is tested before the narrowing, so the casts to int below cannot overflow. w and h
    // keep their old values on failure.
    if (!a || !b || *a < 64 || *b < 64 || *a > 16384 || *b > 16384) return false;
    w = static_cast<int>(*a);
    h = static_cast<int>(*b);
    return true;
}

// Sets the message and yields nullopt in one expression, so a caller returning an optional can
// write `return refuse(...)`.
std::nullopt_t refuse(const std::string& option, const std::string& why, std::string& error) {
    error = option + ": " + why;
    return std::nullopt;
}

// The error_code overload reports a failed lookup as false instead of throwing. A directory gives
// false too.
bool readableFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// --seed, --seconds and --fps, each checked against the range of what it sets.
bool readNumberOption(const std::string& option, const std::string& text, AppOptions& o,
                      std::string& error) {
    std::string why;
    if (option == "--seed") {
        // The upper end is the largest signed value, so the cast to the unsigned seed changes
        // nothing.
        auto n = engine::readWholeNumber(text, 0, std::numeric_limits<long long>::max(),
                                         "a whole number", why);
        if (n) o.seed = static_cast<std::uint64_t>(*n);
    } else if (option == "--seconds") {
        auto n = engine::readNumber(text, {0, kLongestRunSeconds, "a number of seconds"}, why);
        if (n) o.seconds = *n;
    } else {
        // Anything but the two names above lands here, so a new number option needs its own branch
        // before this one.
        auto n = engine::readNumber(text, engine::kFramesPerSecondRange, why);
        if (n) o.fps = *n;
    }
    // Success is judged by `why` having stayed empty, not by the parsed number.
    if (why.empty()) return true;
    // Called for the message alone: this function answers with a bool, so the nullopt is dropped.
    refuse(option, why, error);
    return false;
}

}  // namespace

// Reading starts at args[0], so the list must not include the program's name, which would be
// refused as an unknown option. When a single-value option is repeated the last one wins, while
// passThrough keeps each occurrence.
std::optional<AppOptions> parseOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the current option's value, whatever it looks like: in
        // `--scene --offline` the scene is named "--offline".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Moves the loop's own index, so the value is not read again as an option: for `--seed
            // 7` at 0, i becomes 1 here and 2 at the next round. `a` still refers to the option,
            // since the reference was bound before the move.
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
            // Checked while parsing, so a mistyped path is reported before the game is set up.
            if (!readableFile(o.script))
                return refuse(a, "'" + o.script + "' is not a file", error);
            // A script implies a headless run, with or without --headless.
            o.headless = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--seed" || a == "--seconds" || a == "--fps") {
            // The order matters: a missing value has already set its own error, and the number
            // check is then skipped.
            if (!value(v) || !readNumberOption(a, v, o, error)) return std::nullopt;
        } else if (a == "--check-levels") {
            o.checkLevels = true;
        } else if (a == "--autopilot" || a == "--map") {
            // Takes two arguments, mode first. The number stays text because --map also accepts
            // "all". Both options fill the same two fields, so if both are given the later pair
            // replaces the earlier.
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
            std::string why;
            // Zero is refused because 0 in `frames` means no limit. The upper bound fits an int,
            // so the cast below is exact.
            auto n = engine::readWholeNumber(v, 1, 100000000, "a whole number of frames", why);
            if (!n) return refuse(a, why, error);
            o.frames = static_cast<int>(*n);
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            if (!parseSize(v, o.windowWidth, o.windowHeight)) {
                error = "--window needs WIDTHxHEIGHT (such as 1280x720), not '" + v + "'";
                return std::nullopt;
            }
        } else if (isPassThroughWithValue(a)) {
            if (!value(v)) return std::nullopt;
            // Of the options with a value, this one names a file; the --remote-config value is
            // passed on without that check.
            if (a == "--ads-sandbox" && !readableFile(v))
                return refuse(a, "'" + v + "' is not a file", error);
            // Name and value go in side by side, in command line order, as the services' parser
            // receives a flat list.
            o.passThrough.push_back(a);
            o.passThrough.push_back(v);
        } else if (isPassThroughFlag(a)) {
            o.passThrough.push_back(a);
        } else {
            error = "unknown option '" + a + "' (see --help)";
            return std::nullopt;
        }
    }
    // The services' options are read when the game starts: a bad one is refused now.
    if (!sdk::ServiceOptions::parse(o.passThrough, error)) return std::nullopt;
    // Done after the loop so that the order of the two options does not matter: --screenshot alone
    // gives 1 frame, with `--frames 10` before or after it the 10 stands.
    if (!o.screenshot.empty() && o.frames == 0) o.frames = 1;
    return o;
}

// The defaults quoted here (60 frames per second, seed 1, 1280x720) are typed by hand and have to
// follow AppOptions when those change.
std::string usageText() {
    return "usage: parkade [options]\n"
           "  --headless          run without a window, on simulated time, as fast as possible\n"
           "  --script FILE       run a console script headless; exit 1 if anything failed\n"
           "  --data-dir DIR      keep the player's files in DIR (scripts, the autopilot and\n"
           "                      the level map default to a fresh temporary folder)\n"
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
