#include "sdk/remoteconfig/task_workers.h"

#include <atomic>
#include <chrono>

#include "engine/platform/http_fetch.h"

namespace sdk::remoteconfig {
namespace {

std::atomic<bool> gStarted{false};  // either worker has been made

}  // namespace

engine::WorkerThread& TaskWorkers::io() {
    engine::HttpFetch::initialise();  // before the worker: see HttpFetch::initialise
    // The continuations' worker is made first so that it is destroyed last: the io worker
    // finishes its jobs when it goes, and they hand their results on to the continuations.
    continuations();
    static engine::WorkerThread worker({"remote config", 1});
    return worker;
}

engine::WorkerThread& TaskWorkers::continuations() {
    static engine::WorkerThread worker({"remote config continuations", 1});
    gStarted.store(true);
    return worker;
}

bool TaskWorkers::waitIdle(double timeoutSeconds) {
    // Nothing was ever asked of them: no workers (nor network library) to start just to wait.
    if (!gStarted.load()) return true;
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
    for (;;) {
        const double left = std::chrono::duration<double>(end - Clock::now()).count();
        if (left <= 0) return io().idle() && continuations().idle();
        if (!io().waitIdle(left)) return false;
        if (!continuations().waitIdle(std::chrono::duration<double>(end - Clock::now()).count()))
            return false;
        if (io().idle() && continuations().idle()) return true;
    }
}

}  // namespace sdk::remoteconfig
