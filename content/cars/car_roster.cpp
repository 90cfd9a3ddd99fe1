/*
 * Turns roster JSON into car specs and paint colours, gathering faults as text in the roster's own
 * error list, so one pass can report many. A field that fails its check keeps the default from
 * CarSpec, and reading goes on. Control runs from the file's text through a reader for each car,
 * then a check across all cars, then the paints. The bundled roster is loaded on first use, has
 * its errors logged and is padded to a usable size before it is shared.
 */
#include "content/cars/car_roster.h"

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
    // Keeps a reference to the error list, not a copy, so the list must outlive the check. Faults
    // land straight in the roster being built.
    EntryCheck(std::vector<std::string>& errors, std::string where)
        : errors_(errors), where_(std::move(where)) {}

    void fault(const std::string& what) { errors_.push_back(where_ + ": " + what); }

    // On a fault out is left untouched, so the spec's default stands. An entry that is not an
    // object is treated like one that lacks the key.
    bool positiveNumber(const json& entry, const std::string& field, const char* key, float& out) {
        const json* v = entry.is_object() && entry.contains(key) ? &entry.at(key) : nullptr;
        if (!v || !v->is_number() || !(v->get<double>() > 0)) {
            fault(field + " must be a number above 0");
            return false;
        }
        out = v->get<float>();
        return true;
    }

    // A "#RRGGBB" colour at group.key (or at group alone when qualified is false).
    bool color(const json& colors, const std::string& group, const char* key, engine::Vec4& out,
               bool qualified = true) {
        const json* v = colors.is_object() && colors.contains(key) ? &colors.at(key) : nullptr;
        unsigned rgb = 0;
        if (!v || !v->is_string() || !parseHexColor(v->get<std::string>(), rgb)) {
            fault(engine::cat(group, qualified ? "." : "", qualified ? key : "",
                              " must be a colour like \"#D83A3A\""));
            return false;
        }
        // Red is the top byte, so "#D83A3A" gives 216 / 255 = 0.847 for red and 58 / 255 = 0.227
        // for green and blue. Alpha is fixed at 1.
        out = {((rgb >> 16) & 0xffu) / 255.f, ((rgb >> 8) & 0xffu) / 255.f, (rgb & 0xffu) / 255.f,
               1.f};
        return true;
    }

  private:
    // Wants exactly seven characters, in either letter case. Each digit shifts the earlier ones up
    // by four bits, so "D8" gives 13 * 16 + 8 = 216, and six digits fit in 24 bits. On failure rgb
    // may hold a partial value, which the caller must not use.
    static bool parseHexColor(const std::string& text, unsigned& rgb) {
        if (text.size() != 7 || text[0] != '#') return false;
        rgb = 0;
        for (std::size_t i = 1; i < 7; ++i) {
            const char c = text[i];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return false;
            rgb = rgb * 16 + static_cast<unsigned>(digit);
        }
        return true;
    }

    std::vector<std::string>& errors_;
    std::string where_;
};

// Index of text in a table of names, or -1.
template <std::size_t N>
int nameIndex(const char* const (&names)[N], const std::string& text) {
    // The match is exact and case-sensitive. Callers cast the index to an enum, so a table must
    // keep its enum's order: "saloon" is found at 1, which is BodyStyle::Saloon.
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i]) return static_cast<int>(i);
    return -1;
}

template <std::size_t N>
std::string nameList(const char* const (&names)[N]) {
    std::string out;
    for (std::size_t i = 0; i < N; ++i) out += engine::cat(i ? ", " : "", "\"", names[i], "\"");
    return out;
}

// Expects an object, which readCar has checked. It must run before readRunningGear, which compares
// the wheels with the size set here.
void readBasics(const json& entry, EntryCheck& check, CarSpec& car) {
    if (entry.contains("name") && entry["name"].is_string() &&
        !entry["name"].get<std::string>().empty())
        car.name = entry["name"].get<std::string>();
    else
        check.fault("name must be a non-empty text");
    const json* price = entry.contains("price") ? &entry.at("price") : nullptr;
    // The range is tested as a long long before narrowing to 32 bits, so 3000000000 is refused
    // rather than wrapped. A price written as 12.0 is refused too, since JSON reads it as a
    // floating-point number.
    if (price && price->is_number_integer() && price->get<long long>() >= 0 &&
        price->get<long long>() <= INT32_MAX)
        car.price = price->get<std::int32_t>();
    else
        check.fault("price must be a whole number of coins, 0 or more");
    const int body = entry.contains("body") && entry["body"].is_string()
                         ? nameIndex(kBodyStyleNames, entry["body"].get<std::string>())
                         : -1;
    if (body >= 0)
        car.body = static_cast<BodyStyle>(body);
    else
        check.fault("body must be one of " + nameList(kBodyStyleNames));
    const json* size = entry.contains("size") ? &entry.at("size") : nullptr;
    // The size is taken whole or not at all: one bad number leaves all three defaults in place.
    // The element count is tested before the elements are indexed.
    if (size && size->is_array() && size->size() == 3 &&
        std::all_of(size->begin(), size->end(),
                    [](const json& v) { return v.is_number() && v.get<double>() > 0; }))
        car.size = {(*size)[0].get<float>(), (*size)[1].get<float>(), (*size)[2].get<float>()};
    else
        check.fault("size must be three numbers above 0 (width, height, length)");
    // A missing group becomes an empty object, so each colour in it reports its own fault instead
    // of the lookup throwing.
    const json colors = entry.value("colors", json::object());
    check.color(colors, "colors", "body", car.bodyColor);
    check.color(colors, "colors", "trim", car.trimColor);
    check.color(colors, "colors", "rims", car.rimColor);
}

void readRunningGear(const json& entry, EntryCheck& check, CarSpec& car) {
    const json wheels = entry.value("wheels", json::object());
    check.positiveNumber(wheels, "wheels.radius", "radius", car.wheelRadius);
    check.positiveNumber(wheels, "wheels.wheelbase", "wheelbase", car.wheelbase);
    // Both comparisons use whatever the spec holds by now, which may be defaults if a field was
    // faulty. With the default size, the wheelbase must stay below 4.3 and the radius below 0.7.
    if (car.wheelbase >= car.size.z)
        check.fault("wheels.wheelbase must be shorter than the car's length");
    if (car.wheelRadius * 2.f >= car.size.y)
        check.fault("wheels.radius must be under half the car's height");
    // Must stay in the order of the Drive enum, because the index found is cast to it.
    static const char* const kDrives[] = {"front", "rear", "all"};
    const int drive = wheels.contains("drive") && wheels["drive"].is_string()
                          ? nameIndex(kDrives, wheels["drive"].get<std::string>())
                          : -1;
    if (drive >= 0)
        car.drive = static_cast<Drive>(drive);
    else
        check.fault("wheels.drive must be one of " + nameList(kDrives));
    const json handling = entry.value("handling", json::object());
    check.positiveNumber(handling, "maxspeed", "maxspeed", car.maxspeed);
    check.positiveNumber(handling, "maxEngineTorque", "maxEngineTorque", car.maxEngineTorque);
    check.positiveNumber(handling, "brakeTorque", "brakeTorque", car.brakeTorque);
    check.positiveNumber(handling, "steerAngle", "steerAngle", car.steerAngle);
    check.positiveNumber(handling, "mass", "mass", car.mass);
    const json lamps = entry.value("lamps", json::object());
    check.color(lamps, "lamps", "head", car.headLampColor);
    check.color(lamps, "lamps", "tail", car.tailLampColor);
    check.positiveNumber(lamps, "lamps.reach", "reach", car.headLampReach);
}

void readStyling(const json& entry, EntryCheck& check, CarSpec& car) {
    const json styling = entry.value("styling", json::object());
    const json* custom = styling.contains("customisable") ? &styling.at("customisable") : nullptr;
    // 0 marks an ordinary car and is valid here. That no two cars share a number can only be
    // checked once all are read, in checkCustomisable.
    if (custom && custom->is_number_integer() && custom->get<int>() >= 0 && custom->get<int>() <= 4)
        car.customisable = custom->get<int>();
    else
        check.fault("styling.customisable must be 0, or 1 to 4 for a customisable car");
    const json* rim = styling.contains("rim") ? &styling.at("rim") : nullptr;
    if (rim && rim->is_number_integer() && rim->get<int>() >= 0 && rim->get<int>() < kRimDesigns)
        car.rim = rim->get<int>();
    else
        check.fault(engine::cat("styling.rim must be a rim design 0 to ", kRimDesigns - 1));
    // A missing list counts as empty, which is fine for an ordinary car; the last check below
    // refuses it for a customisable one.
    const json decals = styling.value("decals", json::array());
    if (!decals.is_array()) {
        check.fault("styling.decals must be a list of decal design names");
        return;
    }
    // A bad name is left out and the rest move up: from "none", "foo", "flames" the spec keeps
    // two, with "flames" at index 1. The fault still gives the position in the file, here
    // decals[1].
    for (std::size_t k = 0; k < decals.size(); ++k) {
        if (decals[k].is_string() &&
            nameIndex(kDecalDesignNames, decals[k].get<std::string>()) >= 0)
            car.decals.push_back(decals[k].get<std::string>());
        else
            check.fault(engine::cat("styling.decals[", k, "] must be one of ",
                                    nameList(kDecalDesignNames)));
    }
    // Tests the names that were accepted, so a customisable car whose names were all refused gets
    // this fault as well.
    if (car.customisable && car.decals.empty())
        check.fault("styling.decals must offer at least one decal on a customisable car");
}

// Returns a spec even for a bad entry, so that the cars after it keep their index.
CarSpec readCar(const json& entry, EntryCheck& check) {
    CarSpec car;
    if (!entry.is_object()) {
        check.fault("must be an object");
        return car;
    }
    readBasics(entry, check, car);
    readRunningGear(entry, check, car);
    readStyling(entry, check, car);
    return car;
}

void readPaints(const json& doc, const std::string& fileName, CarRoster& roster) {
    const json paints = doc.value("paints", json());
    EntryCheck check(roster.errors, fileName);
    if (!paints.is_array() || paints.empty()) {
        check.fault("paints must be a list of at least one colour like \"#D83A3A\"");
        return;
    }
    for (std::size_t k = 0; k < paints.size(); ++k) {
        engine::Vec4 c{1.f};
        // Wraps the bare list item in an object, because the colour check looks its value up by
        // key.
        const json one = json::object({{"paint", paints[k]}});
        // A refused paint is not replaced, so later paints take a lower index than they have in
        // the file.
        if (check.color(one, engine::cat("paints[", k, "]"), "paint", c, false))
            roster.paints.push_back(c);
    }
}

// readStyling lets through only 0 to 4, so four distinct non-zero numbers with no repeat mean that
// 1 to 4 are each used once. Numbers 1, 2, 2, 3 give two faults: the repeated 2, and a count of
// three instead of four.
void checkCustomisable(const CarRoster& roster, const std::string& fileName,
                       std::vector<std::string>& errors) {
    std::set<int> seen;
    for (std::size_t i = 0; i < roster.cars.size(); ++i) {
        const int k = roster.cars[i].customisable;
        if (k == 0) continue;
        if (!seen.insert(k).second)
            errors.push_back(engine::cat(fileName, ": cars[", i, "]: customisable ", k,
                                         " is given to two cars"));
    }
    if (seen.size() != 4)
        errors.push_back(engine::cat(
            fileName, ": exactly four cars must be customisable (1 to 4), ", seen.size(), " are"));
}

}  // namespace

const CarSpec* CarRoster::customisableCar(int j) const {
    // The test for j above 0 matters because ordinary cars hold 0 and would otherwise match. If a
    // number is repeated, the first car wins. The pointer leads into the cars list, so it is good
    // only while that list is unchanged.
    for (const CarSpec& car : cars)
        if (j > 0 && car.customisable == j) return &car;
    return nullptr;
}

CarRoster parseCarRoster(const std::string& jsonText, const std::string& fileName) {
    CarRoster roster;
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test turns into an error.
    const json doc = json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("cars") ||
        !doc["cars"].is_array()) {
        roster.errors.push_back(fileName + ": not a roster (a JSON object with a \"cars\" list)");
        return roster;
    }
    const json& cars = doc["cars"];
    // A wrong count is recorded but does not stop the reading, so faults within the cars are still
    // reported.
    if (cars.size() != CarRoster::kCars)
        roster.errors.push_back(engine::cat(fileName, ": the roster needs ", CarRoster::kCars,
                                            " cars, it has ", cars.size()));
    for (std::size_t i = 0; i < cars.size(); ++i) {
        std::string where = engine::cat(fileName, ": cars[", i, "]");
        // Adds the name only if it is a text, since this runs before the entry has been checked.
        if (cars[i].is_object() && cars[i].contains("name") && cars[i]["name"].is_string())
            where += " (\"" + cars[i]["name"].get<std::string>() + "\")";
        EntryCheck check(roster.errors, where);
        roster.cars.push_back(readCar(cars[i], check));
    }
    checkCustomisable(roster, fileName, roster.errors);
    readPaints(doc, fileName, roster);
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
    // A static local is initialised once, even with several threads calling, so later calls get
    // the same roster without reading or logging again.
    static const CarRoster roster = [] {
        CarRoster r = loadCarRoster(engine::Paths::bundledFile("cars.json"));
        for (const std::string& e : r.errors) engine::Log::error(e);
        // A short or broken file still gives fourteen cars and a swatch, so that no car
        // index and no paint index of the stored choices runs past a list.
        while (r.cars.size() < static_cast<std::size_t>(CarRoster::kCars)) {
            // Spares are numbered from 1: with 12 cars read, they become "Car 13" and "Car 14".
            // They are not customisable, so customisableCar can still return null after padding. A
            // list that is too long is not cut.
            CarSpec spare;
            spare.name = engine::cat("Car ", r.cars.size() + 1);
            r.cars.push_back(spare);
        }
        if (r.paints.empty()) r.paints.push_back(engine::Vec4(1.f));
        return r;
    }();
    return roster;
}

}  // namespace content
