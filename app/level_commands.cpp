/*
 * Turns the level designers' options into work: the two prepare functions check the mode and
 * levels and set the first scene before a session exists, and runAutopilot plays a range once one
 * does. The level text is parsed afresh in each call, so no parsed range is kept between them.
 * Problems travel back as text, with empty meaning success. The scenes learn their mode and level
 * from request singletons.
 */
#include "app/level_commands.h"

#include <iostream>

#include "app/game_session.h"
#include "app/headless_context.h"
#include "content/autopilot/autopilot_run.h"
#include "content/levels/level_catalog.h"
#include "content/levels/level_map_scene.h"
#include "engine/core/strings.h"

namespace app {
namespace {

// The level number of MODE N, 0 for "all" when allowed; the problem in `problem`.
int levelNumberOf(const AppOptions& o, bool allowAll, std::string& problem) {
    const int count = content::levelCount(o.levelMode);
    if (count == 0) {
        problem = "no level mode '" + o.levelMode + "' (Modern, City or multiLevel)";
        return -1;
    }
    // "all" becomes 0, which no level uses; the caller tells it from the error, -1, by its sign.
    if (allowAll && o.levelNumber == "all") return 0;
    const auto n = engine::parseInt(o.levelNumber);
    if (!n || *n < 1 || *n > count) {
        problem = engine::cat("mode ", o.levelMode, " has levels 1 to ", count,
                              allowAll ? " (or all)" : "", ", not '", o.levelNumber, "'");
        return -1;
    }
    return static_cast<int>(*n);
}

// First and last level of "N", "A-B" or "all".
bool levelRange(const AppOptions& o, int& first, int& last, std::string& problem) {
    const int count = content::levelCount(o.levelMode);
    if (count == 0) {
        problem = "no level mode '" + o.levelMode + "' (Modern, City or multiLevel)";
        return false;
    }
    if (o.levelNumber == "all") {
        first = 1;
        last = count;
        return true;
    }
    // With 20 levels, "3-7" gives 3 and 7, "5" has no dash so both ends are 5, and "7-3" is
    // refused because it ends before it starts.
    const auto dash = o.levelNumber.find('-');
    const auto a = engine::parseInt(o.levelNumber.substr(0, dash));
    const auto b = dash == std::string::npos ? a : engine::parseInt(o.levelNumber.substr(dash + 1));
    if (!a || !b || *a < 1 || *b < *a || *b > count) {
        problem = engine::cat("mode ", o.levelMode, " has levels 1 to ", count,
                              " (N, A-B or all), not '", o.levelNumber, "'");
        return false;
    }
    first = static_cast<int>(*a);
    last = static_cast<int>(*b);
    return true;
}

constexpr float kTimeLimit = 240.f;  // seconds of game time a level may take

}  // namespace

std::string prepareAutopilot(AppOptions& options) {
    int first = 0, last = 0;
    std::string problem;
    if (!levelRange(options, first, last, problem)) return problem;
    // Only the window needs a scene here, and it gets just the first level of the range; headless,
    // runAutopilot starts each level itself.
    if (!options.headless) {
        content::AutopilotRequest::instance() = {options.levelMode, first};
        options.scene = "AutopilotRun";
    }
    return {};
}

int runAutopilot(GameSession& session) {
    const AppOptions& o = session.options();
    int first = 0, last = 0;
    std::string problem;
    if (!levelRange(o, first, last, problem)) return 2;
    engine::Engine& engine = session.engine();
    HeadlessContext ctx(engine, session.simulatedClock(), o.fps);
    int won = 0;
    for (int n = first; n <= last; ++n) {
        // The game clock runs on from level to level, so each limit and time counts from the
        // level's own start: one begun at 50 s has until 290 s.
        const double began = engine.time().time;
        std::optional<content::AutopilotResult> result;
        // A level that cannot start gets its result at once, so no frames run for it and the later
        // levels still play.
        if (std::string why; !content::startAutopilot(engine, o.levelMode, n, why)) {
            result = content::AutopilotResult{};
            result->why = why;
        }
        while (!result && !(result = content::autopilotOutcome(
                                engine, static_cast<float>(began) + kTimeLimit)))
            ctx.runFrames(1);
        result->seconds -= static_cast<float>(began);
        std::cout << content::describe(o.levelMode, n, *result) << std::endl;
        if (result->won && result->crashes == 0) ++won;
    }
    const int total = last - first + 1;
    std::cout << won << " of " << total << " levels won without a crash" << std::endl;
    return won == total ? 0 : 1;
}

std::string prepareLevelMap(AppOptions& options) {
    std::string problem;
    const int n = levelNumberOf(options, true, problem);
    if (n < 0) return problem;
    content::LevelMapRequest::instance().mode = options.levelMode;
    content::LevelMapRequest::instance().number = n;
    options.scene = "LevelMap";
    return {};
}

}  // namespace app
