// The loader refuses a broken level with one line naming the file, the field and why.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/levels/level_catalog.h"
#include "content/levels/level_loader.h"
#include "engine/core/paths.h"
#include "tests/param_names.h"

namespace {

using content::LevelLoad;
using content::parseLevel;

// A small playable level; the cases below break one thing in it.
// Empty arguments keep the good part.
std::string level(std::string start = {}, std::string bay = {}, std::string obstacles = {}) {
    // The defaults fit together: the 30 x 40 ground reaches from -15 to 15 and from -20 to 20, the
    // car starts at z -10, the bay is centred at z 10 with a half width of 1.5, and the bollard at
    // x 4 is clear of both. A case that replaces one part therefore brings in only its own fault.
    if (start.empty()) start = R"({"position": [0, -10], "heading": 0})";
    if (bay.empty()) bay = R"({"position": [0, 10], "heading": 0, "size": [3, 5.5]})";
    if (obstacles.empty()) obstacles = R"([{"kind": "bollard", "position": [4, 0]}])";
    // The parts are pasted in as raw JSON without a check, so a case can pass a wrong type or a
    // misspelt field as easily as a wrong number.
    return R"({"name": "Test", "size": [30, 40], "start": )" + start + R"(, "bay": )" + bay +
           R"(, "obstacles": )" + obstacles + "}";
}

// The small level with further bays.
std::string withBays(const std::string& bays) {
    std::string text = level();
    // Inserts just before the last character, which is the closing brace, so the list becomes one
    // more field of the level. This relies on level() ending in the brace with nothing after it.
    text.insert(text.size() - 1, R"(, "bays": )" + bays);
    return text;
}

// One faulty level and the message expected for it. The short name serves both as the test's name
// and as the text shown on a failure.
struct Broken {
    const char* what;
    std::string text;
    std::string error;  // the first fault, in full
};

// GoogleTest finds this by argument-dependent lookup and prints the short name instead of the raw
// bytes of the struct.
void PrintTo(const Broken& c, std::ostream* out) {
    *out << c.what;
}

class BrokenLevelTest : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenLevelTest, IsRefusedWithOneLineNamingFileFieldAndWhy) {
    // The text comes from memory; the path is only a label, which each expected message starts
    // with.
    const LevelLoad load = parseLevel(GetParam().text, "levels/Modern/level07.json");
    EXPECT_FALSE(load.ok());
    // Stops the test here if the list is empty, as front() on an empty vector is undefined.
    ASSERT_FALSE(load.errors.empty());
    // Only the first error is compared, so a level may report more after it, but the order in
    // which the loader checks things matters to these cases.
    EXPECT_EQ(load.errors.front(), GetParam().error);
}

// The corners in the messages can be worked out by hand. A bay 3 wide at x 14 reaches 14 + 1.5 =
// 15.5, past the edge at 15, and its 10 + 2.75 = 12.75 is printed as 12.8. Turned to heading 90, a
// 3 x 8 bay at [12, 10] has its length across x, so it reaches 12 + 4 = 16 and 10 - 1.5 = 8.5. The
// further bay at z 19 ends at 21.75, past the edge at 20.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenLevelTest,
    ::testing::Values(
        Broken{"truncated", R"({"name": "Test", "size": [30, )",
               "levels/Modern/level07.json: (file): does not parse: [json.exception.parse_error."
               "101] parse error at line 1, column 31: syntax error while parsing value - "
               "unexpected end of input; expected '[', '{', or a literal"},
        Broken{"unknown kind", level({}, {}, R"([{"kind": "tree", "position": [4, 0]}])"),
               "levels/Modern/level07.json: obstacles[0].kind: unknown kind \"tree\" (one of box, "
               "wall, kerb, bollard, cone, barrier, car, pillar, ramp, floor, building, island, "
               "trolleybay)"},
        Broken{"start in a parked car",
               level({}, {}, R"([{"kind": "car", "model": 0, "position": [0.5, -9]}])"),
               "levels/Modern/level07.json: start.position: the car starts inside obstacles[0] "
               "(car)"},
        Broken{"bay beyond the ground",
               level({}, R"({"position": [14, 10], "heading": 0, "size": [3, 5.5]})"),
               "levels/Modern/level07.json: bay.position: the bay lies outside the level (its "
               "corner (15.5, 12.8) is beyond the 30 x 40 m ground)"},
        Broken{"bay turned across the edge",
               level({}, R"({"position": [12, 10], "heading": 90, "size": [3, 8]})"),
               "levels/Modern/level07.json: bay.position: the bay lies outside the level (its "
               "corner (16, 8.5) is beyond the 30 x 40 m ground)"},
        Broken{"start beyond the ground", level(R"({"position": [0, -19], "heading": 0})"),
               "levels/Modern/level07.json: start.position: the car would stand outside the "
               "level (its corner (-1.1, -22) is beyond the 30 x 40 m ground)"},
        Broken{"cone in the bay", level({}, {}, R"([{"kind": "cone", "position": [0.5, 11]}])"),
               "levels/Modern/level07.json: bay.position: obstacles[0] (cone) stands in the bay"},
        Broken{"missing start", R"({"name": "Test", "size": [30, 40], "bay": {}})",
               "levels/Modern/level07.json: start: missing"},
        Broken{"heading is text", level(R"({"position": [0, -10], "heading": "north"})"),
               "levels/Modern/level07.json: start.heading: must be a number from -360 to 360"},
        Broken{"misspelt field", level({}, {}, R"([{"kind": "bollard", "postion": [4, 0]}])"),
               "levels/Modern/level07.json: obstacles[0].postion: unknown field"},
        Broken{"car model beyond the roster",
               level({}, {}, R"([{"kind": "car", "model": 14, "position": [8, 0]}])"),
               "levels/Modern/level07.json: obstacles[0].model: must be a number from 0 to 13"},
        Broken{"a further bay beyond the ground",
               withBays(R"([{"position": [-5, 10], "heading": 0, "size": [3, 5.5]},
                            {"position": [0, 19], "heading": 0, "size": [3, 5.5]}])"),
               "levels/Modern/level07.json: bays[1].position: the bay lies outside the level (its "
               "corner (1.5, 21.8) is beyond the 30 x 40 m ground)"},
        Broken{"a bollard in a further bay",
               withBays(R"([{"position": [4, 0], "heading": 0, "size": [3, 5.5]}])"),
               "levels/Modern/level07.json: bays[0].position: obstacles[0] (bollard) stands in "
               "the bay"},
        Broken{"a further bay without its size",
               withBays(R"([{"position": [-5, 10], "heading": 0}])"),
               "levels/Modern/level07.json: bays[0].size: missing"},
        Broken{"bays not a list", withBays(R"({"position": [-5, 10]})"),
               "levels/Modern/level07.json: bays: must be a list"},
        Broken{"wall of no length",
               level({}, {}, R"([{"kind": "wall", "from": [4, 0], "to": [4, 0]}])"),
               "levels/Modern/level07.json: obstacles[0].to: must be apart from \"from\""}),
    [](const ::testing::TestParamInfo<Broken>& p) {
        // GoogleTest accepts only letters, digits and underscores in a test name, so "start in a
        // parked car" becomes "start_in_a_parked_car". Two cases must not end up with the same
        // name after this.
        std::string name = p.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(LevelLoaderTest, AGoodLevelLoadsWithItsDefaults) {
    const LevelLoad load = parseLevel(level({}, {},
                                            R"([{"kind": "wall", "from": [-5, 15], "to": [5, 15]},
                  {"kind": "car", "model": 3, "position": [8, 10], "heading": 180}])"),
                                      "test.json");
    ASSERT_TRUE(load.ok()) << load.firstError();
    const content::LevelData& l = *load.level;
    ASSERT_EQ(l.obstacles.size(), 2u);
    const content::Obstacle& wall = l.obstacles[0];
    // The wall is given by its two ends, [-5, 15] and [5, 15], and is stored as a centre, a
    // heading and a size whose z is the length: 5 - (-5) = 10.
    EXPECT_FLOAT_EQ(wall.size.z, 10.f);  // from..to is its length
    // The wall runs along x, and a length lies along z at heading 0, so it has to be turned by 90.
    EXPECT_FLOAT_EQ(wall.pose.heading, 90.f);
    // The position has two parts, and its y is the second number in the file, which is z on the
    // ground. Both ends have 15, so the midpoint does too.
    EXPECT_FLOAT_EQ(wall.pose.position.y, 15.f);
    EXPECT_EQ(wall.tag, "isfailed");
    EXPECT_GT(l.obstacles[1].size.z, 5.f);  // a parked pickup takes the roster's size
    // The small level's bay names no target, so this is the default width.
    EXPECT_FLOAT_EQ(l.bay.target.x, 1.f);
}

TEST(LevelLoaderTest, FurtherBaysLoadWithTheirOwnTargets) {
    const LevelLoad load = parseLevel(
        withBays(
            R"([{"position": [-8, 10], "y": 0, "heading": 90, "size": [3, 6], "target": [1, 2]}])"),
        "test.json");
    ASSERT_TRUE(load.ok()) << load.firstError();
    ASSERT_EQ(load.level->bays.size(), 1u);
    EXPECT_FLOAT_EQ(load.level->bays[0].pose.heading, 90.f);
    // As with positions, y is the second number of the pair, here the 2 of [1, 2].
    EXPECT_FLOAT_EQ(load.level->bays[0].target.y, 2.f);
    // Leaving out "bays" is no fault; it gives an empty list.
    EXPECT_TRUE(parseLevel(level(), "test.json").level->bays.empty());
}

TEST(LevelLoaderTest, AnUnreadableFileIsNamed) {
    // The first argument is the path to open and the second the name used in messages, so the
    // error shows the short name and not the full path.
    const LevelLoad load = content::loadLevelFile("/nonexistent/level.json", "levels/x.json");
    ASSERT_EQ(load.errors.size(), 1u);
    EXPECT_EQ(load.errors[0], "levels/x.json: (file): cannot be read");
}

TEST(BundledLevelsTest, EveryLevelOfEveryModeLoads) {
    // Levels are numbered from 1 up to and including the mode's count. The check is an EXPECT so
    // that one run lists every bundled level that fails, not just the first.
    for (const content::LevelMode& mode : content::levelModes())
        for (int n = 1; n <= mode.levels; ++n) {
            const LevelLoad load = content::loadBundledLevel(mode.name, n);
            EXPECT_TRUE(load.ok()) << load.firstError();
        }
}

TEST(BundledLevelsTest, TheFreeDriveMapLoadsWithSeveralBays) {
    const LevelLoad load = content::loadFreeDriveMap();
    ASSERT_TRUE(load.ok()) << load.firstError();
    // These are counted apart from the main bay, so at least two here means three or more goals on
    // the map.
    EXPECT_GE(load.level->bays.size(), 2u);
}

// A level file is read once and kept, but a file changed on disk is read again.
TEST(BundledLevelsTest, AChangedFileIsReadAgain) {
    // The bundled directory is a setting shared by the whole process, so it is remembered here and
    // put back at the end.
    const std::string before = engine::Paths::bundledDir();
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / "changed_level" / "levels" / "Modern";
    std::filesystem::create_directories(dir);
    // The loader looks for levels/Modern/level01.json below the bundled directory, so going up
    // twice from the folder of the file gives the directory to set.
    engine::Paths::setBundledDir(dir.parent_path().parent_path().string());
    // The stream is a temporary that is closed at the end of the statement, so the text is on disk
    // before the next load. Opening it this way also empties the old file first.
    auto write = [&](const std::string& text) { std::ofstream(dir / "level01.json") << text; };

    write(level());
    ASSERT_TRUE(content::loadBundledLevel("Modern", 1).ok());
    // Nothing was written since the load above, so this one may be answered from the kept copy and
    // must give the same level.
    EXPECT_EQ(content::loadBundledLevel("Modern", 1).level->obstacles.size(), 1u);
    // This write follows closely on the first one, so the change must be noticed even when little
    // time lies between them. One obstacle becomes two.
    write(level({}, {}, R"([{"kind": "bollard", "position": [4, 0]},
                          {"kind": "cone", "position": [-4, 0]}])"));
    const LevelLoad changed = content::loadBundledLevel("Modern", 1);
    ASSERT_TRUE(changed.ok()) << changed.firstError();
    EXPECT_EQ(changed.level->obstacles.size(), 2u);
    // The kept copy is still a good level at this point; a file that no longer parses must fail
    // and not fall back to it.
    write("{");
    EXPECT_FALSE(content::loadBundledLevel("Modern", 1).ok());

    engine::Paths::setBundledDir(before);
    // Going up twice removes the whole changed_level folder, not just the one for the mode.
    std::filesystem::remove_all(dir.parent_path().parent_path());
}

}  // namespace
