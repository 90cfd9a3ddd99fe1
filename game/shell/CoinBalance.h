#pragma once
// CoinBalance: the player's coins ("Winscore") raised by a win or a reward. A balance at the
// top of the 32-bit range stops there instead of wrapping to a negative one.

#include <cstdint>

namespace game {

class CoinBalance {
  public:
    /// "Winscore" + amount, saturated to the 32-bit range.
    static void add(std::int32_t amount);
    /// "Winscore" × 2, saturated to the 32-bit range.
    static void doubleIt();
    /// a + b in 64 bits, clamped to the 32-bit range.
    static std::int32_t saturatedSum(std::int64_t a, std::int64_t b);
};

}  // namespace game
