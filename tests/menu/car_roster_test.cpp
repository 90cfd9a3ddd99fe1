// The car roster file: the bundled roster and the faults a broken one reports.

#include <gtest/gtest.h>

#include <set>

#include "content/cars/car_roster.h"

namespace menutest {
namespace {

TEST(CarRoster, TheBundledRosterHasFourteenCarsAndFourCustomisableOnes) {
    // The macro is a string literal that the compiler joins to the path, so the file is read from
    // the source tree wherever the test is run from.
    const content::CarRoster roster = content::loadCarRoster(PARKADE_SOURCE_DIR "/data/cars.json");
    ASSERT_TRUE(roster.ok()) << roster.errors.front();
    ASSERT_EQ(roster.cars.size(), 14u);
    // In a car, 0 means not customisable and any other value is its slot, so zeros are left out
    // and the four slots remain.
    std::set<int> customisable;
    for (const auto& car : roster.cars)
        if (car.customisable) customisable.insert(car.customisable);
    EXPECT_EQ(customisable, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(roster.cars[4].price, 500) << "the first car reached by Next";
}

// The price and the body are pasted in as raw JSON, while the name gets its quotes here. A price
// of 100 is therefore a number, and "500" passed with its own quotes becomes a text, which the
// parser must refuse.
std::string carJson(const std::string& name, const std::string& price, int customisable,
                    const std::string& body = "\"saloon\"") {
    return R"({"name": ")" + name + R"(", "price": )" + price + R"(, "body": )" + body +
           R"(, "size": [1.8, 1.4, 4.3], "colors": {"body": "#D83A3A", "trim": "#2B3440",
           "rims": "#C9CED6"}, "wheels": {"radius": 0.34, "wheelbase": 2.6, "drive": "front"},
           "handling": {"maxspeed": 60, "maxEngineTorque": 2450, "brakeTorque": 800,
           "steerAngle": 38, "mass": 1200}, "lamps": {"head": "#FFF3D6", "tail": "#E3241B",
           "reach": 28}, "styling": {"customisable": )" +
           std::to_string(customisable) + R"(, "rim": 2, "decals": ["none", "flames"]}})";
}

std::string rosterJson(std::vector<std::string> cars) {
    std::string out = R"({"paints": ["#FF0000", "#00FF00"], "cars": [)";
    // The comma goes before each entry except the first, as JSON allows none after the last.
    for (std::size_t i = 0; i < cars.size(); ++i) out += (i ? "," : "") + cars[i];
    return out + "]}";
}

// Looks for the text anywhere in any of the errors, so the tests do not depend on the order of the
// messages or on how many there are.
bool mentions(const content::CarRoster& r, const std::string& text) {
    for (auto& e : r.errors)
        if (e.find(text) != std::string::npos) return true;
    return false;
}

TEST(CarRoster, FaultsNameTheFileAndTheEntry) {
    std::vector<std::string> cars;
    // Fourteen cars, of which the first four take slots 1 to 4 and the rest take 0. This meets the
    // rules for the whole roster, so what is reported later comes from the entries changed below.
    for (int i = 0; i < 14; ++i)
        cars.push_back(carJson("Car" + std::to_string(i), "100", i < 4 ? i + 1 : 0));
    EXPECT_TRUE(content::parseCarRoster(rosterJson(cars), "cars.json").ok());

    auto broken = cars;
    // Keeps slot 4, so that the price is the only thing wrong with this car and the roster still
    // has its four customisable ones.
    broken[3] = carJson("Dune", "\"500\"", 4);
    // Many faults in one entry: the parser has to go on after the first and report each of those
    // looked for below.
    broken[5] = R"({"name": "Odd", "price": 5, "body": "tank", "size": [1, 2],
                    "colors": {"body": "red"}, "wheels": {"radius": 0.3, "drive": "sideways"},
                    "handling": {}, "lamps": {"head": "#FFF"},
                    "styling": {"customisable": 9, "rim": 5, "decals": ["none", "hearts"]}})";
    const auto roster = content::parseCarRoster(rosterJson(broken), "cars.json");
    EXPECT_FALSE(roster.ok());
    EXPECT_TRUE(mentions(roster, "cars.json: cars[3] (\"Dune\"): price must be a whole number"));
    EXPECT_TRUE(mentions(roster, "cars.json: cars[5] (\"Odd\"): size must be three numbers"));
    EXPECT_TRUE(mentions(roster, "cars[5] (\"Odd\"): colors.body must be a colour"));
    EXPECT_TRUE(mentions(roster, "cars[5] (\"Odd\"): maxspeed must be a number above 0"));
    EXPECT_TRUE(mentions(roster, "cars[5] (\"Odd\"): styling.customisable must be 0, or 1 to 4"));
    // The expected text stops after the first allowed value, so a body added later in the list
    // does not break the test.
    EXPECT_TRUE(mentions(roster, "cars[5] (\"Odd\"): body must be one of \"hatchback\""));
    EXPECT_TRUE(mentions(roster, "cars[5] (\"Odd\"): wheels.wheelbase must be a number above 0"));
    EXPECT_TRUE(mentions(roster, "cars[5] (\"Odd\"): wheels.drive must be one of \"front\""));
    EXPECT_TRUE(mentions(roster, "cars[5] (\"Odd\"): lamps.head must be a colour"));
    EXPECT_TRUE(mentions(roster, "cars[5] (\"Odd\"): styling.rim must be a rim design 0 to 4"));
    EXPECT_TRUE(mentions(roster, "cars[5] (\"Odd\"): styling.decals[1] must be one of"));
}

TEST(CarRoster, TheRosterNeedsFourteenCarsAndFourDistinctCustomisableOnes) {
    std::vector<std::string> cars;
    // Thirteen cars with the first three all in slot 1. That breaks three rules at once: the
    // count, no slot given twice, and four customisable cars.
    for (int i = 0; i < 13; ++i) cars.push_back(carJson("Car", "100", i < 3 ? 1 : 0));
    const auto roster = content::parseCarRoster(rosterJson(cars), "cars.json");
    EXPECT_TRUE(mentions(roster, "the roster needs 14 cars, it has 13"));
    EXPECT_TRUE(mentions(roster, "customisable 1 is given to two cars"));
    EXPECT_TRUE(mentions(roster, "exactly four cars must be customisable"));
    // Text that is not JSON gives a roster that is not ok; no exception reaches the caller.
    EXPECT_FALSE(content::parseCarRoster("{not json", "cars.json").ok());
}

TEST(CarRoster, PaintsAndWheelsAreChecked) {
    std::vector<std::string> cars;
    for (int i = 0; i < 14; ++i) cars.push_back(carJson("Car", "100", i < 4 ? i + 1 : 0));
    std::string doc = rosterJson(cars);
    const auto good = content::parseCarRoster(doc, "cars.json");
    ASSERT_TRUE(good.ok()) << good.errors.front();
    EXPECT_EQ(good.paints.size(), 2u);
    EXPECT_EQ(good.cars[0].rim, 2);
    // Slots count from 1, so slot 3 is the car at index 2. The addresses are compared, which means
    // the call must return a pointer into the roster's own list, usable only as long as the roster
    // is.
    EXPECT_EQ(good.customisableCar(3), &good.cars[2]);
    // A slot that no car has gives null, so callers need to check.
    EXPECT_EQ(good.customisableCar(5), nullptr);

    // The 9 characters are the seven of the colour and its two quotes. No car uses this colour, so
    // the first match is the second paint.
    doc.replace(doc.find(R"("#00FF00")"), 9, R"("green")");
    EXPECT_TRUE(mentions(content::parseCarRoster(doc, "cars.json"),
                         "cars.json: paints[1] must be a colour"));
    cars[7] = carJson("Long", "100", 0);
    // The 16 characters cover the field's name, the colon, the space and 2.6. The new wheelbase of
    // 5.0 is longer than the car, whose size gives a length of 4.3.
    cars[7].replace(cars[7].find(R"("wheelbase": 2.6)"), 16, R"("wheelbase": 5.0)");
    EXPECT_TRUE(
        mentions(content::parseCarRoster(rosterJson(cars), "cars.json"),
                 "cars[7] (\"Long\"): wheels.wheelbase must be shorter than the car's length"));
}

}  // namespace
}  // namespace menutest
