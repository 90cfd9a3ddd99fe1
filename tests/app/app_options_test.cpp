// The command line: every bad value is refused with one line naming the option and the
// value, and nothing after a bad value is silently dropped.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/app_options.h"

namespace {

// The result is empty when an argument is refused, and the reason is then in error.
std::optional<app::AppOptions> parse(std::vector<std::string> args, std::string& error) {
    return app::parseOptions(args, error);
}

TEST(AppOptions, NumbersOutsideWhatTheySetAreRefusedNamingOptionAndValue) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // A row may spell out the allowed range or stop before it, because only the start of the
    // message is compared. 2147483648 is one more than the largest 32-bit int, and 1e30 is a whole
    // number but lies beyond the largest seed.
    const Case cases[] = {
        {{"--fps", "nan"}, "--fps: 'nan' is not a number of frames per second from 0.01 to 10000"},
        {{"--fps", "inf"}, "--fps: 'inf' is not a number of frames per second"},
        {{"--fps", "1e300"}, "--fps: '1e300' is not a number of frames per second"},
        {{"--fps", "0"}, "--fps: '0' is not a number of frames per second"},
        {{"--seed", "1e300"},
         "--seed: '1e300' is not a whole number from 0 to 9223372036854775807"},
        {{"--seed", "nan"}, "--seed: 'nan' is not a whole number"},
        {{"--seed", "1e30"}, "--seed: '1e30' is not a whole number"},
        {{"--seed", "-1"}, "--seed: '-1' is not a whole number"},
        {{"--seconds", "inf"}, "--seconds: 'inf' is not a number of seconds from 0 to 1000000000"},
        {{"--seconds", "nan"}, "--seconds: 'nan' is not a number of seconds"},
        {{"--frames", "2147483648"}, "--frames: '2147483648' is not a whole number of frames"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.args, error)) << c.args[0] << " " << c.args[1];
        // Searching backwards from position 0 can match only at index 0, so this is a starts-with
        // check; a text found later, or not at all, gives npos and fails.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    std::string error;
    // 30 and 2.5 have exact binary forms, so the fps and seconds can be compared without a
    // tolerance.
    auto o = parse({"--seed", "18", "--fps", "30", "--seconds", "2.5", "--frames", "5"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->seed, 18u);
    EXPECT_EQ(o->fps, 30);
    EXPECT_EQ(o->seconds, 2.5);
    EXPECT_EQ(o->frames, 5);
}

TEST(AppOptions, ABadServiceOptionIsRefusedAndTheGoodOnesAreAllKept) {
    std::string error;
    EXPECT_FALSE(parse({"--remote-config", "javascript:alert(1)", "--offline"}, error));
    EXPECT_EQ(error, "--remote-config 'javascript:alert(1)' is not an http, https or file address");
    // Here the scheme is an accepted one but nothing follows the slashes, so the message carries a
    // second part with the reason.
    EXPECT_FALSE(parse({"--remote-config", "http://", "--offline"}, error));
    EXPECT_EQ(error,
              "--remote-config 'http://' is not an http, https or file address: the "
              "address has no host");
    auto o = parse({"--remote-config", "http://127.0.0.1:9/c.json", "--offline"}, error);
    ASSERT_TRUE(o) << error;
    // Names and values stay separate strings in the order given, so the list can be handed on as
    // arguments.
    EXPECT_EQ(o->passThrough, (std::vector<std::string>{"--remote-config",
                                                        "http://127.0.0.1:9/c.json", "--offline"}));
}

TEST(AppOptions, FilesThatAreFoldersOrMissingAreRefused) {
    const std::string folder = ::testing::TempDir();
    for (const char* option : {"--script", "--ads-sandbox"}) {
        // One path exists but is a folder, the other does not exist; both get the same message,
        // with the path repeated as it was typed.
        for (const std::string& value : {folder, folder + "/no-such-file.pks"}) {
            std::string error;
            EXPECT_FALSE(parse({option, value}, error)) << option << " " << value;
            EXPECT_EQ(error, std::string(option) + ": '" + value + "' is not a file");
        }
    }
}

}  // namespace
