#include "sdk/sandbox/ad_ledger.h"

#include <algorithm>

namespace sdk {

void AdLedger::add(LedgerEntry entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry));
}

std::vector<LedgerEntry> AdLedger::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

int AdLedger::count(LedgerKind kind, std::optional<AdNetwork> network,
                    std::optional<AdFormat> format) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LedgerEntry& e) {
            return e.kind == kind && (!network || e.network == *network) &&
                   (!format || e.format == *format);
        }));
}

void AdLedger::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace sdk
