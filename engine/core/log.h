#pragma once
// The diagnostic log: info, warning and error lines to stderr, a log file and any capture.
// Safe to call from any thread. Lines are written whole; nothing here throws.

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/file_rotation.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* logLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, std::string_view text);

    /// Echo lines to stderr (on by default). Level is the lowest level echoed.
    static void setStderr(bool on, LogLevel lowest = LogLevel::Info);
    /// Append every later line to this file; an empty path closes it. Returns false if it
    /// cannot be opened (logged, the game goes on without a file).
    static bool openFile(const std::string& path);
    /// The log file is kept to this size (4 MB and two old files unless changed): a full
    /// file becomes "<file>.1" and the log goes on in a fresh one.
    static void setFileLimit(RotationLimit limit);

    using Sink = std::function<void(const LogLine&)>;
    /// Sinks receive every line on the thread that wrote it. Returns an id for removeSink.
    static int addSink(Sink sink);
    static void removeSink(int id);
};

/// Records every log line while it lives: for tests and the console's log expectations.
/// One that lives as long as the game (the console's) keeps only the latest lines.
class LogCapture {
  public:
    LogCapture() : LogCapture(0) {}
    /// Keeps the latest keepLast lines (0: all of them).
    explicit LogCapture(std::size_t keepLast);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    /// True if some line since the last clear contains the text.
    bool contains(std::string_view text) const;
    std::size_t count(std::string_view text) const;
    void clear();

  private:
    mutable std::mutex mutex_;
    std::deque<LogLine> lines_;
    std::size_t keepLast_;
    int sinkId_;
};

}  // namespace engine
