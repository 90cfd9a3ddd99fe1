#pragma once
// The table of kinds a level file may name: their file names, default sizes, tags and
// colours. One entry per kind of level_data.h.

#include <optional>
#include <string>
#include <string_view>

#include "content/levels/level_data.h"

namespace content {

struct ObstacleKindInfo {
    ObstacleKind kind;
    const char* name;
    engine::Vec3 size;  // default size (width, height, length)
    const char* tag;
    engine::Vec4 color;
};

const ObstacleKindInfo& obstacleKindInfo(ObstacleKind kind);
std::optional<ObstacleKind> obstacleKindNamed(std::string_view name);
std::optional<MarkingKind> markingKindNamed(std::string_view name);
std::optional<DecorationKind> decorationKindNamed(std::string_view name);
/// "box, wall, kerb, …" for the messages.
std::string obstacleKindList();
std::string markingKindList();
std::string decorationKindList();

}  // namespace content
