#include "engine/console/command_helpers.h"
#include "engine/console/core_commands.h"
#include "engine/core/engine.h"

namespace engine {
namespace {

CommandResult fps(ConsoleContext& ctx, const CommandArgs& a) {
    auto v = a.size() == 2 ? parseDouble(a[1]) : std::nullopt;
    if (!v || *v <= 0 || *v > 10000) return usageError("fps N (frames per second, above 0)");
    ctx.setFramesPerSecond(*v);
    return CommandResult::success();
}

CommandResult wait(ConsoleContext& ctx, const CommandArgs& a) {
    auto v = a.size() == 2 ? parseDouble(a[1]) : std::nullopt;
    if (!v || *v < 0) return usageError("wait SECONDS");
    ctx.runFor(*v);
    return CommandResult::success();
}

CommandResult frames(ConsoleContext& ctx, const CommandArgs& a) {
    auto v = a.size() == 2 ? parseInt(a[1]) : std::nullopt;
    if (!v || *v < 0) return usageError("frames N");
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
