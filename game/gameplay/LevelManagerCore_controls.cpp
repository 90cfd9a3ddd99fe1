// LevelManagerCore: the driving controls and the in-level settings (steering method, hand
// side, steering-wheel size, the settings panel, music volume and tracks). Each manager runs
// the same steps of InLevelControls and LevelMusic with its own controlsVariant().

#include "game/gameplay/InLevelControls.h"
#include "game/gameplay/LevelManagerCore.h"
#include "game/gameplay/LevelMusic.h"

namespace game {

// The InLevelControls object lives for this one call, so whatever has to last between two button
// presses must be kept in the manager or outside both. controlsVariant() is asked again each time.
void LevelManagerCore::setControllers() {
    InLevelControls(*this, controlsVariant()).setControllers();
}
// The three method choices differ only in the word passed on. SteeringMethodMarker lists the same
// words, "steering", "tilt" and "leftright", for its method field, so a new spelling has to be
// given in both places.
void LevelManagerCore::steeringControl() {
    InLevelControls(*this, controlsVariant()).chooseMethod("steering");
}
void LevelManagerCore::TiltControl() {
    InLevelControls(*this, controlsVariant()).chooseMethod("tilt");
}
void LevelManagerCore::btnControl() {
    InLevelControls(*this, controlsVariant()).chooseMethod("leftright");
}

void LevelManagerCore::applyHandLayout() {
    InLevelControls(*this, controlsVariant()).applyStoredSide();
}
void LevelManagerCore::LeftHandControls() {
    InLevelControls(*this, controlsVariant()).leftHandControls();
}
void LevelManagerCore::RightHandControls() {
    InLevelControls(*this, controlsVariant()).rightHandControls();
}

void LevelManagerCore::setSteeringSize() {
    InLevelControls(*this, controlsVariant()).setSteeringSize();
}
void LevelManagerCore::SteeringSize(float sliderValue) {
    InLevelControls(*this, controlsVariant()).steeringSizeChanged(sliderValue);
}

void LevelManagerCore::settingsBtn() {
    InLevelControls(*this, controlsVariant()).openSettings();
}
void LevelManagerCore::settingOK() {
    InLevelControls(*this, controlsVariant()).closeSettings();
}

void LevelManagerCore::Music(float slidervalue) {
    LevelMusic(*this, controlsVariant()).volumeChanged(slidervalue);
}
void LevelManagerCore::Sound(float) {}

// Leaves currentMusicIndex alone: after playTrack(2) in a list of four with the index at 0,
// NextMusic() goes to track 1. A caller that wants to go on from this track sets the index too.
void LevelManagerCore::playTrack(int index) {
    LevelMusic(*this, controlsVariant()).playTrack(index);
}
void LevelManagerCore::NextMusic() {
    LevelMusic(*this, controlsVariant()).next();
}
void LevelManagerCore::PreviousMusic() {
    LevelMusic(*this, controlsVariant()).previous();
}
void LevelManagerCore::StopMusic() {
    LevelMusic(*this, controlsVariant()).stopOrPlay();
}

}  // namespace game
