// GameManager: the driving controls and the in-level settings (steering method, hand side,
// steering-wheel size, the settings panel, music volume and tracks), as the level-based
// variant of InLevelControls and LevelMusic.

#include "game/gameplay/GameManager.h"
#include "game/gameplay/InLevelControls.h"
#include "game/gameplay/LevelMusic.h"

namespace game {
namespace {

constexpr ControlsVariant kVariant = ControlsVariant::levelBased();

}  // namespace

void GameManager::setControllers() {
    InLevelControls(*this, kVariant).setControllers();
}
void GameManager::steeringControl() {
    InLevelControls(*this, kVariant).chooseMethod("steering");
}
void GameManager::TiltControl() {
    InLevelControls(*this, kVariant).chooseMethod("tilt");
}
void GameManager::btnControl() {
    InLevelControls(*this, kVariant).chooseMethod("leftright");
}

void GameManager::applyHandLayout() {
    InLevelControls(*this, kVariant).applyStoredSide();
}
void GameManager::LeftHandControls() {
    InLevelControls(*this, kVariant).leftHandControls();
}
void GameManager::RightHandControls() {
    InLevelControls(*this, kVariant).rightHandControls();
}

void GameManager::setSteeringSize() {
    InLevelControls(*this, kVariant).setSteeringSize();
}
void GameManager::SteeringSize(float sliderValue) {
    InLevelControls(*this, kVariant).steeringSizeChanged(sliderValue);
}

void GameManager::settingsBtn() {
    InLevelControls(*this, kVariant).openSettings();
}
void GameManager::settingOK() {
    InLevelControls(*this, kVariant).closeSettings();
}

void GameManager::Music(float slidervalue) {
    LevelMusic(*this, kVariant).volumeChanged(slidervalue);
}
// The settings panel's sound slider changes nothing.
void GameManager::Sound(float) {}

void GameManager::playTrack(int index) {
    LevelMusic(*this, kVariant).playTrack(index);
}
void GameManager::NextMusic() {
    LevelMusic(*this, kVariant).next();
}
void GameManager::PreviousMusic() {
    LevelMusic(*this, kVariant).previous();
}
void GameManager::StopMusic() {
    LevelMusic(*this, kVariant).stopOrPlay();
}

}  // namespace game
