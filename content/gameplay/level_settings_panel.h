#pragma once
// The settings panel of a level (its open button is on the driving display). It sits on the left of
// the screen, clear of the rectangle ad that opening it moves to the top-right corner:
//
//   settingsPanel
//     Title                 "SETTINGS"
//     Steering              three method buttons, the stored one marked
//     LeftHandControlBtn, RightHandControlBtn   the hand switch (the other side's is shown)
//     SteeringSlider        the wheel's size, 0.5 .. 1.5
//     MusicSlider           the music volume
//     PreviousMusic, PlayMusicbtn / PauseMusicbtn (the stop/play button's two faces),
//     NextMusic
//     OK
//
// Every button is bound to an operation of the scene's level manager. Rows a manager does not
// have are left out (LevelSettingsPanelDef); the others keep their places.

#include <string>

#include "engine/core/scene.h"

namespace game {
class LevelManagerCore;
}

namespace content {

struct LevelSettingsPanel {
    engine::Entity* settingsPanel = nullptr;
    engine::Entity* LeftHandControlBtn = nullptr;
    engine::Entity* RightHandControlBtn = nullptr;
    engine::Entity* SteeringSlider = nullptr;
    engine::Entity* MusicSlider = nullptr;
    engine::Entity* PauseMusicbtn = nullptr;
    engine::Entity* PlayMusicbtn = nullptr;
};

/// What the panel carries. The free-drive scene has neither the steering-size nor the
/// music settings: its manager has no such operations, so it leaves those rows out.
struct LevelSettingsPanelDef {
    std::string managerClass = "GameManager";  // whose operations the widgets call
    bool steeringSizeRow = true;               // SteeringSlider
    bool musicRows = true;                     // MusicSlider and the track buttons
};

/// Builds the panel, hidden, under `parent` (a canvas). Call inside an engine build scope.
LevelSettingsPanel buildLevelSettingsPanel(engine::Scene& scene, engine::Entity& parent,
                                           const LevelSettingsPanelDef& def);
/// The panel with every row, bound to `managerClass`.
LevelSettingsPanel buildLevelSettingsPanel(engine::Scene& scene, engine::Entity& parent,
                                           const std::string& managerClass);

/// Hands the panel's objects to the manager's scene fields (those of rows left out stay
/// empty).
void fillSettingsFields(game::LevelManagerCore& manager, const LevelSettingsPanel& panel);

}  // namespace content
