/*
 * Keeps a surface's colours, floats and textures in separate maps by property name. Colour and
 * float lookups try the material first, then ShaderGlobals; textures have no global fallback.
 * setPass() links the material to immediate drawing.
 */
#include "engine/render/material.h"

#include "engine/render/immediate_quads.h"
#include "engine/render/shader_globals.h"

namespace engine {

Material::Material(std::string shaderName, Vec4 c) : shader(std::move(shaderName)) {
    // Being set from the start, the material's own "_Color" takes precedence over a global one.
    colors_.emplace("_Color", c);
}

void Material::setColor(std::string_view property, const Vec4& value) {
    // The maps compare string_view directly, so a key string is built only when a property is
    // first set.
    auto it = colors_.find(property);
    if (it == colors_.end())
        colors_.emplace(std::string(property), value);
    else
        it->second = value;
}

Vec4 Material::getColor(std::string_view property) const {
    if (auto it = colors_.find(property); it != colors_.end()) return it->second;
    return ShaderGlobals::getColor(property, Vec4(1.f));
}

void Material::setFloat(std::string_view property, float value) {
    auto it = floats_.find(property);
    if (it == floats_.end())
        floats_.emplace(std::string(property), value);
    else
        it->second = value;
}

float Material::getFloat(std::string_view property, float fallback) const {
    if (auto it = floats_.find(property); it != floats_.end()) return it->second;
    return ShaderGlobals::getFloat(property, fallback);
}

bool Material::hasProperty(std::string_view property) const {
    // Looks at the material's own values only: a property set just globally gives false.
    return colors_.count(property) || floats_.count(property) || textures_.count(property);
}

void Material::setTexture(std::string_view property, TextureRef texture) {
    auto it = textures_.find(property);
    if (it == textures_.end())
        textures_.emplace(std::string(property), std::move(texture));
    else
        it->second = std::move(texture);
}

TextureRef Material::getTexture(std::string_view property) const {
    if (auto it = textures_.find(property); it != textures_.end()) return it->second;
    return {};
}

bool Material::setPass(int pass) const {
    // A refused pass leaves the previously set material in place.
    if (pass != 0) return false;
    // Stores this address, so the material must outlive its use there.
    ImmediateQuads::setMaterial(this);
    return true;
}

}  // namespace engine
