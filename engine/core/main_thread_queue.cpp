#include "engine/core/main_thread_queue.h"

#include "engine/core/log.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(fn));
}

std::size_t MainThreadQueue::drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(mutex_);
        work.swap(queue_);
    }
    for (auto& fn : work) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::error(std::string("A main-thread task failed: ") + e.what());
        } catch (...) {
            // Not a std::exception (a thrown int, string, a library's own type): the task is
            // lost, the game goes on with the next one.
            Log::error("A main-thread task failed with an exception of unknown type");
        }
    }
    return work.size();
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace engine
