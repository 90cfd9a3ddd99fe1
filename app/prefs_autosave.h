#pragma once
// Saves the preference store on its own schedule: once per frame it may hand a snapshot of
// unsaved changes to the store's writer thread.

#include "engine/core/engine.h"
#include "engine/core/engine_module.h"
#include "engine/prefs/pref_store.h"

namespace app {

class PrefsAutosave : public engine::EngineModule {
  public:
    explicit PrefsAutosave(engine::PrefStore& store) : store_(store) {}
    void endFrame(engine::Engine& e) override { store_.tick(e.time().unscaledTime); }

  private:
    engine::PrefStore& store_;
};

}  // namespace app
