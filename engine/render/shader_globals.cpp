/*
 * Keeps named floats and colours in two maps that live inside one function-local static. Setters
 * share an insert-or-overwrite helper, and getters return the caller's fallback for a name not
 * set. No lock guards the maps.
 */
#include "engine/render/shader_globals.h"

#include <map>
#include <string>

namespace engine {
namespace {

struct Globals {
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Vec4, std::less<>> colors;
};

Globals& globals() {
    static Globals g;
    return g;
}

template <class Map, class V>
void put(Map& map, std::string_view name, const V& value) {
    // The maps' std::less<> comparator accepts a string_view directly, so a string is built only
    // for a new name.
    auto it = map.find(name);
    if (it == map.end())
        map.emplace(std::string(name), value);
    else
        it->second = value;
}

}  // namespace

void ShaderGlobals::setFloat(std::string_view name, float value) {
    put(globals().floats, name, value);
}

float ShaderGlobals::getFloat(std::string_view name, float fallback) {
    auto it = globals().floats.find(name);
    return it == globals().floats.end() ? fallback : it->second;
}

void ShaderGlobals::setColor(std::string_view name, const Vec4& value) {
    put(globals().colors, name, value);
}

Vec4 ShaderGlobals::getColor(std::string_view name, const Vec4& fallback) {
    auto it = globals().colors.find(name);
    return it == globals().colors.end() ? fallback : it->second;
}

// The maps are separate, so one name may hold both a float and a colour.
bool ShaderGlobals::has(std::string_view name) {
    return globals().floats.count(name) || globals().colors.count(name);
}

void ShaderGlobals::clear() {
    globals().floats.clear();
    globals().colors.clear();
}

}  // namespace engine
