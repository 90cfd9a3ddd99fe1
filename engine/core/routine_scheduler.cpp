/*
 * Drives routines and delayed calls from one tick each per frame. start runs a routine to its
 * first wait; later ticks let step test the innermost awaited child, while settle and finishChild
 * carry control down to a new child or back up to its parent within the same frame. Stopping only
 * marks an entry: sweep frees the coroutine frames once ticking_ is back at zero, so a running
 * frame is not destroyed under itself. The clock has to be set before tick, since waits are
 * measured against it.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

RoutineClock gClock;

bool waitIsOver(const WaitState& w, const RoutineClock& c) {
    if (w.kind == WaitState::Kind::None) return true;
    if (c.frame <= w.frame) return false;  // never resume in the frame the wait began
    switch (w.kind) {
        case WaitState::Kind::NextFrame:
            return true;
        case WaitState::Kind::ScaledUntil:
            return c.scaledTime >= w.deadline;
        case WaitState::Kind::RealUntil:
            return c.realTime >= w.deadline;
        case WaitState::Kind::Condition:
            // An empty condition counts as met, so such a wait lasts just until the next frame.
            return !w.condition || w.condition();
        default:
            return false;
    }
}

void reportError(Routine::Handle h) {
    if (!h.promise().error) return;
    try {
        std::rethrow_exception(h.promise().error);
    } catch (const std::exception& e) {
        Log::error(std::string("A routine ended with an error: ") + e.what());
    } catch (...) {
        Log::error("A routine ended with an unknown error");
    }
}

// A new routine is suspended before its body with no wait set; once it has run and suspended
// again, its co_await has stored a kind other than None.
bool notStarted(Routine::Handle h) {
    return !h.done() && h.promise().wait.kind == WaitState::Kind::None;
}

bool settle(Routine::Handle h);

// The awaited child is over: free it and let the parent go on.
bool finishChild(Routine::Handle h) {
    auto& p = h.promise();
    // The child's exception ends here in the log. It is not rethrown into the parent, which
    // continues after its co_await as if the child had ended normally.
    reportError(p.child);
    p.child.destroy();
    // Cleared because the parent's promise destroys any child it still holds, which would free
    // this frame twice.
    p.child = {};
    // Reset before resuming: the parent may store its next wait while it runs, and a later reset
    // would erase it.
    p.wait = {};
    h.resume();
    return settle(h);
}

// After a resume: a child routine that was just awaited starts at once.
bool settle(Routine::Handle h) {
    if (h.done()) return true;
    auto& p = h.promise();
    // If A awaits B and B awaits C, this recursion reaches C's first wait in the same frame. A
    // child that ends without waiting lets its parent go on at once.
    if (p.wait.kind == WaitState::Kind::Child && notStarted(p.child)) {
        p.child.resume();
        if (!settle(p.child)) return false;
        return finishChild(h);
    }
    return false;
}

// Resumes the routine (or its innermost child) if its wait is over. True when it finished.
bool step(Routine::Handle h) {
    auto& p = h.promise();
    // While a child is pending the parent has no wait of its own to test, so the descent goes on
    // to the innermost routine.
    if (p.wait.kind == WaitState::Kind::Child) {
        if (!step(p.child)) return false;
        return finishChild(h);
    }
    if (!waitIsOver(p.wait, routineClock())) return false;
    p.wait = {};
    h.resume();
    return settle(h);
}

}  // namespace

const RoutineClock& routineClock() {
    return gClock;
}
void setRoutineClock(const RoutineClock& clock) {
    gClock = clock;
}

namespace Wait {
detail::WaitAwaiter seconds(double s) {
    WaitState w;
    w.kind = WaitState::Kind::ScaledUntil;
    // The deadline is fixed when seconds() is called, the frame only when the result is awaited.
    // At scaled time 10, seconds(0.5) resumes in the first later frame whose time is at least
    // 10.5.
    w.deadline = routineClock().scaledTime + s;
    return {std::move(w)};
}
detail::WaitAwaiter realSeconds(double s) {
    WaitState w;
    w.kind = WaitState::Kind::RealUntil;
    w.deadline = routineClock().realTime + s;
    return {std::move(w)};
}
detail::WaitAwaiter until(std::function<bool()> condition) {
    WaitState w;
    w.kind = WaitState::Kind::Condition;
    w.condition = std::move(condition);
    return {std::move(w)};
}
detail::WaitAwaiter nextFrame() {
    WaitState w;
    w.kind = WaitState::Kind::NextFrame;
    return {std::move(w)};
}
}  // namespace Wait

RoutineScheduler::~RoutineScheduler() {
    clear();
}

RoutineId RoutineScheduler::start(const Component* owner, Routine routine) {
    if (!routine.valid()) return 0;
    // release() hands the coroutine frame to the entry. Entry has no destructor for it, so sweep
    // must destroy the handle.
    auto entry = std::make_unique<Entry>(Entry{nextId_++, owner, routine.release()});
    Entry* e = entry.get();
    entries_.push_back(std::move(entry));
    // Keeps a stop() or nested start() made by the routine from sweeping away the frame that is
    // running. The entry's address holds even if entries_ grows meanwhile.
    ++ticking_;
    e->handle.resume();
    if (settle(e->handle)) e->stopped = true;
    --ticking_;
    // Also 0 when the routine was stopped during this first run. Read before sweep, which may free
    // the entry.
    RoutineId id = e->stopped ? 0 : e->id;
    if (e->handle.done()) reportError(e->handle);
    if (ticking_ == 0) sweep();
    return id;
}

void RoutineScheduler::stop(RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id) e->stopped = true;
    if (ticking_ == 0) sweep();
}

void RoutineScheduler::stopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) e->stopped = true;
    if (ticking_ == 0) sweep();
}

bool RoutineScheduler::running(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const auto& e) { return e->id == id && !e->stopped; });
}

void RoutineScheduler::tick() {
    ++ticking_;
    // Routines started while ticking are appended and wait for the next frame.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry* e = entries_[i].get();
        // Stopped by a routine that ran earlier in this tick; its frame waits for the sweep below.
        if (e->stopped) continue;
        if (step(e->handle)) {
            reportError(e->handle);
            e->stopped = true;
        }
    }
    --ticking_;
    if (ticking_ == 0) sweep();
}

std::size_t RoutineScheduler::count() const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const auto& e) { return !e->stopped; });
}

void RoutineScheduler::clear() {
    for (auto& e : entries_) e->stopped = true;
    if (ticking_ == 0) sweep();
}

void RoutineScheduler::sweep() {
    // Destroying a frame can run destructors that stop other routines: collect first.
    std::vector<std::unique_ptr<Entry>> dead;
    // A partition, not a remove: the stopped entries must stay intact behind the live ones so that
    // their handles can be destroyed. Live routines keep their starting order.
    auto it = std::stable_partition(entries_.begin(), entries_.end(),
                                    [](const auto& e) { return !e->stopped; });
    std::move(it, entries_.end(), std::back_inserter(dead));
    entries_.erase(it, entries_.end());
    // Destructors run below may stop more routines; those are only marked now and go in a later
    // sweep.
    ++ticking_;
    for (auto& e : dead) e->handle.destroy();
    --ticking_;
}

// ---------------------------------------------------------------------------

void DelayedCalls::add(const Component* owner, std::string name, double due, double interval,
                       std::function<void()> fn) {
    // Shared ownership keeps a call alive in tick's own list, however calls_ changes while it
    // runs.
    calls_.push_back(std::make_shared<Call>(
        Call{owner, std::move(name), due, interval, nextOrder_++, std::move(fn)}));
}

void DelayedCalls::cancel(const Component* owner, std::string_view name) {
    for (auto& c : calls_)
        if (c->owner == owner && c->name == name) c->cancelled = true;
}

void DelayedCalls::cancelAll(const Component* owner) {
    for (auto& c : calls_)
        if (c->owner == owner) c->cancelled = true;
}

bool DelayedCalls::pending(const Component* owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const auto& c) {
        return !c->cancelled && c->owner == owner && c->name == name;
    });
}

void DelayedCalls::tick(double scaledNow) {
    std::vector<std::shared_ptr<Call>> due;
    // Collected before anything runs, so a call added by another call waits for the next tick even
    // if it is already due.
    for (auto& c : calls_)
        if (!c->cancelled && c->due <= scaledNow) due.push_back(c);
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a->due != b->due ? a->due < b->due : a->order < b->order;
    });
    for (auto& c : due) {
        if (c->cancelled) continue;  // cancelled by an earlier call of this tick
        // Counted on from the old due time, not from now, so late frames cause no drift. With due
        // 1, interval 1 and now 3.5 it runs once and becomes due at 2, then catches up one run per
        // tick. A single call is marked before it runs, so it is no longer pending inside fn and
        // may add itself again.
        if (c->interval > 0)
            c->due += c->interval;
        else
            c->cancelled = true;
        auto fn = c->fn;  // the call may cancel itself
        fn();
    }
    std::erase_if(calls_, [](const auto& c) { return c->cancelled; });
}

std::size_t DelayedCalls::count() const {
    return std::count_if(calls_.begin(), calls_.end(), [](const auto& c) { return !c->cancelled; });
}

}  // namespace engine
