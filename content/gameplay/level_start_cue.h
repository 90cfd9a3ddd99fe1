#pragma once
// LevelStartCue: runs its bound actions once, when the scene starts (the level's start, as
// an animation event at the first frame would): the start countdown begins this way.

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/action_binding.h"

namespace content {

class LevelStartCue : public engine::Component {
  public:
    std::vector<engine::ActionBinding> actions;  // scene content

  protected:
    void onStart() override;
};

}  // namespace content
