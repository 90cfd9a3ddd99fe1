// `touch down|move|up|cancel X Y [FINGER]`: a finger on the screen, as a player's would be.
// The finger goes into the input state the window's touch events fill, and one frame runs,
// so the press reaches the overlays, the UI and the game (wheel, pedals, orbit camera)
// through the same steps as a real touch. X Y are screen pixels from the top left; in the
// second form a widget's centre plus an offset in pixels (y down) is the point:
// `touch down /HUD/Steering 0 0 [FINGER]`. FINGER defaults to 0 (the mouse's finger).

#include "engine/console/command_helpers.h"
#include "engine/console/core_commands.h"
#include "engine/console/reference.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr const char* kTouchUsage =
    "touch down|move|up|cancel X Y [FINGER] | touch down|move|up|cancel REF DX DY [FINGER]";

// The widget's centre in screen pixels, or nothing when it has no rect under a canvas.
std::optional<Vec2> widgetCentre(Entity* e) {
    auto* rt = e ? e->getComponent<RectTransform>() : nullptr;
    auto* canvas = e ? e->getComponentInParent<Canvas>() : nullptr;
    if (!rt || !canvas) return std::nullopt;
    return canvas->canvasToScreen(rt->canvasRect().center());
}

struct TouchPoint {
    Vec2 pixel{0.f};
    int finger = 0;
    std::string error;
};

TouchPoint parsePoint(const CommandArgs& a) {
    TouchPoint p;
    const bool byWidget = a.size() >= 3 && a[2].front() == '/';
    const std::size_t numbersAt = byWidget ? 3 : 2;
    const std::size_t fingerAt = numbersAt + 2;
    if (a.size() != fingerAt && a.size() != fingerAt + 1) {
        p.error = "usage: " + std::string(kTouchUsage);
        return p;
    }
    auto x = parseDouble(a[numbersAt]);
    auto y = parseDouble(a[numbersAt + 1]);
    auto finger = a.size() > fingerAt ? parseInt(a[fingerAt]) : std::optional<long long>(0);
    if (!x || !y || !finger || *finger < 0 || *finger > 63) {
        p.error = "usage: " + std::string(kTouchUsage) + " (FINGER 0..63)";
        return p;
    }
    p.pixel = Vec2(static_cast<float>(*x), static_cast<float>(*y));
    p.finger = static_cast<int>(*finger);
    if (!byWidget) return p;
    ResolvedObject r = resolveObject(a[2]);
    if (!r.ok()) {
        p.error = r.error;
        return p;
    }
    auto centre = widgetCentre(r.entity);
    if (!centre) {
        p.error = a[2] + " is not a widget on a canvas";
        return p;
    }
    p.pixel += *centre;
    return p;
}

CommandResult touch(ConsoleContext& ctx, const CommandArgs& a) {
    if (a.size() < 2) return usageError(kTouchUsage);
    TouchPoint p = parsePoint(a);
    if (!p.error.empty()) return CommandResult::failure(p.error);
    InputState& s = Input::state();
    if (a[1] == "down")
        s.touchDown(p.finger, p.pixel);
    else if (a[1] == "move")
        s.touchMove(p.finger, p.pixel);
    else if (a[1] == "up")
        s.touchUp(p.finger, p.pixel);
    else if (a[1] == "cancel")
        s.touchCancel(p.finger);
    else
        return usageError(kTouchUsage);
    ctx.runFrames(1);
    return CommandResult::success(
        cat("finger ", p.finger, " ", a[1], " at ", p.pixel.x, " ", p.pixel.y));
}

}  // namespace

void addTouchCommands(Console& c) {
    c.addCommand("touch", std::string(kTouchUsage) + "  - a finger, then one frame", touch);
}

}  // namespace engine
