#pragma once
// AudioModule: keeps the mixer moving. With a running output device the device pulls the
// sound; otherwise (headless, no sound card, device lost) the voices are moved on by each
// frame's real time, silently, so clips still end when they should.

#include <memory>

#include "engine/audio/audio_output.h"
#include "engine/core/engine_module.h"

namespace engine {

class AudioModule : public EngineModule {
  public:
    AudioModule();
    ~AudioModule() override;
    void setOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }
    AudioOutput* output() const { return output_.get(); }
    bool audible() const { return output_ && output_->running(); }
    void endFrame(Engine& engine) override;

  private:
    std::unique_ptr<AudioOutput> output_;
};

}  // namespace engine
