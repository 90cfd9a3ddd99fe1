/*
 * Writes typed preferences and checks what is stored. When writing, the word after pref picks the
 * type, and numbers are parsed and range-checked before they reach Prefs, so a refused value
 * changes nothing. When checking, the type already stored decides how the wanted text is read.
 */
#include <cmath>
#include <limits>

#include "engine/console/command_helpers.h"
#include "engine/console/core_commands.h"
#include "engine/prefs/prefs.h"

namespace engine {
namespace {

CommandResult pref(ConsoleContext&, const CommandArgs& a) {
    if (a.size() == 2 && a[1] == "clear") {
        Prefs::deleteAll();
        return CommandResult::success();
    }
    if (a.size() != 4) return usageError("pref clear | pref int|float|string KEY VALUE");
    const std::string& key = a[2];
    if (a[1] == "int") {
        auto v = parseInt(a[3]);
        // The range is tested on the wider parsed integer, before the cast: 2147483648 is refused
        // instead of turning into a negative number.
        if (!v || *v < INT32_MIN || *v > INT32_MAX)
            return CommandResult::failure("not a 32-bit integer: " + a[3]);
        Prefs::setInt(key, static_cast<std::int32_t>(*v));
    } else if (a[1] == "float") {
        auto v = parseDouble(a[3]);
        if (!v) return CommandResult::failure("not a number: " + a[3]);
        // A finite double beyond the float range, such as 1e39, has no defined conversion to float
        // and is refused. Infinities and NaN skip this test because a float can hold them.
        if (std::isfinite(*v) && std::fabs(*v) > std::numeric_limits<float>::max())
            return CommandResult::failure("not a 32-bit float: " + a[3]);
        Prefs::setFloat(key, static_cast<float>(*v));
    } else if (a[1] == "string") {
        Prefs::setString(key, a[3]);
    } else {
        return usageError("pref int|float|string KEY VALUE");
    }
    return CommandResult::success();
}

std::string storedText(const std::string& key) {
    // Each type is read through its own getter and named in the text, so that int 1 and string "1"
    // look different in a failure.
    switch (Prefs::typeOf(key)) {
        case PrefType::Int:
            return cat("int ", Prefs::getInt(key));
        case PrefType::Float:
            return cat("float ", floatToString(Prefs::getFloat(key)));
        case PrefType::String:
            return cat("string \"", Prefs::getString(key), "\"");
        case PrefType::None:
            break;
    }
    return "absent";
}

CommandResult expectPref(ConsoleContext&, const CommandArgs& a) {
    if (a.size() != 4) return usageError("expect pref KEY VALUE|absent");
    const std::string& key = a[2];
    const std::string& want = a[3];
    const PrefType type = Prefs::typeOf(key);
    // Stays false when the key is missing or the wanted text does not parse as the stored type,
    // such as abc against an int.
    bool match = false;
    // Tested before the stored type, so absent asks whether the key exists, not what it holds.
    if (want == "absent") {
        match = type == PrefType::None;
    } else if (type == PrefType::Int) {
        auto v = parseInt(want);
        match = v && *v == Prefs::getInt(key);
    } else if (type == PrefType::Float) {
        auto v = parseDouble(want);
        match = v && nearlyEqual(*v, Prefs::getFloat(key));
    } else if (type == PrefType::String) {
        match = want == Prefs::getString(key);
    }
    return match ? CommandResult::success() : expected(key + " = " + want, storedText(key));
}

}  // namespace

void addPrefCommands(Console& c) {
    c.addCommand("pref", "pref clear | pref int|float|string KEY VALUE", pref);
    c.addExpectation("pref", "expect pref KEY VALUE|absent", expectPref);
}

}  // namespace engine
