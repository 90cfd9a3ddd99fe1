// The two remotely configured promotion tiles: the main-menu tile on the main panel and the
// in-game tile (with its built-in default picture) on mode selection.

#include "content/menu/menu_scene_parts.h"
#include "content/scenes/ui_builder.h"
#include "engine/ui/graphic.h"
#include "game/menu/GetImageFromURL.h"

namespace content::menu {
namespace {

using engine::Ref;

// The mode-selection tile: below the mode cards and above the bottom strip of the banner ad.
constexpr engine::Vec2 kModesTile{0.86f, 0.28f};
constexpr engine::Vec2 kModesTileSize{240.f, 240.f};

// A picture tile that opens its link when pressed.
engine::RawImage& tile(MenuScene& m, engine::Entity& parent, const std::string& name,
                       engine::Vec2 anchor, engine::Vec2 size, game::GetImageFromURL& promo,
                       const std::string& operation) {
    engine::Entity& e = uiObject(m.scene, name, parent, anchor, size);
    auto& picture = e.addComponent<engine::RawImage>();
    auto& button = e.addComponent<engine::Button>();
    button.onClick.push_back({"GetImageFromURL", operation, {}, Ref<engine::Component>(promo)});
    return picture;
}

}  // namespace

void buildPromotionTiles(MenuScene& m) {
    // On an object of its own, always active, so that its downloads run whatever is shown.
    engine::Entity& holder = m.scene.createEntity("CrossPromotion");
    auto& promo = holder.addComponent<game::GetImageFromURL>();
    engine::Entity* mainPanel = m.menu.MainmenuPanels[game::MenuManager::kMainPanel].get();
    engine::Entity* modes = m.menu.modeSelection.get();
    promo.rawImageMainMenu = Ref<engine::RawImage>(tile(
        m, *mainPanel, "PromoTileMainMenu", {0.86f, 0.5f}, {340, 340}, promo, "OpenStoreMainMenu"));
    promo.rawImage = Ref<engine::RawImage>(
        tile(m, *modes, "PromoTile", kModesTile, kModesTileSize, promo, "OpenStore"));

    engine::Button& fallback = menuOp(m, *modes, "PromoDefault", "Brannoc", "AD_Brannoc",
                                      {.anchor = kModesTile, .size = kModesTileSize});
    fallback.entity().getComponent<engine::Image>()->color = kCalm;
    labelSize(fallback, 52.f);
    fallback.entity().setActive(false);
    promo.defaultImage = Ref<engine::Entity>(fallback.entity());
}

}  // namespace content::menu
