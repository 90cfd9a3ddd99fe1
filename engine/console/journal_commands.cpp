/*
 * Checks and clears the two records a script can look back on, the event journal and the captured
 * log. Event checks compare whole names, while log checks look for text within a line. Both
 * records keep growing between checks, so a script clears them before the stretch it wants to
 * examine.
 */
#include <algorithm>

#include "engine/console/command_helpers.h"
#include "engine/console/core_commands.h"
#include "engine/core/event_journal.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Joins the names with single spaces for a failure text; an empty list reads as none, so the text
// after "got" is not left blank.
std::string listText(const std::vector<std::string>& v) {
    if (v.empty()) return "none";
    std::string out;
    for (auto& s : v) out += (out.empty() ? "" : " ") + s;
    return out;
}

CommandResult expectEvent(ConsoleContext&, const CommandArgs& a) {
    if (a.size() != 3) return usageError("expect event NAME");
    auto events = EventJournal::events();
    // One occurrence anywhere is enough; order and repeats do not matter here, unlike in
    // expectEvents.
    if (std::find(events.begin(), events.end(), a[2]) != events.end())
        return CommandResult::success();
    return expected("event " + a[2], listText(events));
}

CommandResult expectNoEvent(ConsoleContext&, const CommandArgs& a) {
    if (a.size() != 3) return usageError("expect no-event NAME");
    auto events = EventJournal::events();
    if (std::find(events.begin(), events.end(), a[2]) == events.end())
        return CommandResult::success();
    return expected("no event " + a[2], listText(events));
}

CommandResult expectEvents(ConsoleContext&, const CommandArgs& a) {
    // The names start after expect and events, two tokens that Console::execute guarantees, so the
    // range is valid. With no names the list is empty, and the check passes only when nothing was
    // recorded.
    std::vector<std::string> want(a.begin() + 2, a.end());
    auto events = EventJournal::events();
    // Order and repeats count: if A B is wanted, a journal of B A or A B B fails.
    if (events == want) return CommandResult::success();
    return expected("events " + listText(want), listText(events));
}

CommandResult events(ConsoleContext&, const CommandArgs& a) {
    if (a.size() != 2 || a[1] != "clear") return usageError("events clear");
    EventJournal::clear();
    return CommandResult::success();
}

CommandResult expectLog(ConsoleContext& ctx, const CommandArgs& a) {
    if (a.size() != 3) return usageError("expect log \"TEXT\"");
    if (ctx.log().contains(a[2])) return CommandResult::success();
    return expected("a log line containing \"" + a[2] + "\"",
                    cat(ctx.log().lines().size(), " lines without it"));
}

CommandResult expectNoLog(ConsoleContext& ctx, const CommandArgs& a) {
    if (a.size() != 3) return usageError("expect no-log \"TEXT\"");
    if (!ctx.log().contains(a[2])) return CommandResult::success();
    // The forbidden text has already been found; this second pass looks for the first line that
    // holds it, to quote it in the failure.
    for (auto& l : ctx.log().lines())
        if (l.text.find(a[2]) != std::string::npos)
            return expected("no log line with \"" + a[2] + "\"", "\"" + l.text + "\"");
    // Reached when contains reported a match but the loop met no such line; the check then fails
    // rather than passes.
    return CommandResult::failure("log changed while checking");
}

CommandResult log(ConsoleContext& ctx, const CommandArgs& a) {
    if (a.size() != 2 || a[1] != "clear") return usageError("log clear");
    ctx.log().clear();
    return CommandResult::success();
}

}  // namespace

void addJournalCommands(Console& c) {
    c.addExpectation("event", "expect event NAME", expectEvent);
    c.addExpectation("no-event", "expect no-event NAME", expectNoEvent);
    c.addExpectation("events", "expect events [NAME…]  - exactly these, in order", expectEvents);
    // events and log are each registered as a command and as an expectation; the console keeps the
    // two kinds in separate maps, so neither replaces the other.
    c.addCommand("events", "events clear", events);
    c.addExpectation("log", "expect log \"TEXT\"", expectLog);
    c.addExpectation("no-log", "expect no-log \"TEXT\"", expectNoLog);
    c.addCommand("log", "log clear", log);
}

}  // namespace engine
