#pragma once
// Small helpers for laying out UI in scene builders.

#include <string>

#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace content {

/// A canvas root with the game's reference resolution (1920×1080).
engine::Entity& makeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder = 0);
/// A UI object under parent, anchored at a point of the parent, with a size and offset.
engine::Entity& uiObject(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                         engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position = {});
/// A UI object as uiObject, drawn as a plain rectangle of that colour.
engine::Image& uiImage(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                       engine::Vec2 anchor, engine::Vec2 size, engine::Vec4 color,
                       engine::Vec2 position = {});
/// A UI object stretched over its parent.
engine::Entity& uiPanel(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                        engine::Vec4 color);
engine::Text& uiText(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                     const std::string& text, engine::Vec2 anchor, engine::Vec2 size,
                     engine::Vec2 position = {}, float fontSize = 48.f);
/// Where a UI object hangs on its parent, written with designated initialisers:
/// {.anchor = {0.5f, 0.2f}, .size = {320, 110}, .position = {0, 40}}.
struct UiPlace {
    engine::Vec2 anchor{0.5f, 0.5f};  ///< the point of the parent it hangs from (0..1)
    engine::Vec2 size{};
    engine::Vec2 position{};  ///< offset from the anchor
};

/// A button as its builder sees it, written with designated initialisers so that a row reads
/// without counting fields: {.label = "OK", .anchor = {0.5f, 0.2f}, .size = {320, 110},
/// .className = "AdsManager", .operation = "closeBtn"}.
struct UiButtonDef {
    std::string label{};
    engine::Vec2 anchor{0.5f, 0.5f};  ///< the point of the parent it hangs from (0..1)
    engine::Vec2 size{};
    engine::Vec2 position{};  ///< offset from the anchor
    std::string className{};  ///< pressed, it runs className.operation(argument)
    std::string operation{};
    std::string argument{};
};

/// A button with a coloured background and a label, bound to Class.Operation(argument).
engine::Button& uiButton(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                         const UiButtonDef& def);

}  // namespace content
