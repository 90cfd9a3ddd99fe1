/*
 * Holds the one shared DeviceAxes, made at first use with every axis at rest.
 */
#include "vehicle/device_axes.h"

namespace vehicle {

DeviceAxes& DeviceAxes::instance() {
    static DeviceAxes axes;
    return axes;
}

}  // namespace vehicle
