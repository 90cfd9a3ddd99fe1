#pragma once
// The engine module of the service clients. At the end of every frame it advances the ad
// sandbox by the unscaled frame time, so that ad latency and view length run on game time;
// the callbacks due then run on the sandbox's worker, and what game handlers post to the
// main-thread queue runs at the start of the next frame.
//
// With settle on (headless and scripted runs) the frame also waits for the
// remote-configuration client and the web image downloads to finish what is under way, so
// that runs on simulated time see their results at the same frame every time. The wait has a
// budget for each spell of work: a server that does not answer costs a run that much real
// time once (the frames then go on without waiting), not its whole time-out. Leave it off in
// the window, where real time passes anyway.
//
// The module flushes the analytics events when the game quits and when it goes.

#include "engine/core/engine_module.h"

namespace sdk {

struct ServicesModuleDef {
    bool settle = true;
    /// Real seconds the frames may wait in all for one spell of work; local servers and
    /// files answer well within it.
    double settleTimeoutSeconds = 1;
};

class ServicesModule : public engine::EngineModule {
  public:
    explicit ServicesModule(ServicesModuleDef def = {}) : def_(def) {}
    ~ServicesModule() override;

    void endFrame(engine::Engine& engine) override;

  private:
    void settle();

    ServicesModuleDef def_;
    double settleSpent_ = 0;  // real seconds waited since the services were last idle
    bool flushedOnQuit_ = false;
};

}  // namespace sdk
