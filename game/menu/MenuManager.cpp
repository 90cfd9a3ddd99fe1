// MenuManager: creation, scene start, the per-frame loop, shared small steps, registration.

#include "game/menu/MenuManager.h"

#include <cstdio>

#include "engine/audio/audio_clip.h"
#include "engine/core/class_registry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "game/ads/AdsManager.h"
#include "game/services/FirebaseManager.h"
#include "game/shell/PlayerState.h"
#include "sdk/widgets/daily_reward_calendar.h"

namespace game {

// --- Creation --------------------------------------------------------------------------

void MenuManager::onCreate() {
    // The stored volumes must reach the sliders before the first onUpdate, because storeVolumes
    // writes the sliders' values back every frame and would otherwise replace the saved ones with
    // the scene's.
    _instance = this;
    rewardHooks_.attach(RewardHookOwner::MenuManager, *this);
    applyStoredVolumes();
}

void MenuManager::onDestroy() {
    // The hooks were attached with a reference to this object, so they are detached before it goes
    // away. _instance is cleared only while it still points here; a menu created in the meantime
    // keeps its place.
    rewardHooks_.detach();
    if (_instance == this) _instance = nullptr;
}

// The sliders keep their scene values until the player has moved them once.
void MenuManager::applyStoredVolumes() {
    if (PlayerState::has(keys::musicVol)) {
        if (auto* slider = musicslide.get()) {
            // Set without notifying, so that restoring a value does not count as a change made by
            // the player. The source's volume is then read back from the slider rather than from
            // the store, which keeps the two equal even if the slider limits the value. Without a
            // slider the stored volume is not applied at all.
            slider->setValueWithoutNotify(PlayerState::get(keys::musicVol));
            if (auto* music = mainmenuaudio.get()) music->volume = slider->value();
        }
    }
    if (PlayerState::has(keys::SoundVol)) {
        if (auto* slider = soundslider.get()) {
            slider->setValueWithoutNotify(PlayerState::get(keys::SoundVol));
            if (auto* sound = soundclip.get()) sound->volume = slider->value();
        }
    }
}

// --- Scene start -----------------------------------------------------------------------

void MenuManager::onStart() {
    // The order matters in several places. The first-run keys are written before unlockLevels
    // runs, so a new player's progress exists by then. startMenuMusic comes before
    // adoptOwnAudioSource, so the first track plays on the scene's source. restoreMusicMute comes
    // after it, because it mutes whatever mainmenuaudio refers to at that moment. hidead runs once
    // more work is done, 2 seconds later.
    showStartBanners();
    resetCountdown();
    startMenuMusic();
    SetControls();
    showControlsSide();
    offerRewardedVideo();
    adoptOwnAudioSource();
    nextprevbtncounter = 0;
    writeFirstRunKeys();
    unlockLevels();
    restoreMusicMute();
    rewardedAdsToUnlockCar();
    hideStartRectangles();
    lowEndDeviceCheck(engine::Platform::operatingSystem());
    scrollLevelLists();
    invokeLater("hidead", 2.f, [this] { hidead(); });
}

void MenuManager::showStartBanners() {
    // Showing the banner depends on the remote flag, while destroying the other one does not: it
    // is requested even with the menu's ads switched off.
    if (mainMenuAdsOn()) ads(&AdsManager::ShowBanner);
    ads(&AdsManager::DestroyBannerNew);
}

void MenuManager::resetCountdown() {
    timer = 0.f;
    progress = 0.f;
    showadOnce = true;
    // With both flags down, onUpdate steps neither countdown until one of them is raised again.
    loadMultiLevelSceneBool = false;
    loadScene = false;
}

void MenuManager::startMenuMusic() {
    // The static index is overwritten from the store at each scene start, so a value left by an
    // earlier scene counts only if it was also stored.
    currentMusicIndex = PlayerState::get(keys::CurrentMusicIndex);
    playTrack(currentMusicIndex);
}

void MenuManager::offerRewardedVideo() {
    // Two similar names: rewardedVideoPanel is the static condition, which outlives the scene, and
    // rewardedVidPanel is the object shown.
    if (!rewardedVideoPanel) return;
    show(rewardedVidPanel);
    invokeLater("setNoThanksBtnActive", 2.f, [this] { setNoThanksBtnActive(); });
}

// A source on the controller's own object takes over the music from here on; the track
// already started keeps playing where it was started.
void MenuManager::adoptOwnAudioSource() {
    // Without a source on this object, mainmenuaudio keeps its present reference. With one, later
    // volume and mute changes go to the new source.
    if (auto* own = entity().getComponent<engine::AudioSource>()) mainmenuaudio = own;
}

void MenuManager::writeFirstRunKeys() {
    // Car 0 has its own test, so it is granted to a player who lacks its key even when the level
    // keys already exist.
    if (!PlayerState::has(keys::carNO(0))) PlayerState::set(keys::carNO(0), 1);
    // The Modern key stands for all four. If it is missing, all are set to 1, whatever the other
    // three hold; if it exists, say with the value 5, none is touched. A further mode added inside
    // this block would not reach players who already have the Modern key.
    if (!PlayerState::has(keys::unlockModernlevels)) {
        PlayerState::set(keys::unlockModernlevels, 1);
        PlayerState::set(keys::unlockCitylevels, 1);
        PlayerState::set(keys::unlockClassiclevels, 1);
        PlayerState::set(keys::unlockMultilevels, 1);
    }
}

void MenuManager::restoreMusicMute() {
    // The setting is stored as text, and only the exact word "true" mutes. Any other value leaves
    // the source and both icons as the scene has them.
    if (PlayerState::get(keys::audioMute) != "true") return;
    if (auto* music = mainmenuaudio.get()) music->mute = true;
    // Entry 0 is hidden and entry 1 shown as a pair, so the order of musiconoff in the scene
    // matters. A list that is too short is tolerated by hideAt and showAt.
    hideAt(musiconoff, 0);
    showAt(musiconoff, 1);
}

void MenuManager::hideStartRectangles() {
    // With the flag off, or without a remote client, neither rectangle is touched.
    if (!mainMenuAdsOn()) return;
    ads(&AdsManager::hideMediumRectAdPriority);
    ads(&AdsManager::HideMediumRectBannerNew);
}

void MenuManager::scrollLevelLists() {
    setUnlockLevelInFront("Modern");
    setUnlockLevelInFront("City");
    setUnlockLevelInFront("multiLevel");
}

// --- Every frame -----------------------------------------------------------------------

void MenuManager::onUpdate() {
    // The two tests are independent, so both countdowns advance in one frame if both flags are up.
    // Volumes and balance are refreshed after them, whether or not a countdown runs.
    if (loadMultiLevelSceneBool) stepMultiLevelCountdown();
    if (loadScene) stepLevelCountdown();
    storeVolumes();
    showBalance();
}

// Written every frame; the store ignores a write of the value it already holds, so an
// untouched slider costs a lookup and never a save.
void MenuManager::storeVolumes() {
    if (auto* music = musicslide.get()) {
        // The slider is the authority: a volume set on the source elsewhere lasts only until the
        // next frame. This also gives a newly adopted source the right volume without a separate
        // step.
        if (auto* source = mainmenuaudio.get()) source->volume = music->value();
        PlayerState::set(keys::musicVol, music->value());
    }
    if (auto* sound = soundslider.get()) {
        PlayerState::set(keys::SoundVol, sound->value());
        if (auto* source = soundclip.get()) source->volume = sound->value();
    }
}

void MenuManager::showBalance() {
    auto* label = winscore.get();
    if (!label) return;
    // Formatted into a fixed buffer: the label only changes when the balance does.
    char digits[16];
    // A 32-bit number needs at most 11 characters, as in "-2147483648", plus the terminator, so 16
    // bytes suffice and n is the full length. A balance of 1500 gives n = 4, and just those four
    // characters are compared and copied.
    const int n = std::snprintf(digits, sizeof digits, "%d", PlayerState::get(keys::Winscore));
    if (label->text != std::string_view(digits, static_cast<std::size_t>(n)))
        label->text.assign(digits, static_cast<std::size_t>(n));
}

// --- Small shared steps ----------------------------------------------------------------

void MenuManager::click() {
    // The click goes through the effects source, so it follows the sound slider and not the music
    // slider. Without that source it is silent.
    if (auto* source = soundclip.get()) source->playOneShot(impact, 1.f);
}

void MenuManager::show(const engine::Ref<engine::Entity>& object) {
    // An empty reference is ignored here and in hide, so callers may pass optional scene objects
    // without testing them first.
    if (auto* e = object.get()) e->setActive(true);
}

void MenuManager::hide(const engine::Ref<engine::Entity>& object) {
    if (auto* e = object.get()) e->setActive(false);
}

void MenuManager::showAt(const std::vector<engine::Ref<engine::Entity>>& list, std::size_t i) {
    // An index past the end does nothing, which lets a scene supply a shorter list than the code
    // addresses.
    if (i < list.size()) show(list[i]);
}

void MenuManager::hideAt(const std::vector<engine::Ref<engine::Entity>>& list, std::size_t i) {
    if (i < list.size()) hide(list[i]);
}

void MenuManager::showPanel(int index) {
    // A negative index turns into a huge unsigned one: -1 becomes the largest size_t, fails the
    // bounds test in showAt and shows nothing. hidePanel relies on the same conversion.
    showAt(MainmenuPanels, static_cast<std::size_t>(index));
}
void MenuManager::hidePanel(int index) {
    hideAt(MainmenuPanels, static_cast<std::size_t>(index));
}

const FirebaseManager* MenuManager::remote() {
    // May be null, so each caller has to test the result before reading a flag through it.
    return FirebaseManager::Instance;
}

bool MenuManager::mainMenuAdsOn() {
    // No client counts as ads off. The flag is read on each call, so a value that arrives later
    // takes effect at the next check.
    return remote() && remote()->mainMenuAds;
}

void MenuManager::ads(void (AdsManager::*operation)()) {
    // Lets callers name an operation without testing for the manager. A call made while there is
    // no manager is dropped, not kept for later.
    if (AdsManager* manager = AdsManager::Instance) (manager->*operation)();
}

void MenuManager::logEvent(const std::string& name) {
    // An event logged before the analytics object exists is lost as well.
    if (FirebaseManager* analytics = FirebaseManager::Instance) analytics->LogCustomEvent(name);
}

// --- Registration ----------------------------------------------------------------------

namespace {

// SetTrue and SetFalse take their target as an object path ("/MenuCanvas/Panel").
bool onTarget(MenuManager& menu, const std::string& path,
              void (MenuManager::*op)(engine::Entity*)) {
    // The search goes through the engine rather than through the menu's own scene, so a target may
    // sit in another loaded scene.
    engine::Entity* target = menu.entity().scene().engine().findPath(path);
    // A false result reports the failed lookup to the caller, and the operation is not run with a
    // null target.
    if (!target) return false;
    (menu.*op)(target);
    return true;
}

// SetTrue and SetFalse act on an object of the loaded scenes.
std::string objectPathCheck(const std::string& path) {
    // An empty answer means the argument is accepted. With no engine running there is nothing to
    // search, so every path is refused.
    engine::Engine* engine = engine::Engine::currentOrNull();
    if (engine && engine->findPath(path)) return {};
    return "no object " + path;
}

// Audio clips read as their names, comma-separated, or none when there is no clip.
engine::FieldValue clipNames(const std::vector<std::shared_ptr<const engine::AudioClip>>& clips) {
    std::string names;
    // Empty slots are skipped, so clips A, none, B read as "A, B" and a name's place in the text
    // need not be its index in the list.
    for (const auto& clip : clips)
        if (clip) names += (names.empty() ? "" : ", ") + clip->name();
    if (names.empty()) return std::monostate{};
    return names;
}

}  // namespace

void MenuManager::registerClass() {
    // The ready-made calendar of the daily-reward panel, whose claim button the menu carries.
    sdk::widgets::DailyRewardCalendar::registerClass();
    using M = MenuManager;
    // The quoted names are the registry's keys, separate from the C++ names, so altering one
    // breaks whatever refers to it by that text. The instance function reads _instance when called
    // and therefore follows the menu from scene to scene. Static fields are shared by all menus
    // and keep their values when one is destroyed.
    engine::registerClass<M>("MenuManager")
        .instance([] { return _instance; })
        .staticField("_instance", &_instance)
        .staticField("AdCount", &AdCount)
        .staticField("levelselectionnumber", &levelselectionnumber)
        .staticField("multilevelselectionnumber", &multilevelselectionnumber)
        .staticField("currentMusicIndex", &currentMusicIndex)
        .staticField("rewardedVideoPanel", &rewardedVideoPanel)
        .field("carselect", &M::carselect)
        .field("priceimage", &M::priceimage)
        .field("upgarde", &M::upgarde)
        .field("MainmenuPanels", &M::MainmenuPanels)
        .field("modernLevelPanel", &M::modernLevelPanel)
        .field("classicLevelPanel", &M::classicLevelPanel)
        .field("cityLevelPanel", &M::cityLevelPanel)
        .field("dailyRewardPanel", &M::dailyRewardPanel)
        .field("carBuyBtn", &M::carBuyBtn)
        .field("carSelectBtn", &M::carSelectBtn)
        .field("nextBtn", &M::nextBtn)
        .field("prevBtn", &M::prevBtn)
        .field("PauseMusicbtn", &M::PauseMusicbtn)
        .field("PlayMusicbtn", &M::PlayMusicbtn)
        .field("currentMode", &M::currentMode)
        .field("modeSelection", &M::modeSelection)
        .field("nextprevbtncounter", &M::nextprevbtncounter)
        .field("multilevelunlock", &M::multilevelunlock)
        .field("modernlevelunlock", &M::modernlevelunlock)
        .field("citylevelunlock", &M::citylevelunlock)
        .field("soundonoff", &M::soundonoff)
        .field("musiconoff", &M::musiconoff)
        .field("modeComp", &M::modeComp)
        .field("mainmenuaudio", &M::mainmenuaudio)
        .field("winscore", &M::winscore)
        .field("musicslide", &M::musicslide)
        .field("soundslider", &M::soundslider)
        .field("soundclip", &M::soundclip)
        .field("spark", &M::spark)
        .field("loadingText", &M::loadingText)
        .field("sliderBar", &M::sliderBar)
        .field("timer", &M::timer)
        .field("progress", &M::progress)
        .field("loadScene", &M::loadScene)
        .field("steeringBtn", &M::steeringBtn)
        .field("leftRightBtn", &M::leftRightBtn)
        .field("tiltBtn", &M::tiltBtn)
        .field("leftSideMarker", &M::leftSideMarker)
        .field("rightSideMarker", &M::rightSideMarker)
        .field("showadOnce", &M::showadOnce)
        .field("loadMultiLevelSceneBool", &M::loadMultiLevelSceneBool)
        .field("rewardedVidPanel", &M::rewardedVidPanel)
        .field("noThanksBtn", &M::noThanksBtn)
        .field("carUnlockedCongPanel", &M::carUnlockedCongPanel)
        .field("numOfAdsToUnlockCarText", &M::numOfAdsToUnlockCarText)
        .field("carUnlockWithCoinsUnsuccessfullPanel", &M::carUnlockWithCoinsUnsuccessfullPanel)
        .field("carUnlockWithCoinClose", &M::carUnlockWithCoinClose)
        .field("musicStop", &M::musicStop)
        .computed("impact", engine::FieldKind::String, [](M& m) { return clipNames({m.impact}); })
        .computed("Game_Music", engine::FieldKind::String,
                  [](M& m) { return clipNames(m.Game_Music); })
        .op("MainMenubtn", &M::MainMenubtn)
        .argumentCheck("MainMenubtn",
                       [](const std::string& name) {
                           // The name is looked up in the button table before the operation is
                           // used, so a misspelt button is reported by name; an empty text means
                           // it was found.
                           return buttonTable().find(name)
                                      ? std::string()
                                      : "no button '" + name + "' in the table";
                       })
        .op("SetTrue", true,
            [](M& m, const std::string& path) { return onTarget(m, path, &M::SetTrue); })
        .argumentCheck("SetTrue", objectPathCheck)
        .op("SetFalse", true,
            [](M& m, const std::string& path) { return onTarget(m, path, &M::SetFalse); })
        .argumentCheck("SetFalse", objectPathCheck)
        .op("modeCompPanalOff", &M::modeCompPanalOff)
        .op("gotoMainMenu", false, [](M&, const std::string&) { return gotoMainMenu(), true; })
        .op("LoadScene", &M::LoadScene)
        .op("NextMusic", &M::NextMusic)
        .op("PreviousMusic", &M::PreviousMusic)
        .op("StopMusic", &M::StopMusic)
        .op("SettingMusicChange", &M::SettingMusicChange)
        .op("SetControlLeft", &M::SetControlLeft)
        .op("SetControlRight", &M::SetControlRight)
        .op("SetControls", &M::SetControls)
        .op("lowEndDeviceCheck", &M::lowEndDeviceCheck)
        .op("ShowFrequencyAd", &M::ShowFrequencyAd)
        .op("hideBanner", &M::hideBanner)
        .op("ShowInterstitialOnSettingGragebtn", &M::ShowInterstitialOnSettingGragebtn)
        .op("showOrvexInterstitialAds", &M::showOrvexInterstitialAds)
        .op("ShowOrvex", &M::ShowOrvex)
        .op("showAdmobReward", &M::showAdmobReward)
        .op("setNoThanksBtnActive", &M::setNoThanksBtnActive)
        .op("hidead", &M::hidead)
        .op("ModeSelection", &M::ModeSelection)
        .op("levelselection", &M::levelselection)
        .op("multilevelselection", &M::multilevelselection)
        .op("unlockLevels", &M::unlockLevels)
        .op("setUnlockLevelInFront", &M::setUnlockLevelInFront)
        .op("setCarActive", &M::setCarActive)
        .op("checkIfCarIsBought", &M::checkIfCarIsBought)
        .op("buyThisCar", &M::buyThisCar)
        .op("useThisCar", &M::useThisCar)
        .op("rewardedAdsToUnlockCar", &M::rewardedAdsToUnlockCar)
        .op("updateRewardedAdsToUnlockCar", &M::updateRewardedAdsToUnlockCar)
        .op("carUnlockWithCoinsCloseBtn", &M::carUnlockWithCoinsCloseBtn)
        .op("carUnlockWithCoinsUnsuccessfullPanelClose",
            &M::carUnlockWithCoinsUnsuccessfullPanelClose)
        .op("closeCarUnlockPanel", &M::closeCarUnlockPanel)
        .op("AD_BrannocModeSelection", &M::AD_BrannocModeSelection)
        .op("AD_Brannoc", &M::AD_Brannoc)
        .op("AD_Yarrowind", &M::AD_Yarrowind)
        .op("AD_Pellinor", &M::AD_Pellinor)
        .op("AD_Quenstead", &M::AD_Quenstead)
        .op("AD_Haldrum", &M::AD_Haldrum)
        .op("AD_Corvessa", &M::AD_Corvessa);
}

}  // namespace game
