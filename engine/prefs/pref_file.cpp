/*
 * Turns a preference file on disk into entries plus a status that tells the caller how far to
 * trust them. The path is checked first, then read whole, then decoded; a missing file ends the
 * load early as a fresh start. When the decoder reports a problem, the file is renamed to a free
 * name and its readable values are still returned.
 */
#include "engine/prefs/pref_file.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "engine/prefs/pref_format.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string utcTimestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // gmtime_r fills a local struct, whereas gmtime would share one static buffer between threads.
    gmtime_r(&now, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &utc);
    return buf;
}

// "<path>.damaged-<time>", with "-2", "-3"... when a file of that name is already there.
std::string freeDamagedName(const std::string& path) {
    std::string base = path + ".damaged-" + utcTimestamp();
    std::string name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(name, ec) && n < 1000; ++n) name = base + "-" + std::to_string(n);
    return name;
}

void moveAsideAndWarn(const std::string& path, const std::string& problem, std::size_t kept) {
    std::string aside = freeDamagedName(path);
    std::error_code ec;
    // The error code form does not throw; a failed rename leaves the file in place and is told in
    // the warning.
    fs::rename(path, aside, ec);
    std::string where =
        ec ? "could not move it aside (" + ec.message() + ")" : "moved it to " + aside;
    Log::warning("Prefs: " + path + " is damaged: " + problem + "; kept the " +
                 std::to_string(kept) + " values of its intact lines and " + where);
}

}  // namespace

PrefFileLoad loadPrefFile(const std::string& path) {
    PrefFileLoad load;
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    // Tested before ec, so that a missing file counts as absent whatever error code came with it.
    if (status.type() == fs::file_type::not_found) return load;
    bool regular = !ec && status.type() == fs::file_type::regular;
    std::optional<std::string> text = regular ? readWholeFile(path) : std::nullopt;
    if (!text) {
        Log::warning("Prefs: cannot read " + path +
                     "; starting with no saved values, and progress will not be saved this run "
                     "(the file is left as it is)");
        // Kept apart from Absent so that the caller can hold back its saves; nothing here prevents
        // them.
        load.status = PrefLoadStatus::Unreadable;
        return load;
    }
    PrefFileContents contents = decodePrefFile(*text);
    load.entries = std::move(contents.entries);
    // Damage means any reported problem, even when all values were read, as with a wrong checksum
    // alone.
    load.status = contents.problem.empty() ? PrefLoadStatus::Whole : PrefLoadStatus::Damaged;
    if (load.status == PrefLoadStatus::Damaged)
        moveAsideAndWarn(path, contents.problem, load.entries.size());
    return load;
}

}  // namespace engine
