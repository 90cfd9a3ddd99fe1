// The layer rule: app -> content -> game -> sdk, vehicle -> engine. A folder includes only
// from itself and the layers below it, and the ad code never reaches into the level or the
// menu code (it talks to them through its reward hooks).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What each top folder may include, itself included.
const std::map<std::string, std::set<std::string>>& allowedIncludes() {
    static const std::map<std::string, std::set<std::string>> allowed{
        {"engine", {"engine"}},
        {"vehicle", {"vehicle", "engine"}},
        {"sdk", {"sdk", "engine"}},
        {"game", {"game", "sdk", "vehicle", "engine"}},
        {"content", {"content", "game", "sdk", "vehicle", "engine"}},
        {"app", {"app", "content", "game", "sdk", "vehicle", "engine"}},
    };
    return allowed;
}

// Folders below a layer that must not include certain folders of the same layer.
const std::vector<std::pair<std::string, std::string>> kForbiddenWithinALayer{
    {"game/ads/", "game/menu/"},
    {"game/ads/", "game/gameplay/"},
};

std::string topFolder(const std::string& path) {
    return path.substr(0, path.find('/'));
}

/// The project includes of a file's text that break the rule, as "FILE:LINE includes X".
/// file is relative to the source root ("game/ads/AdsManager.cpp").
std::vector<std::string> violations(const std::string& file, const std::string& text) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> found;
    auto rules = allowedIncludes().find(topFolder(file));
    if (rules == allowedIncludes().end()) return found;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string target = m[1];
        const std::string layer = topFolder(target);
        bool bad = target.find('/') != std::string::npos && allowedIncludes().count(layer) &&
                   !rules->second.count(layer);
        for (auto& [from, to] : kForbiddenWithinALayer)
            bad = bad || (file.starts_with(from) && target.starts_with(to));
        // Nothing the game ships includes the tests or the tools.
        bad = bad || layer == "tests" || layer == "tools";
        if (bad) found.push_back(file + ":" + std::to_string(number) + " includes " + target);
    }
    return found;
}

TEST(LayerRule, TheCheckerSeesAnIncludeThatGoesUpOrSideways) {
    struct Case {
        const char* file;
        const char* text;
        bool allowed;
    };
    const Case cases[] = {
        {"game/menu/MenuManager.cpp", "#include \"engine/core/log.h\"\n", true},
        {"game/menu/MenuManager.cpp", "#include \"sdk/widgets/x.h\"\n#include <vector>\n", true},
        {"content/menu/a.cpp", "#include \"game/menu/MenuManager.h\"\n", true},
        {"app/main.cpp", "#include \"content/build_list.h\"\n", true},
        {"engine/core/a.cpp", "#include \"engine/ui/button.h\"\n", true},
        {"engine/render/a.cpp", "  #  include \"sdk/sandbox/banner_layout.h\"\n", false},
        {"engine/ui/a.cpp", "#include \"game/menu/MenuManager.h\"\n", false},
        {"sdk/mobileads/a.cpp", "#include \"vehicle/vehicle_controller.h\"\n", false},
        {"vehicle/a.cpp", "#include \"sdk/analytics/analytics.h\"\n", false},
        {"game/shell/a.cpp", "#include \"content/menu/main_menu_scene.h\"\n", false},
        {"content/menu/a.cpp", "#include \"app/window.h\"\n", false},
        {"game/ads/AdsManager.cpp", "#include \"game/menu/MenuManager.h\"\n", false},
        {"game/ads/AdsManager.cpp", "#include \"game/gameplay/GameManager.h\"\n", false},
        {"game/menu/a.cpp", "#include \"game/ads/AdsManager.h\"\n", true},
        {"sdk/a.cpp", "#include \"tests/sdk/sdk_fixture.h\"\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(violations(c.file, c.text).empty(), c.allowed) << c.file << ": " << c.text;
    const auto found = violations("engine/ui/a.cpp", "// one\n#include \"game/x.h\"\n");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], "engine/ui/a.cpp:2 includes game/x.h");
}

TEST(LayerRule, NoSourceFileIncludesFromALayerAboveItOrBesideIt) {
    const fs::path root = PARKADE_SOURCE_DIR;
    std::vector<std::string> found;
    int files = 0;
    for (const auto& [layer, allowed] : allowedIncludes()) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), {});
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            for (std::string& v : violations(relative, text)) found.push_back(std::move(v));
            ++files;
        }
    }
    EXPECT_GT(files, 100) << "the source folders were not found under " << root;
    std::string list;
    for (const std::string& v : found) list += "\n  " + v;
    EXPECT_TRUE(found.empty()) << "includes against the layer rule:" << list;
}

}  // namespace
