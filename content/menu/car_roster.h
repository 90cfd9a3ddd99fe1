#pragma once
// The car roster (data/cars.json): the fourteen cars by car index, with their coin price,
// size, colours and handling, and which four take decals, rims and paint. The garage builds
// its cars from it and the level scenes their car templates.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace content {

struct CarSpec {
    std::string name;
    std::int32_t price = 0;               // coins; shown as digits on the garage's price tag
    engine::Vec3 size{1.8f, 1.4f, 4.3f};  // metres: width, height, length
    engine::Vec4 bodyColor{1.f};
    engine::Vec4 cabinColor{1.f};
    engine::Vec4 rimColor{1.f};
    float maxspeed = 60.f;           // km/h
    float maxEngineTorque = 2450.f;  // Nm
    float brakeTorque = 800.f;       // Nm per wheel
    float steerAngle = 38.f;         // degrees
    float mass = 1200.f;             // kg
    int customisable = 0;            // 1..4 for the customisable cars, else 0
};

struct CarRoster {
    static constexpr int kCars = 14;
    std::vector<CarSpec> cars;
    /// "data/cars.json: cars[3] (\"Dune Pickup\"): price must be …", one per fault.
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

/// Reads and checks a roster document; fileName only names it in the errors.
CarRoster parseCarRoster(const std::string& jsonText, const std::string& fileName);
/// Reads and checks the roster file at path.
CarRoster loadCarRoster(const std::string& path);
/// The bundled roster (data/cars.json), read once; its errors are logged the first time.
const CarRoster& bundledCarRoster();

}  // namespace content
