#pragma once
// A level as its data file describes it (see data/levels/README.md): the car's start pose,
// the parking bay, obstacles, painted markings, decoration and optional route hints.
//
// Plan coordinates: x to the right, z ahead, metres; `y` is the height of an object's base
// (0 on the ground floor). Headings are degrees about the vertical, 0 along +z, 90 along +x.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace content {

/// A place and a heading on the plan, at a height.
struct LevelPose {
    engine::Vec2 position{0.f};  // x, z
    float y = 0.f;
    float heading = 0.f;
};

enum class ObstacleKind {
    Box,
    Wall,
    Kerb,
    Bollard,
    Cone,
    Barrier,
    Car,
    Pillar,
    Ramp,
    Floor,
    Building,
    Island,
    TrolleyBay,
};

enum class MarkingKind { Bay, Line, Arrow, Hatch };
enum class DecorationKind { Tree, Bush, Lamp, Sign, Bench };

/// Something the car can touch: a box standing on its base, turned by its heading.
struct Obstacle {
    ObstacleKind kind = ObstacleKind::Box;
    LevelPose pose;
    engine::Vec3 size{1.f};   // width (x), height, length (z) before turning; a ramp's height
                              // is its rise from its low end (-z) to its high end (+z)
    std::string tag;          // "isfailed" for what counts as a crash
    int model = 0;            // parked car: the roster's car index
    engine::Vec4 color{0.f};  // 0 alpha: the kind's own colour
};

/// Paint on the ground: a bay outline, a line, an arrow or a hatched area.
struct Marking {
    MarkingKind kind = MarkingKind::Line;
    LevelPose pose;
    engine::Vec2 size{0.12f, 1.f};  // width, length
    bool yellow = false;
};

/// Looks only: nothing collides with it.
struct Decoration {
    DecorationKind kind = DecorationKind::Tree;
    LevelPose pose;
    float scale = 1.f;
};

/// The parking target: the painted bay, and the centre region whose entry wins the level.
struct ParkingBay {
    LevelPose pose;
    engine::Vec2 size{3.f, 5.5f};   // width, length
    engine::Vec2 target{1.f, 1.f};  // the centre region, width and length
};

struct LevelData {
    std::string file;  // where it was read from, for messages
    std::string name;
    engine::Vec2 size{60.f, 60.f};  // the ground, x by z, centred on the origin
    std::string ground = "asphalt";
    LevelPose start;
    ParkingBay bay;
    std::vector<ParkingBay> bays;  // more bays, each a goal like `bay` (maps with several)
    std::vector<Obstacle> obstacles;
    std::vector<Marking> markings;
    std::vector<Decoration> decoration;
    std::vector<LevelPose> route;  // hints the autopilot passes through in order
};

/// The kind's name in the files ("trolleybay").
const char* obstacleKindName(ObstacleKind kind);
const char* markingKindName(MarkingKind kind);
const char* decorationKindName(DecorationKind kind);
/// True for the surfaces a car drives on (floors, ramps): never in its way.
bool isDrivingSurface(ObstacleKind kind);

}  // namespace content
