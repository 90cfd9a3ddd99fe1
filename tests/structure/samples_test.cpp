// Samples and demos stay out of the game: the game's scene list holds only its own scenes,
// and nothing the game ships includes the sample or demo code.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "content/build_list.h"

namespace {

namespace fs = std::filesystem;

TEST(Samples, TheGamesSceneListHoldsOnlyTheGamesScenes) {
    std::set<std::string> game;
    for (const auto& entry : content::gameScenes()) game.insert(entry.name);
    for (const char* name : {"Splash", "MainMenu", "Gameplay", "GameplayCity", "multiLevel"})
        EXPECT_TRUE(game.count(name)) << name;
    for (const auto& entry : content::developerScenes())
        EXPECT_FALSE(game.count(entry.name)) << entry.name << " is a developer scene";
    std::set<std::string> all;
    for (const auto& entry : content::buildList()) EXPECT_TRUE(all.insert(entry.name).second);
    EXPECT_EQ(all.size(), game.size() + content::developerScenes().size());
}

// Only the scene list itself and the samples' own files reach into content/samples and
// content/demo.
TEST(Samples, NoShippedCodeIncludesTheSamplesOrDemos) {
    const fs::path root = PARKADE_SOURCE_DIR;
    std::string found;
    for (const char* layer : {"app", "content", "game", "sdk", "vehicle", "engine"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            if (!entry.is_regular_file() || relative.starts_with("content/samples/") ||
                relative.starts_with("content/demo/") || relative == "content/build_list.cpp")
                continue;
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);)
                if (line.find("#include \"content/samples/") != std::string::npos ||
                    line.find("#include \"content/demo/") != std::string::npos)
                    found += "\n  " + relative + ": " + line;
        }
    }
    EXPECT_TRUE(found.empty()) << "shipped code that includes a sample or demo:" << found;
}

}  // namespace
