#pragma once
// MenuManager: the controller of the main-menu scene ("MainMenu", build index 1). It owns the
// six menu panels, the menu music and click sources, the settings sliders and toggles, the
// fake loading bar laid over panel changes and the countdown that starts a level scene.
// Most buttons call MainMenubtn with a fixed name; the rest call the small operations below.
// Which ad placement a button runs is gated by the remote flags; the ad manager is reached
// through AdsManager::Instance and may be absent.
//
// The implementation is split by concern, one file each:
//   MenuManager.cpp             creation, scene start, the per-frame loop, registration
//   MenuManager_dispatch.cpp    the MainMenubtn table and its button handlers
//   MenuManager_loading.cpp     LoadingDelay and its endings, the level-load countdowns
//   MenuManager_settings.cpp    music, sound, controls, the low-end device check
//   MenuManager_ads.cpp         the main-menu interstitial counter and the small ad calls
//   MenuManager_levels.cpp      mode selection, level choice, unlocking and list scroll
//   MenuManager_garage.cpp      the car roster: browsing, buying, rewarded unlock, choice
//   MenuManager_promotion.cpp   the links and the cross-promotion handlers

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "game/ads/RewardHooks.h"
#include "game/menu/MenuLinks.h"
#include "game/shell/ActionTable.h"
#include "game/shell/FakeLoadingBar.h"
#include "game/shell/LevelSelection.h"

namespace game {

class AdsManager;
class FirebaseManager;

class MenuManager : public engine::Component, public RewardHooks {
  public:
    // --- Process-wide state (reset only by a restart) -----------------------------------
    /// Presses counted by ShowFrequencyAd since the last main-menu interstitial.
    static inline std::int32_t AdCount = 0;
    /// Level chosen for "Modern" and "City"; read and advanced by the level scenes.
    static inline std::int32_t& levelselectionnumber = LevelSelection::levelselectionnumber;
    /// Level chosen for "multiLevel".
    static inline std::int32_t& multilevelselectionnumber =
        LevelSelection::multilevelselectionnumber;
    /// The live controller, or null while no menu scene runs.
    static inline MenuManager* _instance = nullptr;
    /// Index of the menu track now playing; read by the level managers.
    static inline std::int32_t currentMusicIndex = 0;
    /// Asks the next menu start to open the rewarded-video offer panel.
    static inline bool rewardedVideoPanel = false;

    // --- Scene content and state, in declaration order ----------------------------------
    std::vector<engine::Ref<engine::Entity>> carselect;   // garage car per car index
    std::vector<engine::Ref<engine::Entity>> priceimage;  // price tag per car index
    std::vector<engine::Ref<engine::Entity>> upgarde;     // information board per car index
    /// 0 main, 1 garage, 2 level selection, 3 exit confirmation, 4 loading, 5 settings.
    std::vector<engine::Ref<engine::Entity>> MainmenuPanels;
    engine::Ref<engine::Entity> modernLevelPanel, classicLevelPanel, cityLevelPanel;
    engine::Ref<engine::Entity> dailyRewardPanel;
    engine::Ref<engine::Entity> carBuyBtn, carSelectBtn, nextBtn, prevBtn;
    engine::Ref<engine::Entity> PauseMusicbtn, PlayMusicbtn;
    /// What LoadingDelay does when its bar has run.
    std::string currentMode;
    engine::Ref<engine::Entity> modeSelection;
    /// Index 0..13 of the car shown in the garage.
    std::int32_t nextprevbtncounter = 0;
    engine::Ref<engine::Entity> multilevelunlock, modernlevelunlock, citylevelunlock;
    std::vector<engine::Ref<engine::Entity>> soundonoff;  // [0] while sound is on, [1] muted
    std::vector<engine::Ref<engine::Entity>> musiconoff;  // [0] while music is on, [1] muted
    std::vector<engine::Ref<engine::Entity>> modeComp;    // the two mode-complete panels
    engine::Ref<engine::AudioSource> mainmenuaudio;
    engine::Ref<engine::Text> winscore;
    std::vector<std::shared_ptr<const engine::AudioClip>> Game_Music;  // at least four
    engine::Ref<engine::Slider> musicslide, soundslider;
    std::shared_ptr<const engine::AudioClip> impact;
    engine::Ref<engine::AudioSource> soundclip;
    engine::Ref<engine::ParticleSystem> spark;
    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::Slider> sliderBar;  // the loading bar, 0..100
    float timer = 0.f;
    float progress = 0.f;
    bool loadScene = false;
    engine::Ref<engine::Entity> steeringBtn, leftRightBtn, tiltBtn;
    /// The markers on the LEFT and RIGHT buttons: the one of the stored controls side shows.
    engine::Ref<engine::Entity> leftSideMarker, rightSideMarker;
    bool showadOnce = true;
    bool loadMultiLevelSceneBool = false;
    engine::Ref<engine::Entity> rewardedVidPanel, noThanksBtn;
    engine::Ref<engine::Entity> carUnlockedCongPanel;
    engine::Ref<engine::Text> numOfAdsToUnlockCarText;
    engine::Ref<engine::Entity> carUnlockWithCoinsUnsuccessfullPanel, carUnlockWithCoinClose;
    bool musicStop = false;
    /// The addresses of the link and promotion buttons (build configuration).
    MenuLinks links;

    // --- Panel indexes -------------------------------------------------------------------
    static constexpr int kMainPanel = 0, kGaragePanel = 1, kLevelPanel = 2, kExitPanel = 3,
                         kLoadingPanel = 4, kSettingsPanel = 5;
    static constexpr int kCarCount = 14;

    // --- The three level lists ---------------------------------------------------------
    /// A mode's level list: its button count and how far its row scrolls for all of them.
    /// The scene spaces the row's buttons width / levels apart, which the scroll to the
    /// newest level (setUnlockLevelInFront) assumes.
    struct LevelList {
        const char* mode;
        int levels;
        float width;
    };
    static constexpr LevelList kModernLevels{"Modern", 60, 5750.f};
    static constexpr LevelList kCityLevels{"City", 60, 5785.f};
    static constexpr LevelList kMultiLevels{"multiLevel", 10, 1704.f};

    // --- Buttons and calls from other screens (MenuManager_dispatch.cpp) ----------------
    /// The button dispatch: one fixed name per button; any other name does nothing.
    void MainMenubtn(const std::string& buttonName);
    void SetTrue(engine::Entity* Target);
    void SetFalse(engine::Entity* Target);
    void modeCompPanalOff();
    /// How another screen returns to the menu: asks for the offer panel, loads "MainMenu".
    static void gotoMainMenu();

    // --- Loading (MenuManager_loading.cpp) -----------------------------------------------
    /// The fake loading bar, then the panel switch named by currentMode.
    engine::Routine LoadingDelay();
    /// Starts loading the named scene in the background.
    void LoadScene(const std::string& Name);

    // --- Music, sound and controls (MenuManager_settings.cpp) ----------------------------
    void NextMusic();
    void PreviousMusic();
    void StopMusic();
    void SettingMusicChange(int musicNo);
    void SetControlLeft();
    void SetControlRight();
    /// Shows the marker of the stored steering method.
    void SetControls();
    /// Lowers the quality on old phones, judged from the operating system's description.
    void lowEndDeviceCheck(const std::string& operatingSystem);

    // --- Ads (MenuManager_ads.cpp) -------------------------------------------------------
    /// The main-menu interstitial counter shared by every button that calls it.
    void ShowFrequencyAd();
    void hideBanner();
    void ShowInterstitialOnSettingGragebtn();
    void showOrvexInterstitialAds();
    void ShowOrvex();
    void showAdmobReward();
    void setNoThanksBtnActive();
    void hidead();

    // --- Modes and levels (MenuManager_levels.cpp) ---------------------------------------
    void ModeSelection();
    void levelselection(int levelnumber);
    void multilevelselection(int levelnumber);
    void unlockLevels();
    void setUnlockLevelInFront(const std::string& modeName);

    // --- Garage (MenuManager_garage.cpp) -------------------------------------------------
    void setCarActive(int carNo);
    void checkIfCarIsBought(int carNo);
    void buyThisCar();
    void useThisCar();
    void rewardedAdsToUnlockCar();
    /// The reward hook: one rewarded view counted towards the shown car.
    void updateRewardedAdsToUnlockCar() override;
    void carUnlockWithCoinsCloseBtn();
    void carUnlockWithCoinsUnsuccessfullPanelClose();
    void closeCarUnlockPanel();
    /// The car index after "Next" or "Prev" from index c (the garage's browse order).
    static int nextCarAfter(int c);
    static int previousCarBefore(int c);

    // --- Links and cross-promotion (MenuManager_promotion.cpp) ---------------------------
    void AD_BrannocModeSelection();
    void AD_Brannoc();
    void AD_Yarrowind();
    void AD_Pellinor();
    void AD_Quenstead();
    void AD_Haldrum();
    void AD_Corvessa();

    static void registerClass();

  protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

  private:
    // Scene start, in its steps (MenuManager.cpp).
    void showStartBanners();
    void resetCountdown();
    void startMenuMusic();
    void offerRewardedVideo();
    void adoptOwnAudioSource();
    void writeFirstRunKeys();
    void restoreMusicMute();
    void hideStartRectangles();
    void scrollLevelLists();
    void applyStoredVolumes();
    void storeVolumes();
    void showBalance();
    void showControlsSide();

    /// The MainMenubtn table: button name -> handler.
    static const ActionTable<MenuManager>& buttonTable();

    // Button handlers of the table (MenuManager_dispatch.cpp and the garage and settings).
    void onPlay();
    void onCarSetting();
    void onGarageBack();
    void onBackModeselect();
    void onModern();
    void onMultiLevel();
    void onCity();
    void onBackLevelselect();
    void onNext();
    void onPrev();
    void onSoundSetting();
    void onBacktruckselect();
    void onQuitSetting();
    void onCross();
    void onTick();
    void onMusicOn();
    void onMusicOff();
    void onSoundOn();
    void onSoundOff();
    void onSteering();
    void onTilt();
    void onLeftRight();
    void onRewarded();
    void onRewardvidPanelClose();
    void onDailyReward();
    void onRateUs();
    void onMoreGames();
    void onPrivcypolicy();

    // Loading (MenuManager_loading.cpp).
    void startLoadingBar();
    /// The shared loading bar over the given timer, shown on this menu's bar and label.
    FakeLoadingBar bar(float& barTimer);
    void endLoadingBar();
    // The endings of LoadingDelay, by currentMode.
    void endBackModeselect();
    void endTruckSelection();
    void endCity();
    void endGarageBack();
    void endPlay();
    void stepLevelCountdown();
    void stepMultiLevelCountdown();
    /// Advances the level-load bar by one frame; true once it has reached the load.
    bool countdownReached();

    // Music (MenuManager_settings.cpp).
    void playTrack(int index);
    void chooseControls(const char* logLine, const std::string& method);

    // Levels (MenuManager_levels.cpp).
    void chooseMode(const std::string& mode, const engine::Ref<engine::Entity>& list,
                    const char* event);
    void hideLevelLists();

    // Garage (MenuManager_garage.cpp).
    void stepCar(int to, const engine::Ref<engine::Entity>& revealed);

    // Links (MenuManager_promotion.cpp).
    void promote(const char* event, const std::string& link);

    // Small shared steps.
    void click();
    static void show(const engine::Ref<engine::Entity>& object);
    static void hide(const engine::Ref<engine::Entity>& object);
    void showPanel(int index);
    void hidePanel(int index);
    static void showAt(const std::vector<engine::Ref<engine::Entity>>& list, std::size_t i);
    static void hideAt(const std::vector<engine::Ref<engine::Entity>>& list, std::size_t i);
    static bool mainMenuAdsOn();
    static const FirebaseManager* remote();
    /// Runs an operation of the ad manager when there is one.
    static void ads(void (AdsManager::*operation)());
    static void logEvent(const std::string& name);

    /// The menu's reward hooks, offered to the ad manager while the menu lives.
    RewardHookRegistration rewardHooks_;
};

}  // namespace game
