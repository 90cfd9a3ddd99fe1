#include "app/level_commands.h"

#include "content/levels/level_catalog.h"
#include "content/levels/level_map_scene.h"
#include "engine/core/strings.h"

namespace app {
namespace {

// The level number of MODE N, 0 for "all" when allowed; the problem in `problem`.
int levelNumberOf(const AppOptions& o, bool allowAll, std::string& problem) {
    const int count = content::levelCount(o.levelMode);
    if (count == 0) {
        problem = "no level mode '" + o.levelMode + "' (Modern, City or multiLevel)";
        return -1;
    }
    if (allowAll && o.levelNumber == "all") return 0;
    const auto n = engine::parseInt(o.levelNumber);
    if (!n || *n < 1 || *n > count) {
        problem = engine::cat("mode ", o.levelMode, " has levels 1 to ", count,
                              allowAll ? " (or all)" : "", ", not '", o.levelNumber, "'");
        return -1;
    }
    return static_cast<int>(*n);
}

}  // namespace

std::string prepareLevelMap(AppOptions& options) {
    std::string problem;
    const int n = levelNumberOf(options, true, problem);
    if (n < 0) return problem;
    content::LevelMapRequest::instance().mode = options.levelMode;
    content::LevelMapRequest::instance().number = n;
    options.scene = "LevelMap";
    return {};
}

}  // namespace app
