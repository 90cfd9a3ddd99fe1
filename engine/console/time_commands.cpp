/*
 * Console commands that set the simulated frame rate, run frames, and load or check scenes.
 * Handlers reject a wrong word count or unreadable number before touching the context, so a failed
 * command runs no frames. The rate set by fps stays in the context and limits later waits, so it
 * must be set before the wait it should govern.
 */
#include <cmath>
#include <limits>

#include "engine/console/command_helpers.h"
#include "engine/console/core_commands.h"
#include "engine/core/engine.h"
#include "engine/core/number_check.h"

namespace engine {
namespace {

// A run is counted in int frames: no wait or frame count may need more.
constexpr long long kMaxFrames = std::numeric_limits<int>::max();

CommandResult fps(ConsoleContext& ctx, const CommandArgs& a) {
    if (a.size() != 2) return usageError("fps N (frames per second)");
    std::string why;
    auto v = readNumber(a[1], kFramesPerSecondRange, why);
    if (!v) return CommandResult::failure(why);
    ctx.setFramesPerSecond(*v);
    return CommandResult::success();
}

// The limit falls as the rate rises: at 60 frames per second it is floor(2147483647 / 60) =
// 35791394 seconds, since one second more would need 2147483700 frames, past the int range.
CommandResult wait(ConsoleContext& ctx, const CommandArgs& a) {
    if (a.size() != 2) return usageError("wait SECONDS");
    // As long as the frames it takes at the current rate can be counted.
    const double longest = std::floor(static_cast<double>(kMaxFrames) / ctx.framesPerSecond());
    std::string why;
    auto v = readNumber(a[1], {0, longest, "a number of seconds"}, why);
    if (!v) {
        // The rate joins the message because the limit depends on it: a wait refused here may pass
        // at a lower rate.
        return CommandResult::failure(
            cat(why, " (at ", doubleToString(ctx.framesPerSecond()), " frames per second)"));
    }
    ctx.runFor(*v);
    return CommandResult::success();
}

CommandResult frames(ConsoleContext& ctx, const CommandArgs& a) {
    if (a.size() != 2) return usageError("frames N");
    std::string why;
    auto v = readWholeNumber(a[1], 0, kMaxFrames, "a whole number of frames", why);
    if (!v) return CommandResult::failure(why);
    // The cast loses nothing, as the range requested above ends at the largest int.
    ctx.runFrames(static_cast<int>(*v));
    return CommandResult::success();
}

CommandResult scene(ConsoleContext& ctx, const CommandArgs& a) {
    if (a.size() != 2) return usageError("scene NAME|INDEX");
    if (!ctx.engine().loadSceneNow(a[1])) return CommandResult::failure("no scene " + a[1]);
    ctx.runFrames(1);
    return CommandResult::success();
}

CommandResult expectScene(ConsoleContext& ctx, const CommandArgs& a) {
    if (a.size() != 3) return usageError("expect scene NAME|INDEX");
    Engine& e = ctx.engine();
    const std::string got = cat("'", e.activeSceneName(), "' (", e.activeSceneIndex(), ")");
    auto index = parseInt(a[2]);
    // Text that parses as an integer is compared with the index alone, so "2" never matches a
    // scene named "2" at another index.
    const bool match = index ? *index == e.activeSceneIndex() : a[2] == e.activeSceneName();
    return match ? CommandResult::success() : expected("scene " + a[2], got);
}

}  // namespace

void addTimeCommands(Console& c) {
    c.addCommand("fps", "fps N  - simulated frames per second for what follows", fps);
    c.addCommand("wait", "wait SECONDS  - run frames for that much unscaled time", wait);
    c.addCommand("frames", "frames N  - run N frames", frames);
    c.addCommand("scene", "scene NAME|INDEX  - load a scene now and run one frame", scene);
    c.addExpectation("scene", "expect scene NAME|INDEX", expectScene);
}

}  // namespace engine
