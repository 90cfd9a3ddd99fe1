/*
 * Turns a line of text into tokens and passes them to a handler found by name. Plain commands and
 * expect checks live in two maps, so one word can name one of each; a leading expect token selects
 * the second map and the token after it becomes the key. Bad syntax, unknown names and standard
 * exceptions thrown by handlers come back as failed results.
 */
#include "engine/console/console.h"

#include "engine/core/strings.h"

namespace engine {

Console::Console() = default;
Console::~Console() = default;

void Console::addCommand(const std::string& name, std::string usage, CommandHandler handler) {
    // Assigning replaces an earlier entry of the same name, so a command added after addPlanned
    // takes over its placeholder.
    commands_[name] = {std::move(usage), std::move(handler)};
}

void Console::addExpectation(const std::string& what, std::string usage, CommandHandler handler) {
    expectations_[what] = {std::move(usage), std::move(handler)};
}

void Console::addPlanned(const std::string& name, std::string reason) {
    auto fail = [reason](ConsoleContext&, const CommandArgs& a) {
        // Reading a[1] is valid for an expect call, because execute refuses a lone expect before
        // it looks up a handler.
        return CommandResult::failure(cat("'", a[0] == "expect" ? a[0] + " " + a[1] : a[0],
                                          "' is not available yet: ", reason));
    };
    if (name.rfind("expect ", 0) == 0)
        expectations_[name.substr(7)] = {name + " … (not available yet)", fail};
    else
        commands_[name] = {name + " … (not available yet)", fail};
}

bool Console::tokenize(const std::string& line, CommandArgs& out, std::string& error) {
    out.clear();
    std::string token;
    bool inToken = false, quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Only a double quote and a backslash can be escaped; a backslash before another
            // character stays in the text.
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                token += line[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                token += c;
            }
        } else if (c == '"') {
            // Setting inToken here lets "" produce an empty token. Text touching a quote joins it,
            // so ab"c d" is the single token abc d.
            quoted = inToken = true;
        } else if (c == '#' && !inToken) {
            break;  // a comment runs to the end of the line
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (inToken) out.push_back(std::move(token));
            // A moved-from string has an unspecified value, so it is cleared before the next token
            // is built.
            token.clear();
            inToken = false;
        } else {
            token += c;
            inToken = true;
        }
    }
    if (quoted) {
        error = "a quoted text is not closed";
        return false;
    }
    if (inToken) out.push_back(std::move(token));
    return true;
}

CommandResult Console::execute(ConsoleContext& ctx, const std::string& line) {
    CommandArgs args;
    std::string error;
    if (!tokenize(line, args, error)) return CommandResult::failure(error);
    return execute(ctx, args);
}

CommandResult Console::execute(ConsoleContext& ctx, const CommandArgs& args) {
    if (args.empty()) return CommandResult::success();
    const bool isExpect = args[0] == "expect";
    const auto& table = isExpect ? expectations_ : commands_;
    if (isExpect && args.size() < 2) return CommandResult::failure("expect what?");
    auto it = table.find(isExpect ? args[1] : args[0]);
    if (it == table.end())
        return CommandResult::failure(
            cat("unknown command '", isExpect ? "expect " + args[1] : args[0], "' (try 'help')"));
    try {
        return it->second.handler(ctx, args);
    } catch (const std::exception& e) {
        return CommandResult::failure(cat("the command failed: ", e.what()));
    }
}

std::vector<std::string> Console::help() const {
    std::vector<std::string> out;
    for (auto& [n, e] : commands_) out.push_back(e.usage);
    for (auto& [n, e] : expectations_) out.push_back(e.usage);
    return out;
}

}  // namespace engine
