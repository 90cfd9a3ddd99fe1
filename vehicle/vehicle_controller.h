#pragma once
// VehicleController: drives a car on Bullet's raycast vehicle.
//
// The car is an entity with a Rigidbody (its body's colliders below it) and this component.
// Each wheel is a suspension ray with tyre friction; its visual, a child entity named by
// WheelDef::model, is turned and steered to match every frame. The engine pushes through an
// automatic gearbox made from `maxspeed`; the controller remembers the maximum the gears were
// made for in `orgMaxSpeed` and, at its next physics step after `maxspeed` changes, makes
// new gears for it. It gives no engine torque while the car is faster than `maxspeed` (in
// reverse: than maxReverseSpeed too) or while the engine is off; it never brakes by itself.
//
// Input comes from the package settings (keyboard axes or the mobile controls, see
// driver_input_reader.h) unless overridden (automation). A car without wheels or without a
// Rigidbody is rejected when it is created, with a log line, and stays parked.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "vehicle/drive_logic.h"
#include "vehicle/driver_input.h"
#include "vehicle/gearbox.h"
#include "vehicle/vehicle_def.h"

namespace engine {
class Engine;
class PhysicsWorld;
class Rigidbody;
}  // namespace engine

namespace vehicle {

class RaycastVehicle;
class VehicleRaycaster;

class VehicleController : public engine::Component {
  public:
    explicit VehicleController(const VehicleDef& def = {});
    ~VehicleController() override;

    // --- Set up (scene content, from the definition) ---
    std::vector<WheelDef> wheels;
    SuspensionDef suspension;
    std::string lowBeamHeadlightsPath;

    // --- Engine, gears, brakes and steering ---
    float maxspeed;           // km/h
    float orgMaxSpeed = 0.f;  // the maxspeed the gear curves were made for
    bool autoGenerateGearCurves = true;
    int totalGears;
    float maxEngineTorque;      // Nm at the driven wheels in first gear
    float throttleRise;         // share of full throttle taken up per second (release: at once)
    float maxReverseSpeed;      // km/h
    float brakeTorque;          // Nm per wheel
    float handbrakeTorque;      // Nm per handbrake wheel
    float steerAngle;           // degrees at low speed
    float highspeedsteerAngle;  // degrees at highspeedsteerAngleAtspeed and above
    float highspeedsteerAngleAtspeed;  // km/h
    float steeringRate;                // degrees per second
    float minEngineRPM, maxEngineRPM;
    float minEngineSoundVolume, maxEngineSoundVolume;
    float minEngineSoundPitch, maxEngineSoundPitch;
    bool engineRunning = true;
    bool canControl = true;
    bool lowBeamHeadLightsOn = false;
    GearSelection gearSelection = GearSelection::Drive;

    // --- State, refreshed every physics step ---
    float speed = 0.f;              // km/h: the body's velocity magnitude times 3.6
    float forwardSpeed = 0.f;       // km/h along the car's nose (negative backwards)
    int currentGear = 0;            // 0 is first gear (also while reversing)
    int direction = 1;              // 1 ahead, -1 reverse
    float engineTorque = 0.f;       // Nm the engine gave the driven wheels this step
    float brakeInput = 0.f;         // 0..1 of the brakes this step
    float throttleInput = 0.f;      // 0..1 of the engine's torque taken up this step
    float steerInput = 0.f;         // -1..1 asked this step
    float currentSteerAngle = 0.f;  // degrees the steered wheels are turned
    float engineRPM = 0.f;
    float engineSoundVolume = 0.f;  // minEngineSoundVolume..maxEngineSoundVolume (0: engine off)
    float engineSoundPitch = 0.f;   // minEngineSoundPitch..maxEngineSoundPitch

    // --- The game's operations ---
    void changeSpeed20() { maxspeed = 20.f; }
    void changeSpeed30() { maxspeed = 30.f; }
    void changeSpeed50() { maxspeed = 50.f; }
    /// Sets the car upright on its heading (pitch and roll 0, yaw kept), 1 m higher.
    void carreset();

    // --- Package operations ---
    /// New gears and torque curves for the current maxspeed (remembered as orgMaxSpeed).
    void createGearCurves();
    void startEngine() { engineRunning = true; }
    void killEngine() { engineRunning = false; }
    void setLowBeamHeadlights(bool on);
    /// Drive puts the box back in first gear.
    void setGearSelection(GearSelection gear);
    /// Drives with this input instead of the player's until cleared (automation, tests).
    void overrideInput(const DriverInput& input) { override_ = input; }
    void clearInputOverride() { override_.reset(); }

    /// True once the car is built on its body and drives.
    bool isDrivable() const;
    bool isRejected() const { return rejected_; }
    const Gearbox& gearbox() const { return gearbox_; }
    engine::Rigidbody* rigidbody() const;
    /// The visual of wheel i, or nullptr.
    engine::Entity* wheelModel(std::size_t i) const;
    bool wheelOnGround(std::size_t i) const;
    engine::Entity* lowBeamHeadlights() const { return lowBeam_.get(); }

  protected:
    void onCreate() override;
    void onDisable() override;
    void onFixedStep() override;
    void onUpdate() override;

  private:
    std::string problem() const;
    bool build();
    void teardown();
    DriverInput readInput() const;
    void measure();
    void applyDrive(const DriverInput& in, float dt);
    void applySteering(float steer, float dt);
    void updateEngineSound(float drive);
    void placeWheelModels();
    void showHeadlights();

    Gearbox gearbox_;
    std::optional<DriverInput> override_;
    std::vector<engine::Ref<engine::Entity>> wheelModels_;
    engine::Ref<engine::Entity> lowBeam_;
    engine::PhysicsWorld* world_ = nullptr;
    const void* builtFor_ = nullptr;  // the Bullet body the vehicle was built on
    std::unique_ptr<VehicleRaycaster> raycaster_;
    std::unique_ptr<RaycastVehicle> vehicle_;
    bool rejected_ = false;
};

/// The controller of the player's car (tagged "Player"), or nullptr.
VehicleController* findPlayerCar(engine::Engine& engine);

}  // namespace vehicle
