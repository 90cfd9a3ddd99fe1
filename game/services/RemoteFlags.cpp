/*
 * Narrows a remote double to 16 bits, dealing with NaN and out-of-range values first because
 * casting them directly would be undefined behaviour.
 */
#include "game/services/RemoteFlags.h"

#include <cmath>
#include <limits>

namespace game {

std::int16_t toInt16Field(double value) {
    if (std::isnan(value)) return 0;
    // -3.7 becomes -3.
    const double t = std::trunc(value);
    if (t <= std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    if (t >= std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(t);
}

}  // namespace game
