// GameManagerMultiLevel: the driving controls and the in-level settings, as the multi-level
// variant of InLevelControls and LevelMusic ("next track" not stored, the left-right buttons
// method flushed, the wheel scaled first and only within 0.5..1.5, the settings panel with
// the rectangle).

#include "game/gameplay/GameManagerMultiLevel.h"
#include "game/gameplay/InLevelControls.h"
#include "game/gameplay/LevelMusic.h"

namespace game {
namespace {

constexpr ControlsVariant kVariant = ControlsVariant::multiLevel();

}  // namespace

void GameManagerMultiLevel::setControllers() {
    InLevelControls(*this, kVariant).setControllers();
}
void GameManagerMultiLevel::steeringControl() {
    InLevelControls(*this, kVariant).chooseMethod("steering");
}
void GameManagerMultiLevel::TiltControl() {
    InLevelControls(*this, kVariant).chooseMethod("tilt");
}
void GameManagerMultiLevel::btnControl() {
    InLevelControls(*this, kVariant).chooseMethod("leftright");
}

void GameManagerMultiLevel::applyHandLayout() {
    InLevelControls(*this, kVariant).applyStoredSide();
}
void GameManagerMultiLevel::LeftHandControls() {
    InLevelControls(*this, kVariant).leftHandControls();
}
void GameManagerMultiLevel::RightHandControls() {
    InLevelControls(*this, kVariant).rightHandControls();
}

void GameManagerMultiLevel::setSteeringSize() {
    InLevelControls(*this, kVariant).setSteeringSize();
}
void GameManagerMultiLevel::SteeringSize(float sliderValue) {
    InLevelControls(*this, kVariant).steeringSizeChanged(sliderValue);
}

void GameManagerMultiLevel::settingsBtn() {
    InLevelControls(*this, kVariant).openSettings();
}
void GameManagerMultiLevel::settingOK() {
    InLevelControls(*this, kVariant).closeSettings();
}

void GameManagerMultiLevel::Music(float slidervalue) {
    LevelMusic(*this, kVariant).volumeChanged(slidervalue);
}
// The settings panel's sound slider changes nothing.
void GameManagerMultiLevel::Sound(float) {}

void GameManagerMultiLevel::playTrack(int index) {
    LevelMusic(*this, kVariant).playTrack(index);
}
void GameManagerMultiLevel::NextMusic() {
    LevelMusic(*this, kVariant).next();
}
void GameManagerMultiLevel::PreviousMusic() {
    LevelMusic(*this, kVariant).previous();
}
void GameManagerMultiLevel::StopMusic() {
    LevelMusic(*this, kVariant).stopOrPlay();
}

}  // namespace game
