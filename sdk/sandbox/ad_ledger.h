#pragma once
// What happened in the sandbox: requests, loads, failures, shows, closes, rewards. It counts
// every entry by kind, network and format for as long as the game runs, and keeps the
// latest ones in order (a short history: a long session must not grow with every ad).
// Tests and the console read it. Thread-safe.

#include <array>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/sandbox/ad_kind.h"

namespace sdk {

enum class LedgerKind { Request, Load, NoFill, Show, ShowFail, Click, Close, Reward };

struct LedgerEntry {
    double time = 0;  // sandbox game time
    LedgerKind kind = LedgerKind::Request;
    AdNetwork network = AdNetwork::MobileAds;
    AdFormat format = AdFormat::Banner;
    std::string unit;  // unit or placement id
    std::string detail;
};

inline constexpr int kLedgerKindCount = 8;

class AdLedger {
  public:
    /// How many of the latest entries entries() keeps.
    static constexpr std::size_t kRecentEntries = 256;

    void add(LedgerEntry entry);
    /// The latest entries (at most kRecentEntries), oldest first.
    std::vector<LedgerEntry> entries() const;
    /// Entries of that kind since the last clear; an empty network or format matches any.
    int count(LedgerKind kind, std::optional<AdNetwork> network = std::nullopt,
              std::optional<AdFormat> format = std::nullopt) const;
    void clear();

  private:
    mutable std::mutex mutex_;
    std::deque<LedgerEntry> recent_;
    // counts_[kind][network][format]
    std::array<std::array<std::array<int, kFormatCount>, kNetworkCount>, kLedgerKindCount>
        counts_{};
};

}  // namespace sdk
