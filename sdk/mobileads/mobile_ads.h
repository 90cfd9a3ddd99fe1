#pragma once
// The mobile ads client as a whole: initialisation. Loads work before it too (the client
// then initialises by itself), as the real one does.

#include <functional>
#include <map>
#include <string>

namespace sdk::mobileads {

struct AdapterStatus {
    enum class State { NotReady, Ready };
    State InitializationState = State::Ready;
    std::string Description;
    int Latency = 0;  // milliseconds
};

class InitializationStatus {
  public:
    explicit InitializationStatus(std::map<std::string, AdapterStatus> adapters)
        : adapters_(std::move(adapters)) {}
    const std::map<std::string, AdapterStatus>& getAdapterStatusMap() const { return adapters_; }

  private:
    std::map<std::string, AdapterStatus> adapters_;
};

class MobileAds {
  public:
    /// Initialises the client; the completion runs on the callback worker once it is done.
    /// Each call gets its own completion, also when the client is initialised already.
    static void Initialize(std::function<void(const InitializationStatus&)> completion);
    static bool IsInitialized();
    /// Forgets the initialisation (tests).
    static void ResetForTests();
};

}  // namespace sdk::mobileads
