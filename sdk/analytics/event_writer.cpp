/*
 * Queues lines under mutex_ and lets the worker append them in batches. The write that finds
 * pending_ empty posts a task and later ones ride along, so three quick writes may cost one task.
 * writePending swaps the whole list out, then touches the disk without holding the lock.
 */
#include "sdk/analytics/event_writer.h"

#include <fstream>

#include "engine/core/log.h"

namespace sdk::analytics {

void EventWriter::write(const std::string& path, std::string line) {
    bool first = false;
    {
        std::lock_guard lock(mutex_);
        first = pending_.empty();
        pending_.emplace_back(path, std::move(line));
    }
    if (first) worker_.post([this] { writePending(); });
}

bool EventWriter::flush(double timeoutSeconds) {
    return worker_.waitIdle(timeoutSeconds);
}

void EventWriter::setFileLimit(engine::RotationLimit limit) {
    std::lock_guard lock(mutex_);
    limit_ = limit;
}

void EventWriter::writePending() {
    std::vector<std::pair<std::string, std::string>> lines;
    engine::RotationLimit limit;
    {
        std::lock_guard lock(mutex_);
        lines.swap(pending_);
        limit = limit_;
    }
    std::ofstream out;
    std::string openPath;
    for (auto& [path, line] : lines) {
        if (path != openPath) {
            // The first close() finds no open file and sets failbit, which clear() resets. Lines
            // for paths A, A, B, A open a file three times, and the size limit is checked only at
            // those points.
            out.close();
            out.clear();
            engine::rotateIfFull(path, limit);
            out.open(path, std::ios::app);
            openPath = path;
            if (!out) engine::Log::warning("Analytics events cannot be written to " + path);
        }
        if (out) out << line << '\n';
    }
}

}  // namespace sdk::analytics
