/*
 * Creates entities with their UI components for scene builders. Placed widgets go through
 * uiObject, which parents the entity and sets its rectangle before a graphic is added; uiPanel
 * stretches its own instead. The image, text and button helpers return the component rather than
 * the entity, so a caller can go on adjusting it and reach the entity through it.
 */
#include "content/scenes/ui_builder.h"

#include "engine/ui/canvas.h"

namespace content {

engine::Entity& makeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    engine::Entity& e = scene.createEntity(name);
    auto& canvas = e.addComponent<engine::Canvas>();
    canvas.referenceResolution = {1920.f, 1080.f};
    canvas.sortingOrder = sortingOrder;
    return e;
}

engine::Entity& uiObject(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                         engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position) {
    engine::Entity& e = scene.createEntity(name, &parent);
    e.addComponent<engine::RectTransform>().place(anchor, size, position);
    return e;
}

engine::Image& uiImage(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                       engine::Vec2 anchor, engine::Vec2 size, engine::Vec4 color,
                       engine::Vec2 position) {
    auto& image =
        uiObject(scene, name, parent, anchor, size, position).addComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Entity& uiPanel(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                        engine::Vec4 color) {
    engine::Entity& e = scene.createEntity(name, &parent);
    // Stretching replaces the anchor, size and offset that uiObject would need, so the panel has
    // no size of its own to keep in step with the parent.
    e.addComponent<engine::RectTransform>().stretch();
    e.addComponent<engine::Image>().color = color;
    return e;
}

engine::Text& uiText(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                     const std::string& text, engine::Vec2 anchor, engine::Vec2 size,
                     engine::Vec2 position, float fontSize) {
    engine::Entity& e = uiObject(scene, name, parent, anchor, size, position);
    auto& t = e.addComponent<engine::Text>();
    t.text = text;
    t.fontSize = fontSize;
    return t;
}

engine::Button& uiButton(engine::Scene& scene, const std::string& name, engine::Entity& parent,
                         const UiButtonDef& def) {
    engine::Entity& e = uiObject(scene, name, parent, def.anchor, def.size, def.position);
    e.addComponent<engine::Image>().color = {0.96f, 0.62f, 0.1f, 1.f};
    auto& button = e.addComponent<engine::Button>();
    // The three strings are passed on as given; def.argument is empty unless the caller sets it.
    button.bind(def.className, def.operation, def.argument);
    // The label takes the button's full size and a font of 0.45 times its height, so a 130-high
    // button gets 58.5. A def without a size therefore gives a zero font size too.
    uiText(scene, "Label", e, def.label, {0.5f, 0.5f}, def.size, {}, def.size.y * 0.45f).color = {
        0.1f, 0.1f, 0.12f, 1.f};
    return button;
}

}  // namespace content
