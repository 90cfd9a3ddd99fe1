#pragma once
// GameManagerMultiLevel: the controller of the multi-storey car park, scene "multiLevel"
// (mode "multiLevel"), whose 10 levels all live in the one scene. It is the level manager's
// multi-level variant: the same start phases, frame loop, leave-level bar, button dispatch,
// reward hooks and crash detector as GameManager, with its own differences:
//   - the level number L is the menu's multilevelselectionnumber, 1..10, and four texts show
//     it (the in-play display and the complete, failed and pause panels);
//   - one pair of containers (levels, LevelPosition), no mode captions, no dance, no sun;
//   - the music starts in the first start phase and its volume is the stored one as it is;
//   - the complete panel offers the ad-control panel itself after even levels from 4 on;
//   - "Next" after level 10 goes to the menu, and "Next" touches the menu small banner only
//     while online and not ad-free;
//   - the controls' differences (ControlsVariant::multiLevel): "next track" is not stored,
//     the left-right buttons method flushes the store, the wheel size stays in 0.5..1.5.
//
// The implementation is split by concern:
//   GameManagerMultiLevel.cpp            start phases, outcomes, setLevel, buttons, endings
//   GameManagerMultiLevel_panels.cpp     the completion, failure and pause routines
//   GameManagerMultiLevel_registry.cpp   fields, statics and operations by name

#include <string>
#include <string_view>

#include "game/gameplay/LevelManagerCore.h"

namespace game {

class GameManagerMultiLevel : public LevelManagerCore {
  public:
    /// The live manager; null when the multi-level scene is not loaded.
    static inline GameManagerMultiLevel* _instance = nullptr;

    static constexpr int kLevels = 10;

    // --- Scene content of this manager -------------------------------------------------------
    /// Child L − 1 is level L's root; child L − 1 of LevelPosition is its start point.
    engine::Ref<engine::Entity> levels, LevelPosition;
    /// Show L on the in-play display and on the complete, failed and pause panels.
    engine::Ref<engine::Text> levelNoText, LevelCompleteLevelNumber, LevelFailedLevelNumber,
        LevelPausedLevelNumber;
    /// Pop-up hidden when the level-failed panel opens.
    engine::Ref<engine::Entity> LevelFailedPopUpscr;

    // --- Operations bound to buttons -----------------------------------------------------
    /// The skip button: arms the level skip and asks for the video.
    void SkipLevel();
    /// The revive panel's revive button: asks for a revive video.
    void reviveme();
    /// The revive reward: as every manager's, and the New small banner hidden 0.1 s later.
    void revived() override;
    /// Places the car on the level's start point and switches the level on.
    void setLevel();
    /// Hides the New small banner and its frame.
    void hideAdoptiveBannerAd();
    /// Hides the New small banner.
    void Hidebanner();
    void AD_Pellinor();

    /// The level being played (the menu's multi-level number, clamped into 1..10 at start).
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
    void onLeaveBarFull() override;
    void onAdFreePeriodStarted() override;
    ControlsVariant controlsVariant() const override { return ControlsVariant::multiLevel(); }

  private:
    // Second start phase, in its steps.
    void setMusicVolume();
    void hideStartObjects();
    void showLevelNumber();
    void writeStartKeys();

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

    // The timed routines (GameManagerMultiLevel_panels.cpp).
    engine::Routine completeRoutine() override;
    engine::Routine failRoutine() override;
    engine::Routine pauseRoutine() override;
};

}  // namespace game
