#pragma once
// The analytics client: events by name, without parameters. An accepted event is recorded
// in the engine's event journal (for the console's checks) and queued for the data
// folder's analytics.jsonl, one JSON line each: {"name", "time" (UTC, ISO 8601), "session"}.
// A name that breaks the service's rules (EventNameRules) is dropped with a log line.
// Callable from any thread; the file is written off the frame loop and flushed on quit.

#include <string>

namespace sdk::analytics {

class Analytics {
  public:
    /// False when the name was dropped.
    static bool LogEvent(const std::string& name);
    /// Waits until every accepted event is in the file.
    static bool Flush(double timeoutSeconds = 10);
    /// This run's session: 16 hex digits, random.
    static std::string SessionId();
    /// The file events go to (default: the data folder's analytics.jsonl).
    static void SetOutputFile(std::string path);
    static std::string OutputFile();
};

}  // namespace sdk::analytics
