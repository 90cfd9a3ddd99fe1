// `key down|up NAME` and `pad button NAME down|up`, `pad axis NAME VALUE`,
// `pad connect|disconnect`: the keyboard and a game controller as a player would use them.
// The key or control goes into the input state the window's events fill, and one frame runs,
// so the named axes ("Horizontal", "Vertical", "Brake") and tilt read it as they read a real
// one. A key stays held until its `key up`.

#include "engine/console/command_helpers.h"
#include "engine/console/core_commands.h"
#include "engine/input/input.h"
#include "engine/input/input_names.h"

namespace engine {
namespace {

constexpr const char* kKeyUsage = "key down|up NAME (Up, Left, Space, W, F1 …)";
constexpr const char* kPadUsage =
    "pad connect|disconnect | pad button NAME down|up | pad axis NAME VALUE";

CommandResult key(ConsoleContext& ctx, const CommandArgs& a) {
    if (a.size() != 3 || (a[1] != "down" && a[1] != "up")) return usageError(kKeyUsage);
    const auto k = keyFromName(a[2]);
    if (!k) return CommandResult::failure("no key is named " + a[2] + "; " + kKeyUsage);
    Input::state().setKey(*k, a[1] == "down");
    ctx.runFrames(1);
    return CommandResult::success(cat("key ", a[2], " ", a[1]));
}

CommandResult padButton(ConsoleContext& ctx, const CommandArgs& a) {
    if (a.size() != 4 || (a[3] != "down" && a[3] != "up")) return usageError(kPadUsage);
    const auto b = padButtonFromName(a[2]);
    if (!b) return CommandResult::failure("no button is named " + a[2] + "; " + padButtonNames());
    InputState& s = Input::state();
    if (!s.padConnected()) s.setPadConnected(true, "console");
    s.setPadButton(*b, a[3] == "down");
    ctx.runFrames(1);
    return CommandResult::success(cat("pad button ", a[2], " ", a[3]));
}

CommandResult padAxis(ConsoleContext& ctx, const CommandArgs& a) {
    if (a.size() != 4) return usageError(kPadUsage);
    const auto axis = padAxisFromName(a[2]);
    if (!axis) return CommandResult::failure("no axis is named " + a[2] + "; " + padAxisNames());
    const auto v = parseDouble(a[3]);
    const bool trigger = *axis == PadAxis::LeftTrigger || *axis == PadAxis::RightTrigger;
    const double lo = trigger ? 0.0 : -1.0;
    if (!v || !(*v >= lo && *v <= 1.0))
        return CommandResult::failure(cat(a[2], " takes ", lo, " to 1; got ", a[3]));
    InputState& s = Input::state();
    if (!s.padConnected()) s.setPadConnected(true, "console");
    s.setPadAxis(*axis, static_cast<float>(*v));
    ctx.runFrames(1);
    return CommandResult::success(cat("pad axis ", a[2], " ", *v));
}

CommandResult pad(ConsoleContext& ctx, const CommandArgs& a) {
    InputState& s = Input::state();
    if (a.size() == 2 && (a[1] == "connect" || a[1] == "disconnect")) {
        const bool on = a[1] == "connect";
        if (!on)
            for (int i = 0; i < static_cast<int>(PadAxis::Count); ++i)
                s.setPadAxis(static_cast<PadAxis>(i), 0.f);
        s.setPadConnected(on, on ? "console" : "");
        ctx.runFrames(1);
        return CommandResult::success(on ? "controller connected" : "controller disconnected");
    }
    if (a.size() >= 2 && a[1] == "button") return padButton(ctx, a);
    if (a.size() >= 2 && a[1] == "axis") return padAxis(ctx, a);
    return usageError(kPadUsage);
}

}  // namespace

void addKeyCommands(Console& c) {
    c.addCommand("key", std::string(kKeyUsage) + "  - a key held or let go, then one frame", key);
    c.addCommand("pad", std::string(kPadUsage) + "  - a game controller, then one frame", pad);
}

}  // namespace engine
