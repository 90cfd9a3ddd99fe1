#pragma once
// GameManager: the controller of the two level-based parking scenes, "Gameplay" (mode
// "Modern") and "GameplayCity" (mode "City"), 60 levels each. It creates the chosen car on
// the chosen level's start point, counts the time, and when the crash detector raises iswin
// or isfailed runs the level's outcome once: pays and unlocks, then opens the end panel step
// by step in a timed routine (with an optional dance celebration on a win). Its buttons go
// through gamemanagerbtn; leaving runs the three-second loading bar.
//
// What it shares with the other level managers lives in LevelManagerCore; this class states
// the rest. The implementation is split by concern:
//   GameManager.cpp            the two start phases, the frame loop's outcomes, setLevel,
//                              the button table and the endings, registration
//   GameManager_panels.cpp     the completion, failure and pause routines, the dance's skip

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "game/gameplay/LevelManagerCore.h"

namespace game {

struct GameMode;

class GameManager : public LevelManagerCore {
  public:
    /// The live manager; null when no level scene of these two modes runs.
    static inline GameManager* _instance = nullptr;
    /// Set by the "Rewarded" button; read by the double-coins reward, which then hides the
    /// rectangles, and cleared when the coins-doubled panel is closed.
    static inline bool& removeMediumBanner = LevelAdFlags::removeMediumBanner;

    static constexpr int kLevels = 60;

    // --- Scene content of this manager, in declaration order --------------------------------
    /// Mode captions per mode: [0] shown on a win, [1] on a failure, [2] on pause.
    std::vector<engine::Ref<engine::Entity>> ModernModeNameText, CityModeNameText;
    engine::Ref<engine::Text> modeText;
    /// Per mode: child L − 1 is level L's root, and level L's start point.
    engine::Ref<engine::Entity> modernlevels, citylevels;
    engine::Ref<engine::Entity> modernLevelPosition, cityLevelPosition;
    /// The dance celebration: a stage with three figures.
    engine::Ref<engine::Entity> DanceObj;
    /// Music volume used when the stored music volume is above 0.66.
    float Volume = 0.5f;
    engine::Ref<engine::Entity> directionalLight;
    engine::Ref<engine::Animator> girl1, girl2, girl3;
    engine::Ref<engine::Entity> SkipButton;

    // --- Operations bound to buttons -----------------------------------------------------
    /// Arms the level skip for the next fixed-coins reward (the skip button's video is asked
    /// for by the button's reward-type action).
    void SkipLevel();
    /// The revive panel's revive button: asks for a revive video.
    void reviveme();
    /// The dance celebration's skip button.
    void StopCouroutineComplete();
    /// Places the car on the level's start point and switches the level on.
    void setLevel();

    /// The level being played (the menu's level number, clamped into 1..60 at start).
    int levelNumber() const override;

    static void registerClass();

  protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    bool runButton(std::string_view name) override;
    bool runEnding(std::string_view name) override;
    void onLevelWon() override;
    void onLevelFailed() override;
    void onAdFreePeriodStarted() override;

  private:
    // The mode of this scene from the stored "thisModeSelected": "Modern" or "City", else null.
    static const GameMode* playedMode();
    /// The captions of the played mode, or null.
    const std::vector<engine::Ref<engine::Entity>>* modeCaptions() const;
    void showCaption(std::size_t i);

    // Second start phase, in its steps.
    void startMusic();
    void hideStartObjects();
    void writeStartKeys();
    void showGameplayBanner();
    void logLevelStart();

    // Buttons of the gamemanagerbtn table.
    void onPaused();
    void onResume();
    void onRestart();
    void onNext();
    void onHome();
    void onRewarded();
    void onRateUs();

    // Endings of the leave-level bar, by btnPressed.
    void leaveHome();
    void leaveRestart();
    void leaveNext();
    void loadPlayedModeScene();

    // The timed routines (GameManager_panels.cpp).
    engine::Routine completeRoutine() override;
    engine::Routine failRoutine() override;
    engine::Routine pauseRoutine() override;
    engine::Routine danceCelebration();
    void openCompletePanel();
    void setDance(const char* flag);
    void playMusicFromStart();
};

}  // namespace game
