// FreeModeManager: the driving controls and the settings panel, as the free-drive variant of
// InLevelControls (the menu small banner instead of the Gameplay one, the rectangle shown
// while the panel is open). This scene has no steering-size slider and no music.

#include "game/gameplay/FreeModeManager.h"
#include "game/gameplay/InLevelControls.h"

namespace game {
namespace {

constexpr ControlsVariant kVariant = ControlsVariant::freeDrive();

}  // namespace

void FreeModeManager::setControllers() {
    InLevelControls(*this, kVariant).setControllers();
}
void FreeModeManager::steeringControl() {
    InLevelControls(*this, kVariant).chooseMethod("steering");
}
void FreeModeManager::TiltControl() {
    InLevelControls(*this, kVariant).chooseMethod("tilt");
}
void FreeModeManager::btnControl() {
    InLevelControls(*this, kVariant).chooseMethod("leftright");
}
void FreeModeManager::LeftHandControls() {
    InLevelControls(*this, kVariant).leftHandControls();
}
void FreeModeManager::RightHandControls() {
    InLevelControls(*this, kVariant).rightHandControls();
}
void FreeModeManager::settingsBtn() {
    InLevelControls(*this, kVariant).openSettings();
}
void FreeModeManager::settingOK() {
    InLevelControls(*this, kVariant).closeSettings();
}

}  // namespace game
