/*
 * Copies the engine's current driving axes and tilt into the shared DeviceAxes instance,
 * overwriting the values of the previous call.
 */
#include "app/device_axes_feed.h"

#include "engine/input/input.h"
#include "vehicle/device_axes.h"

namespace app {

void DeviceAxesFeed::pollInput(engine::Engine&) {
    vehicle::DeviceAxes& axes = vehicle::DeviceAxes::instance();
    axes.vertical = engine::Input::getAxis("Vertical");
    axes.horizontal = engine::Input::getAxis("Horizontal");
    // The handbrake is on or off: any positive axis value counts as pulled.
    axes.handbrake = engine::Input::getAxis("Brake") > 0.f;
    axes.tilt = engine::Input::acceleration().x;
    axes.tiltFromAccelerometer = engine::Input::tiltSource() == engine::TiltSource::Accelerometer;
}

}  // namespace app
