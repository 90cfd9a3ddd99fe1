#pragma once
// Definitions a car is made from (defaults make a small, easy-to-park sedan).

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace vehicle {

struct WheelDef {
    std::string model;           // child path of the wheel's visual below the car; may be empty
    engine::Vec3 position{0.f};  // wheel centre in the car's space, suspension at rest length
    float radius = 0.34f;        // metres
    bool steer = false;          // turned by the steering
    bool power = false;          // driven by the engine
    bool handbrake = false;      // held by the handbrake
    float frictionSlip = 3.f;    // grip: above ~2 the tyres hardly slide
};

struct SuspensionDef {
    float restLength = 0.22f;         // metres of travel below the mount, unloaded
    float stiffness = 30.f;           // per kg of car (a 4-wheel car sags g / (4 stiffness))
    float compressionDamping = 2.5f;  // per kg of car
    float relaxationDamping = 4.f;    // per kg of car
    float maxTravel = 0.2f;           // metres
    float rollInfluence = 0.1f;       // 0: side forces at the axle height (no body roll)
};

struct VehicleDef {
    std::vector<WheelDef> wheels;
    SuspensionDef suspension;
    float maxspeed = 60.f;                    // km/h
    int totalGears = 4;                       // forward gears, made from maxspeed
    float maxEngineTorque = 4000.f;           // Nm at the driven wheels, first gear (about 1 g)
    float throttleRise = 3.f;                 // share of full throttle taken up per second
    float maxReverseSpeed = 18.f;             // km/h
    float brakeTorque = 800.f;                // Nm per wheel at a full brake
    float handbrakeTorque = 1500.f;           // Nm per handbrake wheel
    float steerAngle = 38.f;                  // degrees, at low speed
    float highspeedsteerAngle = 14.f;         // degrees, at highspeedsteerAngleAtspeed and above
    float highspeedsteerAngleAtspeed = 60.f;  // km/h
    float steeringRate = 150.f;               // degrees per second the front wheels turn
    float minEngineRPM = 800.f;
    float maxEngineRPM = 6000.f;
    float minEngineSoundVolume = 0.f;
    float maxEngineSoundVolume = 1.f;
    float minEngineSoundPitch = 0.8f;
    float maxEngineSoundPitch = 1.7f;
    std::string lowBeamHeadlights;  // child path of the low-beam lights object; may be empty
};

}  // namespace vehicle
