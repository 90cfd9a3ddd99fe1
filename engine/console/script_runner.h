#pragma once
// Runs a console script: each line through the console; a failed command or expectation
// prints "FILE:LINE: message" and the run goes on. Ends with "N passed, M failed".

#include <iosfwd>
#include <string>

namespace engine {

class Console;
class ConsoleContext;

struct ScriptReport {
    int passed = 0;  // expectations that held
    int failed = 0;  // commands or expectations that failed
    bool ok() const { return failed == 0; }
};

/// Runs the file; a missing file counts as one failure.
ScriptReport runScriptFile(Console& console, ConsoleContext& ctx, const std::string& path,
                           std::ostream& out);
/// Runs script text; name is used in the messages.
ScriptReport runScriptText(Console& console, ConsoleContext& ctx, const std::string& name,
                           const std::string& text, std::ostream& out);

}  // namespace engine
