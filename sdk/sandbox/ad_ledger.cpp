#include "sdk/sandbox/ad_ledger.h"

#include <algorithm>

namespace sdk {

const char* ledgerKindName(LedgerKind k) {
    switch (k) {
        case LedgerKind::Request:
            return "request";
        case LedgerKind::Load:
            return "load";
        case LedgerKind::NoFill:
            return "no-fill";
        case LedgerKind::Show:
            return "show";
        case LedgerKind::ShowFail:
            return "show-fail";
        case LedgerKind::Click:
            return "click";
        case LedgerKind::Close:
            return "close";
        case LedgerKind::Reward:
            return "reward";
    }
    return "?";
}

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
