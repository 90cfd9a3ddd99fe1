#pragma once
// Graphic: a drawn widget (image, raw image, text). Graphics are drawn in hierarchy order,
// later on top; the top-most raycast target under a pointer receives it.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/image_data.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
  public:
    Vec4 color{1.f, 1.f, 1.f, 1.f};
    bool raycastTarget = true;
    RectTransform* rect() const;
};

/// A coloured rectangle or a procedural sprite (by name, drawn by the renderer).
class Image : public Graphic {
  public:
    std::string sprite;      // empty: plain colour; else a procedural sprite name
    float fillAmount = 1.f;  // 0..1, for bars filled from the left
    bool preserveAspect = false;
};

/// A texture from memory, such as a downloaded picture.
class RawImage : public Graphic {
  public:
    std::shared_ptr<const ImageData> texture;
};

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 32.f;  // canvas units
    TextAlign alignment = TextAlign::MiddleCenter;
    bool bold = false;
};

}  // namespace engine
