/*
 * Sends each line to stderr, the log file and the registered sinks, under one mutex that also
 * guards the settings. The file's size is tracked in memory, so a full file is noticed without
 * asking the file system on every line. LogCapture is a sink with its own lock and line store,
 * registered for exactly as long as it lives.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>
#include <string>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool toStderr = true;
    LogLevel lowestEcho = LogLevel::Info;
    std::FILE* file = nullptr;
    std::string path;
    std::uintmax_t fileBytes = 0;  // in the file now, to know when it is full
    RotationLimit limit;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
};

// Built on first use, so logging also works from the constructors of other static objects.
LogState& state() {
    static LogState s;
    return s;
}

// Seeks to the end first, because the position after opening for append need not be there. No file
// or a failed seek counts as 0.
std::uintmax_t sizeOf(std::FILE* f) {
    const long end = f && std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : 0;
    return end > 0 ? static_cast<std::uintmax_t>(end) : 0;
}

// The file is full: it becomes the first old file and a fresh one is opened.
void rotateLocked(LogState& s) {
    std::fclose(s.file);
    rotateIfFull(s.path, s.limit);
    // Append mode matters when the move failed: the old content stays and writing goes on after
    // it. If opening fails, file is null and write skips it.
    s.file = std::fopen(s.path.c_str(), "a");
    s.fileBytes = sizeOf(s.file);
}

}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::write(LogLevel level, std::string_view text) {
    LogState& s = state();
    LogLine line{level, std::string(text)};
    // Held through the sinks as well, which keeps lines in the same order everywhere. The mutex is
    // not recursive, so a sink must not call Log itself.
    std::lock_guard lock(s.mutex);
    if (s.toStderr && level >= s.lowestEcho)
        std::fprintf(stderr, "[%s] %s\n", logLevelName(level), line.text.c_str());
    if (s.file) {
        const int n = std::fprintf(s.file, "[%s] %s\n", logLevelName(level), line.text.c_str());
        // Flushed per line so that the last lines before a crash reach the file.
        std::fflush(s.file);
        if (n > 0) s.fileBytes += static_cast<std::uintmax_t>(n);
        // Checked after writing, so a file can pass the limit by part of its last line.
        if (s.fileBytes >= s.limit.maxBytes) rotateLocked(s);
    }
    for (auto& [id, sink] : s.sinks) sink(line);
}

void Log::setStderr(bool on, LogLevel lowest) {
    std::lock_guard lock(state().mutex);
    state().toStderr = on;
    state().lowestEcho = lowest;
}

bool Log::openFile(const std::string& path) {
    std::FILE* f = nullptr;
    {
        std::lock_guard lock(state().mutex);
        LogState& s = state();
        if (s.file) std::fclose(s.file);
        if (!path.empty()) {
            rotateIfFull(path, s.limit);  // a file left full by an earlier run
            f = std::fopen(path.c_str(), "a");
        }
        s.file = f;
        s.path = path;
        s.fileBytes = sizeOf(f);
    }
    // Outside the locked block because warning takes the same mutex.
    if (!path.empty() && !f) {
        warning("Could not open the log file " + path + "; logging to stderr only");
        return false;
    }
    return true;
}

void Log::setFileLimit(RotationLimit limit) {
    std::lock_guard lock(state().mutex);
    state().limit = limit;
}

int Log::addSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    // Ids only count up, so a removed sink's id is not handed to a later one.
    int id = state().nextId++;
    state().sinks.emplace(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) {
    std::lock_guard lock(state().mutex);
    state().sinks.erase(id);
}

LogCapture::LogCapture(std::size_t keepLast) : keepLast_(keepLast) {
    // The sink holds this object's address, which is why captures cannot be copied.
    sinkId_ = Log::addSink([this](const LogLine& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
        if (keepLast_ > 0 && lines_.size() > keepLast_) lines_.pop_front();
    });
}

LogCapture::~LogCapture() {
    // Waits for the log mutex, so no line is still being delivered when the members are destroyed.
    Log::removeSink(sinkId_);
}

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return {lines_.begin(), lines_.end()};
}

bool LogCapture::contains(std::string_view text) const {
    return count(text) > 0;
}

// Counts matching lines, not occurrences: a line containing the text twice adds one.
std::size_t LogCapture::count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

void LogCapture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
