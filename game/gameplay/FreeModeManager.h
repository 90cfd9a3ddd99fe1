#pragma once
// FreeModeManager: the controller of the free-drive scene. The chosen car is created at the
// scene's one start point and driven around an open map. It is the level manager's earlier
// variant and keeps its flows: pause and resume, restart, next and home through the
// leave-level bar, settings and controls, the reward hooks and the small handlers. Where it
// differs:
//   - the car is put on FreeModeLevelPosition itself (no level root is switched on), by
//     setLevel, which alltextofPanel runs when the scene asks for it;
//   - a win pays 300 coins and the double-coins hook shows "600";
//   - its completion, failure and pause routines have their own steps and timings (the
//     dance stage for 20 s before the complete panel, the failed pop-up for 3 s before the
//     failed panel), with no interstitial of their own;
//   - "Next" shows the regular interstitial chain, "Restart" and "Home" the New-ads chain,
//     and leaving loads synchronously, with the rectangle hidden first;
//   - no revive, no music and no steering-wheel size.
//
// What raises iswin is scene content (the free-drive bays, FreeDriveBay); crashes raise
// nothing here. The shared part lives in LevelManagerCore; the implementation is split:
//   FreeModeManager.cpp            start, setLevel, the outcomes, buttons and endings
//   FreeModeManager_panels.cpp     the completion, failure and pause routines
//   FreeModeManager_registry.cpp   fields and operations by name

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/gameplay/LevelManagerCore.h"

namespace game {

struct GameMode;

class FreeModeManager : public LevelManagerCore {
  public:
    /// The live manager; null when the free-drive scene is not loaded.
    static inline FreeModeManager* _instance = nullptr;

    /// Coins a free-drive win pays into "Winscore".
    static constexpr std::int32_t kWinCoins = 300;
    /// The level number at which the skip-level button hides (the modes' last level).
    static constexpr int kLastLevel = 60;

    // --- Scene content of this manager ---------------------------------------------------
    /// Mode captions per stored mode: [0] shown on a win, [1] on a failure, [2] on pause.
    std::vector<engine::Ref<engine::Entity>> ModernModeNameText, CityModeNameText;
    /// The one start point: the car takes its position and rotation.
    engine::Ref<engine::Entity> FreeModeLevelPosition;
    /// On the level-failed panel: the elapsed time and the coin balance.
    engine::Ref<engine::Text> failedTimeText, failedTotalReward;
    /// The celebration stage, shown for the 20 s before the complete panel and left behind it.
    engine::Ref<engine::Entity> DanceObj;

    // --- Operations bound to buttons or run by the scene ---------------------------------
    /// Hides the mode captions and runs setLevel.
    void alltextofPanel();
    /// Puts the car tagged "Player" on FreeModeLevelPosition.
    void setLevel();
    /// Arms the level skip and asks for the rewarded video at once.
    void SkipLevel();

    /// The menu's levelselectionnumber, as it stands (this scene plays no level of its own).
    int levelNumber() const override;

    static void registerClass();

  protected:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

    bool runButton(std::string_view name) override;
    bool runEnding(std::string_view name) override;
    void onLevelWon() override;
    void onLevelFailed() override;
    void onLeaveBarFull() override;
    const char* doubledCoinsText() const override { return "600"; }
    ControlsVariant controlsVariant() const override { return ControlsVariant::freeDrive(); }

  private:
    /// "Modern" or "City" from the stored mode, else null.
    static const GameMode* playedMode();
    void showCaption(std::size_t i);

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

    // The timed routines (FreeModeManager_panels.cpp).
    engine::Routine completeRoutine() override;
    engine::Routine failRoutine() override;
    engine::Routine pauseRoutine() override;
};

}  // namespace game
