/*
 * Turns driver input into engine, brake and steering values on a Bullet raycast vehicle, once per
 * physics step. onCreate checks the set-up and looks up the wheel and headlight entities;
 * onFixedStep builds the Bullet vehicle when it is missing or the body behind it has changed. Each
 * step measures the speed first, because applyDrive and applySteering both depend on it. Frames
 * add no forces: onUpdate places the wheel models and switches the lights. build, onDisable and
 * the destructor share teardown to take the vehicle out of the physics world.
 */
#include "vehicle/vehicle_controller.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/strings.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "vehicle/driver_input_reader.h"
#include "vehicle/raycast_vehicle.h"
#include "vehicle/vehicle_raycaster.h"

namespace vehicle {
namespace {

constexpr float kMsToKmh = 3.6f;

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
float clamp01(float t) {
    return std::clamp(t, 0.f, 1.f);
}

}  // namespace

VehicleController::VehicleController(const VehicleDef& def)
    : wheels(def.wheels),
      suspension(def.suspension),
      lowBeamHeadlightsPath(def.lowBeamHeadlights),
      maxspeed(def.maxspeed),
      totalGears(def.totalGears),
      maxEngineTorque(def.maxEngineTorque),
      throttleRise(def.throttleRise),
      maxReverseSpeed(def.maxReverseSpeed),
      brakeTorque(def.brakeTorque),
      handbrakeTorque(def.handbrakeTorque),
      steerAngle(def.steerAngle),
      highspeedsteerAngle(def.highspeedsteerAngle),
      highspeedsteerAngleAtspeed(def.highspeedsteerAngleAtspeed),
      steeringRate(def.steeringRate),
      minEngineRPM(def.minEngineRPM),
      maxEngineRPM(def.maxEngineRPM),
      minEngineSoundVolume(def.minEngineSoundVolume),
      maxEngineSoundVolume(def.maxEngineSoundVolume),
      minEngineSoundPitch(def.minEngineSoundPitch),
      maxEngineSoundPitch(def.maxEngineSoundPitch) {}

VehicleController::~VehicleController() {
    teardown();
}

// --- Lifecycle ---------------------------------------------------------------------------

std::string VehicleController::problem() const {
    if (wheels.empty()) return "the car has no wheels";
    // Written as !(x > 0), the radius and mass tests also reject NaN. applyDrive divides by the
    // radius, and build scales the suspension force limit by the mass.
    for (std::size_t i = 0; i < wheels.size(); ++i)
        if (!(wheels[i].radius > 0.f)) return engine::cat("wheel ", i, " has no radius");
    if (!rigidbody()) return "the car has no Rigidbody";
    if (!(rigidbody()->mass() > 0.f)) return "the car's mass is not above 0";
    return {};
}

void VehicleController::onCreate() {
    if (std::string p = problem(); !p.empty()) {
        // Nothing clears this flag again, so onFixedStep returns early from now on and no vehicle
        // is built.
        rejected_ = true;
        engine::Log::error(engine::cat("VehicleController on ", entity().path(),
                                       " is rejected: ", p, "; the car stays parked"));
        return;
    }
    for (const WheelDef& w : wheels) {
        engine::Entity* model = w.model.empty() ? nullptr : entity().findPath(w.model);
        if (!w.model.empty() && !model)
            engine::Log::warning(engine::cat("VehicleController on ", entity().path(),
                                             ": no wheel model at '", w.model, "'"));
        // A wheel without a model still gets an empty slot, so index i means the same wheel here
        // and in wheels.
        wheelModels_.emplace_back(model);
    }
    if (!lowBeamHeadlightsPath.empty()) lowBeam_ = entity().findPath(lowBeamHeadlightsPath);
    showHeadlights();
    createGearCurves();
}

void VehicleController::onDisable() {
    teardown();
}

bool VehicleController::build() {
    engine::Rigidbody* rb = rigidbody();
    if (!rb || !rb->bulletBody()) return false;
    teardown();
    world_ = rb->world();
    raycaster_ = std::make_unique<VehicleRaycaster>(*world_, *rb);
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = suspension.stiffness;
    tuning.m_suspensionCompression = suspension.compressionDamping;
    tuning.m_suspensionDamping = suspension.relaxationDamping;
    tuning.m_maxSuspensionTravelCm = suspension.maxTravel * 100.f;
    // Caps each wheel's suspension force at ten times the car's weight: 98,100 N for 1000 kg.
    tuning.m_maxSuspensionForce = rb->mass() * 9.81f * 10.f;
    // The vehicle keeps a plain pointer to the raycaster, which must therefore outlive it.
    vehicle_ = std::make_unique<RaycastVehicle>(tuning, rb->bulletBody(), raycaster_.get());
    vehicle_->setCoordinateSystem(0, 1, 2);  // x right, y up, z ahead
    for (const WheelDef& w : wheels) {
        // addWheel copies the tuning into the wheel, so the grip has to be set before the call.
        tuning.m_frictionSlip = w.frictionSlip;
        // Bullet wants the mount in the body's frame, which sits at the centre of mass.
        const engine::Vec3 mount =
            w.position + engine::Vec3(0.f, suspension.restLength, 0.f) - rb->centerOfMass();
        // The definition gives the wheel centre at rest length, so the mount lies restLength above
        // it: a centre at y 0.34 with 0.22 of travel mounts at 0.56, less the centre of mass. The
        // suspension points down from there.
        btWheelInfo& info =
            vehicle_->addWheel(engine::toBt(mount), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                               suspension.restLength, w.radius, tuning, w.steer);
        info.m_rollInfluence = suspension.rollInfluence;
    }
    world_->addStepAction(*vehicle_);
    builtFor_ = rb->bulletBody();
    return true;
}

void VehicleController::teardown() {
    // The world must let go of the vehicle before it is destroyed, and the vehicle goes before the
    // raycaster it points to. With nothing built, this changes nothing.
    if (vehicle_ && world_) world_->removeStepAction(*vehicle_);
    vehicle_.reset();
    raycaster_.reset();
    world_ = nullptr;
    builtFor_ = nullptr;
}

void VehicleController::onFixedStep() {
    if (rejected_) return;
    engine::Rigidbody* rb = rigidbody();
    // onDisable drops the vehicle, so the next step that runs afterwards rebuilds it here.
    if (!vehicle_ || !rb || builtFor_ != rb->bulletBody())
        if (!build()) return;
    if (autoGenerateGearCurves && maxspeed != orgMaxSpeed) createGearCurves();
    measure();
    const float dt = entity().scene().engine().time().fixedDeltaTime;
    // Without control the car gets a default DriverInput, and an input override is ignored as
    // well.
    const DriverInput in = canControl ? readInput() : DriverInput{};
    applyDrive(in, dt);
    applySteering(in.steer, dt);
}

void VehicleController::onUpdate() {
    placeWheelModels();
    showHeadlights();
}

// --- Driving -------------------------------------------------------------------------------

DriverInput VehicleController::readInput() const {
    return override_ ? *override_ : readDriverInput();
}

void VehicleController::measure() {
    engine::Rigidbody* rb = rigidbody();
    const engine::Vec3 v = rb->velocity();
    // Counts sideways and vertical motion too: sliding sideways at 10 m/s gives speed 36 and
    // forwardSpeed 0. The speed limits use this value, while computeDrive gets the signed one.
    speed = glm::length(v) * kMsToKmh;
    forwardSpeed = glm::dot(v, transform().forward()) * kMsToKmh;
}

void VehicleController::applyDrive(const DriverInput& in, float dt) {
    const DriveCommand cmd = computeDrive(in, forwardSpeed, gearSelection, direction);
    // The engine takes up the throttle gradually (gentle starts when parking) and lets go at
    // once; a change of direction starts from nothing.
    if (cmd.direction != direction) throttleInput = 0.f;
    direction = cmd.direction;
    // With throttleRise 3 and a 0.02 s step the throttle gains 0.06 per step, reaching full in
    // about a third of a second. A throttleRise of 0 or less removes the delay, as a gain of 1
    // covers the whole range.
    const float rise = throttleRise > 0.f ? throttleRise * dt : 1.f;
    throttleInput = std::min(cmd.drive, throttleInput + rise);
    currentGear = direction > 0 ? gearbox_.gearFor(speed, currentGear) : 0;
    const float limit = direction > 0 ? maxspeed : std::min(maxspeed, maxReverseSpeed);
    const bool mayDrive =
        engineRunning && speed <= limit && gearSelection != GearSelection::Neutral;
    engineTorque = mayDrive
                       ? maxEngineTorque * gearbox_.torqueFactor(currentGear, speed) * throttleInput
                       : 0.f;
    brakeInput = cmd.brake;
    // Bullet does not simulate a sleeping body, so a car at rest would not respond to the forces
    // below. The raw inputs count too, since engineTorque can be 0 while a pedal is pressed.
    if (engineTorque > 0.f || in.throttle != 0.f || in.brake > 0.f) rigidbody()->wakeUp();
    const auto driven =
        std::count_if(wheels.begin(), wheels.end(), [](auto& w) { return w.power; });
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        const WheelDef& w = wheels[i];
        const int index = static_cast<int>(i);
        // Driven wheels share the torque equally, and dividing by the radius gives a force: 4000
        // Nm over two wheels of 0.34 m is about 5882 N each, negative in reverse.
        const float force =
            w.power && driven > 0 ? direction * engineTorque / float(driven) / w.radius : 0.f;
        float brakeForce = brakeInput * brakeTorque / w.radius;
        // The stronger brake wins instead of adding up: 800 Nm of brake and 1500 Nm of handbrake
        // give 1500 Nm.
        if (in.handbrake && w.handbrake)
            brakeForce = std::max(brakeForce, handbrakeTorque / w.radius);
        vehicle_->applyEngineForce(force, index);
        vehicle_->setBrake(brakeForce * dt, index);  // Bullet's brake is an impulse per step
    }
    updateEngineSound(throttleInput);
}

void VehicleController::applySteering(float steer, float dt) {
    steerInput = std::clamp(steer, -1.f, 1.f);
    // Speed narrows the steering: with 38 degrees at rest and 14 at 60 km/h, full steer at 30 km/h
    // aims for 26. A threshold of 0 or less uses highspeedsteerAngle at every speed.
    const float t =
        highspeedsteerAngleAtspeed > 0.f ? clamp01(speed / highspeedsteerAngleAtspeed) : 1.f;
    const float target = steerInput * lerp(steerAngle, highspeedsteerAngle, t);
    const float maxTurn = steeringRate * dt;
    // Moves towards the target by at most maxTurn, 3 degrees for 150 degrees per second and a 0.02
    // s step, and lands on it without overshooting.
    currentSteerAngle += std::clamp(target - currentSteerAngle, -maxTurn, maxTurn);
    for (std::size_t i = 0; i < wheels.size(); ++i)
        vehicle_->setSteeringValue(wheels[i].steer ? glm::radians(currentSteerAngle) : 0.f,
                                   static_cast<int>(i));
}

void VehicleController::updateEngineSound(float drive) {
    const auto& gears = gearbox_.gears();
    const float gearTop =
        gears.empty() ? maxspeed
                      : gears[std::min<std::size_t>(currentGear, gears.size() - 1)].maxSpeed;
    // Revs follow the speed within the gear, and rise with the throttle even at a standstill.
    const float revs = std::max(clamp01(speed / std::max(1.f, gearTop)), 0.3f * drive);
    // Full throttle at a standstill gives revs 0.3 and load 0.65; with the default ranges that is
    // 2360 rpm and volume 0.65.
    const float load = clamp01(0.5f * drive + 0.5f * revs);
    engineRPM = engineRunning ? lerp(minEngineRPM, maxEngineRPM, revs) : 0.f;
    engineSoundVolume =
        engineRunning ? lerp(minEngineSoundVolume, maxEngineSoundVolume, load) : 0.f;
    engineSoundPitch = lerp(minEngineSoundPitch, maxEngineSoundPitch, revs);
}

void VehicleController::createGearCurves() {
    gearbox_.generate(maxspeed, totalGears);
    orgMaxSpeed = maxspeed;
    currentGear = std::min(currentGear, static_cast<int>(gearbox_.gears().size()) - 1);
}

// --- Operations ----------------------------------------------------------------------------

void VehicleController::carreset() {
    const float yaw = transform().eulerAngles().y;
    transform().setRotation(engine::quatFromEulerDegrees({0.f, yaw, 0.f}));
    transform().setPosition(transform().position() + engine::Vec3(0.f, 1.f, 0.f));
    engine::Log::info("Car reset call");
}

void VehicleController::setLowBeamHeadlights(bool on) {
    lowBeamHeadLightsOn = on;
    showHeadlights();
}

void VehicleController::setGearSelection(GearSelection gear) {
    // Neutral leaves gear and direction as they are; applyDrive withholds the torque.
    gearSelection = gear;
    if (gear == GearSelection::Drive) {
        currentGear = 0;
        direction = 1;
    }
    if (gear == GearSelection::Reverse) direction = -1;
}

void VehicleController::showHeadlights() {
    // Running every frame, this also picks up direct writes to lowBeamHeadLightsOn. The comparison
    // limits setActive to real changes.
    if (engine::Entity* lights = lowBeam_.get();
        lights && lights->activeSelf() != lowBeamHeadLightsOn)
        lights->setActive(lowBeamHeadLightsOn);
}

void VehicleController::placeWheelModels() {
    if (!vehicle_) return;
    for (std::size_t i = 0; i < wheelModels_.size() && i < wheels.size(); ++i) {
        engine::Entity* model = wheelModels_[i].get();
        if (!model) continue;
        const int index = static_cast<int>(i);
        // Refreshes the transform read below; false takes the body's own physics transform instead
        // of the interpolated one from its motion state.
        vehicle_->updateWheelTransform(index, false);
        const btTransform& t = vehicle_->getWheelTransformWS(index);
        model->transform().setPositionAndRotation(engine::toVec3(t.getOrigin()),
                                                  engine::toQuat(t.getRotation()));
    }
}

// --- Queries -------------------------------------------------------------------------------

bool VehicleController::isDrivable() const {
    // Also false before the first successful build and after onDisable.
    return !rejected_ && vehicle_ != nullptr;
}

engine::Rigidbody* VehicleController::rigidbody() const {
    return entity().getComponent<engine::Rigidbody>();
}

engine::Entity* VehicleController::wheelModel(std::size_t i) const {
    return i < wheelModels_.size() ? wheelModels_[i].get() : nullptr;
}

bool VehicleController::wheelOnGround(std::size_t i) const {
    return vehicle_ && vehicle_->grounded(static_cast<int>(i));
}

VehicleController* findPlayerCar(engine::Engine& engine) {
    engine::Entity* car = engine.findWithTag("Player");
    if (!car) return nullptr;
    // A controller on the tagged entity itself wins over one below it.
    if (auto* c = car->getComponent<VehicleController>()) return c;
    return car->getComponentInChildren<VehicleController>();
}

}  // namespace vehicle
