#include "engine/core/log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool toStderr = true;
    LogLevel lowestEcho = LogLevel::Info;
    std::FILE* file = nullptr;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
};

LogState& state() {
    static LogState s;
    return s;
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
    std::lock_guard lock(s.mutex);
    if (s.toStderr && level >= s.lowestEcho)
        std::fprintf(stderr, "[%s] %s\n", logLevelName(level), line.text.c_str());
    if (s.file) {
        std::fprintf(s.file, "[%s] %s\n", logLevelName(level), line.text.c_str());
        std::fflush(s.file);
    }
    for (auto& [id, sink] : s.sinks) sink(line);
}

void Log::setStderr(bool on, LogLevel lowest) {
    std::lock_guard lock(state().mutex);
    state().toStderr = on;
    state().lowestEcho = lowest;
}

bool Log::openFile(const std::string& path) {
    std::FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    {
        std::lock_guard lock(state().mutex);
        if (state().file) std::fclose(state().file);
        state().file = f;
    }
    if (!path.empty() && !f) {
        warning("Could not open the log file " + path + "; logging to stderr only");
        return false;
    }
    return true;
}

int Log::addSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    int id = state().nextId++;
    state().sinks.emplace(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) {
    std::lock_guard lock(state().mutex);
    state().sinks.erase(id);
}

LogCapture::LogCapture() {
    sinkId_ = Log::addSink([this](const LogLine& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
    });
}

LogCapture::~LogCapture() {
    Log::removeSink(sinkId_);
}

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::contains(std::string_view text) const {
    return count(text) > 0;
}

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
