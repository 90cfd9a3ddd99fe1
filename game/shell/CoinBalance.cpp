/*
 * Reads the stored coins, computes the new balance and writes it back; both changes share one
 * clamped sum.
 */
#include "game/shell/CoinBalance.h"

#include <algorithm>
#include <limits>

#include "game/shell/PlayerState.h"

namespace game {

std::int32_t CoinBalance::saturatedSum(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int32_t>;
    // 2147483000 + 1000 is 2147484000 in 64 bits, which clamps to 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

void CoinBalance::add(std::int32_t amount) {
    PlayerState::set(keys::Winscore, saturatedSum(PlayerState::get(keys::Winscore), amount));
}

void CoinBalance::doubleIt() {
    const std::int32_t coins = PlayerState::get(keys::Winscore);
    PlayerState::set(keys::Winscore, saturatedSum(coins, coins));
}

}  // namespace game
