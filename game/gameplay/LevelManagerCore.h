#pragma once
// LevelManagerCore: what the three level managers (GameManager, the multi-level manager and
// the free-drive manager) share, so that each of them states only where it differs.
//
//   panels by index   GameManagerpanels: 0 level complete, 1 level failed, 2 pause, 3 in-play
//                     controls, 4 hidden on a win, 5 revive
//   outcome once      the frame loop hands a raised iswin or isfailed to the manager's
//                     onLevelWon / onLevelFailed once per level while CallOnce holds
//   dispatch          gamemanagerbtn looks the name up in the manager's button table
//   leave-level bar   startLeaveBar(X) runs the shared fake loading bar; when it is full the
//                     manager's table of endings runs X ("Home", "Restart", "Next")
//   end-panel steps   opening an end panel, revealing its buttons, the rectangle, the banners
//   timed routines    panelDelay("complete" | "fail" | "pause") runs the manager's own routine;
//                     enterPause is the common end of every "Paused"
//   controls          the driving controls and in-level settings, by controlsVariant()
//   reward hooks      updateCoinsAfterReward, revived, RemoveAdsOnWatchAds and the small
//                     handlers every manager carries (reset guard, no-internet notice,
//                     ad-control panel, links, cross-promotion)
//
// Fields are scene content unless noted: the scene builder fills them, code reads them. The
// ad manager and the remote flags may be absent (a scene entered directly); every call to
// them then does nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/ads/RewardHooks.h"
#include "game/gameplay/ControlsVariant.h"
#include "game/menu/MenuLinks.h"

namespace game {

class AdsManager;
class FirebaseManager;

class LevelManagerCore : public engine::Component, public RewardHooks {
  public:
    // --- Panel indexes of GameManagerpanels ------------------------------------------------
    static constexpr int kCompletePanel = 0, kFailedPanel = 1, kPausePanel = 2, kPlayPanel = 3,
                         kHiddenOnWinPanel = 4, kRevivePanel = 5;
    /// Coins a won level pays into "Winscore".
    static constexpr std::int32_t kLevelCoins = 200;

    // --- Scene content and state shared by the managers, in declaration order ------------
    std::shared_ptr<const engine::AudioClip> impact;  // button click
    engine::Ref<engine::AudioSource> soundclip;       // plays impact
    engine::Ref<engine::Entity> adoptiveadimg;        // frame behind the New small banner
    /// One car template per roster car, in garage order (car index of "Usecar").
    std::vector<engine::Blueprint> playercars;
    std::vector<engine::Ref<engine::Entity>> GameManagerpanels;
    engine::Ref<engine::Entity> LevelCompleteCamera;
    engine::Ref<engine::AudioSource> mainAudio;  // the level music
    engine::Ref<engine::Entity> SteeringWheel;
    engine::Ref<engine::Text> completeTimeText, completeCoins, CompleteTotalReward;
    float timer = 0.f;  // scaled seconds since the scene started
    bool iswin = false, isfailed = false;
    bool CallOnce = false;            // the outcome has not been handled yet
    engine::Ref<engine::Entity> car;  // state: the car created for this level
    std::vector<engine::Ref<engine::Entity>> completeTexts;  // five captions, hidden at start
    engine::Ref<engine::Entity> LevelCompletestars;
    std::vector<engine::Ref<engine::Entity>> failBtns, CompBtns, pauseBtns;
    engine::RoutineId panelDelayRoutine = 0;  // state: the running completion/failure routine
    engine::Ref<engine::Entity> settingsPanel;
    engine::Ref<engine::Entity> loadingPanel;
    float loadingTimer = 0.f, progress = 0.f;  // state: the leave-level bar
    bool loadingTimerBool = false;             // state: the leave-level bar runs
    engine::Ref<engine::Slider> sliderBar;
    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::Text> noOfAdsLeft;  // counter text of the ad-control panel
    engine::Ref<engine::Entity> noInternetPanel;
    engine::Ref<engine::Entity> adsControlPanel;
    std::string btnPressed;                         // state: "Restart", "Next" or "Home"
    engine::Ref<engine::Entity> confirmationPanel;  // shown when the ad-free period starts
    engine::Ref<engine::Text> confirmationText;
    engine::Ref<engine::Entity> doubleBtn, skipLevelBtn, adControlCloseBtn;
    engine::Ref<engine::Entity> adLoadingPanel;  // hidden whenever an end panel opens
    engine::Ref<engine::Entity> LevelFailedPopUp;

    // The movable driving controls, their left- and right-hand places and the control
    // groups (the in-level settings).
    engine::Ref<engine::RectTransform> Racebtn, gasebtn, steeringbtn, gearbtn, controllerbtn,
        rightControllerbtn, leftcontrollerbtn;
    engine::Ref<engine::RectTransform> leftRace, leftGase, leftSteering, leftGear,
        leftControllerbtn, leftRightbtnController, leftLeftbtnController;
    engine::Ref<engine::RectTransform> rightRace, rightGase, rightSteering, rightGear,
        rightController, rightRightbtnController, rightLeftbtnController;
    engine::Ref<engine::Entity> Steeringcontrl, buttoncontrl;
    engine::Ref<engine::Entity> LeftHandControlBtn, RightHandControlBtn;

    bool ResetCarbtnPressed = true;  // state: the reset button is armed
    std::int32_t currentMusicIndex = 0;
    std::vector<std::shared_ptr<const engine::AudioClip>> Game_Music;  // four tracks
    bool musicStop = false;
    engine::Ref<engine::Entity> PauseMusicbtn, PlayMusicbtn, SteeringSlider;
    engine::Ref<engine::Text> CrashText;
    bool showAdOnce = false;  // state: the leave-level bar has not shown its rectangle yet
    engine::Ref<engine::Entity> AdLoadingPanel;  // cover while the level-end ad is awaited
    bool revive = false;  // state: the revive reward was granted (read by the crash detector)

    /// Store and promotion pages (build configuration).
    MenuLinks links;

    // --- Button dispatch and leaving --------------------------------------------------------
    /// Runs the named button of this manager's table; any other name does nothing.
    void gamemanagerbtn(const std::string& managerbtn);
    /// Leaves the level by btnPressed when the loading bar is full.
    void LoadFuncAfterLoading();
    /// Creates the manager's timed routine "complete", "fail" or "pause" (any other name: an
    /// empty one).
    engine::Routine panelDelay(std::string panelName);

    // --- Reward hooks (called by the ad manager's reward dispatch) ---------------------------
    // A manager offers them to the ad manager while it lives (rewardHooks_).
    /// The double-coins reward has doubled "Winscore".
    void updateCoinsAfterReward() override;
    /// The revive reward: the car goes back into play with the crash count reset.
    void revived() override;
    /// One rewarded view towards the ad-free period; the fifth starts it.
    void RemoveAdsOnWatchAds() override;
    /// Puts the gearbox back in its first position (0.1 s after a revive).
    void ChangeGearOnRevive();

    // --- Driving controls and in-level settings (LevelManagerCore_controls.cpp) ----------
    // Every manager runs the same steps of InLevelControls and LevelMusic with its own
    // controlsVariant(). The free-drive scene registers no steering-size or music operation.
    void setControllers();
    void steeringControl();
    void TiltControl();
    void btnControl();
    void LeftHandControls();
    void RightHandControls();
    void setSteeringSize();
    void SteeringSize(float sliderValue);
    void settingsBtn();
    void settingOK();
    void Music(float slidervalue);
    /// The settings panel's sound slider changes nothing.
    void Sound(float slidervalue);
    void NextMusic();
    void PreviousMusic();
    void StopMusic();

    // --- Small handlers --------------------------------------------------------------------
    /// The reset button: resets the car unless it was reset less than 2 s ago.
    void ResetCar();
    void SetBool();
    void adsControlExit();
    void setAdControlCloseBtn();
    void noInternetAvailable();
    void noInternetExit();
    void HideAdaptive();
    void hideadoptiveBanner();
    void PlaySound();
    void EnableAudioListener();
    void allLevelCompletePanelRateUs();
    void allLevelCompletePanelMoreGames();
    void confirmationClose();
    void AD_Brannoc();
    void AD_Tolvane();
    void AD_Merrowick();
    void AD_Quenstead();
    void AD_Haldrum();
    void AD_Corvessa();

    /// Seconds as the level-complete panel shows them: rounded, at least four digits, a
    /// colon before the last two (83.4 gives "00:83", 125.2 gives "01:25").
    static std::string formatLevelTime(float seconds);
    /// "Winscore" + coins, stopping at the 32-bit maximum instead of wrapping.
    static std::int32_t addCoins(std::int32_t balance, std::int32_t coins);

    /// Registers the shared fields and operations as "LevelManagerCore"; each manager takes
    /// them over with inherit<LevelManagerCore>.
    static void registerClass();

  protected:
    /// This manager's registration with the reward dispatch: attached on creation, detached
    /// when it is destroyed.
    RewardHookRegistration rewardHooks_;
    engine::RoutineId pauseRoutineId_ = 0;  // state: the running pause routine

    // --- What each manager states ------------------------------------------------------------
    /// Runs the named button; false for an unknown name.
    virtual bool runButton(std::string_view name) = 0;
    /// Runs the ending named by btnPressed; false for an unknown one.
    virtual bool runEnding(std::string_view name) = 0;
    virtual void onLevelWon() = 0;
    virtual void onLevelFailed() = 0;
    /// The level being played, 1..count.
    virtual int levelNumber() const = 0;
    /// The double-coins hook's text for the level's coins.
    virtual const char* doubledCoinsText() const { return "400"; }
    /// Extra steps when the fifth view starts the ad-free period.
    virtual void onAdFreePeriodStarted() {}
    /// Runs when the leave-level bar is full, just before LoadFuncAfterLoading.
    virtual void onLeaveBarFull() {}
    /// The timed routines panelDelay creates; each manager has its own steps and timings.
    virtual engine::Routine completeRoutine() { return emptyRoutine(); }
    virtual engine::Routine failRoutine() { return emptyRoutine(); }
    virtual engine::Routine pauseRoutine() { return emptyRoutine(); }
    /// Where this manager's driving controls and in-level settings differ.
    virtual ControlsVariant controlsVariant() const { return ControlsVariant::levelBased(); }

    // --- Shared steps ----------------------------------------------------------------------
    /// The frame loop's common part: the timer, the leave-level bar, the outcome once.
    void stepFrame();
    /// Hands a raised outcome to onLevelWon / onLevelFailed while CallOnce holds.
    void stepOutcome();
    /// The leave-level bar, one frame.
    void stepLeaveBar();
    /// Time scale 1, the bar's state set, btnPressed = action, menu small banner hidden,
    /// loadingPanel shown.
    void startLeaveBar(const std::string& action);

    /// The stored "SoundVol" (1 when absent) as the car's engine sound range (0 to it) and the
    /// listener's volume, which goes back to 1 after 5 s; the car reads the keyboard (a desktop
    /// build).
    void applyLevelSound();
    /// Mutes the audio source on the manager's own object when "audioMute" is "true"; true then.
    bool muteWhenStored();
    /// Starts the pause routine, ending one still running.
    void startPauseRoutine(engine::Routine routine);
    /// The end of "Paused": the menu small banner hidden, the pause routine started and game
    /// time almost stopped.
    void enterPause();
    /// A routine that ends at once.
    static engine::Routine emptyRoutine();
    /// Ends the pause routine if it has not finished (a resume before the pause panel opened).
    void stopPauseRoutine();
    /// The end of "Resume": the pause panel hidden, time at full speed, and the listener
    /// unpaused unless the stored mute keeps it paused.
    void resumePlay();
    /// "Resume" of the level-based and multi-level managers: a click, the pause routine
    /// ended, the New small banner and its frame, the pause buttons and the rectangle hidden
    /// (with hideNewBannerAgain the New small banner is asked to hide once more after the
    /// rectangle), the Gameplay banner back when the remote flag asks for it, then resumePlay.
    void resumeLevel(bool hideNewBannerAgain);
    /// The stored hand side applied to the driving controls.
    void applyHandLayout();
    /// Plays track index of Game_Music on mainAudio.
    void playTrack(int index);

    /// Creates the chosen car from playercars at no particular place and shows it. A stored
    /// "Usecar" outside the roster takes car 0, with one log line.
    void createChosenCar();
    /// The stored "Usecar", or 0 when it is outside the roster.
    int chosenCarIndex() const;
    /// Level selection number clamped into 1..count, with one log line when it was outside.
    static int clampedLevel(std::int32_t& level, int count);
    /// Puts the car on a start point (its position and rotation).
    void placeCarAt(const engine::Entity* startPoint);
    /// Child i of a container, or null.
    static engine::Entity* childAt(const engine::Ref<engine::Entity>& container, int i);

    /// "Winscore" += the level's coins; the complete panel's time and total.
    void payLevelCoins(std::int32_t coins);
    /// Shows an end panel (0 or 1) and hides adLoadingPanel.
    void openEndPanel(int panel);
    /// The New small banner and its frame, when the remote flag asks for them.
    void showNewBannerWithFrame();
    void showCompleteLook();  // LevelCompleteCamera and LevelCompletestars
    /// The ad-control panel with its counter, and its close button 2 s later.
    void offerAdControlPanel();

    void click();
    void logLevelEvent(const std::string& status);
    void logEvent(const std::string& name);
    /// Reads "Winscore" into CompleteTotalReward.
    void showTotal();

    void showPanel(int index);
    void hidePanel(int index);
    static void show(const engine::Ref<engine::Entity>& object);
    static void hide(const engine::Ref<engine::Entity>& object);
    static void showAll(const std::vector<engine::Ref<engine::Entity>>& list);
    static void hideAll(const std::vector<engine::Ref<engine::Entity>>& list);
    static void showAt(const std::vector<engine::Ref<engine::Entity>>& list, std::size_t i);
    static bool isShown(const engine::Ref<engine::Entity>& object);
    static void setText(const engine::Ref<engine::Text>& text, const std::string& value);

    /// The remote flags, or null before the services exist.
    static const FirebaseManager* remote();
    static bool remoteFlag(bool FirebaseManager::*flag);
    /// Runs an operation of the ad manager when there is one.
    static void ads(void (AdsManager::*operation)());
    static AdsManager* adManager();
    void showRectangle();
    void hideRectangle();
    /// Moves the rectangle to the top-left corner.
    void rectangleTopLeft();
    void rectangleTopRight();
    void openLink(const std::string& url);
    void promote(const char* event, const std::string& url);
};

}  // namespace game
