/*
 * Turns the text of a level file into a LevelData or into a list of faults. parseLevel parses the
 * JSON and passes the document through a chain of read functions that share one Reader, which
 * checks fields and appends faults to the result's own error list. Reading mostly goes on after a
 * fault, so one pass can report several, and the half-filled level is dropped at the end.
 * checkLevel judges the level as a whole only when reading found no fault, and the level is handed
 * out only if that adds none either.
 */
#include "content/levels/level_loader.h"

#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "content/cars/car_roster.h"
#include "content/levels/level_checker.h"
#include "content/levels/level_kinds.h"
#include "engine/core/strings.h"
#include "engine/core/whole_file.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;
using nlohmann::json;

// Reads the fields of one JSON object; every fault becomes "FILE: FIELD: why".
class Reader {
  public:
    // Only references are kept, so the file name and the error list must both outlive the Reader.
    Reader(const std::string& file, std::vector<std::string>& errors)
        : file_(file), errors_(errors) {}

    void fault(const std::string& field, const std::string& why) {
        errors_.push_back(engine::cat(file_, ": ", field, ": ", why));
    }

    // Faults for keys of obj that are not in known.
    void onlyKnown(const json& obj, const std::string& where,
                   std::initializer_list<const char*> known) {
        // obj must be a JSON object, since key() throws on iterators of other types; callers test
        // is_object first.
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool found = false;
            for (const char* k : known) found = found || it.key() == k;
            if (!found) fault(where + it.key(), "unknown field");
        }
    }

    // True means out can be used: either it was read, or the field is optional and absent and out
    // keeps the caller's default. False comes with a fault and leaves out as it was. numbers and
    // text follow the same rule.
    bool number(const json& obj, const std::string& where, const char* key, float& out,
                bool required, float min = -1e6f, float max = 1e6f) {
        if (!obj.contains(key)) {
            if (required) fault(where + key, "missing");
            return !required;
        }
        const json& v = obj.at(key);
        // The type test has to come first, because get<double>() throws on a text or a list. The
        // range is tested as a double, before the value is narrowed to float.
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < min ||
            v.get<double>() > max) {
            fault(where + key, engine::cat("must be a number from ", min, " to ", max));
            return false;
        }
        out = v.get<float>();
        return true;
    }

    // An array of n numbers, each within min..max.
    bool numbers(const json& obj, const std::string& where, const char* key, float* out,
                 std::size_t n, bool required, float min = -1e6f) {
        if (!obj.contains(key)) {
            if (required) fault(where + key, "missing");
            return !required;
        }
        const json& v = obj.at(key);
        // The type and length are settled first and a false good ends the loop, so v[i] is not
        // reached on a value that is no list or is too short.
        bool good = v.is_array() && v.size() == n;
        for (std::size_t i = 0; good && i < n; ++i)
            good = v[i].is_number() && std::isfinite(v[i].get<double>()) &&
                   v[i].get<double>() >= min && v[i].get<double>() <= 1e6;
        if (!good) {
            fault(where + key, engine::cat("must be ", n, " numbers",
                                           min > 0    ? " above 0"
                                           : min >= 0 ? " of 0 or more"
                                                      : ""));
            return false;
        }
        // Copied only after all n numbers have passed, so a list with one bad entry changes
        // nothing in out.
        for (std::size_t i = 0; i < n; ++i) out[i] = v[i].get<float>();
        return true;
    }

    bool text(const json& obj, const std::string& where, const char* key, std::string& out,
              bool required) {
        if (!obj.contains(key)) {
            if (required) fault(where + key, "missing");
            return !required;
        }
        // An empty text is refused like a wrong type, even for an optional field; leaving the
        // field out is the way to get the default.
        if (!obj.at(key).is_string() || obj.at(key).get<std::string>().empty()) {
            fault(where + key, "must be a text");
            return false;
        }
        out = obj.at(key).get<std::string>();
        return true;
    }

    // "position" [x, z], "y", "heading".
    bool pose(const json& obj, const std::string& where, LevelPose& out, bool needHeading) {
        float p[2] = {0.f, 0.f};
        bool good = numbers(obj, where, "position", p, 2, true);
        out.position = {p[0], p[1]};
        // The call stands before "&& good", here and below, so that a bad position does not
        // short-circuit it and hide faults in y and heading.
        good = number(obj, where, "y", out.y, false, -50.f, 100.f) && good;
        return number(obj, where, "heading", out.heading, needHeading, -360.f, 360.f) && good;
    }

    // "from" [x, z] and "to" [x, z] instead of a position: the middle, heading and length.
    bool span(const json& obj, const std::string& where, LevelPose& out, float& length) {
        // Left unset on purpose of the check below: both are read only after numbers() returned
        // true for a required field, which means it filled them.
        float a[2], b[2];
        if (!numbers(obj, where, "from", a, 2, true) || !numbers(obj, where, "to", b, 2, true))
            return false;
        const Vec2 d{b[0] - a[0], b[1] - a[1]};
        length = glm::length(d);
        // Two points on the same spot give no direction to take a heading from.
        if (length < 0.05f) {
            fault(where + "to", "must be apart from \"from\"");
            return false;
        }
        out.position = {(a[0] + b[0]) * 0.5f, (a[1] + b[1]) * 0.5f};
        // x goes first because heading 0 points along +z. From [0, 0] to [3, 4] the length is 5,
        // the middle [1.5, 2] and the heading about 36.9.
        out.heading = glm::degrees(std::atan2(d.x, d.y));
        return number(obj, where, "y", out.y, false, -50.f, 100.f);
    }

    // Without the field, out keeps its alpha of 0, which stands for the kind's own colour. A
    // colour that was read gets alpha 1, so even black counts as set.
    bool color(const json& obj, const std::string& where, engine::Vec4& out) {
        if (!obj.contains("color")) return true;
        const json& v = obj.at("color");
        unsigned rgb = 0;
        bool good =
            v.is_string() && v.get<std::string>().size() == 7 && v.get<std::string>()[0] == '#';
        for (std::size_t i = 1; good && i < 7; ++i) {
            const char c = v.get<std::string>()[i];
            const int d = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            good = d >= 0;
            // Each digit moves the earlier ones up by four bits. "#D83A3A" gives red 216 / 255,
            // about 0.85, and green and blue 58 / 255, about 0.23.
            rgb = rgb * 16 + static_cast<unsigned>(d < 0 ? 0 : d);
        }
        if (!good) {
            fault(where + "color", "must be a colour like \"#D83A3A\"");
            return false;
        }
        out = {((rgb >> 16) & 0xffu) / 255.f, ((rgb >> 8) & 0xffu) / 255.f, (rgb & 0xffu) / 255.f,
               1.f};
        return true;
    }

  private:
    const std::string& file_;
    std::vector<std::string>& errors_;
};

// The pointer leads into doc and is valid only as long as doc is. Null means absent or of the
// wrong type; a wrong type is a fault even when the object is optional.
const json* objectAt(Reader& r, const json& doc, const char* key, bool required) {
    if (!doc.contains(key)) {
        if (required) r.fault(key, "missing");
        return nullptr;
    }
    if (!doc.at(key).is_object()) {
        r.fault(key, "must be an object");
        return nullptr;
    }
    return &doc.at(key);
}

const json* arrayAt(Reader& r, const json& doc, const char* key) {
    // A missing list is no fault: the level simply has none of those items.
    if (!doc.contains(key)) return nullptr;
    if (!doc.at(key).is_array()) {
        r.fault(key, "must be a list");
        return nullptr;
    }
    return &doc.at(key);
}

// The trailing dot lets a field name be appended, as in "obstacles[3].kind". Faults about the item
// itself cut it off again with substr.
std::string itemName(const char* list, std::size_t i) {
    return engine::cat(list, "[", i, "].");
}

// One bay object; where names it in the faults ("bay." or "bays[2].").
void readBayObject(Reader& r, const json& b, const std::string& where, ParkingBay& bay) {
    r.onlyKnown(b, where, {"position", "y", "heading", "size", "target"});
    r.pose(b, where, bay.pose, true);
    float s[2] = {bay.size.x, bay.size.y}, t[2] = {bay.target.x, bay.target.y};
    if (r.numbers(b, where, "size", s, 2, true, 0.5f)) bay.size = {s[0], s[1]};
    if (r.numbers(b, where, "target", t, 2, false, 0.1f)) bay.target = {t[0], t[1]};
    // Tested even when the file names no target: a size of [0.8, 2] fails because the default
    // target is 1 wide.
    if (bay.target.x > bay.size.x || bay.target.y > bay.size.y)
        r.fault(where + "target", "must fit inside the bay's size");
}

void readBay(Reader& r, const json& doc, ParkingBay& bay) {
    if (const json* b = objectAt(r, doc, "bay", true)) readBayObject(r, *b, "bay.", bay);
}

// The kind is read first because the default size and tag depend on it, and an unknown kind ends
// the item. Later faults in single fields do not stop the obstacle from being stored, since
// parseLevel drops the whole level when there is a fault.
void readObstacle(Reader& r, const json& o, const std::string& where, LevelData& level) {
    if (!o.is_object()) {
        r.fault(where.substr(0, where.size() - 1), "must be an object");
        return;
    }
    r.onlyKnown(o, where,
                {"kind", "position", "from", "to", "y", "heading", "size", "width", "height", "tag",
                 "model", "color"});
    std::string kindName;
    if (!r.text(o, where, "kind", kindName, true)) return;
    const auto kind = obstacleKindNamed(kindName);
    if (!kind) {
        r.fault(where + "kind",
                engine::cat("unknown kind \"", kindName, "\" (one of ", obstacleKindList(), ")"));
        return;
    }
    const ObstacleKindInfo& info = obstacleKindInfo(*kind);
    Obstacle ob;
    ob.kind = *kind;
    ob.size = info.size;
    ob.tag = info.tag;
    // One of the two keys is enough to come here, so a lone "from" is reported as a missing "to",
    // not as a missing position.
    if (o.contains("from") || o.contains("to")) {
        float length = 0.f;
        if (!r.span(o, where, ob.pose, length)) return;
        // Only the length comes from the points: a wall from [0, 0] to [0, 10] stays 0.3 wide and
        // 1.2 high by default and becomes 10 long.
        ob.size.z = length;
        r.number(o, where, "width", ob.size.x, false, 0.05f, 100.f);
        r.number(o, where, "height", ob.size.y, false, 0.05f, 100.f);
    } else {
        r.pose(o, where, ob.pose, false);
        float s[3] = {ob.size.x, ob.size.y, ob.size.z};
        if (r.numbers(o, where, "size", s, 3, false, 0.01f)) ob.size = {s[0], s[1], s[2]};
    }
    r.text(o, where, "tag", ob.tag, false);
    r.color(o, where, ob.color);
    if (*kind == ObstacleKind::Car) {
        float model = 0.f;
        // This is also true when the field is absent, so a car without a model becomes model 0. A
        // fraction is cut off below: 2.7 gives model 2.
        if (r.number(o, where, "model", model, false, 0.f, CarRoster::kCars - 1)) {
            ob.model = static_cast<int>(model);
            const CarRoster& roster = bundledCarRoster();
            // A size in the file wins over the roster's. The index test leaves the size as it is
            // when the roster holds fewer cars than the model number needs.
            if (!o.contains("size") && ob.model < static_cast<int>(roster.cars.size()))
                ob.size = roster.cars[static_cast<std::size_t>(ob.model)].size;
        }
    } else if (o.contains("model")) {
        r.fault(where + "model", "only a car has a model");
    }
    level.obstacles.push_back(ob);
}

void readMarking(Reader& r, const json& m, const std::string& where, LevelData& level) {
    if (!m.is_object()) {
        r.fault(where.substr(0, where.size() - 1), "must be an object");
        return;
    }
    r.onlyKnown(m, where,
                {"kind", "position", "from", "to", "y", "heading", "size", "width", "color"});
    std::string kindName;
    if (!r.text(m, where, "kind", kindName, true)) return;
    const auto kind = markingKindNamed(kindName);
    if (!kind) {
        r.fault(where + "kind",
                engine::cat("unknown kind \"", kindName, "\" (one of ", markingKindList(), ")"));
        return;
    }
    Marking mk;
    mk.kind = *kind;
    // The defaults of a kind must be set before the size is read, or they would overwrite it.
    // Lines and hatches keep Marking's own 0.12 by 1.
    if (*kind == MarkingKind::Bay) mk.size = {2.6f, 5.f};
    if (*kind == MarkingKind::Arrow) mk.size = {1.f, 3.f};
    if (m.contains("from") || m.contains("to")) {
        float length = 0.f;
        if (!r.span(m, where, mk.pose, length)) return;
        mk.size.y = length;
        r.number(m, where, "width", mk.size.x, false, 0.02f, 20.f);
    } else {
        r.pose(m, where, mk.pose, false);
        float s[2] = {mk.size.x, mk.size.y};
        if (r.numbers(m, where, "size", s, 2, false, 0.01f)) mk.size = {s[0], s[1]};
    }
    std::string colour = "white";
    r.text(m, where, "color", colour, false);
    if (colour != "white" && colour != "yellow")
        r.fault(where + "color", "must be \"white\" or \"yellow\"");
    mk.yellow = colour == "yellow";
    level.markings.push_back(mk);
}

void readDecoration(Reader& r, const json& d, const std::string& where, LevelData& level) {
    if (!d.is_object()) {
        r.fault(where.substr(0, where.size() - 1), "must be an object");
        return;
    }
    r.onlyKnown(d, where, {"kind", "position", "y", "heading", "scale"});
    std::string kindName;
    if (!r.text(d, where, "kind", kindName, true)) return;
    const auto kind = decorationKindNamed(kindName);
    if (!kind) {
        r.fault(where + "kind",
                engine::cat("unknown kind \"", kindName, "\" (one of ", decorationKindList(), ")"));
        return;
    }
    Decoration dec;
    dec.kind = *kind;
    r.pose(d, where, dec.pose, false);
    r.number(d, where, "scale", dec.scale, false, 0.1f, 10.f);
    level.decoration.push_back(dec);
}

template <class ReadItem>
void readList(Reader& r, const json& doc, const char* key, LevelData& level, ReadItem read) {
    const json* list = arrayAt(r, doc, key);
    if (!list) return;
    // A fault in one item does not stop the list, so later items are still read and reported under
    // their own index.
    for (std::size_t i = 0; i < list->size(); ++i) read(r, (*list)[i], itemName(key, i), level);
}

void readMoreBays(Reader& r, const json& doc, LevelData& level) {
    readList(r, doc, "bays", level,
             [](Reader& rd, const json& b, const std::string& where, LevelData& lv) {
                 if (!b.is_object()) {
                     rd.fault(where.substr(0, where.size() - 1), "must be an object");
                     return;
                 }
                 ParkingBay bay;
                 readBayObject(rd, b, where, bay);
                 lv.bays.push_back(bay);
             });
}

void readRoute(Reader& r, const json& doc, LevelData& level) {
    readList(r, doc, "route", level,
             [](Reader& rd, const json& p, const std::string& where, LevelData& lv) {
                 if (!p.is_object()) {
                     rd.fault(where.substr(0, where.size() - 1), "must be an object");
                     return;
                 }
                 rd.onlyKnown(p, where, {"position", "y", "heading"});
                 LevelPose pose;
                 // Unlike a bay, a route point is stored only when its whole pose was read.
                 if (rd.pose(p, where, pose, true)) lv.route.push_back(pose);
             });
}

}  // namespace

LevelLoad parseLevel(const std::string& jsonText, const std::string& fileName) {
    LevelLoad out;
    // The Reader writes straight into out.errors, so testing that list is enough to know whether
    // reading went well.
    Reader r(fileName, out.errors);
    json doc;
    try {
        doc = json::parse(jsonText);
    } catch (const json::parse_error& e) {
        r.fault("(file)", std::string("does not parse: ") + e.what());
        return out;
    }
    // The code below looks fields up by key, which needs an object; a list or a bare number parses
    // too and has to stop here.
    if (!doc.is_object()) {
        r.fault("(file)", "must hold one JSON object");
        return out;
    }
    LevelData level;
    level.file = fileName;
    r.onlyKnown(doc, "",
                {"name", "size", "ground", "start", "bay", "bays", "obstacles", "markings",
                 "decoration", "route"});
    r.text(doc, "", "name", level.name, true);
    float size[2] = {level.size.x, level.size.y};
    if (r.numbers(doc, "", "size", size, 2, true, 4.f)) level.size = {size[0], size[1]};
    r.text(doc, "", "ground", level.ground, false);
    // If the field was refused as a text, ground is still "asphalt" and earns no second fault.
    if (level.ground != "asphalt" && level.ground != "concrete")
        r.fault("ground", "must be \"asphalt\" or \"concrete\"");
    if (const json* s = objectAt(r, doc, "start", true)) {
        r.onlyKnown(*s, "start.", {"position", "y", "heading"});
        r.pose(*s, "start.", level.start, true);
    }
    readBay(r, doc, level.bay);
    readMoreBays(r, doc, level);
    readList(r, doc, "obstacles", level, readObstacle);
    readList(r, doc, "markings", level, readMarking);
    readList(r, doc, "decoration", level, readDecoration);
    readRoute(r, doc, level);
    // A level with reading faults still holds defaults in places, and checking those would report
    // trouble the file does not have.
    if (!out.errors.empty()) return out;
    checkLevel(level, out.errors);
    if (out.errors.empty()) out.level = std::move(level);
    return out;
}

LevelLoad loadLevelFile(const std::string& path, const std::string& displayName) {
    const std::string& name = displayName.empty() ? path : displayName;
    const std::optional<std::string> text = engine::readWholeFile(path);
    if (!text) {
        LevelLoad out;
        // Follows the form of Reader::fault by hand, as no Reader exists before parseLevel.
        out.errors.push_back(name + ": (file): cannot be read");
        return out;
    }
    return parseLevel(*text, name);
}

}  // namespace content
