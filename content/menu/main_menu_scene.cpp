/*
 * Builds the menu scene around one controller. The helpers at the top create panels, buttons and
 * markers in a shared style; the other builders use them with the same MenuScene, through which
 * they find the scene and the canvas and fill in the controller's references. buildMainMenu
 * creates the controller, the rig and the canvas first, since MenuScene is made from them, and
 * then runs the builders in drawing order. Buttons name their handlers as text, so the compiler
 * does not notice when a handler is renamed.
 */
#include "content/menu/main_menu_scene.h"

#include "content/menu/menu_links.h"
#include "content/menu/menu_scene_parts.h"
#include "content/scenes/ui_builder.h"
#include "engine/ui/graphic.h"

namespace content {
namespace menu {

engine::Entity& panel(MenuScene& m, const std::string& name, engine::Vec4 color, bool shown) {
    engine::Entity& p = uiPanel(m.scene, name, m.canvas, color);
    p.setActive(shown);
    return p;
}

engine::Button& menuButton(MenuScene& m, engine::Entity& parent, const std::string& buttonName,
                           const std::string& label, const UiPlace& place) {
    // The button's name is also the argument MainMenubtn receives: a button named "Tick" sends
    // "Tick". Renaming a button therefore changes what its click asks for, not just its entity.
    return menuOp(m, parent, buttonName, label, "MainMenubtn", place, buttonName);
}

engine::Button& menuOp(MenuScene& m, engine::Entity& parent, const std::string& name,
                       const std::string& label, const std::string& operation, const UiPlace& place,
                       const std::string& argument) {
    return uiButton(m.scene, name, parent,
                    {.label = label,
                     .anchor = place.anchor,
                     .size = place.size,
                     .position = place.position,
                     .className = "MenuManager",
                     .operation = operation,
                     .argument = argument});
}

void labelSize(engine::Button& button, float fontSize) {
    // A button without a text child is left as it is.
    if (auto* label = button.entity().getComponentInChildren<engine::Text>(true))
        label->fontSize = fontSize;
}

engine::Entity& marker(MenuScene& m, engine::Entity& on, const std::string& name) {
    auto& image = uiImage(m.scene, name, on, {1.f, 1.f}, {36, 36}, kMarker, {-10, -10});
    image.sprite = "Circle";
    // The marker lies over its button, so it must let clicks through.
    image.raycastTarget = false;
    return image.entity();
}

void coinIcon(MenuScene& m, engine::Entity& on, float size, engine::Vec2 position) {
    uiImage(m.scene, "Coin", on, {0.f, 0.5f}, {size, size}, kCoin, position).sprite = "Circle";
}

}  // namespace menu

// Drawing order follows the build order: the screens, then the pop-ups, then the loading
// panel over everything. The coin bar shows over the screens where coins are earned or
// spent; settings, the exit confirmation and the pop-ups cover it (settings shows the
// rectangle ad where it sits).
void buildMainMenu(engine::Scene& scene) {
    engine::Entity& controller = scene.createEntity("MenuManager");
    game::MenuManager& manager = controller.addComponent<game::MenuManager>();
    manager.links = bundledMenuLinks().links;
    // The panel builders store their panels by index, as in MainmenuPanels[kExitPanel], so the
    // slots must exist before the first of them runs.
    manager.MainmenuPanels.resize(6);

    engine::Entity& rig = scene.createEntity("ShowroomRig");
    game::MainMenu& showroom = rig.addComponent<game::MainMenu>();

    engine::Entity& canvas = makeCanvas(scene, "MenuCanvas");
    menu::MenuScene m{scene, canvas, manager, showroom, bundledCarRoster()};
    menu::buildMenuAudio(m);
    menu::buildShowroom(m);
    menu::buildMainPanel(m);
    menu::buildGaragePanel(m);
    menu::buildModeSelection(m);
    menu::buildLevelPanel(m);
    menu::buildDailyRewardPanel(m);
    menu::buildCoinBar(m);
    menu::buildSettingsPanel(m);
    menu::buildExitPanel(m);
    menu::buildModeCompletePanels(m);
    menu::buildRewardedOffer(m);
    menu::buildLoadingPanel(m);
    menu::buildPromotionTiles(m);
    menu::buildNativeAdCard(m);
}

}  // namespace content
