#pragma once
// ControlsVariant: where the three level managers' driving controls and in-level settings
// differ. The level-based manager is the reference; the multi-level and free-drive managers
// name their differences here and share every step of InLevelControls and LevelMusic.

namespace game {

struct ControlsVariant {
    // setControllers
    bool steeringGroupsBeforeLayout = false;  // "steering": groups first, then the layout
    bool logsSteeringAndTilt = true;          // logs "Steering" and "Tilt" ("Left Right" always)
    // btnControl
    bool flushAfterButtonsMethod = false;
    // setSteeringSize / SteeringSize
    bool scalesWheelBeforeSlider = false;
    bool scalesWheelOnlyFromHalfToOneAndHalf = false;
    // settingsBtn / settingOK
    bool settingsUseMenuBanner = false;  // the menu small banner instead of the Gameplay one
    bool settingsShowRectangle = false;  // show the rectangle after moving it top-right
    bool settingOKHidesPanelLast = false;
    // NextMusic
    bool nextMusicStoresIndex = true;

    static constexpr ControlsVariant levelBased() { return {}; }
    static constexpr ControlsVariant multiLevel() {
        ControlsVariant v;
        v.steeringGroupsBeforeLayout = true;
        v.logsSteeringAndTilt = false;
        v.flushAfterButtonsMethod = true;
        v.scalesWheelBeforeSlider = true;
        v.scalesWheelOnlyFromHalfToOneAndHalf = true;
        v.settingsShowRectangle = true;
        v.settingOKHidesPanelLast = true;
        v.nextMusicStoresIndex = false;
        return v;
    }
    static constexpr ControlsVariant freeDrive() {
        ControlsVariant v;
        v.settingsUseMenuBanner = true;
        v.settingsShowRectangle = true;
        return v;
    }
};

}  // namespace game
