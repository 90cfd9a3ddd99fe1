#pragma once
// Prefs: the game's one way to reach the current preference store, from anywhere.
//
//   Prefs::setInt("coins", Prefs::getInt("coins") + 50);
//
// The engine points it at the store it opened; tests point it at their own. Until then, and
// after use(nullptr), a process-wide in-memory store stands in, so a call never crashes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/pref_store.h"

namespace engine {

class Prefs {
  public:
    /// Makes store the current store (not owned); nullptr selects the in-memory stand-in.
    static void use(PrefStore* store) { current_ = store; }
    /// The current store.
    static PrefStore& store() { return current_ ? *current_ : standIn(); }

    /// PrefStore::getInt on the current store.
    static std::int32_t getInt(std::string_view key, std::int32_t def = 0) {
        return store().getInt(key, def);
    }
    /// PrefStore::getFloat on the current store.
    static float getFloat(std::string_view key, float def = 0.f) {
        return store().getFloat(key, def);
    }
    /// PrefStore::getString on the current store.
    static std::string getString(std::string_view key, std::string_view def = "") {
        return store().getString(key, def);
    }
    /// PrefStore::setInt on the current store.
    static void setInt(std::string_view key, std::int32_t value) { store().setInt(key, value); }
    /// PrefStore::setFloat on the current store.
    static void setFloat(std::string_view key, float value) { store().setFloat(key, value); }
    /// PrefStore::setString on the current store.
    static void setString(std::string_view key, std::string_view value) {
        store().setString(key, value);
    }
    /// PrefStore::hasKey on the current store.
    static bool hasKey(std::string_view key) { return store().hasKey(key); }
    /// PrefStore::typeOf on the current store.
    static PrefType typeOf(std::string_view key) { return store().typeOf(key); }
    /// PrefStore::deleteKey on the current store.
    static void deleteKey(std::string_view key) { store().deleteKey(key); }
    /// PrefStore::deleteAll on the current store.
    static void deleteAll() { store().deleteAll(); }
    /// PrefStore::keys on the current store.
    static std::vector<std::string> keys() { return store().keys(); }
    /// PrefStore::save on the current store.
    static void save() { store().save(); }
    /// PrefStore::flush on the current store.
    static bool flush() { return store().flush(); }

  private:
    static PrefStore& standIn();
    static inline PrefStore* current_ = nullptr;
};

}  // namespace engine
