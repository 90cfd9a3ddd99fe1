// MenuManager: mode selection, the level lists (pressable levels and scroll position) and
// the two level-button handlers.

#include <algorithm>
#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/AdsManager.h"
#include "game/menu/MenuManager.h"
#include "game/services/FirebaseManager.h"
#include "game/shell/GameModes.h"
#include "game/shell/PlayerState.h"

namespace game {
namespace {

// Makes the first count level buttons under the row pressable; the rest keep their state.
void makePressable(engine::Entity* row, int count) {
    // The count must be tested before the cast to size_t: -1 would turn into a huge number and
    // std::min would then enable the whole row.
    if (!row || count <= 0) return;
    const auto& buttons = row->children();
    // A stored count beyond the row is capped, so 70 on a row of 60 enables 60. A child without a
    // Button still uses up one of the n places.
    const std::size_t n = std::min(buttons.size(), static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < n; ++i)
        if (auto* button = buttons[i]->getComponent<engine::Button>()) button->interactable = true;
}

}  // namespace

// --- Modes -----------------------------------------------------------------------------

void MenuManager::ModeSelection() {
    const bool adsOn = mainMenuAdsOn();
    // A null remote() takes this direct branch too. The reads of remote() inside it are reached
    // only when adsOn is true, which the code relies on to mean that remote() exists.
    if (!(remote() && remote()->LoadingScreen)) {
        if (adsOn && remote()->selectBtnads) {
            ShowFrequencyAd();
            ads(&AdsManager::HideMediumRectBanner);
        }
        hidePanel(kLoadingPanel);
        show(modeSelection);
        return;
    }
    hide(modeSelection);
    showPanel(kLoadingPanel);
    startLoadingBar();
    if (adsOn) {
        if (remote()->selectBtnads) ShowFrequencyAd();
        ads(&AdsManager::ShowMediumRectBanner);
    }
    // LoadingDelay picks its ending by this name once the bar has run, so it has to be in place
    // before then.
    currentMode = "TruckSelection";
}

// The shared path of the modes that open their list directly. The name is stored as the selected
// mode and must be spelled as in the LevelList constants; multilevelselection later reads it back
// for its analytics event.
void MenuManager::chooseMode(const std::string& mode, const engine::Ref<engine::Entity>& list,
                             const char* event) {
    click();
    PlayerState::set(keys::thisModeSelected, mode);
    hide(modeSelection);
    showPanel(kLevelPanel);
    show(list);
    logEvent(event);
}

void MenuManager::onModern() {
    chooseMode("Modern", modernLevelPanel, "Modern_Mode_Selected");
}

// The "multiLevel" mode uses the list held in classicLevelPanel, so the two names belong together.
void MenuManager::onMultiLevel() {
    chooseMode("multiLevel", classicLevelPanel, "MultiLevel_Mode_Selected");
}

// The one mode that passes through the loading bar.
void MenuManager::onCity() {
    click();
    showPanel(kLoadingPanel);
    if (mainMenuAdsOn()) ads(&AdsManager::ShowMediumRectBanner);
    // The mode is stored at the press, but neither the level panel nor the city list is shown
    // here; that is left to the "City" ending of the loading bar.
    PlayerState::set(keys::thisModeSelected, "City");
    startLoadingBar();
    currentMode = "City";
    logEvent("City_Mode_Selected");
}

void MenuManager::hideLevelLists() {
    hide(modernLevelPanel);
    hide(classicLevelPanel);
    hide(cityLevelPanel);
}

void MenuManager::onBackLevelselect() {
    if (mainMenuAdsOn()) {
        if (remote()->modernBackBtnads) ShowFrequencyAd();
        ads(&AdsManager::ShowMediumRectBanner);
        if (AdsManager* manager = AdsManager::Instance)
            manager->ChangeMediumRectBannerPosition(sdk::mobileads::AdPosition::TopLeft);
    }
    ads(&AdsManager::HideMediumRectBanner);
    // Hides all three lists, which spares looking up the mode that was open.
    hideLevelLists();
    click();
    hidePanel(kLevelPanel);
    show(modeSelection);
}

// --- Level buttons ---------------------------------------------------------------------

void MenuManager::levelselection(int levelnumber) {
    click();
    // All three flags must be on. This interstitial is requested directly, so it neither waits for
    // AdCount nor resets it.
    if (mainMenuAdsOn() && remote()->modernModeads && remote()->levelSelectionBtnads)
        ads(&AdsManager::ShowInterstitialAdPriorityMainMenu);
    PlayerState::set(keys::thisLevelNumber, levelnumber);
    // The level is kept twice: under a PlayerState key and in this static, which outlives the menu
    // scene for the level scenes to read.
    levelselectionnumber = levelnumber;
    showPanel(kLoadingPanel);
    // Only raises a flag; the load itself follows from the level countdown. The multi-level list
    // has its own flag, and each handler must raise the one that matches the number it set.
    loadScene = true;
}

// Unlike levelselection, this writes no thisLevelNumber; the choice lives in
// multilevelselectionnumber alone.
void MenuManager::multilevelselection(int levelnumber) {
    click();
    if (mainMenuAdsOn()) ads(&AdsManager::ShowMediumRectAdPriority);
    multilevelselectionnumber = levelnumber;
    showPanel(kLoadingPanel);
    loadMultiLevelSceneBool = true;
    if (FirebaseManager* analytics = FirebaseManager::Instance)
        analytics->LogCustomEvent(PlayerState::get(keys::thisModeSelected), "Level_Selected",
                                  levelnumber);
}

// --- Unlocking and scroll --------------------------------------------------------------

void MenuManager::unlockLevels() {
    // Each mode has its own stored count. Buttons are only ever enabled here, so a count that has
    // dropped does not lock a level again, and a count of 0 leaves its row as it was.
    const int multi = PlayerState::get(keys::unlockMultilevels);
    const int modern = PlayerState::get(keys::unlockModernlevels);
    const int city = PlayerState::get(keys::unlockCitylevels);
    makePressable(multilevelunlock.get(), multi);
    makePressable(modernlevelunlock.get(), modern);
    makePressable(citylevelunlock.get(), city);
}

// Moves the row so that the newest unlocked level sits near the front. Computed in 32-bit
// floating point on the row's left and right edge offsets.
void MenuManager::setUnlockLevelInFront(const std::string& modeName) {
    const LevelList* list = nullptr;
    const engine::Ref<engine::Entity>* parent = nullptr;
    for (auto [l, p] :
         {std::pair{&kModernLevels, &modernlevelunlock}, std::pair{&kCityLevels, &citylevelunlock},
          std::pair{&kMultiLevels, &multilevelunlock}})
        if (modeName == l->mode) list = l, parent = p;
    // An unknown mode must leave here, because the findGameMode result is dereferenced on the next
    // line without a test.
    if (!list) return;
    const std::int32_t unlocked = PlayerState::get(*findGameMode(modeName)->unlockKey);
    // With up to three levels unlocked the row stays at its starting position.
    if (unlocked <= 3) return;
    auto* rect = parent->get() ? (*parent)->getComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // The casts keep the division from being done in integers, which would give 0 for any count
    // below the total. With 12 of 60 "Modern" levels the shift is 0.2 * 5750 = 1150; with 5 of 10
    // "multiLevel" levels it is 852.
    const float shift = static_cast<float>(unlocked) / static_cast<float>(list->levels) * 100.f /
                        100.f * list->width;
    const engine::Vec2 min = rect->offsetMin();
    const engine::Vec2 max = rect->offsetMax();
    // With both x offsets at 0 and a shift of 1150, both edges land at -1150: the row slides left
    // and keeps its width. The y values are passed through unchanged.
    rect->setOffsetMin({-(shift + min.x), min.y});
    rect->setOffsetMax({max.x - shift, max.y});
}

}  // namespace game
