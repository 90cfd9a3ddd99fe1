#pragma once
// AppStateEvents: the app moving between the foreground and the background. On a desktop
// the window gaining and losing the input focus is that change; the console can raise it
// too. Subscribers are called on the main thread, in the order they subscribed.

#include <functional>

namespace engine {

enum class AppState { Background, Foreground };

/// "Background" or "Foreground".
const char* appStateName(AppState state);

class AppStateEvents {
  public:
    using Handler = std::function<void(AppState)>;
    /// Returns an id for unsubscribe (never 0).
    static int subscribe(Handler handler);
    static void unsubscribe(int id);
    /// The app changed state: every subscriber hears it. A state repeated is passed on too.
    static void raise(AppState state);
    static int subscriberCount();
};

}  // namespace engine
