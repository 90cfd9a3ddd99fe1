#pragma once
// Material: how a surface is shaded. The colour property "_Color", named floats, colours
// and textures are read by the shader; a value not set on the material falls back to the
// global shader value of the same name (ShaderGlobals).
//
// Shaders: "Standard" (lit by the sun and the lamps, shadowed), "Unlit" (its colour and
// texture only), "ReflectiveFloor" (Standard, mixed with the render target in its
// "_ReflectionTex", read where each pixel lies on the screen and mirrored left to right, with
// "_reflectionfactor" as strength; "_ReflectionNear" is the share of it at the bottom of the
// screen, rising to the whole at the top),
// "Transparent" (Standard, alpha-blended, drawn after the opaque surfaces), "Glow" (Unlit,
// alpha-blended like Transparent: light pools and beams).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/image_data.h"
#include "engine/core/math.h"
#include "engine/render/render_texture.h"

namespace engine {

/// A texture a material samples: a picture in memory or a render target.
struct TextureRef {
    std::shared_ptr<const ImageData> image;
    std::shared_ptr<RenderTexture> target;
    explicit operator bool() const { return image || target; }
};

class Material {
  public:
    explicit Material(std::string shader = "Standard", Vec4 color = Vec4(1.f));

    std::string name;
    std::string shader;

    /// "_Color".
    Vec4 color() const { return getColor("_Color"); }
    void setColor(const Vec4& c) { setColor("_Color", c); }

    void setColor(std::string_view property, const Vec4& value);
    /// The material's value, else the global one, else white.
    Vec4 getColor(std::string_view property) const;
    void setFloat(std::string_view property, float value);
    /// The material's value, else the global one, else fallback.
    float getFloat(std::string_view property, float fallback = 0.f) const;
    bool hasProperty(std::string_view property) const;
    void setTexture(std::string_view property, TextureRef texture);
    /// The material's texture, else none. "_MainTex" is the surface picture.
    TextureRef getTexture(std::string_view property) const;

    /// Makes this material the one ImmediateQuads draws with. Only pass 0 exists; false for
    /// any other pass.
    bool setPass(int pass) const;

    /// A copy with the same values: a renderer's own instance.
    std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }

    bool isTransparent() const { return shader == "Transparent" || shader == "Glow"; }

  private:
    std::map<std::string, Vec4, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, TextureRef, std::less<>> textures_;
};

}  // namespace engine
