// MenuManager: the fake loading bar over panel changes and the level-load countdowns.
//
// Both run the shared bar (game/shell/FakeLoadingBar.h). LoadingDelay runs it to 8 (4
// seconds) and then ends by the table of endings keyed by currentMode; a chosen level loads
// its scene when the timer reaches 6 (3 seconds).

#include "engine/core/engine.h"
#include "game/ads/AdsManager.h"
#include "game/menu/MenuManager.h"
#include "game/shell/ActionTable.h"
#include "game/shell/FakeLoadingBar.h"
#include "game/shell/GameModes.h"
#include "game/shell/PlayerState.h"

namespace game {
namespace {

constexpr float kBarEnd = 8.f;  // LoadingDelay's timer at its end

}  // namespace

void MenuManager::startLoadingBar() {
    startRoutine(LoadingDelay());
}

FakeLoadingBar MenuManager::bar(float& barTimer) {
    return FakeLoadingBar(barTimer, progress, sliderBar.get(), loadingText.get());
}

// Each bar keeps its own timer, so bars started one after the other each run their 4 s.
// The first step takes the frame in which the bar was started; later steps take the game
// time since the previous one, whatever the frame rate.
engine::Routine MenuManager::LoadingDelay() {
    float t = 0.f;
    double last = engine::Time::time();
    bar(t).advance(engine::Time::deltaTime());
    while (t <= kBarEnd) {
        co_await engine::Wait::nextFrame();
        const double now = engine::Time::time();
        bar(t).advance(static_cast<float>(now - last));
        last = now;
    }
    endLoadingBar();
}

// Acts on the mode held when the bar ends; several bars may end on the same mode, and the
// first ending that stops routines ends the others.
void MenuManager::endLoadingBar() {
    static const ActionTable<MenuManager> endings{
        {"BackModeselect", &MenuManager::endBackModeselect},
        {"TruckSelection", &MenuManager::endTruckSelection},
        {"City", &MenuManager::endCity},
        {"GarageBack", &MenuManager::endGarageBack},
        {"Play", &MenuManager::endPlay},
    };
    endings.run(*this, currentMode);
}

void MenuManager::endBackModeselect() {
    ads(&AdsManager::HideMediumRectBanner);
    hidePanel(kLoadingPanel);
    showPanel(kGaragePanel);
    hide(modeSelection);
    stopAllRoutines();
}

void MenuManager::endTruckSelection() {
    hidePanel(kLoadingPanel);
    show(modeSelection);
    ads(&AdsManager::HideMediumRectBanner);
    stopAllRoutines();
}

void MenuManager::endCity() {
    hidePanel(kLoadingPanel);
    hide(modeSelection);
    showPanel(kLevelPanel);
    show(cityLevelPanel);
    ads(&AdsManager::HideMediumRectBanner);
    stopAllRoutines();
}

void MenuManager::endGarageBack() {
    ads(&AdsManager::HideMediumRectBanner);
    showPanel(kMainPanel);
    hidePanel(kGaragePanel);
    hidePanel(kSettingsPanel);
    hidePanel(kLoadingPanel);
}

void MenuManager::endPlay() {
    ads(&AdsManager::HideMediumRectBanner);
    hidePanel(kLoadingPanel);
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
    // Only the two level-list modes load from here; the multi-level list has its own.
    const GameMode* mode = storedGameMode();
    if (mode && mode->name != "multiLevel") LoadScene(std::string(mode->sceneName));
    if (mainMenuAdsOn()) ads(&AdsManager::hideMediumRectAdPriority);
}

// A multi-level level was chosen: the same bar with no ad of its own.
void MenuManager::stepMultiLevelCountdown() {
    showadOnce = false;
    if (!countdownReached()) return;
    loadMultiLevelSceneBool = false;
    LoadScene(std::string(findGameMode("multiLevel")->sceneName));
    loadScene = false;
}

bool MenuManager::countdownReached() {
    FakeLoadingBar countdown = bar(timer);
    countdown.advance(engine::Time::deltaTime());
    return countdown.reached(FakeLoadingBar::kSceneChangeAt);
}

}  // namespace game
