// Bounded random inputs for the two parsers that read text from outside the game: the
// remote-configuration document and the ad sandbox file. Nothing may crash or trip a
// sanitizer, and whatever parses must hold together. PARKADE_FUZZ_SEED picks another run.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/remoteconfig/config_document.h"
#include "sdk/remoteconfig/config_value.h"
#include "sdk/sandbox/sandbox_file.h"

namespace {

using nlohmann::json;

// Feeds random text to the two parsers and checks the invariants of whatever they accept. Fuzzer
// makes the input in two ways: by editing a valid seed text, which stays close to the grammar, or
// by building a random JSON value from known keys and dumping it. The check functions take either
// kind; a refusal must come with an error text, and an accepted result must have its values in
// range. Each random test seeds its own Fuzzer from fuzzSeed() plus a different offset, so they
// draw different streams and a failing run can be repeated.
constexpr int kMutations = 3000;
constexpr int kStructured = 1500;

// Read as decimal; text that is not a number gives seed 0 and no error. The standard leaves the
// distribution's algorithm open, so a seed is sure to repeat a run only with the same standard
// library.
std::uint64_t fuzzSeed() {
    const char* s = std::getenv("PARKADE_FUZZ_SEED");
    return s ? std::strtoull(s, nullptr, 10) : 20240501u;
}

class Fuzzer {
  public:
    explicit Fuzzer(std::uint64_t seed) : rng_(seed) {}

    // Gives 0 to n - 1, so n must be at least 1; with 0 the range would be inverted, which the
    // distribution does not allow. Callers drawing from a size have to rule out empty first.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool coin() { return below(2) == 0; }
    const std::string& pick(const std::vector<std::string>& from) {
        return from[static_cast<std::size_t>(below(static_cast<int>(from.size())))];
    }

    // Applies one to four edits in turn, each to the result of the one before, so the text can
    // become empty halfway and the later edits must cope with that.
    std::string mutate(std::string s) {
        static const std::vector<std::string> tokens{
            "{",    "}",        "[",           "]",     "\"",       ":",       ",",
            "0",    "-1e999",   "1e308",       "true",  "null",     "\\u0000", "\\ud800",
            "\xff", "\"fill\"", "\"latency\"", "\"*\"", "[[[[[[[[", "}}}}"};
        const int edits = 1 + below(4);
        for (int i = 0; i < edits; ++i) {
            // Position 0 is the one valid choice for an empty string: insert, erase, substr and
            // resize accept it, and only the overwrite in case 0 needs its own guard.
            const std::size_t at =
                s.empty() ? 0 : static_cast<std::size_t>(below(static_cast<int>(s.size())));
            switch (below(5)) {
                case 0:
                    if (!s.empty()) s[at] = static_cast<char>(below(256));
                    break;
                case 1:
                    s.insert(at, pick(tokens));
                    break;
                case 2:
                    // Removes up to 7 characters; erase stops at the end of the string, so a count
                    // that runs past it is fine.
                    s.erase(at, static_cast<std::size_t>(below(8)));
                    break;
                case 3:
                    // Cuts the text off at the position, like a file that was only partly written.
                    s.resize(at);
                    break;
                default:
                    // Doubles a stretch of up to 15 characters. substr makes a copy first, so the
                    // insert does not read from the string it is changing.
                    s.insert(at, s.substr(at, static_cast<std::size_t>(below(16))));
                    break;
            }
        }
        return s;
    }

    // A random JSON value, mostly made of the keys and shapes the parsers know.
    json value(int depth) {
        // At depth 0 only the six scalar kinds can be drawn, which ends the recursion: value(4)
        // nests at most four containers.
        const int kind = depth <= 0 ? below(6) : below(8);
        switch (kind) {
            case 0:
                return coin();
            case 1:
                return below(2000) - 1000;
            case 2:
                return (below(2000) - 1000) / 100.0;
            case 3:
                return word();
            case 4:
                return nullptr;
            // Uses the full 64-bit range, so about half of these numbers are too large for a
            // signed 64-bit integer.
            case 5:
                return static_cast<std::uint64_t>(rng_());
            case 6: {
                json a = json::array();
                for (int i = below(4); i > 0; --i) a.push_back(value(depth - 1));
                return a;
            }
            default: {
                json o = json::object();
                // A word drawn twice overwrites its earlier member, so four rounds may leave fewer
                // than four keys.
                for (int i = below(5); i > 0; --i) o[word()] = value(depth - 1);
                return o;
            }
        }
    }

  private:
    std::string word() {
        static const std::vector<std::string> words{
            "seed",       "autoEnd",   "all",          "mobileads",  "audience", "videoads",
            "banner",     "rectangle", "interstitial", "rewarded",   "appopen",  "native",
            "*",          "fill",      "latency",      "error",      "code",     "message",
            "showFails",  "showError", "viewEnd",      "viewLength", "clicks",   "initLatency",
            "placements", "complete",  "skip",         "unknown",    "_note",    "AdsPriority",
            "admobAds",   ""};
        return pick(words);
    }

    std::mt19937_64 rng_;
};

void checkSandbox(const std::string& text) {
    std::string error;
    auto config = sdk::SandboxFile::parse(text, sdk::SandboxConfig{}, error);
    if (!config) {
        // A refusal without a reason would leave the caller nothing to report, so the error text
        // is part of the contract.
        EXPECT_FALSE(error.empty());
        return;
    }
    for (const auto& n : config->networks) {
        EXPECT_GE(n.initLatency, 0);
        for (const auto& f : n.formats) {
            // Written as comparisons that must hold, so a NaN rate fails too: each comparison with
            // NaN is false.
            EXPECT_TRUE(f.fillRate >= 0 && f.fillRate <= 1);
            EXPECT_TRUE(f.showFailRate >= 0 && f.showFailRate <= 1);
            EXPECT_TRUE(f.latencyMin >= 0 && f.latencyMin <= f.latencyMax);
            EXPECT_GE(f.viewLength, 0);
        }
    }
    // A placement name may only lead to a format that takes the full screen; a banner here would
    // mean the parser let a wrong format through.
    for (const auto& [id, format] : config->videoPlacements)
        EXPECT_TRUE(sdk::isFullScreen(format)) << id;
}

void checkDocument(const std::string& text) {
    std::string error;
    auto values = sdk::remoteconfig::ConfigDocument::parse(text, error);
    if (!values) {
        EXPECT_FALSE(error.empty());
        return;
    }
    for (const auto& [key, raw] : *values) {
        const sdk::remoteconfig::ConfigValue v(raw, sdk::remoteconfig::ValueSource::RemoteValue);
        (void)v.BooleanValue();
        // Holds for hostile numbers such as 1e999 as well. The boolean and long views have no
        // expected value here and are called only so that a sanitizer can see them run.
        EXPECT_TRUE(std::isfinite(v.DoubleValue())) << key;
        (void)v.LongValue();
    }
}

const std::vector<std::string>& sandboxSeeds() {
    static const std::vector<std::string> seeds{
        R"({"seed": 7, "autoEnd": true, "all": {"latency": 0.5, "viewLength": 1}})",
        R"({"mobileads": {"initLatency": 0.2, "banner": {"fill": 0.8, "latency": [0.2, 1.0]}}})",
        R"({"audience": {"*": {"fill": false, "error": {"code": 1001, "message": "No fill"}}}})",
        R"({"videoads": {"placements": {"Rewarded": "rewarded"}, "rewarded": {"viewEnd": "skip"}}})"};
    return seeds;
}

const std::vector<std::string>& documentSeeds() {
    static const std::vector<std::string> seeds{
        R"({"AdsPriority": 2.9, "admobAds": true, "crossPromoImage": "http://x/y.png"})",
        R"({"a": [1, {"b": null}], "c": "true", "d": -0.0, "e": 1e30})", "{}"};
    return seeds;
}

TEST(ParserFuzz, SandboxFileSurvivesMutatedFiles) {
    Fuzzer f(fuzzSeed());
    for (int i = 0; i < kMutations; ++i) checkSandbox(f.mutate(f.pick(sandboxSeeds())));
}

TEST(ParserFuzz, SandboxFileSurvivesRandomStructures) {
    Fuzzer f(fuzzSeed() + 1);
    // dump() throws on strings that are not UTF-8, but the word list is plain ASCII, so an
    // exception here would not come from the generator.
    for (int i = 0; i < kStructured; ++i) checkSandbox(f.value(4).dump());
}

TEST(ParserFuzz, RemoteDocumentSurvivesMutatedDocuments) {
    Fuzzer f(fuzzSeed() + 2);
    for (int i = 0; i < kMutations; ++i) checkDocument(f.mutate(f.pick(documentSeeds())));
}

TEST(ParserFuzz, RemoteDocumentSurvivesRandomStructuresAndBytes) {
    Fuzzer f(fuzzSeed() + 3);
    for (int i = 0; i < kStructured; ++i) checkDocument(f.value(5).dump());
    for (int i = 0; i < kStructured; ++i) {
        // The length is 0 to 63, so the empty input is among those tried, and the fill below
        // overwrites the zero bytes with arbitrary ones.
        std::string bytes(static_cast<std::size_t>(f.below(64)), '\0');
        for (char& c : bytes) c = static_cast<char>(f.below(256));
        checkDocument(bytes);
        checkSandbox(bytes);
    }
}

TEST(ParserFuzz, DeepNestingIsRefusedNotRecursedInto) {
    // A parser that used a stack frame for each bracket would need 100000 of them and could
    // overflow the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    checkDocument(deep);
    // The nesting is put under a key the sandbox file knows, so that the outermost value is still
    // an object.
    checkSandbox("{\"all\": " + deep + "}");
    std::string error;
    EXPECT_FALSE(sdk::remoteconfig::ConfigDocument::parse(deep, error));
}

}  // namespace
