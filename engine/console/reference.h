#pragma once
// References the console reads: `Class.field`, `Class.field[i]` (a field of the live
// instance, or a static), or an object path `/Root/Child` in the loaded scenes; either may
// go on into children with `/Name` or `/#INDEX` steps.

#include <string>

#include "engine/core/class_registry.h"

namespace engine {

struct ResolvedField {
    const ClassInfo* cls = nullptr;
    const FieldInfo* field = nullptr;
    void* instance = nullptr;  // null for statics
    std::string error;         // set when it could not be resolved
    bool ok() const { return error.empty(); }
};

/// Finds Class.field (no index, no steps).
ResolvedField resolveField(const std::string& text);

struct ResolvedObject {
    Entity* entity = nullptr;  // null: missing, destroyed or empty (reads as not active)
    std::string error;         // a malformed reference or unknown class/field
    bool ok() const { return error.empty(); }
};

ResolvedObject resolveObject(const std::string& text);

/// A field value as console text: true/false, numbers, strings, enum names, object paths.
std::string fieldValueText(const FieldInfo& field, const FieldValue& value);

}  // namespace engine
