#pragma once
// AutopilotDriver: drives the car along a planned route through the player's own inputs:
// it writes the driving axes the keyboard writes (throttle and steering, the handbrake) and
// the car's controller reads them at its next physics step. Each move is followed by pure
// pursuit on the rear axle at walking pace; the car stops between moves and changes
// direction as a player does, with the throttle the other way. When the car strays from the
// route, or stops making progress, it plans again from where it stands.

#include <string>

#include "content/autopilot/car_geometry.h"
#include "content/autopilot/route.h"
#include "content/levels/level_data.h"
#include "engine/core/component.h"

namespace vehicle {
class VehicleController;
}

namespace content {

class AutopilotDriver : public engine::Component {
  public:
    AutopilotDriver(LevelData level, CarGeometry car, Route route);

    const Route& route() const { return route_; }
    /// True once the route is driven to its end, or given up (see failure).
    bool finished() const { return finished_; }
    const std::string& failure() const { return failure_; }
    int replans() const { return replans_; }
    /// Lets go of every input and drives no more (the car is parked).
    void stop();

  protected:
    void onUpdate() override;
    void onDisable() override;

  private:
    struct Reading {
        RoutePose pose;            // rear axle
        float forwardSpeed = 0.f;  // km/h
    };
    Reading read(const vehicle::VehicleController& car) const;
    void follow(const Reading& now);
    bool stopAndWait(const Reading& now);
    void replan(const Reading& now, const char* why);
    void drive(float throttle, float steer, bool handbrake);

    LevelData level_;
    CarGeometry car_;
    Route route_;
    std::size_t move_ = 0;
    std::size_t closest_ = 0;
    bool stopping_ = false;
    bool finished_ = false;
    std::string failure_;
    int replans_ = 0;
    float sinceProgress_ = 0.f;
    float bestRemaining_ = 1e9f;
};

}  // namespace content
