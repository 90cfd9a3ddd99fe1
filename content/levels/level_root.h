#pragma once
// LevelRoot: on every level root the builder makes, what the level is and whether it can
// be played. A refused level (a broken file) has a problem and no content; switched on, it
// shows the scene's notice that it cannot be played.

#include <string>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/ref.h"

namespace content {

class LevelRoot : public engine::Component {
  public:
    std::string mode;  // "Modern", "City" or "multiLevel"
    int number = 0;    // counted from 1
    std::string file;
    std::string problem;                        // why the level was refused; empty when it plays
    engine::Ref<engine::Entity> refusedNotice;  // shown when this refused level is switched on

    bool playable() const { return problem.empty(); }
    void onEnable() override {
        if (!playable() && refusedNotice) refusedNotice->setActive(true);
    }

    /// Makes the fields readable from the console (LevelRoot.problem).
    static void registerClass();
};

}  // namespace content
