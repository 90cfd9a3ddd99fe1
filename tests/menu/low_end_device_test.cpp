// The low-end device check: it reads a phone system's version, and leaves desktops alone.

#include "engine/render/camera.h"
#include "game/menu/LowEndDevice.h"
#include "menu_fixture.h"

namespace menutest {
namespace {

using game::LowEndDevice;

// Positions count from zero over all the digits in the string. "Android OS 5.1 / API-22
// (LMY47D/..." gives 5122471743759, whose positions 2 and 3 read 22. The Ubuntu row gives
// 220436508664, where they read 04, hence the number 4. Desktop strings yield numbers too, so the
// version alone cannot tell a phone.
TEST(LowEndDeviceRule, ReadsTheDigitsAtPositionsTwoAndThreeOfAPhoneSystem) {
    struct Case {
        const char* os;
        bool mobile;
        const char* digits;
        int version;  // -1: too few digits
    };
    const Case cases[] = {
        {"Android OS 5.1 / API-22 (LMY47D/1743759)", true, "5122471743759", 22},
        {"Android OS 6.0 / API-23 (MRA58K/2256973)", true, "6023582256973", 23},
        {"Android OS 4.4 / API-19", true, "4419", 19},
        {"Android OS 5", true, "5", -1},
        {"Debian GNU/Linux 12 (bookworm), Linux 6.1.0 x86_64", false, "126108664", 61},
        {"Ubuntu 22.04.3 LTS, Linux 6.5.0 x86_64", false, "220436508664", 4},
        {"Windows 10  (10.0.19045) 64bit", false, "101001904564", 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LowEndDevice::isMobileSystem(c.os), c.mobile) << c.os;
        const std::string digits = LowEndDevice::digitsOf(c.os);
        EXPECT_EQ(digits, c.digits) << c.os;
        const auto version = LowEndDevice::versionNumber(digits);
        // An empty result, as for the single digit of "Android OS 5", is turned into the table's
        // -1.
        EXPECT_EQ(version ? *version : -1, c.version) << c.os;
    }
}

class LowEndCheck : public MenuFixture {
  public:
    // The main camera is dereferenced unchecked, so call this after startMenu() has loaded the
    // scene.
    engine::Camera& camera() { return *engine::Camera::main(); }
};

// 22 and 23 sit on either side of the limit. The Mac row's digits are 10157, which would read 15,
// so it too stays untouched only because it is no phone.
TEST_F(LowEndCheck, APhoneAtApiLevel22OrBelowDropsToTheLowestQuality) {
    struct Case {
        const char* os;
        bool lowered;
    };
    const Case cases[] = {
        {"Android OS 5.1 / API-22 (LMY47D/1743759)", true},
        {"Android OS 4.4 / API-19 (KOT49H)", true},
        {"Android OS 6.0 / API-23 (MRA58K/2256973)", false},
        {"Android OS 5", false},  // too few digits: no check
        // Desktops: their digits would read 4 and 10, both "low-end" by the phone rule.
        {"Ubuntu 22.04.3 LTS, Linux 6.5.0-26-generic x86_64", false},
        {"Windows 10  (10.0.19045) 64bit", false},
        {"Mac OS X 10.15.7", false},
    };
    game::MenuManager& menu = startMenu();
    for (const Case& c : cases) {
        // One menu serves all the rows, so quality, far plane and log are reset each time;
        // otherwise the API-23 row would start with the 0 and 100 left by the API-19 row.
        engine::Platform::setQualityLevel(2);
        camera().farClipPlane = 1000.f;
        log.clear();
        menu.lowEndDeviceCheck(c.os);
        EXPECT_EQ(engine::Platform::qualityLevel(), c.lowered ? 0 : 2) << c.os;
        EXPECT_FLOAT_EQ(camera().farClipPlane, c.lowered ? 100.f : 1000.f) << c.os;
        EXPECT_EQ(logged("in if of android version"), c.lowered) << c.os;
    }
}

TEST_F(LowEndCheck, APhoneLogsItsDigitsAndVersion) {
    game::MenuManager& menu = startMenu();
    menu.lowEndDeviceCheck("Android OS 6.0 / API-23 (MRA58K)");
    // The digits are 602358, the last two coming from MRA58K; positions 2 and 3 give the 23
    // expected below.
    EXPECT_TRUE(logged("60235"));
    EXPECT_TRUE(logged("android version is 23"));
}

TEST_F(LowEndCheck, TheMenuStartRunsTheCheckOnThisMachinesSystem) {
    startMenu();
    EXPECT_TRUE(logged("Low-end device check skipped")) << "this test runs on a desktop";
    EXPECT_EQ(engine::Platform::qualityLevel(), 2);
}

}  // namespace
}  // namespace menutest
