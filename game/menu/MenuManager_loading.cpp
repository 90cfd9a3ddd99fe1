// MenuManager: the fake loading bar over panel changes and the level-load countdowns.
//
// Both run the same bar: a timer advanced by twice the frame time, shown as 20 times the
// timer in percent. LoadingDelay runs it to 8 (about 4 seconds) and then switches panels; a
// chosen level loads its scene when the timer reaches 6 (3 seconds).

#include <cmath>

#include "engine/core/engine.h"
#include "game/ads/AdsManager.h"
#include "game/menu/MenuManager.h"
#include "game/shell/PlayerState.h"

namespace game {
namespace {

constexpr float kBarEnd = 8.f;       // LoadingDelay's timer at its end
constexpr float kLevelLoadAt = 6.f;  // a level scene starts loading here
constexpr float kPercentPerUnit = 20.f;
constexpr double kBarStepSeconds = 0.01;

}  // namespace

void MenuManager::startLoadingBar() {
    startRoutine(LoadingDelay());
}

void MenuManager::showProgress(float value) {
    if (auto* bar = sliderBar.get()) bar->setValue(value);
    if (value > 100.f) return;
    if (auto* label = loadingText.get()) label->text = std::to_string(std::lround(value)) + "%";
}

engine::Routine MenuManager::LoadingDelay() {
    float t = 0.f;
    while (t <= kBarEnd) {
        t += 2.f * engine::Time::deltaTime();
        progress = t * kPercentPerUnit;
        showProgress(progress);
        co_await engine::Wait::seconds(kBarStepSeconds);
    }
    endLoadingBar();
}

// Acts on the mode held when the bar ends; several bars may end on the same mode, and the
// first ending that stops routines ends the others.
void MenuManager::endLoadingBar() {
    if (currentMode == "BackModeselect") {
        ads(&AdsManager::HideMediumRectBanner);
        hidePanel(kLoadingPanel);
        showPanel(kGaragePanel);
        hide(modeSelection);
        stopAllRoutines();
    } else if (currentMode == "TruckSelection") {
        hidePanel(kLoadingPanel);
        show(modeSelection);
        ads(&AdsManager::HideMediumRectBanner);
        stopAllRoutines();
    } else if (currentMode == "City") {
        hidePanel(kLoadingPanel);
        hide(modeSelection);
        showPanel(kLevelPanel);
        show(cityLevelPanel);
        ads(&AdsManager::HideMediumRectBanner);
        stopAllRoutines();
    } else if (currentMode == "GarageBack") {
        ads(&AdsManager::HideMediumRectBanner);
        showPanel(kMainPanel);
        hidePanel(kGaragePanel);
        hidePanel(kSettingsPanel);
        hidePanel(kLoadingPanel);
    } else if (currentMode == "Play") {
        ads(&AdsManager::HideMediumRectBanner);
        hidePanel(kLoadingPanel);
    }
}

void MenuManager::LoadScene(const std::string& Name) {
    entity().scene().engine().loadSceneInBackground(Name);
}

// A "Modern" or "City" level was chosen: the rectangle once, then the bar, then the scene.
void MenuManager::stepLevelCountdown() {
    if (showadOnce) {
        if (mainMenuAdsOn()) ads(&AdsManager::ShowMediumRectAdPriority);
        showadOnce = false;
    }
    if (!countdownReached()) return;
    loadScene = false;
    const std::string mode = PlayerState::get(keys::thisModeSelected);
    if (mode == "Modern") LoadScene("Gameplay");
    if (mode == "City") LoadScene("GameplayCity");
    if (mainMenuAdsOn()) ads(&AdsManager::hideMediumRectAdPriority);
}

// A multi-level level was chosen: the same bar with no ad of its own.
void MenuManager::stepMultiLevelCountdown() {
    showadOnce = false;
    if (!countdownReached()) return;
    loadMultiLevelSceneBool = false;
    LoadScene("multiLevel");
    loadScene = false;
}

bool MenuManager::countdownReached() {
    timer += 2.f * engine::Time::deltaTime();
    progress = timer * kPercentPerUnit;
    showProgress(progress);
    return timer >= kLevelLoadAt;
}

}  // namespace game
