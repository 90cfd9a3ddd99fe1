/*
 * Holds the package's one shared settings object, created on first use.
 */
#include "vehicle/vehicle_settings.h"

namespace vehicle {

VehicleSettings& VehicleSettings::instance() {
    static VehicleSettings settings;
    return settings;
}

}  // namespace vehicle
