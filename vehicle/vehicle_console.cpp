/*
 * Adds the "car" console command, whose second word picks driving the player's car for a time or
 * putting it against a tagged object. Arguments are checked before anything is changed, and each
 * failure comes back as a message. The car is looked up on each call, since it may change between
 * commands.
 */
#include "vehicle/vehicle_console.h"

#include <limits>

#include "engine/console/command_helpers.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "vehicle/car_placement.h"
#include "vehicle/vehicle_classes.h"
#include "vehicle/vehicle_controller.h"

namespace vehicle {
namespace {

using engine::CommandArgs;
using engine::CommandResult;
using engine::ConsoleContext;

constexpr const char* kDriveUsage = "car drive THROTTLE STEER BRAKE SECONDS";
constexpr const char* kTouchUsage = "car touch TAG";

// Gives nothing both for text that is no number and for a number outside lo..hi, so callers need a
// single test. Both ends are allowed.
std::optional<float> numberIn(const std::string& text, double lo, double hi) {
    auto v = engine::parseDouble(text);
    if (!v || !(*v >= lo && *v <= hi)) return std::nullopt;  // NaN is in no range
    return static_cast<float>(*v);
}

CommandResult drive(ConsoleContext& ctx, const CommandArgs& a) {
    // The count includes the words "car" and "drive", so the four numbers sit at indexes 2 to 5.
    if (a.size() != 6) return engine::usageError(kDriveUsage);
    auto throttle = numberIn(a[2], -1, 1);
    auto steer = numberIn(a[3], -1, 1);
    auto brake = numberIn(a[4], 0, 1);
    auto seconds = numberIn(a[5], 0, 3600);
    if (!throttle || !steer || !brake || !seconds)
        return engine::usageError(std::string(kDriveUsage) +
                                  " (throttle and steer -1..1, brake 0..1, seconds 0..3600)");
    VehicleController* car = findPlayerCar(ctx.engine());
    if (!car) return CommandResult::failure("there is no car tagged Player");
    // Running the simulation can destroy the car, for instance by a scene change, so the raw
    // pointer must not be used after runFor(). The reference is asked again instead.
    engine::Ref<VehicleController> held(car);
    // The override takes the place of the driver's input for the whole run; the handbrake is left
    // at its default, off.
    car->overrideInput({.throttle = *throttle, .brake = *brake, .steer = *steer});
    ctx.runFor(*seconds);
    car = held.get();
    if (!car) return CommandResult::success("the car is gone");
    // Without this the car would keep the commanded input after the command ends. The speed
    // reported next is the one reached at the end of the run.
    car->clearInputOverride();
    return CommandResult::success(engine::cat("the car drives at ", car->speed, " km/h"));
}

// Walks up the parents starting at e itself, so the root counts as part of itself.
bool isPartOf(const engine::Entity& e, const engine::Entity& root) {
    for (const engine::Entity* p = &e; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

// The nearest object with the tag that has a collider in a physics world.
engine::Collider* nearestTagged(engine::Engine& engine, const std::string& tag,
                                const engine::Entity& car) {
    engine::Collider* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (engine::Entity* e : engine.findAllWithTag(tag)) {
        // Parts of the car may carry the same tag and would win by being closest, so they are left
        // out.
        if (isPartOf(*e, car)) continue;
        auto* c = e->getComponent<engine::Collider>();
        // The object's own collider is preferred; otherwise one found in its children stands for
        // it.
        if (!c) c = e->getComponentInChildren<engine::Collider>();
        if (!c || !c->inWorld()) continue;
        // Measured between the origins of the two objects, not their surfaces, so a long wall with
        // a distant origin can lose to a small object nearby. On a tie the first one found stays.
        const float d = glm::length(e->transform().position() - car.transform().position());
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

// Finds the player's car and the nearest tagged collider, then leaves the move itself to
// placeAgainst(), whose false result is reported as out of reach.
CommandResult touch(ConsoleContext& ctx, const CommandArgs& a) {
    if (a.size() != 3) return engine::usageError(kTouchUsage);
    VehicleController* car = findPlayerCar(ctx.engine());
    // A car without a rigid body is treated like no car, since the body is what gets placed.
    engine::Rigidbody* body = car ? car->rigidbody() : nullptr;
    if (!body) return CommandResult::failure("there is no car tagged Player");
    engine::Collider* target = nearestTagged(ctx.engine(), a[2], car->entity());
    if (!target) return CommandResult::failure("no object tagged " + a[2] + " has a collider");
    if (!placeAgainst(*body, *target))
        return CommandResult::failure("the car cannot reach " + target->entity().path());
    return CommandResult::success("the car touches " + target->entity().path());
}

CommandResult car(ConsoleContext& ctx, const CommandArgs& a) {
    // The size test comes first because a bare "car" has no second word to compare. An unknown
    // word falls through to the usage of both forms.
    if (a.size() >= 2 && a[1] == "drive") return drive(ctx, a);
    if (a.size() >= 2 && a[1] == "touch") return touch(ctx, a);
    return engine::usageError(std::string(kDriveUsage) + " | " + kTouchUsage);
}

}  // namespace

void addVehicleCommands(engine::Console& console) {
    // Registered along with the command, so a console that has it can also read the car's fields.
    registerVehicleClasses();
    console.addCommand("car", std::string(kDriveUsage) + " | " + kTouchUsage, car);
}

}  // namespace vehicle
