/*
 * Keeps a fixed table with one raw pointer per owner, which the registry reads and the
 * registration objects fill and clear. The table owns nothing, so an entry must be removed before
 * its hooks object dies.
 */
#include "game/ads/RewardHooks.h"

#include <array>

namespace game {

namespace {
constexpr std::size_t kOwners = 4;

std::array<RewardHooks*, kOwners>& live() {
    static std::array<RewardHooks*, kOwners> hooks{};
    return hooks;
}

std::size_t slot(RewardHookOwner owner) {
    // The remainder keeps an out-of-range value inside the table: 5 would land in slot 1.
    return static_cast<std::size_t>(owner) % kOwners;
}
}  // namespace

const char* rewardHookOwnerName(RewardHookOwner owner) {
    switch (owner) {
        case RewardHookOwner::GameManager:
            return "GameManager";
        case RewardHookOwner::GameManagerMultiLevel:
            return "GameManagerMultiLevel";
        case RewardHookOwner::FreeModeManager:
            return "FreeModeManager";
        case RewardHookOwner::MenuManager:
            return "MenuManager";
    }
    return "?";
}

RewardHooks* RewardHookRegistry::find(RewardHookOwner owner) {
    return live()[slot(owner)];
}

void RewardHookRegistry::add(RewardHookOwner owner, RewardHooks& hooks) {
    live()[slot(owner)] = &hooks;
}

void RewardHookRegistry::remove(RewardHookOwner owner, const RewardHooks& hooks) {
    RewardHooks*& entry = live()[slot(owner)];
    // If B attached after A for the same owner, A's later detach leaves B in place.
    if (entry == &hooks) entry = nullptr;
}

void RewardHookRegistration::attach(RewardHookOwner owner, RewardHooks& hooks) {
    // Frees the old slot first, which matters when the owner changes.
    detach();
    owner_ = owner;
    hooks_ = &hooks;
    RewardHookRegistry::add(owner, hooks);
}

void RewardHookRegistration::detach() {
    if (!hooks_) return;
    RewardHookRegistry::remove(owner_, *hooks_);
    hooks_ = nullptr;
}

}  // namespace game
