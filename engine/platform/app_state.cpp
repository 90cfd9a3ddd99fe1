/*
 * Keeps one process-wide list of handlers and calls them in order when a state is raised. The list
 * and the id counter have no lock, so calls must not overlap across threads.
 */
#include "engine/platform/app_state.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
struct Subscriber {
    int id;
    AppStateEvents::Handler handler;
};

std::vector<Subscriber>& subscribers() {
    static std::vector<Subscriber> list;
    return list;
}
int nextId = 1;
}  // namespace

const char* appStateName(AppState state) {
    return state == AppState::Background ? "Background" : "Foreground";
}

int AppStateEvents::subscribe(Handler handler) {
    const int id = nextId++;
    subscribers().push_back({id, std::move(handler)});
    return id;
}

void AppStateEvents::unsubscribe(int id) {
    std::erase_if(subscribers(), [id](const Subscriber& s) { return s.id == id; });
}

// A copy, so a handler may subscribe or unsubscribe while it runs.
void AppStateEvents::raise(AppState state) {
    // A handler removed during this call still runs from the copy, and one added waits for the
    // next raise.
    const std::vector<Subscriber> copy = subscribers();
    for (const Subscriber& s : copy)
        if (s.handler) s.handler(state);
}

int AppStateEvents::subscriberCount() {
    return static_cast<int>(subscribers().size());
}

}  // namespace engine
