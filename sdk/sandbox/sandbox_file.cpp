/*
 * Turns JSON text into a sandbox configuration by writing the keys it finds over a copy of a base
 * configuration. load() reads the bytes and hands them to parse(), which walks the document from
 * readTop through readNetwork and readFormat down to small readers for single values. Broad blocks
 * are applied before narrow ones, so the narrower setting wins. The readers share one Reader and
 * return false at the first problem, which stops the whole walk; the half-changed copy is then
 * dropped and the caller gets the error text.
 */
#include "sdk/sandbox/sandbox_file.h"

#include <cmath>
#include <fstream>
#include <vector>

#include "engine/core/strings.h"
#include "engine/platform/safe_json.h"

namespace sdk {
namespace {

using nlohmann::json;
// In seconds; the upper bound for every value that goes through readTime: latencies, view lengths
// and initLatency.
constexpr double kLongestTime = 3600;
constexpr std::size_t kMaxFileBytes = 1 << 20;

// Every reader reports the first problem it finds, with the path of the key.
struct Reader {
    std::string error;
    // Returns false in every case so that a reader can record the problem and give up in one
    // statement. A later call does not replace the text already stored.
    bool fail(const std::string& where, const std::string& what) {
        if (error.empty()) error = where + ": " + what;
        return false;
    }
};

bool isComment(const std::string& key) {
    return !key.empty() && key[0] == '_';
}

bool readTime(Reader& r, const std::string& where, const json& v, double& out) {
    if (!v.is_number()) return r.fail(where, "needs a number of seconds");
    const double d = v.get<double>();
    if (!std::isfinite(d) || d < 0 || d > kLongestTime)
        return r.fail(where, engine::cat("needs seconds from 0 to ", kLongestTime));
    // Written only once the checks have passed, so a refused value leaves the earlier layer's
    // setting in place.
    out = d;
    return true;
}

bool readChance(Reader& r, const std::string& where, const json& v, double& out) {
    // The booleans stand for the two ends of the range: "fill": false stores 0, so no load fills,
    // and true stores 1.
    if (v.is_boolean()) {
        out = v.get<bool>() ? 1 : 0;
        return true;
    }
    if (!v.is_number()) return r.fail(where, "needs true, false or a chance from 0 to 1");
    const double d = v.get<double>();
    if (!std::isfinite(d) || d < 0 || d > 1) return r.fail(where, "needs a chance from 0 to 1");
    out = d;
    return true;
}

bool readLatency(Reader& r, const std::string& where, const json& v, FormatBehaviour& f) {
    if (v.is_array()) {
        if (v.size() != 2) return r.fail(where, "needs [min, max]");
        // Both ends go through locals so that the pair is stored only when it is whole and in
        // order: [0.2, 1.0] is taken, [1.0, 0.2] is refused. Equal ends are allowed, and a single
        // number such as 0.5 is stored as both ends further down.
        double lo = 0, hi = 0;
        if (!readTime(r, where, v[0], lo) || !readTime(r, where, v[1], hi)) return false;
        if (hi < lo) return r.fail(where, "max is below min");
        f.latencyMin = lo;
        f.latencyMax = hi;
        return true;
    }
    double t = 0;
    if (!readTime(r, where, v, t)) return false;
    f.latencyMin = f.latencyMax = t;
    return true;
}

// Only the keys present are written, so {"code": 4} changes the code and keeps the message from
// the layer below.
bool readError(Reader& r, const std::string& where, const json& v, AdErrorDef& out) {
    if (!v.is_object()) return r.fail(where, "needs {\"code\": N, \"message\": \"…\"}");
    for (auto& [key, value] : v.items()) {
        if (key == "code") {
            if (!value.is_number_integer()) return r.fail(where + ".code", "needs a whole number");
            // Read into a wide type and checked there, so the cast to int afterwards cannot change
            // the value.
            const auto code = value.get<long long>();
            if (code < -1000000 || code > 1000000)
                return r.fail(where + ".code", "is out of range");
            out.code = static_cast<int>(code);
        } else if (key == "message") {
            if (!value.is_string()) return r.fail(where + ".message", "needs a text");
            out.message = value.get<std::string>();
        } else if (!isComment(key)) {
            return r.fail(where + "." + key, "is not a key of an error");
        }
    }
    return true;
}

bool readViewEnd(Reader& r, const std::string& where, const json& v, ViewEnd& out) {
    // get<std::string>() throws on a value that is not a string, so the type is tested first; a
    // wrong type and an unknown word then share one message.
    auto e = v.is_string() ? parseViewEnd(v.get<std::string>()) : std::nullopt;
    if (!e) return r.fail(where, "needs \"complete\", \"skip\" or \"unknown\"");
    out = *e;
    return true;
}

// Maps a key of the file to its field, whose name often differs: "error" sets noFill, "showFails"
// sets showFailRate and "clicks" sets clickRate. A new format key needs its line here, before the
// final fail.
bool readFormatKey(Reader& r, const std::string& where, const std::string& key, const json& v,
                   FormatBehaviour& f) {
    const std::string at = where + "." + key;
    if (key == "fill") return readChance(r, at, v, f.fillRate);
    if (key == "latency") return readLatency(r, at, v, f);
    if (key == "error") return readError(r, at, v, f.noFill);
    if (key == "showFails") return readChance(r, at, v, f.showFailRate);
    if (key == "showError") return readError(r, at, v, f.showError);
    if (key == "viewEnd") return readViewEnd(r, at, v, f.viewEnd);
    if (key == "viewLength") return readTime(r, at, v, f.viewLength);
    if (key == "clicks") return readChance(r, at, v, f.clickRate);
    if (isComment(key)) return true;
    return r.fail(at, "is not a key of a format");
}

// Applies one format block to each of the targets.
bool readFormat(Reader& r, const std::string& where, const json& v,
                const std::vector<FormatBehaviour*>& targets) {
    // Each key is read again for each target, and a failure may leave some targets already
    // changed. That does no harm because parse() works on a copy.
    if (!v.is_object()) return r.fail(where, "needs an object");
    for (auto& [key, value] : v.items())
        for (FormatBehaviour* f : targets)
            if (!readFormatKey(r, where, key, value, *f)) return false;
    return true;
}

// The pointers lead into n's own array, so n must stay where it is while they are in use.
std::vector<FormatBehaviour*> allFormats(NetworkBehaviour& n) {
    std::vector<FormatBehaviour*> out;
    for (auto& f : n.formats) out.push_back(&f);
    return out;
}

bool readPlacements(Reader& r, const json& v, SandboxConfig& config) {
    if (!v.is_object()) return r.fail("videoads.placements", "needs an object of id: format");
    for (auto& [id, format] : v.items()) {
        auto f = format.is_string() ? parseFormat(format.get<std::string>()) : std::nullopt;
        if (!f || !isFullScreen(*f))
            return r.fail("videoads.placements." + id, "needs \"interstitial\" or \"rewarded\"");
        // Adds to the placements of the base or replaces the same id; ids that are not mentioned
        // keep their format.
        config.videoPlacements[id] = *f;
    }
    return true;
}

bool readNetwork(Reader& r, AdNetwork network, const json& v, SandboxConfig& config) {
    const std::string name = networkName(network);
    if (!v.is_object()) return r.fail(name, "needs an object");
    NetworkBehaviour& n = config.network(network);
    // The wildcard block is applied before the loop, so a named format overrides it wherever the
    // two stand in the file. With "*": {"fill": false} and "banner": {"fill": 0.8}, banners end at
    // 0.8 and the other formats at 0. The contains() test matters too, as [] on a const json
    // object requires the key to exist.
    if (v.contains("*") && !readFormat(r, name + ".*", v["*"], allFormats(n))) return false;
    for (auto& [key, value] : v.items()) {
        if (key == "*" || isComment(key)) continue;
        if (key == "initLatency") {
            if (!readTime(r, name + ".initLatency", value, n.initLatency)) return false;
        } else if (key == "placements" && network == AdNetwork::VideoAds) {
            if (!readPlacements(r, value, config)) return false;
        } else if (auto f = parseFormat(key)) {
            if (!readFormat(r, name + "." + key, value, {&n.at(*f)})) return false;
        } else {
            return r.fail(name + "." + key, "is not a format of the network");
        }
    }
    return true;
}

bool readTop(Reader& r, const json& doc, SandboxConfig& config) {
    if (!doc.is_object()) return r.fail("the file", "needs a JSON object");
    // Applied to every format of every network before any network block is read, for the same
    // reason: "all" with latency 0.5 must not overwrite a banner latency given under "mobileads".
    if (doc.contains("all")) {
        std::vector<FormatBehaviour*> every;
        for (auto& n : config.networks)
            for (FormatBehaviour* f : allFormats(n)) every.push_back(f);
        if (!readFormat(r, "all", doc["all"], every)) return false;
    }
    for (auto& [key, value] : doc.items()) {
        if (key == "all" || isComment(key)) continue;
        if (key == "seed") {
            // The JSON parser stores whole numbers from 0 up as unsigned, so -1 and 7.0 are both
            // refused here.
            if (!value.is_number_unsigned()) return r.fail("seed", "needs a whole number from 0");
            config.seed = value.get<std::uint64_t>();
        } else if (key == "autoEnd") {
            if (!value.is_boolean()) return r.fail("autoEnd", "needs true or false");
            config.autoEnd = value.get<bool>();
        } else if (auto n = parseNetwork(key)) {
            if (!readNetwork(r, *n, value, config)) return false;
        } else {
            return r.fail(key, "is not a key of the sandbox file");
        }
    }
    return true;
}

}  // namespace

std::optional<SandboxConfig> SandboxFile::parse(std::string_view text, const SandboxConfig& base,
                                                std::string& error) {
    auto doc = engine::SafeJson::parse(text, error, {kMaxFileBytes, 16});
    if (!doc) return std::nullopt;
    SandboxConfig config = base;
    Reader r;
    if (!readTop(r, *doc, config)) {
        error = r.error;
        return std::nullopt;
    }
    return config;
}

std::optional<SandboxConfig> SandboxFile::load(const std::string& path, const SandboxConfig& base,
                                               std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::string text;
    // One byte more than the limit, so that a file that is too long reaches parse() above the size
    // handed to SafeJson instead of being cut to a prefix of exactly that size.
    text.resize(kMaxFileBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A shorter file makes read() set the stream's fail bit, which is expected here; gcount()
    // tells how many bytes really arrived.
    text.resize(static_cast<std::size_t>(in.gcount()));
    auto config = parse(text, base, error);
    // The path goes in front of the key path, giving for example "ads.json: seed: needs a whole
    // number from 0".
    if (!config) error = path + ": " + error;
    return config;
}

}  // namespace sdk
