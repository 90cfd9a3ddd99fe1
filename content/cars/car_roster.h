#pragma once
// The car roster (data/cars.json), the one description of every car: by car index 0..13,
// each car's name, coin price, body style, size, colours, wheels, handling, lamps and
// styling slots (which four take decals, rims and paint, and their choices), and the paint
// swatches shared by the four customisable cars. The garage builds its models and boards
// from it, the level scenes their car templates (content/cars/car_builder.h).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace content {

/// The shapes the car builder knows (data names in kBodyStyleNames).
enum class BodyStyle {
    Hatchback,
    Saloon,
    Estate,
    Pickup,
    Coupe,
    Fastback,
    Suv,
    Cabrio,
    Van,
    Limousine,
    Muscle,
    Supercar,
    Truck,
};
inline constexpr const char* kBodyStyleNames[] = {
    "hatchback", "saloon", "estate",    "pickup", "coupe",    "fastback", "suv",
    "cabrio",    "van",    "limousine", "muscle", "supercar", "truck"};

/// The decal designs the car builder can paint (data names; "none" is a bare body).
inline constexpr const char* kDecalDesignNames[] = {"none",   "racing stripes", "side stripe",
                                                    "number", "flames",         "checker"};

/// Which axle the engine drives.
enum class Drive { Front, Rear, All };

inline constexpr int kRimDesigns = 5;  // every wheel carries all five, one shown

struct CarSpec {
    std::string name;
    std::int32_t price = 0;  // coins; shown as digits on the garage's price tag
    BodyStyle body = BodyStyle::Saloon;
    engine::Vec3 size{1.8f, 1.4f, 4.3f};  // metres: width, height, length
    engine::Vec4 bodyColor{1.f};          // the paint
    engine::Vec4 trimColor{1.f};          // bumpers, sills, grille
    engine::Vec4 rimColor{1.f};
    float wheelRadius = 0.34f;  // metres
    float wheelbase = 2.65f;    // metres between the axles, centred on the body
    Drive drive = Drive::Front;
    float maxspeed = 60.f;           // km/h
    float maxEngineTorque = 4000.f;  // Nm
    float brakeTorque = 800.f;       // Nm per wheel
    float steerAngle = 38.f;         // degrees
    float mass = 1200.f;             // kg
    engine::Vec4 headLampColor{1.f, 0.95f, 0.84f, 1.f};
    engine::Vec4 tailLampColor{0.9f, 0.12f, 0.1f, 1.f};
    float headLampReach = 28.f;       // metres lit ahead by the low beams
    int customisable = 0;             // 1..4 for the customisable cars, else 0
    int rim = 0;                      // the rim design shown at first, 0..4
    std::vector<std::string> decals;  // decal designs offered (customisable cars)
};

struct CarRoster {
    static constexpr int kCars = 14;
    std::vector<CarSpec> cars;
    std::vector<engine::Vec4> paints;  // the paint swatches, shared by the customisable cars
    /// "data/cars.json: cars[3] (\"Dune Pickup\"): price must be …", one per fault.
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
    /// The customisable car J (1..4), or null.
    const CarSpec* customisableCar(int j) const;
};

/// Reads and checks a roster document; fileName only names it in the errors.
CarRoster parseCarRoster(const std::string& jsonText, const std::string& fileName);
/// Reads and checks the roster file at path.
CarRoster loadCarRoster(const std::string& path);
/// The bundled roster (data/cars.json), read once; its errors are logged the first time.
const CarRoster& bundledCarRoster();

}  // namespace content
