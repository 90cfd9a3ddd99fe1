#pragma once
// The console's car commands, on the player's car (tagged "Player"):
//   car drive THROTTLE STEER BRAKE SECONDS  holds the inputs (throttle and steer -1..1, brake
//                                           0..1) for that much simulated time, running frames
//   car touch TAG                           puts the car against the nearest object with that
//                                           tag; the contact or trigger entry happens at the
//                                           next physics step (no frames are run)

namespace engine {
class Console;
}

namespace vehicle {

void addVehicleCommands(engine::Console& console);

}  // namespace vehicle
