/*
 * Feeds a script through the console line by line and tallies the outcome. Each line is tokenized
 * here and executed from its tokens, and a failure is printed with its line number without ending
 * the run. runScriptFile loads the whole file first and hands its text on, with the path as the
 * name shown in messages.
 */
#include "engine/console/script_runner.h"

#include <ostream>
#include <sstream>

#include "engine/console/console.h"
#include "engine/core/whole_file.h"

namespace engine {

ScriptReport runScriptText(Console& console, ConsoleContext& ctx, const std::string& name,
                           const std::string& text, std::ostream& out) {
    ScriptReport report;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        CommandArgs args;
        std::string error;
        const bool parsed = Console::tokenize(line, args, error);
        // Blank and comment lines are skipped but already counted, so printed numbers match the
        // script. It also ensures that args[0] exists below when a result is ok.
        if (parsed && args.empty()) continue;
        CommandResult r = parsed ? console.execute(ctx, args) : CommandResult::failure(error);
        if (!r.ok) {
            ++report.failed;
            out << name << ":" << number << ": " << r.message << "\n";
        } else {
            // Passed counts expectations alone, failed counts both kinds: two good commands, one
            // held check and one bad line give 1 passed, 1 failed.
            if (args[0] == "expect") ++report.passed;
            if (!r.message.empty()) out << r.message << "\n";
        }
    }
    out << report.passed << " passed, " << report.failed << " failed" << std::endl;
    return report;
}

ScriptReport runScriptFile(Console& console, ConsoleContext& ctx, const std::string& path,
                           std::ostream& out) {
    const std::optional<std::string> text = readWholeFile(path);
    if (!text) {
        out << path << ":0: cannot read the script\n0 passed, 1 failed\n";
        return ScriptReport{0, 1};
    }
    return runScriptText(console, ctx, path, *text, out);
}

}  // namespace engine
