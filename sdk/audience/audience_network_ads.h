#pragma once
// The audience network client as a whole: initialisation.

namespace sdk::audience {

class AudienceNetworkAds {
  public:
    /// Starts initialising; IsInitialized turns true when the network has answered.
    static void Initialize();
    static bool IsInitialized();
    /// Forgets the initialisation (tests).
    static void ResetForTests();
};

}  // namespace sdk::audience
