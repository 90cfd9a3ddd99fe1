// The names scripts and the console use for keys and the controller's buttons and axes.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/input/input_names.h"

using namespace engine;

namespace {

// The null cases sit at the edges: F0 and F13 lie just outside F1 to F12, "F1x" has a valid start
// with a character left over, and "up" and "a" show that case counts.
TEST(InputNames, KeysByTheirOwnNamesAndNothingElse) {
    const struct {
        std::string_view name;
        std::optional<Key> key;
    } cases[] = {
        {"Up", Key::Up},      {"Space", Key::Space}, {"A", Key::A},
        {"Z", Key::Z},        {"0", Key::Num0},      {"9", Key::Num9},
        {"F1", Key::F1},      {"F12", Key::F12},     {"F13", std::nullopt},
        {"F0", std::nullopt}, {"F1x", std::nullopt}, {"up", std::nullopt},
        {"a", std::nullopt},  {"", std::nullopt},    {"Unknown", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(keyFromName(c.name), c.key) << c.name;
}

TEST(InputNames, ControllerButtonsAndAxes) {
    EXPECT_EQ(padButtonFromName("South"), PadButton::South);
    EXPECT_EQ(padButtonFromName("DpadRight"), PadButton::DpadRight);
    // "A" names a key in the test above but no controller button; the two sets of names are
    // separate.
    EXPECT_EQ(padButtonFromName("A"), std::nullopt);
    EXPECT_EQ(padAxisFromName("LeftX"), PadAxis::LeftX);
    EXPECT_EQ(padAxisFromName("RightTrigger"), PadAxis::RightTrigger);
    EXPECT_EQ(padAxisFromName("Count"), std::nullopt);
    // The names come back as one text, so the check is for a substring.
    EXPECT_NE(padAxisNames().find("LeftTrigger"), std::string::npos);
}

}  // namespace
