#pragma once
// What happened in the sandbox, in order: requests, loads, failures, shows, closes,
// rewards. Tests and the console read it. Thread-safe.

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

class AdLedger {
  public:
    void add(LedgerEntry entry);
    std::vector<LedgerEntry> entries() const;
    /// Entries of that kind; an empty network or format matches any.
    int count(LedgerKind kind, std::optional<AdNetwork> network = std::nullopt,
              std::optional<AdFormat> format = std::nullopt) const;
    void clear();

  private:
    mutable std::mutex mutex_;
    std::vector<LedgerEntry> entries_;
};

}  // namespace sdk
