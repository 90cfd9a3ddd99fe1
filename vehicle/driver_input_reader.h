#pragma once
// Reads the driver's input for the controller type and steering flags of the settings:
//   keyboard: throttle from the vertical axis, steering from the horizontal axis, with the
//             on-screen pedals, wheel or buttons added (a desktop's mouse or touch screen);
//   mobile:   throttle from the gas and brake buttons (gas - brake), steering from the
//             device tilt, the on-screen wheel or the left and right buttons, by the flags.

#include "vehicle/device_axes.h"
#include "vehicle/driver_input.h"
#include "vehicle/vehicle_settings.h"

namespace vehicle {

DriverInput readDriverInput(const VehicleSettings& settings = VehicleSettings::instance(),
                            const DeviceAxes& axes = DeviceAxes::instance());

}  // namespace vehicle
