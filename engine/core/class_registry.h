#pragma once
// The class registry: game classes register their button operations and inspectable fields
// by name, so that scene builders can bind buttons to "Class.Operation" with an argument and
// the console can read, write and call them.
//
//   registerClass<MenuManager>("MenuManager")
//       .op("MainMenubtn", &MenuManager::MainMenubtn)      // void(std::string)
//       .field("AdCount", &MenuManager::AdCount)
//       .staticField("levelselectionnumber", &MenuManager::levelselectionnumber);
//
// The live instance of a class is, by default, the first active component of that type in
// the loaded scenes; a class with a static instance field names it with .instance(…).
//
// Members a class inherits register like its own (`.field("iswin", &Derived::iswin)` works when
// `iswin` is declared in a base). A base registered once under its own name lends all of its
// fields and operations to each derived class with `.inherit<Base>("Base")`; what the derived
// class registers itself wins over what it inherits, whatever the order of the calls.

#include <atomic>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/ref.h"

namespace engine {

enum class FieldKind { Bool, Int, Float, String, Enum, Object, ObjectList };

/// A field's value as the console sees it. Enums are their names; objects their entities.
using FieldValue = std::variant<std::monostate, bool, long long, double, std::string, Entity*,
                                std::vector<Entity*>>;

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    bool isStatic = false;
    std::function<FieldValue(void* instance)> get;
    /// Null for fields that cannot be written from text (objects).
    std::function<bool(void* instance, const FieldValue& value)> set;
    std::vector<std::pair<std::string, long long>> enumNames;
};

struct OperationInfo {
    std::string name;
    bool takesArgument = false;
    /// Runs on the instance with the argument text; false when the argument does not parse.
    std::function<bool(void* instance, const std::string& argument)> call;
    /// What is wrong with an argument, without running anything; empty when it would be taken.
    /// Typed operations check that it parses; a class may name the arguments it acts on.
    std::function<std::string(const std::string& argument)> check = nullptr;
};

struct ClassInfo {
    std::string name;
    std::function<void*()> liveInstance;             // nullptr when there is none
    std::function<void*(Component*)> fromComponent;  // nullptr when not of this class
    std::map<std::string, FieldInfo, std::less<>> fields;
    std::map<std::string, OperationInfo, std::less<>> operations;
    const FieldInfo* field(std::string_view n) const {
        auto it = fields.find(n);
        return it == fields.end() ? nullptr : &it->second;
    }
    const OperationInfo* operation(std::string_view n) const {
        auto it = operations.find(n);
        return it == operations.end() ? nullptr : &it->second;
    }
};

class ClassRegistry {
  public:
    static ClassRegistry& global();
    ClassInfo& add(const std::string& name);
    const ClassInfo* find(std::string_view name) const;
    /// Calls Class.Operation(argument) on the live instance. False (logged) when the class,
    /// the operation or a live instance is missing, or the argument does not fit.
    /// A given target component is used instead of the live instance.
    bool invoke(std::string_view className, std::string_view operation, const std::string& argument,
                Component* target = nullptr) const;
    std::vector<std::string> classNames() const;
    /// Why a binding of Class.Operation with this argument would not run (class, operation
    /// or argument unknown); empty when it would. For scene checks: nothing runs.
    /// runtimeArgument: the caller passes the argument when it runs (a slider's value).
    std::string checkBinding(std::string_view className, std::string_view operation,
                             const std::string& argument, bool runtimeArgument = false) const;

  private:
    std::map<std::string, ClassInfo, std::less<>> classes_;
};

namespace detail {

bool parseBoolText(const std::string& s, bool& out);
bool parseLongText(const std::string& s, long long& out);
bool parseDoubleText(const std::string& s, double& out);

template <class V>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {
    using Target = U;
};
template <class V>
struct IsRefList : std::false_type {};
template <class U>
struct IsRefList<std::vector<Ref<U>>> : std::true_type {
    using Target = U;
};

template <class V>
struct IsAtomic : std::false_type {};
template <class U>
struct IsAtomic<std::atomic<U>> : std::true_type {
    using Value = U;
};

/// Plain pointers to objects of a scene (a static instance field, usually) read as objects.
template <class V>
constexpr bool isObjectPointer = std::is_pointer_v<V> && !std::is_same_v<V, const char*>;

/// Fields that read as objects and are never written from text.
template <class V>
constexpr bool isReference = IsRef<V>::value || IsRefList<V>::value || isObjectPointer<V>;

template <class U>
Entity* entityOf(U* object) {
    if (!object) return nullptr;
    if constexpr (std::is_base_of_v<Entity, U>)
        return object;
    else
        return &object->entity();
}

template <class V>
FieldValue readValue(const V& v) {
    if constexpr (std::is_same_v<V, bool>)
        return v;
    else if constexpr (std::is_enum_v<V>)
        return static_cast<long long>(v);
    else if constexpr (std::is_integral_v<V>)
        return static_cast<long long>(v);
    else if constexpr (std::is_floating_point_v<V>)
        return static_cast<double>(v);
    else if constexpr (std::is_same_v<V, std::string>)
        return v;
    else if constexpr (IsRef<V>::value)
        return entityOf(v.get());
    else if constexpr (isObjectPointer<V>)
        return entityOf(v);
    else if constexpr (IsAtomic<V>::value)
        return readValue(static_cast<typename IsAtomic<V>::Value>(v.load()));
    else if constexpr (IsRefList<V>::value) {
        std::vector<Entity*> out;
        for (auto& r : v) out.push_back(entityOf(r.get()));
        return out;
    } else
        static_assert(sizeof(V) == 0, "field type not supported by the registry");
}

template <class V>
bool writeValue(V& target, const FieldValue& value) {
    if constexpr (std::is_same_v<V, bool>) {
        if (auto* b = std::get_if<bool>(&value)) return target = *b, true;
        return false;
    } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
        long long n = 0;
        // 2^63 as a double: every double below it (and at or above -2^63) fits a long long.
        constexpr double kLongLongEnd = 9223372036854775808.0;
        if (auto* i = std::get_if<long long>(&value))
            n = *i;
        else if (auto* d = std::get_if<double>(&value);
                 d && *d >= -kLongLongEnd && *d < kLongLongEnd)
            n = static_cast<long long>(*d);
        else
            return false;
        using Base =
            std::conditional_t<std::is_enum_v<V>, std::underlying_type<V>, std::type_identity<V>>;
        // Compares signed with unsigned by value (a negative never fits an unsigned field).
        if (!std::in_range<typename Base::type>(n)) return false;
        target = static_cast<V>(n);
        return true;
    } else if constexpr (std::is_floating_point_v<V>) {
        if (auto* d = std::get_if<double>(&value)) {
            // A finite number past the type's largest does not fit (converting it is undefined).
            if (std::isfinite(*d) && std::fabs(*d) > std::numeric_limits<V>::max()) return false;
            return target = static_cast<V>(*d), true;
        }
        if (auto* i = std::get_if<long long>(&value)) return target = static_cast<V>(*i), true;
        return false;
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (auto* s = std::get_if<std::string>(&value)) return target = *s, true;
        return false;
    } else if constexpr (IsAtomic<V>::value) {
        typename IsAtomic<V>::Value plain{};
        if (!writeValue(plain, value)) return false;
        target.store(plain);
        return true;
    } else {
        return false;  // references are scene content, not written from text
    }
}

template <class V>
constexpr FieldKind kindOf() {
    if constexpr (std::is_same_v<V, bool>)
        return FieldKind::Bool;
    else if constexpr (std::is_enum_v<V>)
        return FieldKind::Enum;
    else if constexpr (std::is_integral_v<V>)
        return FieldKind::Int;
    else if constexpr (std::is_floating_point_v<V>)
        return FieldKind::Float;
    else if constexpr (std::is_same_v<V, std::string>)
        return FieldKind::String;
    else if constexpr (IsAtomic<V>::value)
        return kindOf<typename IsAtomic<V>::Value>();
    else if constexpr (IsRef<V>::value || isObjectPointer<V>)
        return FieldKind::Object;
    else
        return FieldKind::ObjectList;
}

/// A check that an argument parses with parse, naming what it must be.
template <class V>
std::function<std::string(const std::string&)> parsesAs(bool (*parse)(const std::string&, V&),
                                                        const char* what) {
    return [parse, what](const std::string& a) {
        V v{};
        return parse(a, v) ? std::string() : "'" + a + "' is not " + what;
    };
}

template <class T, class... A>
struct OpCaller;

}  // namespace detail

template <class T>
class ClassBuilder {
  public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {
        info_.liveInstance = []() -> void* {
            Engine* e = Engine::currentOrNull();
            if constexpr (std::is_base_of_v<Component, T>)
                return e ? e->findComponent<T>() : nullptr;
            else
                return nullptr;
        };
        info_.fromComponent = [](Component* c) -> void* {
            if constexpr (std::is_base_of_v<Component, T>)
                return dynamic_cast<T*>(c);
            else
                return nullptr;
        };
    }

    /// Where the live instance comes from (a static instance field, usually).
    ClassBuilder& instance(std::function<T*()> get) {
        info_.liveInstance = [get]() -> void* { return get(); };
        return *this;
    }

    /// A field of T, or of a base of T.
    template <class V, class B>
    requires std::is_base_of_v<B, T> ClassBuilder& field(const std::string& name, V B::*member) {
        FieldInfo f{name, detail::kindOf<V>(), false, nullptr, nullptr, {}};
        f.get = [member](void* inst) { return detail::readValue(self(inst)->*member); };
        if constexpr (!detail::isReference<V>)
            f.set = [member](void* inst, const FieldValue& v) {
                return detail::writeValue(self(inst)->*member, v);
            };
        info_.fields[name] = std::move(f);
        return *this;
    }

    /// A static variable: readable (and writable, unless it is an object) with no live
    /// instance. A pointer reads as its object's path, or null.
    template <class V>
    ClassBuilder& staticField(const std::string& name, V* variable) {
        FieldInfo f{name, detail::kindOf<V>(), true, nullptr, nullptr, {}};
        f.get = [variable](void*) { return detail::readValue(*variable); };
        if constexpr (!detail::isReference<V>)
            f.set = [variable](void*, const FieldValue& v) {
                return detail::writeValue(*variable, v);
            };
        info_.fields[name] = std::move(f);
        return *this;
    }

    /// Every field and operation of the base class registered as `baseName`, run on this
    /// class's instance. Fields and operations this class registers itself are kept.
    /// Register the base first (registering it again is harmless).
    template <class B>
    requires std::is_base_of_v<B, T> ClassBuilder& inherit(const std::string& baseName) {
        const ClassInfo* found = ClassRegistry::global().find(baseName);
        assert(found && "register the base class before a class that inherits it");
        if (!found) return *this;
        const ClassInfo& base = *found;
        // One conversion T* -> B* adjusts the pointer when B is not T's first base.
        auto asBase = [](void* inst) -> void* { return static_cast<B*>(self(inst)); };
        for (const auto& [name, f] : base.fields) {
            FieldInfo copy = f;
            if (f.get) copy.get = [get = f.get, asBase](void* inst) { return get(asBase(inst)); };
            if (f.set)
                copy.set = [set = f.set, asBase](void* inst, const FieldValue& v) {
                    return set(asBase(inst), v);
                };
            info_.fields.try_emplace(name, std::move(copy));
        }
        for (const auto& [name, o] : base.operations) {
            OperationInfo copy = o;
            copy.call = [call = o.call, asBase](void* inst, const std::string& a) {
                return call(asBase(inst), a);
            };
            info_.operations.try_emplace(name, std::move(copy));
        }
        return *this;
    }

    /// A read-only field computed from the instance (get returns a FieldValue).
    ClassBuilder& computed(const std::string& name, FieldKind kind,
                           std::function<FieldValue(T&)> get) {
        FieldInfo f{name, kind, false, nullptr, nullptr, {}};
        f.get = [get](void* inst) { return get(*static_cast<T*>(inst)); };
        info_.fields[name] = std::move(f);
        return *this;
    }

    /// Names for an enum field registered with field()/staticField().
    ClassBuilder& enumNames(const std::string& fieldName,
                            std::vector<std::pair<std::string, long long>> names) {
        info_.fields[fieldName].enumNames = std::move(names);
        return *this;
    }

    // Operations of T, or of a base of T.
    template <class B>
    requires std::is_base_of_v<B, T> ClassBuilder& op(const std::string& name, void (B::*fn)()) {
        info_.operations[name] = {name, false, [fn](void* inst, const std::string&) {
                                      (self(inst)->*fn)();
                                      return true;
                                  }};
        return *this;
    }
    template <class B>
    requires std::is_base_of_v<B, T> ClassBuilder& op(const std::string& name,
                                                      void (B::*fn)(std::string)) {
        info_.operations[name] = {name, true, [fn](void* inst, const std::string& a) {
                                      (self(inst)->*fn)(a);
                                      return true;
                                  }};
        return *this;
    }
    template <class B>
    requires std::is_base_of_v<B, T> ClassBuilder& op(const std::string& name,
                                                      void (B::*fn)(const std::string&)) {
        info_.operations[name] = {name, true, [fn](void* inst, const std::string& a) {
                                      (self(inst)->*fn)(a);
                                      return true;
                                  }};
        return *this;
    }
    template <class B>
    requires std::is_base_of_v<B, T> ClassBuilder& op(const std::string& name, void (B::*fn)(int)) {
        info_.operations[name] = {name, true, [fn](void* inst, const std::string& a) {
                                      long long n = 0;
                                      if (!detail::parseLongText(a, n)) return false;
                                      (self(inst)->*fn)(static_cast<int>(n));
                                      return true;
                                  }};
        info_.operations[name].check =
            detail::parsesAs<long long>(detail::parseLongText, "a whole number");
        return *this;
    }
    template <class B>
    requires std::is_base_of_v<B, T> ClassBuilder& op(const std::string& name,
                                                      void (B::*fn)(float)) {
        info_.operations[name] = {name, true, [fn](void* inst, const std::string& a) {
                                      double d = 0;
                                      if (!detail::parseDoubleText(a, d)) return false;
                                      (self(inst)->*fn)(static_cast<float>(d));
                                      return true;
                                  }};
        info_.operations[name].check =
            detail::parsesAs<double>(detail::parseDoubleText, "a number");
        return *this;
    }
    template <class B>
    requires std::is_base_of_v<B, T> ClassBuilder& op(const std::string& name,
                                                      void (B::*fn)(bool)) {
        info_.operations[name] = {name, true, [fn](void* inst, const std::string& a) {
                                      bool b = false;
                                      if (!detail::parseBoolText(a, b)) return false;
                                      (self(inst)->*fn)(b);
                                      return true;
                                  }};
        info_.operations[name].check =
            detail::parsesAs<bool>(detail::parseBoolText, "true or false");
        return *this;
    }
    /// How a scene check tells whether an operation would act on an argument (the names its
    /// dispatch knows, an object path that must exist): the reason it would not, or empty.
    ClassBuilder& argumentCheck(const std::string& opName,
                                std::function<std::string(const std::string&)> check) {
        info_.operations[opName].check = std::move(check);
        return *this;
    }

    /// Any other signature: a function of (T&, argument text) returning false on a bad one.
    ClassBuilder& op(const std::string& name, bool takesArgument,
                     std::function<bool(T&, const std::string&)> fn) {
        info_.operations[name] = {name, takesArgument, [fn](void* inst, const std::string& a) {
                                      return fn(*static_cast<T*>(inst), a);
                                  }};
        return *this;
    }

  private:
    static T* self(void* inst) { return static_cast<T*>(inst); }
    ClassInfo& info_;
};

template <class T>
ClassBuilder<T> registerClass(const std::string& name) {
    return ClassBuilder<T>(ClassRegistry::global().add(name));
}

}  // namespace engine
