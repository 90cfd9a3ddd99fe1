// MenuManager: music tracks, the music and sound toggles, the steering method and side, and
// the low-end device check of scene start.

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "game/menu/LowEndDevice.h"
#include "game/menu/MenuManager.h"
#include "game/shell/PlayerState.h"

namespace game {

// --- Music tracks ----------------------------------------------------------------------

void MenuManager::playTrack(int index) {
    auto* music = mainmenuaudio.get();
    if (!music) return;
    if (index < 0 || index >= static_cast<int>(Game_Music.size())) {
        engine::Log::warning(engine::cat("The menu has no music track ", index));
        return;
    }
    music->clip = Game_Music[static_cast<std::size_t>(index)];
    music->play();
}

void MenuManager::NextMusic() {
    const int tracks = static_cast<int>(Game_Music.size());
    currentMusicIndex = currentMusicIndex < tracks - 1 ? currentMusicIndex + 1 : 0;
    playTrack(currentMusicIndex);
    PlayerState::set(keys::CurrentMusicIndex, currentMusicIndex);
    engine::Log::info(std::to_string(currentMusicIndex));
}

// Going back from the first track lands on track 3, whatever the number of tracks.
void MenuManager::PreviousMusic() {
    const int tracks = static_cast<int>(Game_Music.size());
    if (currentMusicIndex < 1 || currentMusicIndex > tracks - 1)
        currentMusicIndex = 3;
    else
        currentMusicIndex -= 1;
    playTrack(currentMusicIndex);
    PlayerState::set(keys::CurrentMusicIndex, currentMusicIndex);
    engine::Log::info(std::to_string(currentMusicIndex));
}

void MenuManager::StopMusic() {
    auto* music = mainmenuaudio.get();
    if (musicStop) {
        if (music) music->play();
        hide(PauseMusicbtn);
        show(PlayMusicbtn);
    } else {
        if (music) music->stop();
        show(PauseMusicbtn);
        hide(PlayMusicbtn);
    }
    musicStop = !musicStop;
}

// Plays the chosen track without moving the Next/Previous position.
void MenuManager::SettingMusicChange(int musicNo) {
    auto* music = mainmenuaudio.get();
    if (music && musicNo >= 0 && musicNo < static_cast<int>(Game_Music.size()))
        music->clip = Game_Music[static_cast<std::size_t>(musicNo)];
    PlayerState::set(keys::CurrentMusicIndex, musicNo);
    if (music) music->play();
}

// --- Toggles ---------------------------------------------------------------------------

// The faces are named after the state they show: "MusicOn" is pressed while music plays.
void MenuManager::onMusicOn() {
    click();
    hideAt(musiconoff, 0);
    showAt(musiconoff, 1);
    if (auto* music = mainmenuaudio.get()) music->mute = true;
    PlayerState::set(keys::audioMute, "true");
}

void MenuManager::onMusicOff() {
    click();
    showAt(musiconoff, 0);
    hideAt(musiconoff, 1);
    if (auto* music = mainmenuaudio.get()) music->mute = false;
    PlayerState::set(keys::audioMute, "false");
}

void MenuManager::onSoundOn() {
    click();
    PlayerState::set(keys::Soundonff, 1);
    showAt(soundonoff, 1);
    hideAt(soundonoff, 0);
    if (auto* sound = soundclip.get()) sound->mute = true;
}

void MenuManager::onSoundOff() {
    click();
    PlayerState::set(keys::Soundonff, 2);
    showAt(soundonoff, 0);
    hideAt(soundonoff, 1);
    if (auto* sound = soundclip.get()) sound->mute = false;
}

// --- Controls --------------------------------------------------------------------------

void MenuManager::onSteering() {
    chooseControls("Steering Wala", "steering");
}
void MenuManager::onTilt() {
    chooseControls("Tilt Wala", "tilt");
}
void MenuManager::onLeftRight() {
    chooseControls("Left Wala", "leftright");
}

void MenuManager::chooseControls(const char* logLine, const std::string& method) {
    engine::Log::info(logLine);
    PlayerState::set(keys::controlers, method);
    SetControls();
}

// Any value but "steering" and "tilt" (also none) shows the left-right marker.
void MenuManager::SetControls() {
    const std::string method = PlayerState::get(keys::controlers);
    const bool steering = method == "steering";
    const bool tilt = method == "tilt";
    (steering ? show : hide)(steeringBtn);
    (tilt ? show : hide)(tiltBtn);
    (!steering && !tilt ? show : hide)(leftRightBtn);
}

void MenuManager::SetControlLeft() {
    PlayerState::set(keys::ControlsSide, "Left");
    showControlsSide();
}
void MenuManager::SetControlRight() {
    PlayerState::set(keys::ControlsSide, "Right");
    showControlsSide();
}

// The side reads as "Right" when absent, as the level scenes read it.
void MenuManager::showControlsSide() {
    const bool left = PlayerState::get(keys::ControlsSide) == "Left";
    (left ? show : hide)(leftSideMarker);
    (left ? hide : show)(rightSideMarker);
}

// --- Low-end device check --------------------------------------------------------------

// Only a phone's description carries the version where the rule reads it; on any other
// system the digits are not a version and the check leaves the quality alone.
void MenuManager::lowEndDeviceCheck(const std::string& operatingSystem) {
    if (!LowEndDevice::isMobileSystem(operatingSystem)) {
        engine::Log::info("Low-end device check skipped: not a phone system (" + operatingSystem +
                          ")");
        return;
    }
    const std::string digits = LowEndDevice::digitsOf(operatingSystem);
    engine::Log::info(digits);
    const auto version = LowEndDevice::versionNumber(digits);
    if (!version) return;
    engine::Log::info(engine::cat("android version is ", *version));
    if (*version > LowEndDevice::kNewestLowEnd) return;
    engine::Log::info("in if of android version");
    engine::Platform::setQualityLevel(0);
    if (auto* camera = engine::Camera::main()) camera->farClipPlane = 100.f;
}

}  // namespace game
