/*
 * Turns the roster's JSON text into car entries and gathers the faults it finds as readable
 * messages, instead of stopping at the first. Each entry is read field by field through a checker
 * that writes into the roster's own error list, and rules that span several cars are checked once
 * all are read. A field that fails keeps its default, so callers must ask ok() before relying on
 * the values. The bundled roster goes through the same path and is then kept for the life of the
 * program.
 */
#include "content/menu/car_roster.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/strings.h"
#include "engine/core/whole_file.h"

namespace content {
namespace {

using nlohmann::json;

// Collects the faults of one entry, each prefixed with the file and the entry.
class EntryCheck {
  public:
    // Keeps a reference to the caller's list, which must outlive the check.
    EntryCheck(std::vector<std::string>& errors, std::string where)
        : errors_(errors), where_(std::move(where)) {}

    void fault(const std::string& what) { errors_.push_back(where_ + ": " + what); }

    bool positiveNumber(const json& entry, const char* key, float& out) {
        // A lookup in something that is not an object finds nothing, so a "handling" of the wrong
        // type is reported key by key and throws nothing. On a fault out is left untouched.
        const json* v = entry.contains(key) ? &entry.at(key) : nullptr;
        if (!v || !v->is_number() || v->get<double>() <= 0) {
            fault(engine::cat(key, " must be a number above 0"));
            return false;
        }
        out = v->get<float>();
        return true;
    }

    bool color(const json& colors, const char* key, engine::Vec4& out) {
        const json* v = colors.is_object() && colors.contains(key) ? &colors.at(key) : nullptr;
        unsigned rgb = 0;
        if (!v || !v->is_string() || !parseHexColor(v->get<std::string>(), rgb)) {
            fault(engine::cat("colors.", key, " must be a colour like \"#D83A3A\""));
            return false;
        }
        // Red is the top byte: "#D83A3A" gives 216, 58 and 58, so about 0.85, 0.23 and 0.23. Alpha
        // is fixed at 1.
        out = {((rgb >> 16) & 0xffu) / 255.f, ((rgb >> 8) & 0xffu) / 255.f, (rgb & 0xffu) / 255.f,
               1.f};
        return true;
    }

  private:
    static bool parseHexColor(const std::string& text, unsigned& rgb) {
        if (text.size() != 7 || text[0] != '#') return false;
        rgb = 0;
        for (std::size_t i = 1; i < 7; ++i) {
            const char c = text[i];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            // rgb may be half filled by now, so it counts only when the result is true.
            if (digit < 0) return false;
            rgb = rgb * 16 + static_cast<unsigned>(digit);
        }
        return true;
    }

    std::vector<std::string>& errors_;
    std::string where_;
};

CarSpec readCar(const json& entry, EntryCheck& check) {
    CarSpec car;
    if (!entry.is_object()) {
        check.fault("must be an object");
        return car;
    }
    if (entry.contains("name") && entry["name"].is_string() &&
        !entry["name"].get<std::string>().empty())
        car.name = entry["name"].get<std::string>();
    else
        check.fault("name must be a non-empty text");
    const json* price = entry.contains("price") ? &entry.at("price") : nullptr;
    // The range is checked as a long long before narrowing, so 2147483648 is refused and does not
    // wrap to a negative price. A price written as 100.0 is refused too, being no integer in JSON
    // terms.
    if (price && price->is_number_integer() && price->get<long long>() >= 0 &&
        price->get<long long>() <= INT32_MAX)
        car.price = price->get<std::int32_t>();
    else
        check.fault("price must be a whole number of coins, 0 or more");
    const json* size = entry.contains("size") ? &entry.at("size") : nullptr;
    // The tests run left to right: the length must be known to be 3 before the elements are
    // indexed below.
    if (size && size->is_array() && size->size() == 3 &&
        std::all_of(size->begin(), size->end(),
                    [](const json& v) { return v.is_number() && v.get<double>() > 0; }))
        car.size = {(*size)[0].get<float>(), (*size)[1].get<float>(), (*size)[2].get<float>()};
    else
        check.fault("size must be three numbers above 0 (width, height, length)");
    const json colors = entry.value("colors", json::object());
    check.color(colors, "body", car.bodyColor);
    check.color(colors, "cabin", car.cabinColor);
    check.color(colors, "rims", car.rimColor);
    const json handling = entry.value("handling", json::object());
    check.positiveNumber(handling, "maxspeed", car.maxspeed);
    check.positiveNumber(handling, "maxEngineTorque", car.maxEngineTorque);
    check.positiveNumber(handling, "brakeTorque", car.brakeTorque);
    check.positiveNumber(handling, "steerAngle", car.steerAngle);
    check.positiveNumber(handling, "mass", car.mass);
    const json* custom = entry.contains("customisable") ? &entry.at("customisable") : nullptr;
    if (custom && custom->is_number_integer() && custom->get<int>() >= 0 && custom->get<int>() <= 4)
        car.customisable = custom->get<int>();
    else
        check.fault("customisable must be 0, or 1 to 4 for a customisable car");
    return car;
}

void checkCustomisable(const CarRoster& roster, const std::string& fileName,
                       std::vector<std::string>& errors) {
    std::set<int> seen;
    for (std::size_t i = 0; i < roster.cars.size(); ++i) {
        const int k = roster.cars[i].customisable;
        if (k == 0) continue;
        // insert reports false for a number already seen. With 1, 2, 2 and 4 the second 2 is named
        // here, and the count of 3 then adds the error below.
        if (!seen.insert(k).second)
            errors.push_back(engine::cat(fileName, ": cars[", i, "]: customisable ", k,
                                         " is given to two cars"));
    }
    // readCar lets through only 0 to 4, so four different numbers are exactly 1 to 4. A car whose
    // value was refused kept 0 and counts as missing here.
    if (seen.size() != 4)
        errors.push_back(engine::cat(
            fileName, ": exactly four cars must be customisable (1 to 4), ", seen.size(), " are"));
}

}  // namespace

CarRoster parseCarRoster(const std::string& jsonText, const std::string& fileName) {
    CarRoster roster;
    // With exceptions off, broken JSON comes back as a discarded value. The tests below must keep
    // their order, since indexing a const object by a missing key is not allowed.
    const json doc = json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("cars") ||
        !doc["cars"].is_array()) {
        roster.errors.push_back(fileName + ": not a roster (a JSON object with a \"cars\" list)");
        return roster;
    }
    const json& cars = doc["cars"];
    // A wrong count is noted but the cars are still read, so their own faults show up in the same
    // run.
    if (cars.size() != CarRoster::kCars)
        roster.errors.push_back(engine::cat(fileName, ": the roster needs ", CarRoster::kCars,
                                            " cars, it has ", cars.size()));
    for (std::size_t i = 0; i < cars.size(); ++i) {
        std::string where = engine::cat(fileName, ": cars[", i, "]");
        if (cars[i].is_object() && cars[i].contains("name") && cars[i]["name"].is_string())
            where += " (\"" + cars[i]["name"].get<std::string>() + "\")";
        EntryCheck check(roster.errors, where);
        // A faulty car is added all the same, which keeps the position in the list equal to the
        // car index.
        roster.cars.push_back(readCar(cars[i], check));
    }
    // The roster and its own error list go in together; that works because the check reads only
    // the cars while it appends.
    checkCustomisable(roster, fileName, roster.errors);
    return roster;
}

CarRoster loadCarRoster(const std::string& path) {
    const std::optional<std::string> text = engine::readWholeFile(path);
    if (!text) {
        CarRoster roster;
        roster.errors.push_back(path + ": cannot be read");
        return roster;
    }
    return parseCarRoster(*text, path);
}

const CarRoster& bundledCarRoster() {
    // A static's initialiser runs once, on the first call, so later changes to the file are not
    // picked up. A roster with faults is still returned, and one that could not be read has no
    // cars, so check before taking the first.
    static const CarRoster roster = [] {
        CarRoster r = loadCarRoster(engine::Paths::bundledFile("cars.json"));
        for (const std::string& e : r.errors) engine::Log::error(e);
        return r;
    }();
    return roster;
}

}  // namespace content
