#pragma once
// The engine module of the service clients. At the end of every frame it advances the ad
// sandbox by the unscaled frame time, so that ad latency and view length run on game time;
// the callbacks due then run on the sandbox's worker, and what game handlers post to the
// main-thread queue runs at the start of the next frame.
//
// With settle on (headless and scripted runs) the frame also waits, within a time-out, for
// the remote-configuration client and the web image downloads to finish what is under way,
// so that runs on simulated time see their results at the same frame every time. Leave it
// off in the window, where real time passes anyway.
//
// The module flushes the analytics events when the game quits and when it goes.

#include "engine/core/engine_module.h"

namespace sdk {

struct ServicesModuleDef {
    bool settle = true;
    double settleTimeoutSeconds = 15;
};

class ServicesModule : public engine::EngineModule {
  public:
    explicit ServicesModule(ServicesModuleDef def = {}) : def_(def) {}
    ~ServicesModule() override;

    void endFrame(engine::Engine& engine) override;

  private:
    ServicesModuleDef def_;
    bool flushedOnQuit_ = false;
};

}  // namespace sdk
