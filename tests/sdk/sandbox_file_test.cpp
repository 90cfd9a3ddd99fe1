// The sandbox file: layers over the defaults, and errors that name the key.

#include <gtest/gtest.h>

#include "sdk/sandbox/sandbox_file.h"
#include "tests/param_names.h"

namespace {

using sdk::AdFormat;
using sdk::AdNetwork;
using sdk::SandboxConfig;
using sdk::SandboxFile;

// Checks how sandbox text becomes a SandboxConfig laid over a default one, and how a refused text
// reports its place. The helper is for text that must be accepted: it turns a refusal into a test
// failure carrying the parser's message, then hands back defaults so the remaining checks still
// run. Broken texts skip the helper and go straight to the parser through a table, where a
// fragment of the message is compared. A last case does the same for a path that cannot be opened.
SandboxConfig parse(const std::string& text) {
    std::string error;
    auto c = SandboxFile::parse(text, SandboxConfig{}, error);
    EXPECT_TRUE(c) << error;
    return c.value_or(SandboxConfig{});
}

TEST(SandboxFile, LayersApplyAllThenTheNetworkThenTheFormat) {
    // Audience rewarded passes through three layers: "all" gives latency 2, "*" gives fill 0.25,
    // and its own entry turns fill to 0. Latency stays 2 because neither nearer layer sets it. In
    // the same way the banner's [0.1, 0.3] displaces the 2 from "all".
    const SandboxConfig c = parse(R"({
        "seed": 5, "autoEnd": false,
        "all": {"latency": 2, "viewLength": 4},
        "audience": {"*": {"fill": 0.25}, "rewarded": {"fill": false, "viewEnd": "skip"}},
        "mobileads": {"initLatency": 0.75, "banner": {"latency": [0.1, 0.3],
                      "error": {"code": 9, "message": "busy"}, "clicks": true}},
        "videoads": {"placements": {"Bonus": "rewarded"}, "interstitial": {"showFails": 0.5}},
        "_comment": "ignored"})");
    EXPECT_EQ(c.seed, 5u);
    EXPECT_FALSE(c.autoEnd);
    EXPECT_EQ(c.at(AdNetwork::VideoAds, AdFormat::Native).latencyMin, 2);
    EXPECT_EQ(c.at(AdNetwork::VideoAds, AdFormat::Native).viewLength, 4);
    EXPECT_EQ(c.at(AdNetwork::Audience, AdFormat::Banner).fillRate, 0.25);
    // Booleans stand for the ends of a chance: false reads as 0 here, and true gives the banner a
    // click rate of 1 below.
    EXPECT_EQ(c.at(AdNetwork::Audience, AdFormat::Rewarded).fillRate, 0);
    EXPECT_EQ(c.at(AdNetwork::Audience, AdFormat::Rewarded).viewEnd, sdk::ViewEnd::Skip);
    // A single latency number fills both ends of the range, so the maximum is 2 just like the
    // minimum checked above.
    EXPECT_EQ(c.at(AdNetwork::Audience, AdFormat::Rewarded).latencyMax, 2);
    const sdk::FormatBehaviour& banner = c.at(AdNetwork::MobileAds, AdFormat::Banner);
    EXPECT_EQ(banner.latencyMin, 0.1);
    EXPECT_EQ(banner.latencyMax, 0.3);
    EXPECT_EQ(banner.noFill.code, 9);
    EXPECT_EQ(banner.noFill.message, "busy");
    EXPECT_EQ(banner.clickRate, 1);
    EXPECT_EQ(c.network(AdNetwork::MobileAds).initLatency, 0.75);
    EXPECT_EQ(c.at(AdNetwork::VideoAds, AdFormat::Interstitial).showFailRate, 0.5);
    EXPECT_EQ(c.videoPlacementFormat("Bonus"), AdFormat::Rewarded);
}

TEST(SandboxFile, EachNetworkKeepsItsOwnErrorCodesByDefault) {
    const SandboxConfig c = parse("{}");
    EXPECT_EQ(c.at(AdNetwork::MobileAds, AdFormat::Interstitial).noFill.code, 3);
    EXPECT_EQ(c.at(AdNetwork::Audience, AdFormat::Interstitial).noFill.code, 1001);
    EXPECT_EQ(c.at(AdNetwork::VideoAds, AdFormat::Rewarded).noFill.code, 4);
    EXPECT_EQ(c.at(AdNetwork::MobileAds, AdFormat::Rewarded).viewLength, 1);
}

// The error is a fragment searched for inside the message, so the wording around it can change
// without breaking a row.
struct BadCase {
    const char* text;
    const char* error;
};

// GoogleTest finds this overload by argument-dependent lookup and prints a failing row through it,
// so it has to stay in the namespace of BadCase.
void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.error;
}

class SandboxFileBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(SandboxFileBad, ARefusedFileSaysWhere) {
    std::string error;
    EXPECT_FALSE(SandboxFile::parse(GetParam().text, SandboxConfig{}, error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// Several rows hold valid JSON with one value out of range: 1.5 is above the top chance of 1, and
// [2, 1] has its ends reversed. Placements are refused under audience, though the layering test
// accepts them under videoads.
INSTANTIATE_TEST_SUITE_P(
    Table, SandboxFileBad,
    ::testing::Values(
        BadCase{"[1]", "needs a JSON object"}, BadCase{"{", "not valid JSON"},
        BadCase{R"({"admob": {}})", "admob: is not a key"},
        BadCase{R"({"mobileads": {"poster": {}}})", "mobileads.poster: is not a format"},
        BadCase{R"({"mobileads": {"banner": {"fil": 1}}})", "mobileads.banner.fil"},
        BadCase{R"({"all": {"fill": 1.5}})", "all.fill: needs a chance"},
        BadCase{R"({"all": {"fill": "yes"}})", "all.fill"},
        BadCase{R"({"all": {"latency": -1}})", "all.latency: needs seconds"},
        BadCase{R"({"all": {"latency": [2, 1]}})", "max is below min"},
        BadCase{R"({"all": {"latency": [1]}})", "needs [min, max]"},
        BadCase{R"({"all": {"viewLength": 1e9}})", "all.viewLength"},
        BadCase{R"({"all": {"viewEnd": "maybe"}})", "all.viewEnd"},
        BadCase{R"({"all": {"error": {"code": 1.5}}})", "all.error.code"},
        BadCase{R"({"all": {"error": {"code": 1, "text": "x"}}})", "all.error.text"},
        BadCase{R"({"seed": -1})", "seed"}, BadCase{R"({"autoEnd": 1})", "autoEnd"},
        BadCase{R"({"audience": {"placements": {}}})", "audience.placements"},
        BadCase{R"({"videoads": {"placements": {"x": "banner"}}})", "videoads.placements.x"},
        BadCase{R"({"videoads": []})", "videoads: needs an object"}),
    paramnames::numbered);

TEST(SandboxFile, AMissingFileIsAnErrorThatNamesIt) {
    std::string error;
    EXPECT_FALSE(SandboxFile::load("/nonexistent/sandbox.json", SandboxConfig{}, error));
    EXPECT_NE(error.find("/nonexistent/sandbox.json"), std::string::npos);
}

}  // namespace
