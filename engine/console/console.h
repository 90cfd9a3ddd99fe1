#pragma once
// The automation console: one command language for scenario scripts run headless, the
// in-game developer console and the project's end-to-end tests.
//
// One command per line; '#' starts a comment; tokens split on white space; double quotes
// group a token (with \" and \\ inside). Each subsystem adds its own commands with
// addCommand, and its own `expect WHAT …` checks with addExpectation.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class LogCapture;

/// What a command reports: ok, or a failure text ("expected …, got …").
struct CommandResult {
    bool ok = true;
    std::string message;  // output to show (ok) or what went wrong (failed)
    static CommandResult success(std::string text = {}) { return {true, std::move(text)}; }
    static CommandResult failure(std::string text) { return {false, std::move(text)}; }
};

class Console;

/// What a command can do with the running game.
class ConsoleContext {
  public:
    virtual ~ConsoleContext() = default;
    virtual Engine& engine() = 0;
    /// Runs whole frames at the console's frame rate until this much unscaled time passed.
    virtual void runFor(double seconds) = 0;
    virtual void runFrames(int frames) = 0;
    virtual double framesPerSecond() const = 0;
    virtual void setFramesPerSecond(double fps) = 0;
    /// Log lines since the last `log clear`.
    virtual LogCapture& log() = 0;
};

using CommandArgs = std::vector<std::string>;
using CommandHandler = std::function<CommandResult(ConsoleContext&, const CommandArgs&)>;

class Console {
  public:
    Console();
    ~Console();

    /// Adds `name …`. args[0] is the command name itself.
    void addCommand(const std::string& name, std::string usage, CommandHandler handler);
    /// Adds `expect what …`. args[0] is "expect", args[1] is what.
    void addExpectation(const std::string& what, std::string usage, CommandHandler handler);
    /// Marks a command as arriving later: it fails with a message saying so.
    void addPlanned(const std::string& name, std::string reason);

    /// Splits a line into tokens; false with an error text for an unterminated quote.
    static bool tokenize(const std::string& line, CommandArgs& out, std::string& error);
    /// Runs one line (empty and comment lines are ok and do nothing).
    CommandResult execute(ConsoleContext& ctx, const std::string& line);
    /// Runs one line already split by tokenize (no tokens is ok and does nothing).
    CommandResult execute(ConsoleContext& ctx, const CommandArgs& args);
    /// Usage lines of every command, sorted.
    std::vector<std::string> help() const;

  private:
    struct Entry {
        std::string usage;
        CommandHandler handler;
    };
    std::map<std::string, Entry> commands_;
    std::map<std::string, Entry> expectations_;
};

}  // namespace engine
