/*
 * Keeps the kinds in tables and answers lookups both ways. From a kind to its data, the enum value
 * is used as the index with no bounds check; from a name to a kind, the table is searched and an
 * unknown name gives nullopt. The level loader uses both, first to recognise a name and fill in
 * defaults, then to list the accepted names in a fault.
 */
#include "content/levels/level_kinds.h"

#include <array>
#include <iterator>

namespace content {
namespace {

using engine::Vec3;
using engine::Vec4;

constexpr Vec4 kConcrete{0.66f, 0.65f, 0.62f, 1.f};

// The rows must stand in the order of ObstacleKind, because obstacleKindInfo indexes by the enum
// value. With two rows swapped, obstacleKindNamed would still be right, as it returns the row's
// own kind, but the size, tag and colour would come from the wrong row.
const std::array<ObstacleKindInfo, 13> kObstacles{{
    {ObstacleKind::Box, "box", Vec3(1.f), "isfailed", {0.72f, 0.5f, 0.25f, 1.f}},
    {ObstacleKind::Wall, "wall", {0.3f, 1.2f, 4.f}, "isfailed", kConcrete},
    {ObstacleKind::Kerb, "kerb", {0.3f, 0.15f, 4.f}, "isfailed", {0.75f, 0.75f, 0.72f, 1.f}},
    {ObstacleKind::Bollard, "bollard", {0.3f, 0.9f, 0.3f}, "isfailed", Vec4(1.f)},
    {ObstacleKind::Cone, "cone", {0.45f, 0.75f, 0.45f}, "isfailed", Vec4(1.f)},
    {ObstacleKind::Barrier, "barrier", {0.5f, 0.9f, 3.f}, "isfailed", {0.85f, 0.85f, 0.82f, 1.f}},
    {ObstacleKind::Car, "car", {1.8f, 1.4f, 4.3f}, "isfailed", Vec4(1.f)},
    {ObstacleKind::Pillar, "pillar", {0.7f, 3.f, 0.7f}, "isfailed", {0.7f, 0.7f, 0.68f, 1.f}},
    {ObstacleKind::Ramp, "ramp", {4.f, 3.f, 18.f}, "Ground", {0.45f, 0.45f, 0.47f, 1.f}},
    {ObstacleKind::Floor, "floor", {20.f, 0.3f, 20.f}, "Ground", {0.5f, 0.5f, 0.52f, 1.f}},
    {ObstacleKind::Building, "building", {10.f, 8.f, 10.f}, "isfailed", {0.78f, 0.7f, 0.6f, 1.f}},
    {ObstacleKind::Island, "island", {2.f, 0.5f, 6.f}, "isfailed", {0.7f, 0.7f, 0.66f, 1.f}},
    {ObstacleKind::TrolleyBay,
     "trolleybay",
     {1.8f, 2.2f, 4.f},
     "isfailed",
     {0.25f, 0.45f, 0.3f, 1.f}},
}};

// The position is the enum value: "arrow" at index 2 is MarkingKind::Arrow. A new kind needs the
// same place here and in the enum; the same goes for kDecorations.
constexpr std::array<const char*, 4> kMarkings{"bay", "line", "arrow", "hatch"};
constexpr std::array<const char*, 5> kDecorations{"tree", "bush", "lamp", "sign", "bench"};

template <class Names>
std::string joined(const Names& names) {
    std::string out;
    // The separator is left out only while out is empty, so there is none before the first name.
    for (const char* n : names) out += (out.empty() ? "" : ", ") + std::string(n);
    return out;
}

template <class Kind, class Names>
std::optional<Kind> named(const Names& names, std::string_view name) {
    // The comparison is exact, case included: "Tree" does not find "tree".
    for (std::size_t i = 0; i < std::size(names); ++i)
        if (name == names[i]) return static_cast<Kind>(i);
    return std::nullopt;
}

}  // namespace

const ObstacleKindInfo& obstacleKindInfo(ObstacleKind kind) {
    return kObstacles[static_cast<std::size_t>(kind)];
}

std::optional<ObstacleKind> obstacleKindNamed(std::string_view name) {
    for (const ObstacleKindInfo& k : kObstacles)
        if (name == k.name) return k.kind;
    return std::nullopt;
}

std::optional<MarkingKind> markingKindNamed(std::string_view name) {
    return named<MarkingKind>(kMarkings, name);
}

std::optional<DecorationKind> decorationKindNamed(std::string_view name) {
    return named<DecorationKind>(kDecorations, name);
}

std::string obstacleKindList() {
    std::string out;
    for (const ObstacleKindInfo& k : kObstacles)
        out += (out.empty() ? "" : ", ") + std::string(k.name);
    return out;
}

std::string markingKindList() {
    return joined(kMarkings);
}

std::string decorationKindList() {
    return joined(kDecorations);
}

const char* obstacleKindName(ObstacleKind kind) {
    return obstacleKindInfo(kind).name;
}

const char* markingKindName(MarkingKind kind) {
    return kMarkings[static_cast<std::size_t>(kind)];
}

const char* decorationKindName(DecorationKind kind) {
    return kDecorations[static_cast<std::size_t>(kind)];
}

bool isDrivingSurface(ObstacleKind kind) {
    return kind == ObstacleKind::Ramp || kind == ObstacleKind::Floor;
}

}  // namespace content
