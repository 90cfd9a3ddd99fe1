#pragma once
// InputSource: where input comes from. The window's SDL source pumps its events into the
// state at the start of each frame; headless there is none (tests set the state).

namespace engine {

class InputState;

class InputSource {
  public:
    virtual ~InputSource() = default;
    virtual void pump(InputState& state) = 0;
};

}  // namespace engine
