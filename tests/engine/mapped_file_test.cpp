// A file mapped read-only shows its bytes as they are on disk; what cannot be mapped is
// refused, so that its reader falls back to reading it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/mapped_file.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

TEST(MappedFile, ShowsTheBytesOfAFileAndRefusesWhatItCannotMap) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("mapped-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string bytes(70000, '\0');  // more than a page, with a zero byte inside
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    std::ofstream(dir / "data.bin", std::ios::binary) << bytes;
    std::ofstream(dir / "empty.bin").flush();

    const auto mapped = MappedFile::open((dir / "data.bin").string());
    ASSERT_NE(mapped, nullptr);
    ASSERT_EQ(mapped->size(), bytes.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(mapped->data()), mapped->size()), bytes);

    for (const char* name : {"missing.bin", "empty.bin", "."})
        EXPECT_EQ(MappedFile::open((dir / name).string()), nullptr) << name;
    // A file whose size the system does not report (it is made as it is read).
    EXPECT_EQ(MappedFile::open("/proc/self/status"), nullptr);
    fs::remove_all(dir);
}

}  // namespace
