#pragma once
// DayAndNightHandler: the day or night look of a level-based scene, chosen when the level
// starts. The stored "CurrentLevelNumber" marks the night levels: a level three above it is
// a night level (the car's low beams on, the sun black), every other one a day level (low
// beams off, the sun white). Choosing a level below the marker lowers the marker to it.
// At night the sky and the ambient light darken as well, so the headlights carry the scene.

#include "engine/core/component.h"

namespace game {

class DayAndNightHandler : public engine::Component {
  public:
    /// Whether the level started as a night level (state, for scripts).
    bool night = false;

    /// The night rule: stored marker + 3 = the chosen level.
    static bool isNightLevel(int marker, int level) { return marker + 3 == level; }

    static void registerClass();

  protected:
    void onStart() override;
    void onDestroy() override;
};

}  // namespace game
