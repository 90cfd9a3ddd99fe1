#pragma once
// InLevelControls: the driving controls and the settings panel of a level, run on a level
// manager's scene fields with that manager's differences (ControlsVariant). The managers'
// operations of the same names hand over to it:
//
//   setControllers     the stored steering method: the car package's two steering flags,
//                      then the hand layout from the stored side, then the control groups
//   chooseMethod       steeringControl / TiltControl / btnControl: store it, apply it
//   leftHand/rightHand the hand switch: controls onto their places, the other side's button
//                      shown, "ControlsSide" stored and flushed
//   setSteeringSize    the stored size onto the slider and the wheel's scale
//   steeringSizeChanged the slider moved: stored and flushed, the wheel scaled
//   openSettings/closeSettings  the panel with the banner and the rectangle moved aside

#include <string>

#include "game/gameplay/ControlsVariant.h"
#include "game/gameplay/HandLayout.h"

namespace game {

class LevelManagerCore;

class InLevelControls {
  public:
    InLevelControls(LevelManagerCore& manager, ControlsVariant variant)
        : m_(manager), v_(variant) {}

    void setControllers();
    /// Stores "controlers" = method ("steering", "tilt" or "leftright") and applies it.
    void chooseMethod(const std::string& method);
    void leftHandControls();
    void rightHandControls();
    /// "ControlsSide" "Left" gives the left-hand layout; anything else, or none, the right.
    void applyStoredSide();
    void setSteeringSize();
    void steeringSizeChanged(float size);
    void openSettings();
    void closeSettings();

    /// The manager's fields of the seven controls and of their places, in the pairing order
    /// (Racebtn with leftRace and rightRace, …).
    using RectField = engine::Ref<engine::RectTransform> LevelManagerCore::*;
    using RectFields = std::array<RectField, HandLayout::kControls>;
    static const RectFields kControls, kLeftPlaces, kRightPlaces;

    /// The manager's rects named by the fields.
    static HandLayout::Rects rects(const LevelManagerCore& m, const RectFields& fields);

  private:
    void scaleWheel(float size);
    void showSliderValue(float size);

    LevelManagerCore& m_;
    ControlsVariant v_;
};

}  // namespace game
