#pragma once
// GamPlayUIHandler: forwards the pause-screen and end-screen buttons to the level manager
// that is alive: GameManager first, else GameManagerMultiLevel; with neither alive a press
// does nothing. The first one created survives every later scene load; a copy that a later
// level scene brings is destroyed at once. It keeps its whole root object alive, so it
// belongs on a root object of its own.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class GamPlayUIHandler : public engine::Component {
  public:
    /// The surviving forwarder; null until a level scene has made one.
    static inline GamPlayUIHandler* Instance = nullptr;

    engine::Ref<engine::Entity> PauseScreen;          // scene
    engine::Ref<engine::Entity> LevelFailedScreen;    // scene
    engine::Ref<engine::Entity> LevelCompleteScreen;  // scene

    void Resume();
    void Restart();
    void Next();
    void Home();

    static void registerClass();

  protected:
    void onCreate() override;
    void onDestroy() override;

  private:
    /// Passes the name to the live manager's gamemanagerbtn; false when none is alive.
    static bool forward(const std::string& name);
    static void hide(engine::Ref<engine::Entity>& screen);
};

}  // namespace game
