/*
 * Checks that a level's layout can be played: the car fits at its start, the bays are on the
 * ground and clear, and the route points stay on the ground. Faults are appended to the caller's
 * list, and none stops the later checks, so one pass can report several fields. Each start or bay
 * yields at most one fault for leaving the ground and one for an obstacle.
 */
#include "content/levels/level_checker.h"

#include <cmath>

#include "content/cars/car_roster.h"
#include "content/levels/level_geometry.h"
#include "engine/core/strings.h"

namespace content {
namespace {

using engine::Vec2;

// The ground is centred on the origin, so half its size is the limit on either side. The extra
// millimetre lets a corner lie exactly on the edge despite rounding: with a size of 40, x may
// reach 20.001.
bool insideGround(const LevelData& level, Vec2 p) {
    return std::abs(p.x) <= level.size.x * 0.5f + 1e-3f &&
           std::abs(p.y) <= level.size.y * 0.5f + 1e-3f;
}

std::string where(Vec2 p) {
    return engine::cat("(", std::round(p.x * 10.f) / 10.f, ", ", std::round(p.y * 10.f) / 10.f,
                       ")");
}

std::string groundText(const LevelData& level) {
    return engine::cat(level.size.x, " x ", level.size.y, " m ground");
}

// The first obstacle in the way of footprint at floor height y, or -1.
int firstObstacleOver(const LevelData& level, const Footprint& f, float y) {
    for (std::size_t i = 0; i < level.obstacles.size(); ++i) {
        const Obstacle& o = level.obstacles[i];
        // Height counts as well as plan overlap, so an obstacle that does not block at y is passed
        // over even if it lies across the footprint.
        if (blocksAtHeight(o, y) && overlaps(f, footprintOf(o))) return static_cast<int>(i);
    }
    return -1;
}

std::string obstacleName(const LevelData& level, int i) {
    return engine::cat("obstacles[", i, "] (", obstacleKindName(level.obstacles[i].kind), ")");
}

// The bay inside the ground and nothing standing in it (the lines of a neighbour may touch
// it).
void checkBay(const LevelData& level, const ParkingBay& bay, const std::string& field,
              std::vector<std::string>& errors) {
    auto fault = [&](const std::string& why) {
        errors.push_back(engine::cat(level.file, ": ", field, ": ", why));
    };
    const Footprint area = footprintOf(bay);
    for (const Vec2& c : area.corners())
        if (!insideGround(level, c)) {
            fault(engine::cat("the bay lies outside the level (its corner ", where(c),
                              " is beyond the ", groundText(level), ")"));
            break;
        }
    // Takes 5 cm off each side, so a bay 2.5 wide is tested as 2.4 and something that just touches
    // its edge is no fault.
    Footprint inner = area;
    inner.half -= Vec2(0.05f);
    if (int hit = firstObstacleOver(level, inner, bay.pose.y); hit >= 0)
        fault(obstacleName(level, hit) + " stands in the bay");
}

}  // namespace

engine::Vec2 largestCarFootprint() {
    static const Vec2 largest = [] {
        Vec2 size{2.1f, 6.f};  // the roster's hauler, should the roster not read
        const CarRoster& roster = bundledCarRoster();
        if (roster.ok() && !roster.cars.empty()) {
            size = Vec2(0.f);
            // Width and length are maximised separately, so the result may match no single car: 2
            // x 5 and 1.8 x 6 give 2 x 6. It is worked out once and then reused.
            for (const CarSpec& c : roster.cars) size = glm::max(size, Vec2(c.size.x, c.size.z));
        }
        return size;
    }();
    return largest;
}

void checkLevel(const LevelData& level, std::vector<std::string>& errors) {
    auto fault = [&](const char* field, const std::string& why) {
        errors.push_back(engine::cat(level.file, ": ", field, ": ", why));
    };
    // A footprint holds half sizes, hence the factor. Testing with the largest measures means the
    // start has room for any car in the roster.
    const Footprint car{level.start.position, largestCarFootprint() * 0.5f, level.start.heading};
    for (const Vec2& c : car.corners())
        if (!insideGround(level, c)) {
            fault("start.position",
                  engine::cat("the car would stand outside the level (its corner ", where(c),
                              " is beyond the ", groundText(level), ")"));
            break;
        }
    if (int hit = firstObstacleOver(level, car, level.start.y); hit >= 0)
        fault("start.position", "the car starts inside " + obstacleName(level, hit));
    checkBay(level, level.bay, "bay.position", errors);
    for (std::size_t i = 0; i < level.bays.size(); ++i)
        checkBay(level, level.bays[i], engine::cat("bays[", i, "].position"), errors);
    // Route points are tested only against the ground's edges, not against obstacles, and each one
    // outside gets its own message.
    for (std::size_t i = 0; i < level.route.size(); ++i)
        if (!insideGround(level, level.route[i].position))
            errors.push_back(engine::cat(level.file, ": route[", i, "].position: outside the ",
                                         groundText(level)));
}

}  // namespace content
