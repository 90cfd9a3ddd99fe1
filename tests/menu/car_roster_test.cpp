// The car roster file: the bundled roster and the faults a broken one reports.

#include <gtest/gtest.h>

#include <set>

#include "content/menu/car_roster.h"

namespace menutest {
namespace {

TEST(CarRoster, TheBundledRosterHasFourteenCarsAndFourCustomisableOnes) {
    const content::CarRoster roster = content::loadCarRoster(PARKADE_SOURCE_DIR "/data/cars.json");
    ASSERT_TRUE(roster.ok()) << roster.errors.front();
    ASSERT_EQ(roster.cars.size(), 14u);
    std::set<int> customisable;
    for (const auto& car : roster.cars)
        if (car.customisable) customisable.insert(car.customisable);
    EXPECT_EQ(customisable, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(roster.cars[4].price, 500) << "the first car reached by Next";
}

std::string carJson(const std::string& name, const std::string& price, int customisable) {
    return R"({"name": ")" + name + R"(", "price": )" + price +
           R"(, "size": [1.8, 1.4, 4.3], "colors": {"body": "#D83A3A", "cabin": "#2B3440",
           "rims": "#C9CED6"}, "handling": {"maxspeed": 60, "maxEngineTorque": 2450,
           "brakeTorque": 800, "steerAngle": 38, "mass": 1200}, "customisable": )" +
           std::to_string(customisable) + "}";
}

std::string rosterJson(std::vector<std::string> cars) {
    std::string out = R"({"cars": [)";
    for (std::size_t i = 0; i < cars.size(); ++i) out += (i ? "," : "") + cars[i];
    return out + "]}";
}

bool mentions(const content::CarRoster& r, const std::string& text) {
    for (auto& e : r.errors)
        if (e.find(text) != std::string::npos) return true;
    return false;
}

TEST(CarRoster, FaultsNameTheFileAndTheEntry) {
    std::vector<std::string> cars;
    for (int i = 0; i < 14; ++i)
        cars.push_back(carJson("Car" + std::to_string(i), "100", i < 4 ? i + 1 : 0));
    EXPECT_TRUE(content::parseCarRoster(rosterJson(cars), "cars.json").ok());

    auto broken = cars;
    broken[3] = carJson("Dune", "\"500\"", 4);
    broken[5] = R"({"name": "Odd", "price": 5, "size": [1, 2], "colors": {"body": "red"},
                    "handling": {}, "customisable": 9})";
    const auto roster = content::parseCarRoster(rosterJson(broken), "cars.json");
    EXPECT_FALSE(roster.ok());
    EXPECT_TRUE(mentions(roster, "cars.json: cars[3] (\"Dune\"): price must be a whole number"));
    EXPECT_TRUE(mentions(roster, "cars.json: cars[5] (\"Odd\"): size must be three numbers"));
    EXPECT_TRUE(mentions(roster, "cars[5] (\"Odd\"): colors.body must be a colour"));
    EXPECT_TRUE(mentions(roster, "cars[5] (\"Odd\"): maxspeed must be a number above 0"));
    EXPECT_TRUE(mentions(roster, "cars[5] (\"Odd\"): customisable must be 0, or 1 to 4"));
}

TEST(CarRoster, TheRosterNeedsFourteenCarsAndFourDistinctCustomisableOnes) {
    std::vector<std::string> cars;
    for (int i = 0; i < 13; ++i) cars.push_back(carJson("Car", "100", i < 3 ? 1 : 0));
    const auto roster = content::parseCarRoster(rosterJson(cars), "cars.json");
    EXPECT_TRUE(mentions(roster, "the roster needs 14 cars, it has 13"));
    EXPECT_TRUE(mentions(roster, "customisable 1 is given to two cars"));
    EXPECT_TRUE(mentions(roster, "exactly four cars must be customisable"));
    EXPECT_FALSE(content::parseCarRoster("{not json", "cars.json").ok());
}

}  // namespace
}  // namespace menutest
