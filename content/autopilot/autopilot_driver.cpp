/*
 * Drives the car along a planned route by writing throttle, steering and handbrake into the shared
 * device axes. Each update reads the rear axle's pose, then either brakes to a halt between moves
 * or follows the current move by steering at a point ahead on it. Straying from the route or
 * making no progress has it planned again from where the car is, a limited number of times.
 * finished_ ends the driving, with the reason in failure_ when the driver itself gave up.
 */
#include "content/autopilot/autopilot_driver.h"

#include <algorithm>
#include <cmath>

#include "content/autopilot/route_planner.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "vehicle/device_axes.h"
#include "vehicle/vehicle_controller.h"

namespace content {
namespace {

using engine::Vec2;

constexpr float kCruise = 6.f;          // km/h
constexpr float kLookahead = 2.2f;      // metres ahead of the rear axle
constexpr float kStrayDistance = 0.9f;  // metres off the route before planning again
constexpr float kStrayHeading = 0.6f;   // radians off the route's heading
constexpr float kStuckSeconds = 6.f;
constexpr int kMaxReplans = 8;

// Heading 0 points along +z and a quarter turn along +x; the Vec2 holds x and z.
Vec2 along(float heading) {
    return {std::sin(heading), std::cos(heading)};
}

// Brings an angle into -pi to pi, so headings of 3.1 and -3.1 differ by about 0.08, not 6.2.
float wrap(float a) {
    return std::remainder(a, 6.2831853f);
}

}  // namespace

AutopilotDriver::AutopilotDriver(LevelData level, CarGeometry car, Route route)
    : level_(std::move(level)), car_(car), route_(std::move(route)) {
    if (!route_.found()) {
        finished_ = true;
        failure_ = "no route: " + route_.failure;
    }
}

void AutopilotDriver::stop() {
    finished_ = true;
    drive(0.f, 0.f, true);
}

// The axes are shared and outlast this component, so the handbrake is let go here, while stop()
// holds it on.
void AutopilotDriver::onDisable() {
    drive(0.f, 0.f, false);
}

AutopilotDriver::Reading AutopilotDriver::read(const vehicle::VehicleController& car) const {
    const engine::Vec3 f = car.transform().forward();
    const engine::Vec3 p = car.transform().position();
    Reading r;
    r.pose.heading = std::atan2(f.x, f.z);
    // The car's origin is its body's centre on the plan.
    r.pose.position = Vec2(p.x, p.z) - along(r.pose.heading) * car_.rearAxleToCentre;
    r.forwardSpeed = car.forwardSpeed;
    return r;
}

void AutopilotDriver::drive(float throttle, float steer, bool handbrake) {
    vehicle::DeviceAxes& axes = vehicle::DeviceAxes::instance();
    axes.vertical = throttle;
    axes.horizontal = steer;
    axes.handbrake = handbrake;
}

void AutopilotDriver::onUpdate() {
    if (finished_) return;
    auto* car = entity().getComponent<vehicle::VehicleController>();
    if (!car) return;
    const Reading now = read(*car);
    if (stopping_) {
        if (stopAndWait(now)) {
            stopping_ = false;
            closest_ = 0;
            bestRemaining_ = 1e9f;
            sinceProgress_ = 0.f;
            if (++move_ >= route_.moves.size()) {
                stop();
                failure_ = "the route ended outside the bay";
            }
        }
        return;
    }
    follow(now);
}

bool AutopilotDriver::stopAndWait(const Reading& now) {
    drive(0.f, 0.f, true);
    return std::abs(now.forwardSpeed) < 0.3f;
}

void AutopilotDriver::follow(const Reading& now) {
    const RouteMove& m = route_.moves[move_];
    const int dir = m.direction;
    // The closest pose, searched onward from the last one.
    float best = 1e9f;
    // Starting at closest_ keeps the search from going back. The 40-pose window, which slides on
    // with each nearer pose, keeps it off later stretches that pass close by.
    for (std::size_t i = closest_; i < m.poses.size() && i < closest_ + 40; ++i) {
        const float d = glm::length(m.poses[i].position - now.pose.position);
        if (d < best) {
            best = d;
            closest_ = i;
        }
    }
    const RoutePose& near = m.poses[closest_];
    if (best > kStrayDistance || std::abs(wrap(near.heading - now.pose.heading)) > kStrayHeading) {
        replan(now, "strayed from the route");
        return;
    }
    const RoutePose& end = m.poses.back();
    // The sign of dir makes the distance left positive in reverse too; it turns negative once the
    // end is passed.
    const Vec2 endAlong = along(end.heading) * static_cast<float>(dir);
    const float toEnd = glm::dot(end.position - now.pose.position, endAlong);
    // Metres left: along the poses while far, along the last heading near the end.
    const float alongRoute = static_cast<float>(m.poses.size() - 1 - closest_) * 0.3f;
    const float remaining = alongRoute > 1.f ? alongRoute : toEnd;
    if (remaining < 0.15f) {
        stopping_ = true;
        drive(0.f, 0.f, true);
        return;
    }
    // Progress: the distance left keeps falling, or the car plans again.
    const float dt = entity().scene().engine().time().deltaTime;
    if (remaining < bestRemaining_ - 0.1f) {
        bestRemaining_ = remaining;
        sinceProgress_ = 0.f;
    } else if ((sinceProgress_ += dt) > kStuckSeconds) {
        replan(now, "made no progress");
        return;
    }
    // The lookahead point: on the move, or beyond its end along its last heading.
    Vec2 target = end.position + endAlong * std::max(0.f, kLookahead - remaining);
    for (std::size_t i = closest_; i < m.poses.size(); ++i)
        if (glm::length(m.poses[i].position - now.pose.position) >= kLookahead) {
            target = m.poses[i].position;
            break;
        }
    const Vec2 fwd = along(now.pose.heading);
    const Vec2 right{fwd.y, -fwd.x};
    const Vec2 d = target - now.pose.position;
    // The floor, 0.5 m squared, keeps a very near target from giving a huge curvature.
    const float ld2 = std::max(glm::dot(d, d), 0.25f);
    // The arc that leaves the rear axle along the heading and meets the target: 0.22 m to the
    // right at 2.2 m gives 0.09, a radius of 11 m. It holds in reverse too.
    const float curvature = 2.f * glm::dot(d, right) / ld2;
    const float steerAngle = std::atan(car_.wheelbase * curvature);
    const float steer = std::clamp(steerAngle / glm::radians(car_.maxSteer), -1.f, 1.f);
    // Walking pace, slower toward the end of the move.
    const float speed = std::abs(now.forwardSpeed);
    // With 1 m left this wants 4 km/h, and from 1.8 m up the cruise speed. Up to 2 km/h above the
    // wanted speed the car coasts.
    const float wanted = std::min(kCruise, 1.5f + 2.5f * remaining);
    float throttle = 0.f;
    bool handbrake = false;
    if (speed > wanted + 2.f)
        handbrake = true;
    else if (speed < wanted)
        throttle = std::clamp(0.2f + 0.15f * (wanted - speed), 0.f, 0.6f);
    drive(throttle * static_cast<float>(dir), steer, handbrake);
}

void AutopilotDriver::replan(const Reading& now, const char* why) {
    drive(0.f, 0.f, true);
    if (++replans_ > kMaxReplans) {
        finished_ = true;
        failure_ = engine::cat("gave up after ", kMaxReplans, " new plans (", why, ")");
        return;
    }
    // m refers into route_, so it is read before the new route replaces it.
    const RouteMove& m = route_.moves[move_];
    Route next = planRouteFrom(level_, car_, now.pose, m.fromY, m.leg);
    engine::Log::info(engine::cat("Autopilot: ", why, "; planning again (", replans_, ")"));
    if (!next.found()) {
        finished_ = true;
        failure_ = "no new route: " + next.failure;
        return;
    }
    route_ = std::move(next);
    move_ = 0;
    closest_ = 0;
    stopping_ = true;  // settle before the first new move
    bestRemaining_ = 1e9f;
    sinceProgress_ = 0.f;
}

}  // namespace content
