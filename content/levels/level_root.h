#pragma once
// LevelRoot: on every level root the builder makes, what the level is and whether it can
// be played. A refused level (a broken file) has a problem and no content.

#include <string>

#include "engine/core/component.h"

namespace content {

class LevelRoot : public engine::Component {
  public:
    std::string mode;  // "Modern", "City" or "multiLevel"
    int number = 0;    // counted from 1
    std::string file;
    std::string problem;  // why the level was refused; empty when it plays

    bool playable() const { return problem.empty(); }

    /// Makes the fields readable from the console (LevelRoot.problem).
    static void registerClass();
};

}  // namespace content
