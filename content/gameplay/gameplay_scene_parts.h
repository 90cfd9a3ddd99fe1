#pragma once
// The pieces of a level scene, one builder each, in their own files so that the driving
// display, the cameras, the cars and the levels can change apart. The parts fill the scene
// fields every level manager shares (LevelManagerCore) and hand what is particular to one
// manager (the level containers, the sun, the end panels' cards) back through GameplayScene,
// so each scene's own builder gives them to its manager:
//   gameplay_scene.cpp    the order of the parts, the world (the sun), the GameManager scenes
//   gameplay_levels.cpp   the level containers: the mode's level roots and start points
//   gameplay_cars.cpp     the car templates of the roster, in garage order, with the crash
//                         detector (after the dance part, which makes its effects)
//   gameplay_cameras.cpp  the chase camera and the level-complete camera
//   gameplay_hud.cpp      the in-play display (panel 3 and 4), the driving controls, the
//                         countdown, the speed indicators
//   gameplay_panels.cpp   the end panels (0, 1, 2, 5), loading, no-internet, ad-control,
//                         confirmation and the settings panel
//   gameplay_audio.cpp    the music tracks and the click
//   gameplay_dance.cpp    the effects; the dance stage, its figures and skip button
//   gameplay_ambience.cpp the day or night look and the floor reflection

#include <array>
#include <string>

#include "content/scenes/ui_builder.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/gameplay/LevelManagerCore.h"

namespace engine {
class Animator;
}

namespace game {
class CameraMove;
class GameManager;
}  // namespace game

namespace content::gameplay {

struct GameplayScene {
    engine::Scene& scene;
    engine::Entity& canvas;
    game::LevelManagerCore& manager;
    std::string managerClass;  // the manager's class name, which the scene's buttons call
    std::string mode;          // the levels' mode: "Modern", "City" or "multiLevel"
    // What a manager without crashes, revive, skip or music (free drive) leaves out: the
    // crash detector on the cars, the crash counter and the revive panel; the skip button;
    // the settings panel's wheel-size and music rows.
    bool crashesCount = true;
    bool skipButton = true;
    bool musicAndWheelSize = true;
    // Filled by the parts for the parts built after them and for the scene's own builder.
    engine::Entity* sun = nullptr;             // the directional light
    engine::Entity* levels = nullptr;          // child L − 1 is level L's root
    engine::Entity* levelPositions = nullptr;  // child L − 1 is level L's start point
    engine::Entity* playPanel = nullptr;       // panel 3, the in-play display
    engine::Text* goalHeading = nullptr;       // heads the goal card (panel 4)
    engine::Entity* failedPopUp = nullptr;     // hidden when the level-failed panel opens
    /// The cards of the complete, failed and pause panels (0, 1, 2), for captions.
    std::array<engine::Entity*, 3> panelCards{};
    engine::Entity* celebrationPoint = nullptr;  // where the celebration effect plays
    engine::Blueprint celebrationEffect{};       // confetti over the parked car
    engine::Blueprint crashEffect{};             // sparks where the car hit
    game::CameraMove* orbit = nullptr;           // the orbit view, which reads the wheel
};

// The level scenes' palette (the menu's, with a road-sign green for go).
inline constexpr engine::Vec4 kBackdrop{0.05f, 0.06f, 0.09f, 0.88f};
inline constexpr engine::Vec4 kCard{0.13f, 0.16f, 0.22f, 0.96f};
inline constexpr engine::Vec4 kAccent{0.96f, 0.62f, 0.1f, 1.f};
inline constexpr engine::Vec4 kCalm{0.24f, 0.55f, 0.86f, 1.f};
inline constexpr engine::Vec4 kGo{0.3f, 0.78f, 0.38f, 1.f};
inline constexpr engine::Vec4 kWarn{0.86f, 0.26f, 0.22f, 1.f};
inline constexpr engine::Vec4 kInk{0.94f, 0.95f, 0.97f, 1.f};
inline constexpr engine::Vec4 kCoin{1.f, 0.8f, 0.15f, 1.f};

/// A button bound to the manager's gamemanagerbtn with its name.
engine::Button& managerButton(GameplayScene& g, engine::Entity& parent, const std::string& name,
                              const std::string& label, const UiPlace& place);
/// A button bound to another operation of the manager.
engine::Button& managerOp(GameplayScene& g, engine::Entity& parent, const std::string& name,
                          const std::string& label, const std::string& operation,
                          const UiPlace& place, const std::string& argument = {});
/// A card (a rounded panel) under parent, hidden unless shown.
engine::Entity& card(GameplayScene& g, engine::Entity& parent, const std::string& name,
                     engine::Vec2 anchor, engine::Vec2 size, bool shown = true);
/// A title text in the accent colour.
engine::Text& title(GameplayScene& g, engine::Entity& parent, const std::string& text,
                    engine::Vec2 anchor, float size);

void buildWorld(GameplayScene& g);
void buildLevels(GameplayScene& g);
void buildPlayerCars(GameplayScene& g);
void buildCameras(GameplayScene& g);
void buildHud(GameplayScene& g);
void buildEndPanels(GameplayScene& g);
void buildOverlays(GameplayScene& g);
void buildAudio(GameplayScene& g);
/// The celebration and crash effects and the point the celebration plays at.
void buildEffects(GameplayScene& g);
/// The dance stage in front of the main camera, hidden, with its three figures (each
/// answers the animation flags Dance0, Dance1 and Dance2).
struct DanceStage {
    engine::Entity* stage = nullptr;
    std::array<engine::Animator*, 3> figures{};
};
DanceStage buildDanceStage(GameplayScene& g);
/// The dance celebration of the level-based scenes (GameManager only): the stage and its
/// skip button.
void buildDance(GameplayScene& g, game::GameManager& manager);
/// A text at the top of a panel card, where a caption goes (hidden unless shown).
engine::Text& panelCaption(GameplayScene& g, engine::Entity& card, const std::string& text,
                           bool shown = false);
/// The day or night look and the floor reflection (after the levels and the cameras).
void buildAmbience(GameplayScene& g);

}  // namespace content::gameplay
