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
// Every button is bound to an operation of `managerClass` (the level manager of the scene).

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

/// Builds the panel, hidden, under `parent` (a canvas). Call inside an engine build scope.
LevelSettingsPanel buildLevelSettingsPanel(engine::Scene& scene, engine::Entity& parent,
                                           const std::string& managerClass);

/// Hands the panel's objects to the manager's scene fields.
void fillSettingsFields(game::LevelManagerCore& manager, const LevelSettingsPanel& panel);

}  // namespace content
