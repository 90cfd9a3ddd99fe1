/*
 * Runs an operation named as Class.Operation in one of two ways: through a UI button bound to it,
 * or directly through the class registry. Both handlers check the argument count and split the
 * name before they touch the game, and an omitted argument becomes an empty string.
 * addActionCommands puts both into the console's command table.
 */
#include "engine/console/command_helpers.h"
#include "engine/console/core_commands.h"
#include "engine/core/class_registry.h"
#include "engine/ui/button.h"

namespace engine {
namespace {

bool splitOperation(const std::string& text, std::string& cls, std::string& op) {
    auto dot = text.find('.');
    // Splits at the first dot, so Shop.buy.all gives Shop and buy.all. A name with nothing before
    // or after that dot is refused and leaves cls and op untouched.
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) return false;
    cls = text.substr(0, dot);
    op = text.substr(dot + 1);
    return true;
}

CommandResult press(ConsoleContext& ctx, const CommandArgs& a) {
    std::string cls, op;
    if ((a.size() != 2 && a.size() != 3) || !splitOperation(a[1], cls, op))
        return usageError("press Class.Operation [ARG]");
    const std::string arg = a.size() == 3 ? a[2] : std::string();
    Button* found = nullptr;
    bool seenBlocked = false;
    for (Button* b : ctx.engine().findComponents<Button>()) {
        if (!b->boundTo(cls, op, arg)) continue;
        if (b->pressable()) {
            found = b;
            break;
        }
        // A blocked match does not end the search, since another button bound to the same
        // operation may be pressable. It is remembered so that the failure text can tell blocked
        // from unbound.
        seenBlocked = true;
    }
    if (!found)
        return CommandResult::failure(
            cat("no active, interactable button is bound to ", a[1], arg.empty() ? "" : " " + arg,
                seenBlocked ? " (one exists but cannot be pressed)" : ""));
    found->click();
    return CommandResult::success();
}

CommandResult call(ConsoleContext&, const CommandArgs& a) {
    std::string cls, op;
    if ((a.size() != 2 && a.size() != 3) || !splitOperation(a[1], cls, op))
        return usageError("call Class.Operation [ARG]");
    const std::string arg = a.size() == 3 ? a[2] : std::string();
    if (!ClassRegistry::global().invoke(cls, op, arg))
        return CommandResult::failure(cat("could not call ", a[1], " (see the log)"));
    return CommandResult::success();
}

}  // namespace

void addActionCommands(Console& c) {
    c.addCommand("press", "press Class.Operation [ARG]  - click the button bound to it", press);
    c.addCommand("call", "call Class.Operation [ARG]  - run it on the live instance", call);
}

}  // namespace engine
