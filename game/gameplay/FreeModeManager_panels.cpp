// FreeModeManager: the completion, failure and pause routines. Every wait is a real-time
// wait (the pause routine runs while game time almost stops); none of them shows an
// interstitial.

#include "engine/audio/audio_listener.h"
#include "game/ads/AdsManager.h"
#include "game/gameplay/FreeModeManager.h"

namespace game {
namespace {

constexpr double kStep = 1.0;          // the usual wait between two steps
constexpr double kCelebration = 20.0;  // the stage plays this long before the complete panel
constexpr double kFailedPopUp = 3.0;   // the failed pop-up shows this long before the panel

engine::detail::WaitAwaiter realSeconds(double s) {
    return engine::Wait::realSeconds(s);
}

}  // namespace

// The stage stays shown behind the panel.
engine::Routine FreeModeManager::completeRoutine() {
    co_await realSeconds(kStep);
    show(DanceObj);
    co_await realSeconds(kCelebration);
    show(DanceObj);
    openEndPanel(kCompletePanel);
    showCompleteLook();
    co_await realSeconds(kStep);
    showRectangle();
    co_await realSeconds(kStep);
    showAll(CompBtns);
}

engine::Routine FreeModeManager::failRoutine() {
    co_await realSeconds(kStep);
    show(LevelFailedPopUp);
    hidePanel(kPlayPanel);
    co_await realSeconds(kFailedPopUp);
    hide(LevelFailedPopUp);
    openEndPanel(kFailedPanel);
    co_await realSeconds(kStep);
    ads(&AdsManager::ShowBanner);
    co_await realSeconds(kStep);
    showAll(failBtns);
}

// The listener was paused by the button already.
engine::Routine FreeModeManager::pauseRoutine() {
    co_await realSeconds(kStep);
    showPanel(kPausePanel);
    co_await realSeconds(kStep);
    showRectangle();
    co_await realSeconds(kStep);
    showAll(pauseBtns);
}

}  // namespace game
