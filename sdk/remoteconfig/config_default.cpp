/*
 * Turns a floating-point default into JSON number text, with "0" standing in for NaN and
 * infinities, which JSON cannot write.
 */
#include "sdk/remoteconfig/config_default.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace sdk::remoteconfig {

ConfigDefault::ConfigDefault(double v) {
    text_ = std::isfinite(v) ? nlohmann::json(v).dump() : std::string("0");
}

}  // namespace sdk::remoteconfig
