// The native ad card of the main menu: in the free left part of the main panel, clear of
// the buttons, the coin bar and the banner strip. Hidden until an ad fills it.

#include "content/menu/menu_scene_parts.h"
#include "content/scenes/ui_builder.h"
#include "engine/core/entity.h"
#include "game/ads/NativeAdManager.h"

namespace content::menu {

using engine::Ref;

// Builds the card as a tree under the main panel, then hands the ad manager references to the
// pieces it fills. The panel list must already hold an entry at kMainPanel; if that entry is null,
// nothing is created. The manager sits on an entity of its own rather than on the card, so
// switching the card off does not switch the manager off with it.
void buildNativeAdCard(MenuScene& m) {
    engine::Entity* mainPanel = m.menu.MainmenuPanels[game::MenuManager::kMainPanel].get();
    if (!mainPanel) return;
    auto& native = m.scene.createEntity("NativeAdManager").addComponent<game::NativeAdManager>();
    native.NativeAdUnitId = "ca-app-pub-7400219500000001/6000000001";

    engine::Entity& card =
        uiImage(m.scene, "NativeAd", *mainPanel, {0.13f, 0.55f}, {430, 470}, kCard).entity();
    card.setActive(false);
    engine::Text& badge = uiText(m.scene, "Badge", card, "Ad", {0.1f, 0.94f}, {70, 40}, {}, 26.f);
    badge.color = kCoin;
    badge.bold = true;
    auto& adChoices = uiObject(m.scene, "AdChoices", card, {0.92f, 0.94f}, {40, 40})
                          .addComponent<engine::RawImage>();
    auto& iconImage =
        uiObject(m.scene, "Icon", card, {0.5f, 0.72f}, {150, 150}).addComponent<engine::RawImage>();
    engine::Text& headline =
        uiText(m.scene, "Headline", card, "", {0.5f, 0.49f}, {400, 60}, {}, 36.f);
    headline.bold = true;
    headline.color = kInk;
    engine::Text& body = uiText(m.scene, "Body", card, "", {0.5f, 0.34f}, {400, 90}, {}, 26.f);
    body.color = kInk;
    engine::Image& action =
        uiImage(m.scene, "CallToAction", card, {0.5f, 0.12f}, {300, 70}, kAccent);
    // The label is a child of the button image and slightly smaller, 290 by 64 inside 300 by 70,
    // which leaves 5 units at each side and 3 above and below.
    engine::Text& actionText =
        uiText(m.scene, "Label", action.entity(), "", {0.5f, 0.5f}, {290, 64}, {}, 32.f);
    actionText.color = kBackdrop;

    native.parent = Ref<engine::Entity>(card);
    // The two pictures are easy to swap: AdIconTexture takes the large centre picture, while icon
    // takes the small corner one made as AdChoices.
    native.AdIconTexture = Ref<engine::RawImage>(iconImage);
    native.icon = Ref<engine::RawImage>(adChoices);
    native.AdHeadline = Ref<engine::Text>(headline);
    native.AdDescription = Ref<engine::Text>(body);
    native.CallToAction = Ref<engine::Text>(actionText);
}

}  // namespace content::menu
