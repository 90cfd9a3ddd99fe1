/*
 * Keeps the table of classes by name and runs or vets operations that are bound to it as text.
 * Registration fills the table through add; invoke then resolves class, operation, instance and
 * argument in that order, logging the first that fails. checkBinding follows the same lookups but
 * returns the reason as text and needs no instance.
 */
#include "engine/core/class_registry.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace engine {

// Built on the first call, so registration during static initialisation does not depend on file
// order.
ClassRegistry& ClassRegistry::global() {
    static ClassRegistry registry;
    return registry;
}

ClassInfo& ClassRegistry::add(const std::string& name) {
    // A repeated name gets its existing entry back, fields included. Map entries do not move, so
    // the returned reference survives later additions.
    ClassInfo& info = classes_[name];
    info.name = name;
    return info;
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : &it->second;
}

bool ClassRegistry::invoke(std::string_view className, std::string_view operation,
                           const std::string& argument, Component* target) const {
    const ClassInfo* cls = find(className);
    const OperationInfo* op = cls ? cls->operation(operation) : nullptr;
    // A null op covers an unknown class too, so cls is known to be non-null below.
    if (!op) {
        Log::warning(cat("No operation ", className, ".", operation, " is registered"));
        return false;
    }
    void* instance = nullptr;
    // A target of the wrong class gives no instance; the call does not fall back to the live one.
    if (target)
        instance = cls->fromComponent ? cls->fromComponent(target) : nullptr;
    else if (cls->liveInstance)
        instance = cls->liveInstance();
    if (!instance) {
        Log::warning(cat("No live ", className, " to run ", operation, " on"));
        return false;
    }
    if (!op->call(instance, argument)) {
        Log::warning(
            cat(className, ".", operation, " does not take the argument '", argument, "'"));
        return false;
    }
    return true;
}

std::string ClassRegistry::checkBinding(std::string_view className, std::string_view operation,
                                        const std::string& argument, bool runtimeArgument) const {
    const ClassInfo* cls = find(className);
    if (!cls) return cat("no class ", className, " is registered");
    const OperationInfo* op = cls->operation(operation);
    // argumentCheck can create an entry before any op does, leaving call null, so that counts as
    // missing.
    if (!op || !op->call) return cat(className, " has no operation ", operation);
    // The text is not known until the call, so argument is ignored here.
    if (runtimeArgument)
        return op->takesArgument ? "" : cat(className, ".", operation, " takes no argument");
    if (!op->takesArgument)
        return argument.empty() ? "" : cat(className, ".", operation, " takes no argument");
    // Without a check, any text passes.
    std::string problem = op->check ? op->check(argument) : "";
    return problem.empty() ? "" : cat(className, ".", operation, ": ", problem);
}

std::vector<std::string> ClassRegistry::classNames() const {
    std::vector<std::string> out;
    for (auto& [n, c] : classes_) out.push_back(n);
    return out;
}

namespace detail {

bool parseBoolText(const std::string& s, bool& out) {
    // The comma returns true after assigning, so "0" stores false yet reports success. Unlisted
    // spellings such as "TRUE" leave out unchanged.
    if (s == "true" || s == "True" || s == "1") return out = true, true;
    if (s == "false" || s == "False" || s == "0") return out = false, true;
    return false;
}

bool parseLongText(const std::string& s, long long& out) {
    auto v = parseInt(s);
    if (!v) return false;
    out = *v;
    return true;
}

bool parseDoubleText(const std::string& s, double& out) {
    auto v = parseDouble(s);
    if (!v) return false;
    out = *v;
    return true;
}

}  // namespace detail
}  // namespace engine
