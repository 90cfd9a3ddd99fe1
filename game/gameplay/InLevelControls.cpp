/*
 * Applies the player's control choices to a level manager's scene objects and to the shared
 * vehicle settings. PlayerState is the link between the steps: a choice is written there, and the
 * apply step reads it back, so the same code serves a fresh choice and a level start. Applying the
 * steering method also applies the hand side. The object itself keeps just a manager reference and
 * the variant flags, so a temporary one per call is enough.
 */
#include "game/gameplay/InLevelControls.h"

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ui/slider.h"
#include "game/ads/AdsManager.h"
#include "game/gameplay/LevelManagerCore.h"
#include "game/shell/PlayerState.h"
#include "vehicle/vehicle_settings.h"

namespace game {
namespace {

using sdk::mobileads::AdPosition;

enum class Method { Steering, Tilt, LeftRight, Other };

// The match is exact and case-sensitive: "tilt" gives Tilt, while "Tilt" gives Other, on which
// setControllers returns early.
Method methodFrom(const std::string& stored) {
    if (stored == "steering") return Method::Steering;
    if (stored == "tilt") return Method::Tilt;
    if (stored == "leftright") return Method::LeftRight;
    return Method::Other;
}

void setShown(const engine::Ref<engine::Entity>& object, bool shown) {
    if (engine::Entity* e = object.get()) e->setActive(shown);
}

// Takes the operation as a member pointer so callers can pick it with a conditional; with no
// AdsManager the call is skipped and the panel still opens or closes.
void ads(void (AdsManager::*operation)()) {
    if (AdsManager* manager = AdsManager::Instance) (manager->*operation)();
}

void moveRectangle(AdPosition where) {
    if (AdsManager* manager = AdsManager::Instance) manager->ChangeMediumRectBannerPosition(where);
}

}  // namespace

// --- Steering method -------------------------------------------------------------------

// The flags first, then the layout, then the groups (the multi-level manager puts the
// steering wheel's groups before the layout); tilt leaves the groups as they are, and an
// unknown method changes nothing at all.
void InLevelControls::setControllers() {
    const Method method =
        methodFrom(PlayerState::get(keys::controlers, keys::kLevelControlsWhenAbsent));
    if (method == Method::Other) return;
    auto& settings = vehicle::VehicleSettings::instance();
    const bool wheelGroup = method == Method::Steering;
    // The flag reaches buttoncontrl as it is and Steeringcontrl inverted: Steering shows the first
    // and hides the second, LeftRight does the reverse.
    auto groups = [&] {
        setShown(m_.buttoncontrl, wheelGroup);
        setShown(m_.Steeringcontrl, !wheelGroup);
    };
    if (method == Method::LeftRight) engine::Log::info("Left Right");
    if (v_.logsSteeringAndTilt && method == Method::Steering) engine::Log::info("Steering");
    if (v_.logsSteeringAndTilt && method == Method::Tilt) engine::Log::info("Tilt");
    settings.useAccelerometer = method == Method::Tilt;
    settings.useSteeringWheel = method == Method::Steering;
    // Can be true for Steering alone; LeftRight sets its groups after the layout in both variants.
    const bool groupsFirst = wheelGroup && v_.steeringGroupsBeforeLayout;
    if (groupsFirst) groups();
    // Also writes the side back and saves, so applying a method stores state as well as reading
    // it.
    applyStoredSide();
    if (method != Method::Tilt && !groupsFirst) groups();
}

// The method must be stored before setControllers runs, because that takes no argument and reads
// the choice back from PlayerState.
void InLevelControls::chooseMethod(const std::string& method) {
    PlayerState::set(keys::controlers, method);
    if (method == "leftright" && v_.flushAfterButtonsMethod) PlayerState::save();
    setControllers();
}

// --- Hand side -----------------------------------------------------------------------------

using C = LevelManagerCore;
// Index i here pairs with index i of both place arrays: index 1 sends gasebtn to leftGase or
// rightGase. Reordering one array alone would send controls to the wrong places.
const InLevelControls::RectFields InLevelControls::kControls = {
    &C::Racebtn,          &C::gasebtn,       &C::steeringbtn,
    &C::gearbtn,          &C::controllerbtn, &C::rightControllerbtn,
    &C::leftcontrollerbtn};
const InLevelControls::RectFields InLevelControls::kLeftPlaces = {&C::leftRace,
                                                                  &C::leftGase,
                                                                  &C::leftSteering,
                                                                  &C::leftGear,
                                                                  &C::leftControllerbtn,
                                                                  &C::leftRightbtnController,
                                                                  &C::leftLeftbtnController};
const InLevelControls::RectFields InLevelControls::kRightPlaces = {&C::rightRace,
                                                                   &C::rightGase,
                                                                   &C::rightSteering,
                                                                   &C::rightGear,
                                                                   &C::rightController,
                                                                   &C::rightRightbtnController,
                                                                   &C::rightLeftbtnController};

// Resolves the member pointers on this manager, keeping their order. An empty ref stays at its
// index, so the later pairs don't shift and moveOnto skips just that one.
HandLayout::Rects InLevelControls::rects(const LevelManagerCore& m, const RectFields& fields) {
    HandLayout::Rects out;
    for (std::size_t i = 0; i < fields.size(); ++i) out[i] = m.*fields[i];
    return out;
}

void InLevelControls::applyStoredSide() {
    if (PlayerState::get(keys::ControlsSide, keys::kControlsSideWhenAbsent) == "Left")
        leftHandControls();
    else
        rightHandControls();
}

// Each move is the gap between the current pivots, so repeating a side does no harm while the
// places stay put: a control at x 100 with its place at x 700 moves by 600, then by 0.
void InLevelControls::leftHandControls() {
    HandLayout::moveOnto(rects(m_, kControls), rects(m_, kLeftPlaces));
    setShown(m_.LeftHandControlBtn, false);
    setShown(m_.RightHandControlBtn, true);
    PlayerState::set(keys::ControlsSide, "Left");
    PlayerState::save();
}

void InLevelControls::rightHandControls() {
    PlayerState::set(keys::ControlsSide, "Right");
    PlayerState::save();
    HandLayout::moveOnto(rects(m_, kControls), rects(m_, kRightPlaces));
    setShown(m_.LeftHandControlBtn, true);
    setShown(m_.RightHandControlBtn, false);
}

// --- Steering-wheel size ---------------------------------------------------------------------

void InLevelControls::scaleWheel(float size) {
    if (engine::Entity* wheel = m_.SteeringWheel.get())
        wheel->transform().setLocalScale(engine::Vec3(size));
}

// Sets the value without notifying, so that showing a stored size doesn't count as the player
// moving the slider, which would store and save it again.
void InLevelControls::showSliderValue(float size) {
    engine::Entity* e = m_.SteeringSlider.get();
    if (auto* slider = e ? e->getComponent<engine::Slider>() : nullptr)
        slider->setValueWithoutNotify(size);
}

// Either order ends with the slider and the wheel at the same stored size, since the slider update
// raises no change of its own.
void InLevelControls::setSteeringSize() {
    const float size = PlayerState::get(keys::SteeringSize);
    if (v_.scalesWheelBeforeSlider) scaleWheel(size);
    showSliderValue(size);
    if (!v_.scalesWheelBeforeSlider) scaleWheel(size);
}

void InLevelControls::steeringSizeChanged(float size) {
    PlayerState::set(keys::SteeringSize, size);
    PlayerState::save();
    engine::Log::info(engine::floatToString(size));
    // Both bounds are included: with the flag set, 0.5 and 1.5 scale the wheel, while 1.6 leaves
    // it at its previous scale. By this point the size is already stored.
    if (v_.scalesWheelOnlyFromHalfToOneAndHalf && (size < 0.5f || size > 1.5f)) return;
    scaleWheel(size);
}

// --- Settings panel ------------------------------------------------------------------------

void InLevelControls::openSettings() {
    // The variant picks which banner is hidden; closeSettings tests the same flag, so the banner
    // it shows again is the matching one.
    ads(v_.settingsUseMenuBanner ? &AdsManager::HideBanner : &AdsManager::HideBannerGameplay);
    moveRectangle(AdPosition::TopRight);
    if (v_.settingsShowRectangle) ads(&AdsManager::ShowMediumRectAdPriority);
    setShown(m_.settingsPanel, true);
}

void InLevelControls::closeSettings() {
    // Exactly one of the two hide calls in this method runs, before or after the ad calls
    // depending on the variant.
    if (!v_.settingOKHidesPanelLast) setShown(m_.settingsPanel, false);
    ads(v_.settingsUseMenuBanner ? &AdsManager::ShowBanner : &AdsManager::ShowBannerGameplay);
    moveRectangle(AdPosition::TopLeft);
    // Runs in both variants, even where openSettings didn't show the rectangle itself, so one
    // already on screen is hidden too.
    ads(&AdsManager::hideMediumRectAdPriority);
    if (v_.settingOKHidesPanelLast) setShown(m_.settingsPanel, false);
}

}  // namespace game
