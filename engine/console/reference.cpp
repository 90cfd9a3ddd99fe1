/*
 * Turns the text of a reference into a field or an object, and a field's value back into text.
 * resolveObject looks up text with a leading slash as a scene path; other text goes through
 * resolveField, and the object held by that field becomes the start for any child steps. Malformed
 * text and unknown names set an error, while an object that is merely missing leaves entity null
 * without one.
 */
#include "engine/console/reference.h"

#include "engine/core/strings.h"

namespace engine {
namespace {

// Walks `/Name` and `/#INDEX` steps below an entity.
Entity* walkSteps(Entity* at, std::string_view steps) {
    // For /#2/Name the first pass takes child 2 and leaves /Name; the second finds Name and stops.
    // A null start or a failed step ends the walk with null.
    while (at && !steps.empty()) {
        if (steps.front() == '/') steps.remove_prefix(1);
        auto slash = steps.find('/');
        std::string_view step = steps.substr(0, slash);
        if (!step.empty() && step.front() == '#') {
            auto index = parseInt(step.substr(1));
            // An index that is negative or not a number gives a missing object, not an error.
            at = index && *index >= 0 ? at->child(static_cast<std::size_t>(*index)) : nullptr;
        } else if (!step.empty()) {
            at = at->findChild(step);
        }
        if (slash == std::string_view::npos) break;
        steps.remove_prefix(slash);
    }
    return at;
}

}  // namespace

ResolvedField resolveField(const std::string& text) {
    ResolvedField r;
    auto dot = text.find('.');
    if (dot == std::string::npos) {
        r.error = cat("'", text, "' is not Class.field");
        return r;
    }
    const std::string className = text.substr(0, dot);
    const std::string fieldName = text.substr(dot + 1);
    r.cls = ClassRegistry::global().find(className);
    if (!r.cls) {
        r.error = cat("no class ", className, " is registered");
        return r;
    }
    r.field = r.cls->field(fieldName);
    if (!r.field) {
        r.error = cat(className, " has no field ", fieldName);
        return r;
    }
    // A static needs no object, so its instance stays null without an error. When no instance is
    // live, cls and field remain set beside the error, which lets resolveObject tell this case
    // from an unknown name.
    if (!r.field->isStatic) {
        r.instance = r.cls->liveInstance ? r.cls->liveInstance() : nullptr;
        if (!r.instance) r.error = cat("there is no live ", className);
    }
    return r;
}

ResolvedObject resolveObject(const std::string& text) {
    ResolvedObject r;
    if (text.empty()) {
        r.error = "empty reference";
        return r;
    }
    if (text.front() == '/') {
        // The longest scene path that exists, then child steps (which may use #INDEX).
        auto hash = text.find("/#");
        // Without a /# step hash is npos and the path is the whole text. Otherwise /Root/List/#1
        // is split into /Root/List for findPath and /#1 for walkSteps.
        std::string path = text.substr(0, hash);
        Engine* engine = Engine::currentOrNull();
        r.entity = engine ? engine->findPath(path) : nullptr;
        if (hash != std::string::npos)
            r.entity = walkSteps(r.entity, std::string_view(text).substr(hash));
        return r;
    }
    auto slash = text.find('/');
    std::string head = text.substr(0, slash);
    // Below zero means that no index was given.
    long long index = -1;
    if (auto open = head.find('['); open != std::string::npos) {
        auto close = head.find(']', open);
        // If the closing bracket is missing, the length wraps to a huge number that substr cuts to
        // the end of head; the test below then rejects the reference.
        auto parsed = parseInt(std::string_view(head).substr(open + 1, close - open - 1));
        if (close == std::string::npos || !parsed) {
            r.error = cat("bad index in '", head, "'");
            return r;
        }
        index = *parsed;
        head = head.substr(0, open);
    }
    ResolvedField f = resolveField(head);
    if (!f.ok()) {
        // A missing live instance reads as not active, like a destroyed object.
        if (f.cls && f.field) return r;
        r.error = f.error;
        return r;
    }
    FieldValue v = f.field->get(f.instance);
    if (auto* e = std::get_if<Entity*>(&v)) {
        if (index >= 0) {
            r.error = cat(head, " is not a list");
            return r;
        }
        r.entity = *e;
    } else if (auto* list = std::get_if<std::vector<Entity*>>(&v)) {
        if (index < 0) {
            r.error = cat(head, " is a list: give an index");
            return r;
        }
        // An index past the end reads as a missing object: [5] on a list of 3 gives null and no
        // error.
        r.entity = index < static_cast<long long>(list->size()) ? (*list)[index] : nullptr;
    } else {
        r.error = cat(head, " is not an object reference");
        return r;
    }
    // Steps continue from the object the field holds: Menu.rows[1]/Label takes entry 1 of rows,
    // then its child Label.
    if (slash != std::string::npos)
        r.entity = walkSteps(r.entity, std::string_view(text).substr(slash));
    return r;
}

std::string fieldValueText(const FieldInfo& field, const FieldValue& value) {
    struct Visitor {
        const FieldInfo& field;
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(long long n) const {
            // An enum number prints as the first name that has this value; a number without a name
            // prints as digits.
            for (auto& [name, v] : field.enumNames)
                if (v == n) return name;
            return std::to_string(n);
        }
        std::string operator()(double d) const { return floatToString(static_cast<float>(d)); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(Entity* e) const { return e ? e->path() : "null"; }
        std::string operator()(const std::vector<Entity*>& list) const {
            return cat("[", list.size(), " objects]");
        }
    };
    return std::visit(Visitor{field}, value);
}

}  // namespace engine
