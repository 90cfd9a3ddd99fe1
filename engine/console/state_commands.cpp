/*
 * Checks the state of live objects for scripts and lets them write fields. The object checks
 * resolve REF to an entity, look for the component they need and compare one property of it; the
 * field checks resolve Class.field through the class registry and read the value with the field's
 * getter. parseFieldText reads console text for both sameValue and setField, so bools, numbers,
 * strings and enums are spelled the same way when checked and when set. A reference with an error
 * fails before a value is compared.
 */
#include "engine/console/command_helpers.h"
#include "engine/console/core_commands.h"
#include "engine/console/reference.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"

namespace engine {
namespace {

// The entity's own component wins, and the children are searched when it has none, so a reference
// to a button can reach the label below it. A null entity gives null.
template <class T>
T* onOrBelow(Entity* e) {
    if (!e) return nullptr;
    if (auto* t = e->getComponent<T>()) return t;
    return e->getComponentInChildren<T>(true);
}

CommandResult expectActive(ConsoleContext&, const CommandArgs& a) {
    // A wrong argument count and an unknown word both leave want empty, so the one test below
    // covers both, and a[3] is not read unless it exists.
    auto want = a.size() == 4 ? parseBoolWord(a[3]) : std::nullopt;
    if (!want) return usageError("expect active REF true|false");
    ResolvedObject r = resolveObject(a[2]);
    if (!r.ok()) return CommandResult::failure(r.error);
    // A missing object counts as not active, so "expect active REF false" also holds for one that
    // was destroyed. The failure text still tells the two apart.
    const bool active = r.entity && r.entity->activeInHierarchy();
    if (active == *want) return CommandResult::success();
    return expected(a[2] + (*want ? " active" : " not active"),
                    r.entity ? (active ? "active" : "not active") : "no such object");
}

CommandResult expectInteractable(ConsoleContext&, const CommandArgs& a) {
    auto want = a.size() == 4 ? parseBoolWord(a[3]) : std::nullopt;
    if (!want) return usageError("expect interactable REF true|false");
    ResolvedObject r = resolveObject(a[2]);
    if (!r.ok()) return CommandResult::failure(r.error);
    auto* s = r.entity ? r.entity->getComponent<Selectable>() : nullptr;
    // Unlike in expectActive, a missing object fails here whichever value is wanted, since there
    // is no flag to read.
    if (!s) return CommandResult::failure(a[2] + " is not a button or slider");
    if (s->interactable == *want) return CommandResult::success();
    return expected(a[2] + " interactable " + a[3], s->interactable ? "true" : "false");
}

CommandResult expectText(ConsoleContext&, const CommandArgs& a) {
    if (a.size() != 4) return usageError("expect text REF \"TEXT\"");
    ResolvedObject r = resolveObject(a[2]);
    if (!r.ok()) return CommandResult::failure(r.error);
    auto* t = onOrBelow<Text>(r.entity);
    if (!t) return CommandResult::failure(a[2] + " has no text");
    // The comparison is exact, including case and spaces.
    if (t->text == a[3]) return CommandResult::success();
    return expected("\"" + a[3] + "\"", "\"" + t->text + "\"");
}

CommandResult expectValue(ConsoleContext&, const CommandArgs& a) {
    auto want = a.size() == 4 ? parseDouble(a[3]) : std::nullopt;
    if (!want) return usageError("expect value REF NUMBER");
    ResolvedObject r = resolveObject(a[2]);
    if (!r.ok()) return CommandResult::failure(r.error);
    auto* s = r.entity ? r.entity->getComponent<Slider>() : nullptr;
    if (!s) return CommandResult::failure(a[2] + " is not a slider");
    // Wanting 0.5 accepts a slider at 0.5004 and refuses one at 0.502.
    if (nearlyEqual(s->value(), *want)) return CommandResult::success();
    return expected(a[3], floatToString(s->value()));
}

CommandResult expectRect(ConsoleContext&, const CommandArgs& a) {
    auto want = a.size() == 5 ? parseDouble(a[4]) : std::nullopt;
    if (!want) return usageError("expect rect REF left|right|bottom|top NUMBER");
    ResolvedObject r = resolveObject(a[2]);
    if (!r.ok()) return CommandResult::failure(r.error);
    auto* rt = r.entity ? r.entity->getComponent<RectTransform>() : nullptr;
    if (!rt) return CommandResult::failure(a[2] + " has no rect transform");
    float got = 0;
    // The edge names stand for the transform's offsets: left and bottom are x and y of offsetMin,
    // right and top are x and y of offsetMax. An unknown edge is noticed here, after the reference
    // and the component have been checked.
    if (a[3] == "left")
        got = rt->offsetMin().x;
    else if (a[3] == "bottom")
        got = rt->offsetMin().y;
    else if (a[3] == "right")
        got = rt->offsetMax().x;
    else if (a[3] == "top")
        got = rt->offsetMax().y;
    else
        return usageError("expect rect REF left|right|bottom|top NUMBER");
    if (nearlyEqual(got, *want)) return CommandResult::success();
    return expected(a[3] + " " + a[4], floatToString(got));
}

// Reads console text as a value of the field's kind.
std::optional<FieldValue> parseFieldText(const FieldInfo& f, const std::string& text) {
    switch (f.kind) {
        case FieldKind::Bool:
            if (auto b = parseBoolWord(text)) return FieldValue(*b);
            return std::nullopt;
        case FieldKind::Int:
            if (auto n = parseInt(text)) return FieldValue(*n);
            return std::nullopt;
        case FieldKind::Float:
            if (auto d = parseDouble(text)) return FieldValue(*d);
            return std::nullopt;
        case FieldKind::String:
            return FieldValue(text);
        case FieldKind::Enum:
            // Names are tried first, then a plain integer, so a value that has no name can still
            // be given. The integer is not compared with the known values.
            for (auto& [name, v] : f.enumNames)
                if (name == text) return FieldValue(v);
            if (auto n = parseInt(text)) return FieldValue(*n);
            return std::nullopt;
        // Object and object list fields cannot be given as text, so setField refuses them;
        // sameValue deals with both kinds before it calls this function.
        default:
            return std::nullopt;
    }
}

bool sameValue(const FieldInfo& f, const FieldValue& got, const std::string& want) {
    // This must come first: for an object or list field, the std::get calls below would throw on a
    // value that holds monostate.
    if (std::holds_alternative<std::monostate>(got)) return want == "none" || want == "null";
    if (f.kind == FieldKind::Object) {
        Entity* e = std::get<Entity*>(got);
        if (want == "null" || want == "none") return e == nullptr;
        // The full path or the bare name will do, so both /Root/Label and Label match the same
        // object.
        return e && (e->path() == want || e->name() == want);
    }
    if (f.kind == FieldKind::ObjectList) {
        auto n = parseInt(want);  // a list compares by its length
        return n && *n == static_cast<long long>(std::get<std::vector<Entity*>>(got).size());
    }
    auto parsed = parseFieldText(f, want);
    if (!parsed) return false;
    // Floats need the tolerance because decimal text such as 0.1 has no exact binary form.
    if (f.kind == FieldKind::Float)
        return nearlyEqual(std::get<double>(got), std::get<double>(*parsed));
    // Variants are equal when they hold the same alternative with an equal value. An enum wanted
    // by name has already been turned into its number here.
    return got == *parsed;
}

CommandResult expectField(ConsoleContext&, const CommandArgs& a) {
    if (a.size() != 4) return usageError("expect field Class.field VALUE");
    // Takes Class.field alone: an index or child step would be read as part of the field name and
    // not be found.
    ResolvedField r = resolveField(a[2]);
    if (!r.ok()) return CommandResult::failure(r.error);
    FieldValue got = r.field->get(r.instance);
    if (sameValue(*r.field, got, a[3])) return CommandResult::success();
    return expected(a[2] + " = " + a[3], fieldValueText(*r.field, got));
}

// For values that come out of physics or easing, where only a band is certain.
CommandResult expectRange(ConsoleContext&, const CommandArgs& a) {
    constexpr const char* kUsage = "expect range Class.field MIN MAX";
    auto lo = a.size() == 5 ? parseDouble(a[3]) : std::nullopt;
    auto hi = a.size() == 5 ? parseDouble(a[4]) : std::nullopt;
    if (!lo || !hi) return usageError(kUsage);
    ResolvedField r = resolveField(a[2]);
    if (!r.ok()) return CommandResult::failure(r.error);
    FieldValue got = r.field->get(r.instance);
    std::optional<double> v;
    // Floats and integers, enum numbers included, are brought to double; a bool, string or object
    // leaves v empty and is refused.
    if (auto* d = std::get_if<double>(&got)) v = *d;
    if (auto* n = std::get_if<long long>(&got)) v = static_cast<double>(*n);
    if (!v) return CommandResult::failure(a[2] + " is not a number");
    // Both ends are widened by the tolerance: for 1..2 a value of 2.0005 passes and 2.002 fails. A
    // NaN fails the comparisons and so the check.
    if (*v >= *lo - kConsoleTolerance && *v <= *hi + kConsoleTolerance)
        return CommandResult::success();
    return expected(cat(a[2], " within ", a[3], "..", a[4]), fieldValueText(*r.field, got));
}

CommandResult setField(ConsoleContext&, const CommandArgs& a) {
    if (a.size() != 4 || a[1] != "field") return usageError("set field Class.field VALUE");
    ResolvedField r = resolveField(a[2]);
    if (!r.ok()) return CommandResult::failure(r.error);
    // A field may come without a setter, so this is tested before the call below.
    if (!r.field->set) return CommandResult::failure(a[2] + " cannot be set from the console");
    auto value = parseFieldText(*r.field, a[3]);
    // The setter can also turn a value down by returning false, which is reported in the same way
    // as text that did not parse.
    if (!value || !r.field->set(r.instance, *value))
        return CommandResult::failure(cat("'", a[3], "' does not fit ", a[2]));
    return CommandResult::success();
}

}  // namespace

void addStateCommands(Console& c) {
    c.addExpectation("active", "expect active REF true|false", expectActive);
    c.addExpectation("interactable", "expect interactable REF true|false", expectInteractable);
    c.addExpectation("text", "expect text REF \"TEXT\"", expectText);
    c.addExpectation("value", "expect value REF NUMBER", expectValue);
    c.addExpectation("rect", "expect rect REF left|right|bottom|top NUMBER", expectRect);
    c.addExpectation("field", "expect field Class.field VALUE", expectField);
    c.addExpectation("range", "expect range Class.field MIN MAX", expectRange);
    // The one command of the group that writes; its handler expects the word field as the second
    // token, so the table key is set alone.
    c.addCommand("set", "set field Class.field VALUE", setField);
}

}  // namespace engine
