// Device facts: the identifier is random, kept, and replaced when its file is damaged.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <regex>

#include "engine/core/engine.h"
#include "engine/platform/device_info.h"
#include "engine/platform/platform.h"
#include "engine/platform/quality_settings.h"
#include "engine/platform/vibration.h"

namespace {

// Checks the device identifier, the system name, quality levels, vibration and the quit request
// through the engine's static functions. The identifier tests work on files in the temporary
// folder, with the process id in the name so that parallel runs do not share them. ScratchFile
// removes such a file before and after use. Quality level and rumble handler are process-wide
// state, so a test that sets them affects what runs later.
std::string path(const char* name) {
    return ::testing::TempDir() + "/" + std::to_string(::getpid()) + "_" + name;
}

// A file of the temporary folder, removed when the test ends however it ends.
struct ScratchFile {
    // The leading :: picks the free function, as the member of the same name hides it. Removing
    // first makes a leftover file count as missing.
    explicit ScratchFile(const char* name) : path(::path(name)) { std::remove(path.c_str()); }
    ~ScratchFile() { std::remove(path.c_str()); }
    const std::string path;
};

TEST(DeviceInfo, IdentifierIsKeptAcrossCallsAndIsHex) {
    const ScratchFile scratch("device_id_kept.txt");
    const std::string& file = scratch.path;
    const std::string id = engine::DeviceInfo::deviceIdentifierIn(file);
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_EQ(engine::DeviceInfo::deviceIdentifierIn(file), id);
    std::string stored;
    // getline drops the line end, so a newline after the stored identifier makes no difference.
    std::getline(std::ifstream(file), stored);
    EXPECT_EQ(stored, id);
}

TEST(DeviceInfo, ADamagedFileGetsANewIdentifierAndTwoDevicesDiffer) {
    const ScratchFile fileA("device_id_a.txt"), fileB("device_id_b.txt");
    const std::string &a = fileA.path, &b = fileB.path;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // identifier is read.
    std::ofstream(a) << "not an identifier\n";
    const std::string idA = engine::DeviceInfo::deviceIdentifierIn(a);
    EXPECT_TRUE(std::regex_match(idA, std::regex("[0-9a-f]{32}")));
    // File b does not exist yet, so it gets its own random identifier.
    EXPECT_NE(engine::DeviceInfo::deviceIdentifierIn(b), idA);
}

TEST(DeviceInfo, OperatingSystemNamesTheKernel) {
    EXPECT_NE(engine::DeviceInfo::operatingSystem().find("Linux"), std::string::npos);
}

TEST(QualitySettings, LevelsAreClampedToTheNames) {
    const int last = static_cast<int>(engine::QualitySettings::names().size()) - 1;
    // setLevel returns the level it really set: -3 becomes 0, 99 the last index.
    EXPECT_EQ(engine::QualitySettings::setLevel(-3), 0);
    EXPECT_EQ(engine::QualitySettings::setLevel(99), last);
    EXPECT_EQ(engine::QualitySettings::setLevel(1), 1);
    EXPECT_EQ(engine::QualitySettings::level(), 1);
}

TEST(Vibration, RumblesWhereThereIsAControllerAndCountsEveryRequest) {
    engine::Vibration::setRumble({});
    const int before = engine::Vibration::requests();
    // With no handler nothing rumbles, but the request still counts, hence before + 2 at the end.
    EXPECT_FALSE(engine::Vibration::vibrate());
    int rumbles = 0;
    engine::Vibration::setRumble([&] { return ++rumbles > 0; });
    EXPECT_TRUE(engine::Vibration::vibrate());
    EXPECT_EQ(rumbles, 1);
    EXPECT_EQ(engine::Vibration::requests(), before + 2);
    // The handler refers to the local counter, so it must be gone before the test returns.
    engine::Vibration::setRumble({});
}

TEST(Platform, QuitAsksTheRunningEngineToStop) {
    engine::Engine engine{{std::make_shared<engine::SimulatedClock>(), 0.02f}};
    EXPECT_FALSE(engine.quitRequested());
    // The call names no engine; it has to find the running one, and only raises its flag.
    engine::Platform::quit();
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
