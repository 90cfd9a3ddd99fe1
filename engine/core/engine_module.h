#pragma once
// A subsystem plugged into the frame loop (physics, input, render, audio, prefs saving…).
// Each hook runs at its place in the frame order written down at Engine::runFrame.

namespace engine {

class Engine;
class Scene;

class EngineModule {
  public:
    virtual ~EngineModule() = default;
    /// Input and window events, after the main-thread queue ran.
    virtual void pollInput(Engine&) {}
    /// One physics step of fixedDeltaTime, after the components' onFixedStep. Contact
    /// callbacks are dispatched from here, after the step.
    virtual void fixedStep(Engine&, float /*dt*/) {}
    /// Drawing, after every late callback.
    virtual void render(Engine&) {}
    /// Last in the frame, after destroys and scene changes.
    virtual void endFrame(Engine&) {}
    /// A scene was built and is about to start (its components are not created yet).
    virtual void sceneLoaded(Engine&, Scene&) {}
    /// A scene is about to be torn down.
    virtual void sceneUnloading(Engine&, Scene&) {}
};

}  // namespace engine
