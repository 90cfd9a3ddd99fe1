#pragma once
// JSON from outside the game (downloaded documents, files a player may edit), parsed
// without exceptions under a size and nesting cap, so that no input can crash the game.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

struct SafeJsonDef {
    std::size_t maxBytes = 1 << 20;
    int maxDepth = 32;
};

class SafeJson {
  public:
    /// The parsed value, or nullopt with a one-line reason in error.
    static std::optional<nlohmann::json> parse(std::string_view text, std::string& error,
                                               SafeJsonDef def = {});
    /// Deepest nesting of [ and { outside strings (the text need not be valid JSON).
    static int nestingDepth(std::string_view text);
};

}  // namespace engine
