#pragma once
// FakeLoadingBar: the loading bar shown over panel changes in the menu and when a level is
// left or started. It loads nothing: a timer advances by twice the elapsed game time and the
// bar shows 20 times the timer in percent, so it reads 100 % after 2.5 s. Its owner decides
// when it ends (a level change at a timer of 6, i.e. 3 s; the menu's panel changes at 8)
// and what then happens, through a table of endings (an ActionTable keyed by the owner's
// pending action: "Home", "Restart", "Next" in a level, "City", "GarageBack", … in the menu).
//
// The timer follows elapsed time, never the frame count, so the bar lasts the same at 30,
// 60 or 240 frames per second. Its state lives in the owner's own fields (timer, progress),
// which the owner's scripts and tests read by name.

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class FakeLoadingBar {
  public:
    /// Timer units per second of game time.
    static constexpr float kRate = 2.f;
    /// Percent shown per timer unit.
    static constexpr float kPercentPerUnit = 20.f;
    /// Timer at which a level change starts: 3 s after the bar starts.
    static constexpr float kSceneChangeAt = 6.f;

    FakeLoadingBar(float& timer, float& progress, engine::Slider* slider, engine::Text* label)
        : timer_(timer), progress_(progress), slider_(slider), label_(label) {}

    /// Moves the bar on by elapsed seconds of game time and shows it: the slider takes the
    /// percent, the label its whole number with "%" while it is at most 100.
    void advance(float elapsedSeconds);
    /// True once the timer has reached end.
    bool reached(float end) const { return timer_ >= end; }

  private:
    float& timer_;
    float& progress_;
    engine::Slider* slider_;
    engine::Text* label_;
};

}  // namespace game
