/*
 * Keeps two views of the same events under one mutex: running totals that outlive the history, and
 * a bounded queue of the latest entries. Adding updates both in one locked step, and reads return
 * copies or sums.
 */
#include "sdk/sandbox/ad_ledger.h"

#include <limits>

namespace sdk {

// counts_ is indexed by kind, so Reward must stay last or the array size must follow.
static_assert(static_cast<int>(LedgerKind::Reward) + 1 == kLedgerKindCount);

void AdLedger::add(LedgerEntry entry) {
    std::lock_guard lock(mutex_);
    int& n = counts_[static_cast<std::size_t>(entry.kind)][static_cast<std::size_t>(entry.network)]
                    [static_cast<std::size_t>(entry.format)];
    // Stops at the largest int instead of overflowing.
    if (n < std::numeric_limits<int>::max()) ++n;
    recent_.push_back(std::move(entry));
    if (recent_.size() > kRecentEntries) recent_.pop_front();
}

std::vector<LedgerEntry> AdLedger::entries() const {
    std::lock_guard lock(mutex_);
    return {recent_.begin(), recent_.end()};
}

int AdLedger::count(LedgerKind kind, std::optional<AdNetwork> network,
                    std::optional<AdFormat> format) const {
    std::lock_guard lock(mutex_);
    // Summed wide because up to 18 cells may each hold the largest int.
    long long total = 0;
    const auto& byNetwork = counts_[static_cast<std::size_t>(kind)];
    for (int net = 0; net < kNetworkCount; ++net) {
        if (network && static_cast<int>(*network) != net) continue;
        for (int f = 0; f < kFormatCount; ++f)
            if (!format || static_cast<int>(*format) == f)
                total += byNetwork[static_cast<std::size_t>(net)][static_cast<std::size_t>(f)];
    }
    return total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                   : static_cast<int>(total);
}

void AdLedger::clear() {
    std::lock_guard lock(mutex_);
    recent_.clear();
    counts_ = {};
}

}  // namespace sdk
