#pragma once
// The pieces of the "MainMenu" scene, one builder each, sharing what they fill in.

#include <string>

#include "content/cars/car_model.h"
#include "content/cars/car_roster.h"
#include "content/scenes/ui_builder.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MenuManager.h"

namespace content::menu {

// A garage car's model and which customisable car (1..4, else 0) it is.
struct GarageCar {
    int customisable = 0;
    CarModel model;
};

struct MenuScene {
    engine::Scene& scene;
    engine::Entity& canvas;
    game::MenuManager& menu;
    game::MainMenu& showroom;
    const CarRoster& roster;
    std::vector<GarageCar> garageCars = {};               // by car index, made by buildShowroom
    engine::Ref<engine::Entity> showroomCamera = {};      // the camera on the showroom rig
    engine::Ref<engine::Entity> showroomCameraHome = {};  // its pose when no bar is open
};

// The game's menu palette.
// Screens are opaque: the showroom behind them must not show through.
inline constexpr engine::Vec4 kBackdrop{0.07f, 0.09f, 0.13f, 1.f};
inline constexpr engine::Vec4 kCard{0.13f, 0.16f, 0.22f, 1.f};
inline constexpr engine::Vec4 kAccent{0.96f, 0.62f, 0.1f, 1.f};
inline constexpr engine::Vec4 kCalm{0.24f, 0.55f, 0.86f, 1.f};
inline constexpr engine::Vec4 kMarker{0.35f, 0.86f, 0.42f, 1.f};
inline constexpr engine::Vec4 kInk{0.94f, 0.95f, 0.97f, 1.f};
inline constexpr engine::Vec4 kCoin{1.f, 0.8f, 0.15f, 1.f};

/// A panel stretched over the canvas, hidden unless shown is set.
engine::Entity& panel(MenuScene& m, const std::string& name, engine::Vec4 color,
                      bool shown = false);
/// A button bound to MenuManager.MainMenubtn with the button's name.
engine::Button& menuButton(MenuScene& m, engine::Entity& parent, const std::string& buttonName,
                           const std::string& label, const UiPlace& place);
/// A button bound to another operation of MenuManager.
engine::Button& menuOp(MenuScene& m, engine::Entity& parent, const std::string& name,
                       const std::string& label, const std::string& operation, const UiPlace& place,
                       const std::string& argument = {});
/// Sets the font size of a button's label (buttons size it from their height).
void labelSize(engine::Button& button, float fontSize);
/// A small filled square laid over a button's corner: the marker of a chosen option.
engine::Entity& marker(MenuScene& m, engine::Entity& on, const std::string& name);
/// The round coin icon ("Coin") at the left end of a price or balance strip.
void coinIcon(MenuScene& m, engine::Entity& on, float size, engine::Vec2 position);

void buildShowroom(MenuScene& m);
void buildCoinBar(MenuScene& m);
void buildMainPanel(MenuScene& m);
void buildGaragePanel(MenuScene& m);
/// The doors, lights, paint shop, rim and decal bars on the garage panel.
void buildShowroomControls(MenuScene& m, engine::Entity& garage);
void buildModeSelection(MenuScene& m);
void buildLevelPanel(MenuScene& m);
void buildSettingsPanel(MenuScene& m);
void buildExitPanel(MenuScene& m);
void buildModeCompletePanels(MenuScene& m);
void buildRewardedOffer(MenuScene& m);
void buildDailyRewardPanel(MenuScene& m);
void buildLoadingPanel(MenuScene& m);
void buildPromotionTiles(MenuScene& m);
void buildNativeAdCard(MenuScene& m);
void buildMenuAudio(MenuScene& m);

}  // namespace content::menu
