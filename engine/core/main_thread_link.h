#pragma once
// MainThreadLink: how worker-thread callbacks reach one object on the main thread without
// touching it. The owner makes the link when it is created and cuts it when it goes; work
// posted through the link runs on the main thread only while the owner is still there, so a
// callback that arrives late, or work still queued when the owner went, does nothing.

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/main_thread_queue.h"

namespace engine {

template <class Owner>
class MainThreadLink {
  public:
    /// Main thread. The queue is held weakly: queued work holds the link, not the engine.
    MainThreadLink(Owner& owner, std::weak_ptr<MainThreadQueue> queue)
        : owner_(&owner), queue_(std::move(queue)) {}

    /// Any thread: false once the owner has gone.
    bool alive() const { return alive_.load(std::memory_order_acquire); }
    /// Main thread, from the owner's destruction: nothing posted runs after this.
    void cut() { alive_.store(false, std::memory_order_release); }

    /// Any thread: runs work with the owner on the main thread, if it is still there then.
    static void post(const std::shared_ptr<MainThreadLink>& link,
                     std::function<void(Owner&)> work) {
        if (!link->alive()) return;
        auto queue = link->queue_.lock();
        if (!queue) return;
        queue->post([link, work = std::move(work)] {
            if (link->alive()) work(*link->owner_);
        });
    }

  private:
    std::atomic<bool> alive_{true};
    Owner* const owner_;  // read on the main thread only
    const std::weak_ptr<MainThreadQueue> queue_;
};

}  // namespace engine
