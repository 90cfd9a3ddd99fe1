// LevelManagerCore: the frame loop's shared part, the leave-level bar, the reward hooks, the
// small handlers and the shared steps of the end panels.

#include "game/gameplay/LevelManagerCore.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "game/ads/AdsManager.h"
#include "game/services/FirebaseManager.h"
#include "game/shell/CoinBalance.h"
#include "game/shell/FakeLoadingBar.h"
#include "game/shell/PlayerState.h"
#include "vehicle/dashboard_gear_button.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_settings.h"

namespace game {

using sdk::mobileads::AdPosition;

// --- Dispatch and leaving --------------------------------------------------------------

void LevelManagerCore::gamemanagerbtn(const std::string& managerbtn) {
    // The result is dropped on purpose of the contract: a name the manager's table lacks passes
    // silently, without a log line.
    runButton(managerbtn);
}

// Sound paused by an earlier "pause" would stay paused in the next scene, so the listener is
// released here, but only after an ending that runButton's counterpart runEnding recognised. An
// unknown btnPressed leaves the sound as it was.
void LevelManagerCore::LoadFuncAfterLoading() {
    if (runEnding(btnPressed)) engine::AudioListener::setPause(false);
}

// Only sets state; the bar itself moves in stepLeaveBar on later frames. The time scale must go
// back to 1 first, because after enterPause the scaled frame time is close to zero and the bar
// would hardly advance.
void LevelManagerCore::startLeaveBar(const std::string& action) {
    engine::Time::setTimeScale(1.f);
    showAdOnce = true;
    loadingTimerBool = true;
    btnPressed = action;
    ads(&AdsManager::HideBanner);
    show(loadingPanel);
}

void LevelManagerCore::stepLeaveBar() {
    if (!loadingTimerBool) return;
    // The rectangle is requested on the bar's first step and not again, since showAdOnce is
    // cleared before the call.
    if (showAdOnce) {
        showAdOnce = false;
        showRectangle();
    }
    // This object lives for one frame; what carries over to the next frame is kept in loadingTimer
    // and progress.
    FakeLoadingBar bar(loadingTimer, progress, sliderBar.get(), loadingText.get());
    bar.advance(engine::Time::deltaTime());
    if (!bar.reached(FakeLoadingBar::kSceneChangeAt)) return;
    // Cleared before the ending runs, so the next frame cannot run the same ending a second time.
    loadingTimerBool = false;
    onLeaveBarFull();
    LoadFuncAfterLoading();
}

// --- Frame loop ------------------------------------------------------------------------

void LevelManagerCore::stepFrame() {
    // Scaled time, so a pause hardly counts: at the scale of enterPause, 60 real seconds add about
    // 0.0006 to the level time.
    timer += engine::Time::deltaTime();
    stepLeaveBar();
    stepOutcome();
}

// A level's outcome is handled once: CallOnce is cleared by the first handler, so later
// raises of either flag in the same scene are ignored.
void LevelManagerCore::stepOutcome() {
    if (!CallOnce) return;
    // With both flags raised neither handler runs and CallOnce stays set, so the outcome remains
    // pending until one flag is lowered. The handlers must clear CallOnce themselves; otherwise
    // they run again on the next frame.
    if (iswin && !isfailed)
        onLevelWon();
    else if (isfailed && !iswin)
        onLevelFailed();
}

// --- Level set-up ----------------------------------------------------------------------

void LevelManagerCore::applyLevelSound() {
    const float sound = PlayerState::get(keys::SoundVol, keys::kLevelSoundVolWhenAbsent);
    if (engine::Entity* body = car.get())
        if (auto* controller = body->getComponent<vehicle::VehicleController>()) {
            controller->maxEngineSoundVolume = sound;
            controller->minEngineSoundVolume = 0.f;
        }
    vehicle::VehicleSettings::instance().controllerType = vehicle::ControllerType::Keyboard;
    engine::AudioListener::setVolume(sound);
    // The stored volume holds on the listener for the first 5 s only. With a stored 0.5 the
    // listener goes from 0.5 to 1, while the engine sound keeps its ceiling of 0.5.
    invokeLater("EnableAudioListener", 5.f, [this] { EnableAudioListener(); });
}

bool LevelManagerCore::muteWhenStored() {
    if (PlayerState::get(keys::audioMute) != "true") return false;
    if (auto* own = entity().getComponent<engine::AudioSource>()) own->mute = true;
    // True reports the stored setting, not that a source was found; resumePlay relies on this to
    // leave the listener paused even when the object has no audio source.
    return true;
}

// --- Pause -----------------------------------------------------------------------------

void LevelManagerCore::startPauseRoutine(engine::Routine routine) {
    // The old routine must end before its id is overwritten, or it would run on with nothing left
    // to stop it by.
    stopPauseRoutine();
    pauseRoutineId_ = startRoutine(std::move(routine));
}

void LevelManagerCore::enterPause() {
    ads(&AdsManager::HideBanner);
    startPauseRoutine(panelDelay("pause"));
    engine::Time::setTimeScale(0.00001f);
}

// Not a coroutine itself: it picks one by exact name and hands it back, and the caller has to
// start it, as enterPause does through startPauseRoutine.
engine::Routine LevelManagerCore::panelDelay(std::string panelName) {
    if (panelName == "complete") return completeRoutine();
    if (panelName == "fail") return failRoutine();
    if (panelName == "pause") return pauseRoutine();
    return emptyRoutine();
}

engine::Routine LevelManagerCore::emptyRoutine() {
    // This statement is what makes the function a coroutine, giving callers a real routine that
    // finishes without doing a step.
    co_return;
}

// An id of 0 means no routine is recorded. Resetting it makes repeated calls harmless and keeps an
// old id from being stopped twice.
void LevelManagerCore::stopPauseRoutine() {
    if (pauseRoutineId_) stopRoutine(pauseRoutineId_);
    pauseRoutineId_ = 0;
}

// Resuming also stops a pause routine that has not finished, so that it neither opens the
// pause panel over the running game nor pauses the sound after the player has resumed.
void LevelManagerCore::resumeLevel(bool hideNewBannerAgain) {
    click();
    stopPauseRoutine();
    hideadoptiveBanner();
    hideAll(pauseBtns);
    hideRectangle();
    if (hideNewBannerAgain) ads(&AdsManager::HideBannerNew);
    // Comes after the hiding steps so that the gameplay banner is the last one requested. Without
    // remote flags remoteFlag gives false and no banner is asked for.
    if (remoteFlag(&FirebaseManager::gamePlaySmallBanner)) ads(&AdsManager::ShowBannerGameplay);
    resumePlay();
}

void LevelManagerCore::resumePlay() {
    hidePanel(kPausePanel);
    engine::Time::setTimeScale(1.f);
    // An early return keeps the listener paused for a muted player; time and the panel have been
    // restored by then.
    if (muteWhenStored()) return;
    engine::AudioListener::setPause(false);
}

int LevelManagerCore::chosenCarIndex() const {
    const std::int32_t stored = PlayerState::get(keys::Usecar);
    // With three cars, 0 to 2 pass, while -1 and 3 fall back to 0. The stored value is not
    // corrected, so the warning returns at each call until another car is stored.
    if (stored >= 0 && static_cast<std::size_t>(stored) < playercars.size()) return stored;
    engine::Log::warning("Usecar " + std::to_string(stored) + " is not a car of the roster (" +
                         std::to_string(playercars.size()) + " cars): driving car 0");
    return 0;
}

void LevelManagerCore::createChosenCar() {
    // Has to precede chosenCarIndex, which answers 0 even for an empty roster and would then index
    // past the end.
    if (playercars.empty()) {
        engine::Log::error("The level has no car templates: no car to drive");
        return;
    }
    const engine::Blueprint& blueprint = playercars[static_cast<std::size_t>(chosenCarIndex())];
    if (!blueprint) {
        engine::Log::error("The chosen car has an empty template: no car to drive");
        return;
    }
    engine::Entity& created = entity().scene().engine().instantiate(blueprint);
    created.setActive(true);
    // Set only on success. After either early return the field keeps its former value, and
    // placeCarAt, applyLevelSound and ResetCar each cope with a null car.
    car = engine::Ref<engine::Entity>(created);
}

// Corrects the caller's variable as well as returning the number. For a count of 10, level 0
// becomes 1 and level 14 becomes 10. The result lies in 1..count only if count is at least 1.
int LevelManagerCore::clampedLevel(std::int32_t& level, int count) {
    if (level >= 1 && level <= count) return level;
    const std::int32_t clamped = level < 1 ? 1 : count;
    engine::Log::warning("Level " + std::to_string(level) + " is outside 1.." +
                         std::to_string(count) + ": playing level " + std::to_string(clamped));
    level = clamped;
    return clamped;
}

// Call it after createChosenCar; with no car or no start point nothing moves and nothing is
// logged.
void LevelManagerCore::placeCarAt(const engine::Entity* startPoint) {
    engine::Entity* body = car.get();
    if (!body || !startPoint) return;
    body->transform().setPosition(startPoint->transform().position());
    body->transform().setRotation(startPoint->transform().rotation());
}

engine::Entity* LevelManagerCore::childAt(const engine::Ref<engine::Entity>& container, int i) {
    engine::Entity* parent = container.get();
    // The negative test comes before the cast, which would turn -1 into a huge index. The pointer
    // returned is for use, not for keeping ownership.
    if (!parent || i < 0 || static_cast<std::size_t>(i) >= parent->children().size())
        return nullptr;
    return parent->children()[static_cast<std::size_t>(i)].get();
}

// --- Paying and the end panels ---------------------------------------------------------

std::int32_t LevelManagerCore::addCoins(std::int32_t balance, std::int32_t coins) {
    // For example, 2147483600 + 200 gives 2147483647.
    return CoinBalance::saturatedSum(balance, coins);
}

std::string LevelManagerCore::formatLevelTime(float seconds) {
    // Zero, negative and NaN times all fail the comparison and count as 0; halves round up, so
    // 83.5 becomes 84.
    const long rounded = seconds > 0.f ? std::lround(seconds) : 0L;
    std::string digits = std::to_string(rounded);
    // Padding also guarantees that size() - 2 below is a valid position. 7.6 becomes "8", then
    // "0008", then "00:08"; 12345 needs no padding and gives "123:45".
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    digits.insert(digits.size() - 2, 1, ':');
    return digits;
}

// Each call pays again, so it belongs in a step that runs once per win. The new balance is stored
// before showTotal, which reads it back from the player state.
void LevelManagerCore::payLevelCoins(std::int32_t coins) {
    PlayerState::set(keys::Winscore, addCoins(PlayerState::get(keys::Winscore), coins));
    setText(completeTimeText, formatLevelTime(timer));
    showTotal();
}

void LevelManagerCore::showTotal() {
    setText(CompleteTotalReward, std::to_string(PlayerState::get(keys::Winscore)));
}

void LevelManagerCore::openEndPanel(int panel) {
    showPanel(panel);
    hide(adLoadingPanel);
}

void LevelManagerCore::showNewBannerWithFrame() {
    if (!remoteFlag(&FirebaseManager::dancescreenadoptivead)) return;
    show(adoptiveadimg);
    ads(&AdsManager::ShowBannerNew);
}

void LevelManagerCore::showCompleteLook() {
    show(LevelCompleteCamera);
    show(LevelCompletestars);
}

void LevelManagerCore::offerAdControlPanel() {
    // The close button is revealed late, so the panel cannot be dismissed with it at once.
    // adsControlExit hides the button again, ready for the next offer.
    invokeLater("setAdControlCloseBtn", 2.f, [this] { setAdControlCloseBtn(); });
    setText(noOfAdsLeft, "WATCH ADS " + std::to_string(PlayerState::get(keys::WatchAds)) + "/5");
    show(adsControlPanel);
}

// --- Reward hooks ----------------------------------------------------------------------

void LevelManagerCore::updateCoinsAfterReward() {
    hide(doubleBtn);
    // A fixed text from the manager, not a calculation. The default "400" is twice kLevelCoins, so
    // a manager paying another amount has to override it.
    setText(completeCoins, doubledCoinsText());
    showTotal();
}

void LevelManagerCore::revived() {
    setText(CrashText, "0/03");
    showPanel(kPlayPanel);
    hidePanel(kRevivePanel);
    revive = true;
    ads(&AdsManager::HideBannerNew);
    invokeLater("ChangeGearOnRevive", 0.1f, [this] { ChangeGearOnRevive(); });
}

void LevelManagerCore::ChangeGearOnRevive() {
    auto* gear = entity().scene().engine().findComponent<vehicle::DashboardGearButton>();
    if (!gear) return;
    // Moves the slider without firing its change callbacks; the gear is then changed by the single
    // explicit call below.
    if (auto* slider = gear->gearSlider.get()) slider->setValueWithoutNotify(0.f);
    gear->changeGear();
}

void LevelManagerCore::RemoveAdsOnWatchAds() {
    if (!PlayerState::has(keys::WatchAds)) PlayerState::set(keys::WatchAds, 0);
    const std::int32_t watched = PlayerState::get(keys::WatchAds);
    // Stored counts 0 to 3 only move the counter: 3 becomes 4 and shows "4/5". The next view finds
    // 4 and goes on to start the ad-free period.
    if (watched < 4) {
        PlayerState::set(keys::WatchAds, watched + 1);
        setText(noOfAdsLeft, "WATCH ADS " + std::to_string(watched + 1) + "/5");
        return;
    }
    if (watched > 4) return;
    logEvent("Remove_Ads_For_24_Hours");
    PlayerState::set(keys::WatchAds, 4);
    ads(&AdsManager::SaveDate);
    ads(&AdsManager::DestroyBanner);
    // A static flag, so it is set even when no ad manager exists and the ads() calls around it do
    // nothing.
    AdsManager::isAdsRemovedByReward = true;
    hide(adsControlPanel);
    hideRectangle();
    onAdFreePeriodStarted();
    setText(confirmationText, "Enjoy Ads Free Game Now For 24 Hrs");
    show(confirmationPanel);
}

// --- Small handlers --------------------------------------------------------------------

void LevelManagerCore::ResetCar() {
    if (!ResetCarbtnPressed) return;
    // Disarmed before the reset and armed again by SetBool 2 s later, so presses in between are
    // ignored. The delay runs even if there was no car to reset.
    ResetCarbtnPressed = false;
    if (engine::Entity* body = car.get())
        if (auto* controller = body->getComponent<vehicle::VehicleController>())
            controller->carreset();
    invokeLater("SetBool", 2.f, [this] { SetBool(); });
}

void LevelManagerCore::SetBool() {
    ResetCarbtnPressed = true;
}

void LevelManagerCore::adsControlExit() {
    hide(adControlCloseBtn);
    hide(adsControlPanel);
}

void LevelManagerCore::setAdControlCloseBtn() {
    show(adControlCloseBtn);
}

// Safe to call at any time as a check: while a network is reachable it returns without touching
// the rectangle or the notice.
void LevelManagerCore::noInternetAvailable() {
    if (engine::Platform::internetReachability() != engine::NetworkReachability::NotReachable)
        return;
    hideRectangle();
    show(noInternetPanel);
}

void LevelManagerCore::noInternetExit() {
    // The rectangle hidden by noInternetAvailable comes back only if the network has returned; the
    // notice closes either way.
    if (engine::Platform::internetReachability() != engine::NetworkReachability::NotReachable)
        showRectangle();
    hide(noInternetPanel);
}

void LevelManagerCore::HideAdaptive() {
    hideRectangle();
}

// Takes back both parts of showNewBannerWithFrame without asking the remote flag. HideAdaptive, in
// contrast, hides the rectangle.
void LevelManagerCore::hideadoptiveBanner() {
    ads(&AdsManager::HideBannerNew);
    hide(adoptiveadimg);
}

void LevelManagerCore::PlaySound() {
    click();
}

void LevelManagerCore::EnableAudioListener() {
    engine::AudioListener::setVolume(1.f);
}

void LevelManagerCore::allLevelCompletePanelRateUs() {
    openLink(links.rateUs);
}

void LevelManagerCore::allLevelCompletePanelMoreGames() {
    openLink(links.moreGames);
}

void LevelManagerCore::confirmationClose() {
    hide(confirmationPanel);
}

void LevelManagerCore::AD_Brannoc() {
    promote("Cross_Promo_Brannoc", links.brannoc);
}
void LevelManagerCore::AD_Tolvane() {
    promote("Cross_Promo_Pellinor", links.pellinor);
}
void LevelManagerCore::AD_Merrowick() {
    // The null event means that this link opens without an analytics event.
    promote(nullptr, links.merrowick);
}
void LevelManagerCore::AD_Quenstead() {
    promote("Cross_Promo_Quenstead", links.quenstead);
}
void LevelManagerCore::AD_Haldrum() {
    promote("Cross_Promo_Haldrum", links.haldrum);
}
void LevelManagerCore::AD_Corvessa() {
    promote("Cross_Promo_Corvessa", links.corvessa);
}

// --- Small shared steps ----------------------------------------------------------------

void LevelManagerCore::click() {
    if (auto* source = soundclip.get()) source->playOneShot(impact, 1.f);
}

void LevelManagerCore::logLevelEvent(const std::string& status) {
    if (FirebaseManager* analytics = FirebaseManager::Instance)
        analytics->LogCustomEvent(PlayerState::get(keys::thisModeSelected), status, levelNumber());
}

void LevelManagerCore::logEvent(const std::string& name) {
    if (FirebaseManager* analytics = FirebaseManager::Instance) analytics->LogCustomEvent(name);
}

void LevelManagerCore::showPanel(int index) {
    showAt(GameManagerpanels, static_cast<std::size_t>(index));
}

void LevelManagerCore::hidePanel(int index) {
    // A negative index becomes a very large unsigned value and fails this test, so it is ignored
    // like one past the end.
    if (static_cast<std::size_t>(index) < GameManagerpanels.size())
        hide(GameManagerpanels[static_cast<std::size_t>(index)]);
}

void LevelManagerCore::show(const engine::Ref<engine::Entity>& object) {
    if (auto* e = object.get()) e->setActive(true);
}

void LevelManagerCore::hide(const engine::Ref<engine::Entity>& object) {
    if (auto* e = object.get()) e->setActive(false);
}

void LevelManagerCore::showAll(const std::vector<engine::Ref<engine::Entity>>& list) {
    for (const auto& object : list) show(object);
}

void LevelManagerCore::hideAll(const std::vector<engine::Ref<engine::Entity>>& list) {
    for (const auto& object : list) hide(object);
}

void LevelManagerCore::showAt(const std::vector<engine::Ref<engine::Entity>>& list, std::size_t i) {
    if (i < list.size()) show(list[i]);
}

bool LevelManagerCore::isShown(const engine::Ref<engine::Entity>& object) {
    engine::Entity* e = object.get();
    // Asks for visibility in the hierarchy, so an object that show() activated still counts as
    // hidden under an inactive parent.
    return e && e->activeInHierarchy();
}

void LevelManagerCore::setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->text = value;
}

const FirebaseManager* LevelManagerCore::remote() {
    return FirebaseManager::Instance;
}

bool LevelManagerCore::remoteFlag(bool FirebaseManager::*flag) {
    const FirebaseManager* flags = remote();
    return flags && flags->*flag;
}

AdsManager* LevelManagerCore::adManager() {
    return AdsManager::Instance;
}

// Accepts only operations without arguments or result; calls that take an argument, such as moving
// the rectangle, test adManager() themselves.
void LevelManagerCore::ads(void (AdsManager::*operation)()) {
    if (AdsManager* manager = adManager()) (manager->*operation)();
}

void LevelManagerCore::showRectangle() {
    ads(&AdsManager::ShowMediumRectAdPriority);
}

void LevelManagerCore::hideRectangle() {
    ads(&AdsManager::hideMediumRectAdPriority);
}

void LevelManagerCore::rectangleTopLeft() {
    if (AdsManager* manager = adManager())
        manager->ChangeMediumRectBannerPosition(AdPosition::TopLeft);
}

void LevelManagerCore::rectangleTopRight() {
    if (AdsManager* manager = adManager())
        manager->ChangeMediumRectBannerPosition(AdPosition::TopRight);
}

void LevelManagerCore::openLink(const std::string& url) {
    engine::Platform::openURL(url);
}

void LevelManagerCore::promote(const char* event, const std::string& url) {
    // The null test is needed because logEvent takes a std::string, which cannot be built from a
    // null pointer. The event is logged before the link is opened.
    if (event) logEvent(event);
    openLink(url);
}

}  // namespace game
