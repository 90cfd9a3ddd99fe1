/*
 * Turns a car definition into a blueprint in two stages. The definition is checked first, when the
 * blueprint is made, and a bad one is logged and replaced by an empty blueprint. The entity tree
 * is built later, when the blueprint's function is run on a root entity, so buildCar does no
 * checks of its own.
 */
#include "content/cars/car_blueprint.h"

#include <cmath>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/rigidbody.h"
#include "vehicle/vehicle_controller.h"

namespace content {
namespace {

// Infinity and NaN fail here as well as zero and negative values.
bool positive(float v) {
    return std::isfinite(v) && v > 0.f;
}

// The entity at a child path below root, made where missing.
engine::Entity& ensurePath(engine::Entity& root, const std::string& path) {
    engine::Entity* at = &root;
    std::size_t start = 0;
    // For "Lights/LowBeam" the first pass takes "Lights", the second takes "LowBeam" and stops as
    // no slash is left. Steps already present are reused, so wheels with a common parent share it.
    // Empty steps are skipped, and an empty path gives root itself.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string step = path.substr(start, slash - start);
        if (!step.empty()) {
            engine::Entity* next = at->findChild(step);
            at = next ? next : &root.scene().createEntity(step, at);
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return *at;
}

void buildCar(const CarDefinition& def, engine::Entity& root) {
    root.setTag(def.tag);
    root.setLayer(engine::Layers::Vehicle);
    root.addComponent<engine::Rigidbody>(engine::RigidbodyDef{.mass = def.mass,
                                                              .drag = def.drag,
                                                              .angularDrag = def.angularDrag,
                                                              .centerOfMass = def.centerOfMass,
                                                              .canSleep = false});
    root.addComponent<vehicle::VehicleController>(def.vehicle);
    engine::Entity& body = root.scene().createEntity("Body", &root);
    body.setLayer(engine::Layers::Vehicle);
    body.addComponent<engine::BoxCollider>(
        engine::BoxColliderDef{.size = def.bodySize, .center = def.bodyCenter});
    for (const vehicle::WheelDef& w : def.vehicle.wheels) {
        // A wheel without a model path still belongs to the vehicle definition but gets no visual
        // entity.
        if (w.model.empty()) continue;
        ensurePath(root, w.model).transform().setLocalPosition(w.position);
    }
    if (!def.vehicle.lowBeamHeadlights.empty()) {
        engine::Entity& lights = ensurePath(root, def.vehicle.lowBeamHeadlights);
        lights.transform().setLocalPosition(def.headlightPosition);
        lights.setActive(false);
    }
}

}  // namespace

// Checks stop at the first problem found, so a definition with several faults reports one at a
// time. Wheel numbers in the message count from 0.
std::string carDefinitionProblem(const CarDefinition& def) {
    if (def.vehicle.wheels.empty()) return "it has no wheels";
    if (!positive(def.mass)) return engine::cat("its mass must be above 0 (it is ", def.mass, ")");
    for (std::size_t i = 0; i < def.vehicle.wheels.size(); ++i)
        if (!positive(def.vehicle.wheels[i].radius))
            return engine::cat("wheel ", i, " needs a radius above 0");
    if (!positive(def.bodySize.x) || !positive(def.bodySize.y) || !positive(def.bodySize.z))
        return "its body size must be above 0 on every axis";
    if (!positive(def.vehicle.maxspeed)) return "its maximum speed must be above 0";
    // Written as a negated comparison so that NaN is refused too; zero drag is allowed.
    if (!(def.drag >= 0.f) || !(def.angularDrag >= 0.f)) return "its drags must be 0 or more";
    return {};
}

engine::Blueprint buildCarBlueprint(const CarDefinition& def) {
    if (std::string problem = carDefinitionProblem(def); !problem.empty()) {
        engine::Log::error(engine::cat("Car template ", def.name, " is rejected: ", problem));
        return {};
    }
    // The lambda holds its own copy of the definition, so the blueprint may outlive the caller's.
    return {def.name, [def](engine::Entity& root) { buildCar(def, root); }};
}

}  // namespace content
