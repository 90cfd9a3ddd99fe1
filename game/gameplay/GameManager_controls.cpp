// GameManager: the driving controls and the in-level settings (steering method, hand side,
// steering-wheel size, the settings panel, music volume and tracks).

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/ads/AdsManager.h"
#include "game/gameplay/GameManager.h"
#include "game/shell/PlayerState.h"
#include "vehicle/vehicle_settings.h"

namespace game {
namespace {

using Place = engine::Ref<engine::RectTransform>;

// Moves a control so that its centre sits on its place's centre; its size, rotation and
// parent stay.
void moveTo(const Place& control, const Place& place) {
    engine::RectTransform* c = control.get();
    engine::RectTransform* p = place.get();
    if (!c || !p) return;
    const engine::Vec2 shift = p->canvasRect().center() - c->canvasRect().center();
    c->setOffsetMin(c->offsetMin() + shift);
    c->setOffsetMax(c->offsetMax() + shift);
}

}  // namespace

// --- Steering method -------------------------------------------------------------------

void GameManager::setControllers() {
    const std::string method = PlayerState::get(keys::controlers, keys::kLevelControlsWhenAbsent);
    auto& settings = vehicle::VehicleSettings::instance();
    if (method == "steering") {
        engine::Log::info("Steering");
        settings.useAccelerometer = false;
        settings.useSteeringWheel = true;
        applyHandLayout();
        show(buttoncontrl);
        hide(Steeringcontrl);
    } else if (method == "tilt") {
        engine::Log::info("Tilt");
        settings.useAccelerometer = true;
        settings.useSteeringWheel = false;
        applyHandLayout();
    } else if (method == "leftright") {
        engine::Log::info("Left Right");
        settings.useAccelerometer = false;
        settings.useSteeringWheel = false;
        applyHandLayout();
        hide(buttoncontrl);
        show(Steeringcontrl);
    }
}

void GameManager::steeringControl() {
    PlayerState::set(keys::controlers, "steering");
    setControllers();
}

void GameManager::TiltControl() {
    PlayerState::set(keys::controlers, "tilt");
    setControllers();
}

void GameManager::btnControl() {
    PlayerState::set(keys::controlers, "leftright");
    setControllers();
}

// --- Hand side -----------------------------------------------------------------------------

void GameManager::applyHandLayout() {
    if (PlayerState::get(keys::ControlsSide) == "Left")
        LeftHandControls();
    else
        RightHandControls();
}

void GameManager::LeftHandControls() {
    moveTo(Racebtn, leftRace);
    moveTo(gasebtn, leftGase);
    moveTo(steeringbtn, leftSteering);
    moveTo(gearbtn, leftGear);
    moveTo(controllerbtn, leftControllerbtn);
    moveTo(rightControllerbtn, leftRightbtnController);
    moveTo(leftcontrollerbtn, leftLeftbtnController);
    hide(LeftHandControlBtn);
    show(RightHandControlBtn);
    PlayerState::set(keys::ControlsSide, "Left");
    PlayerState::save();
}

void GameManager::RightHandControls() {
    PlayerState::set(keys::ControlsSide, "Right");
    PlayerState::save();
    moveTo(Racebtn, rightRace);
    moveTo(gasebtn, rightGase);
    moveTo(steeringbtn, rightSteering);
    moveTo(gearbtn, rightGear);
    moveTo(controllerbtn, rightController);
    moveTo(rightControllerbtn, rightRightbtnController);
    moveTo(leftcontrollerbtn, rightLeftbtnController);
    show(LeftHandControlBtn);
    hide(RightHandControlBtn);
}

// --- Steering-wheel size ---------------------------------------------------------------------

void GameManager::setSteeringSize() {
    const float size = PlayerState::get(keys::SteeringSize);
    if (engine::Entity* e = SteeringSlider.get())
        if (auto* slider = e->getComponent<engine::Slider>()) slider->setValueWithoutNotify(size);
    if (engine::Entity* wheel = SteeringWheel.get())
        wheel->transform().setLocalScale(engine::Vec3(size));
}

void GameManager::SteeringSize(float sliderValue) {
    PlayerState::set(keys::SteeringSize, sliderValue);
    PlayerState::save();
    engine::Log::info(std::to_string(sliderValue));
    if (engine::Entity* wheel = SteeringWheel.get())
        wheel->transform().setLocalScale(engine::Vec3(sliderValue));
}

// --- Settings panel ------------------------------------------------------------------------

void GameManager::settingsBtn() {
    ads(&AdsManager::HideBannerGameplay);
    rectangleTopRight();
    show(settingsPanel);
}

void GameManager::settingOK() {
    hide(settingsPanel);
    ads(&AdsManager::ShowBannerGameplay);
    rectangleTopLeft();
    hideRectangle();
}

// --- Music -----------------------------------------------------------------------------------

void GameManager::Music(float slidervalue) {
    if (auto* music = mainAudio.get()) music->volume = slidervalue;
    PlayerState::set(keys::musicVol, slidervalue);
}

void GameManager::Sound(float) {}

// Plays a track from its start; an index outside the list plays nothing.
void GameManager::playTrack(int index) {
    auto* music = mainAudio.get();
    if (!music || index < 0 || static_cast<std::size_t>(index) >= Game_Music.size()) return;
    music->clip = Game_Music[static_cast<std::size_t>(index)];
    music->play();
}

void GameManager::NextMusic() {
    const int last = static_cast<int>(Game_Music.size()) - 1;
    currentMusicIndex = currentMusicIndex < last ? currentMusicIndex + 1 : 0;
    playTrack(currentMusicIndex);
    PlayerState::set(keys::CurrentMusicIndex, currentMusicIndex);
    engine::Log::info(std::to_string(currentMusicIndex));
}

void GameManager::PreviousMusic() {
    const int last = static_cast<int>(Game_Music.size()) - 1;
    currentMusicIndex =
        currentMusicIndex > 0 && currentMusicIndex <= last ? currentMusicIndex - 1 : 3;
    playTrack(currentMusicIndex);
    PlayerState::set(keys::CurrentMusicIndex, currentMusicIndex);
    engine::Log::info(std::to_string(currentMusicIndex));
}

void GameManager::StopMusic() {
    musicStop = !musicStop;
    auto* music = mainAudio.get();
    if (!musicStop) {
        if (music) music->play();
        hide(PauseMusicbtn);
        show(PlayMusicbtn);
    } else {
        if (music) music->stop();
        show(PauseMusicbtn);
        hide(PlayMusicbtn);
    }
}

}  // namespace game
