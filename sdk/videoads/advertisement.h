#pragma once
// The video network client: initialise once with a game id, then load placements and show
// them. A placement is an interstitial or a rewarded video (the sandbox says which); a
// loaded placement is shown once and must be loaded again.

#include <string>

#include "sdk/videoads/video_listeners.h"

namespace sdk::videoads {

class Advertisement {
  public:
    /// An empty game id fails with INVALID_ARGUMENT. When initialised already, the listener
    /// hears completion again at the next tick.
    static void Initialize(const std::string& gameId, bool testMode,
                           InitializationListener* listener);
    static bool isInitialized();
    static bool isTestMode();
    static void Load(const std::string& placementId, LoadListener* listener);
    static void Show(const std::string& placementId, ShowListener* listener);
    /// A placement loaded and not shown since.
    static bool IsLoaded(const std::string& placementId);
    /// Callbacks still pending for this listener are dropped (call before it goes). Any of
    /// the object's listener interfaces, or the object itself, names it.
    template <class Listener>
    static void Forget(const Listener* listener) {
        forgetObject(dynamic_cast<const void*>(listener));
    }
    static void forgetObject(const void* object);
    /// Forgets initialisation and loaded placements (tests).
    static void ResetForTests();
};

}  // namespace sdk::videoads
