#pragma once
// GoCr: the start countdown of a level and the holder of the on-screen driving buttons.
// Image3 starts the countdown: image 1 alone, then image 2 alone a second later, image 3
// alone a second after that, and a second later the whole countdown object is hidden
// (image 0 is only ever hidden). The scene decides when Image3 runs.
// The driving-buttons group `uibut` is hidden when the car reaches its bay and shown again
// by the level camera.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class GoCr : public engine::Component {
  public:
    /// The latest GoCr started; null once it is destroyed.
    static inline GoCr* _Instance = nullptr;

    std::vector<engine::Ref<engine::Entity>> gopanelk;  // the four countdown images (scene)
    engine::Ref<engine::Entity> uibut;                  // the driving-buttons group (scene)

    void Image3();
    void Image2();
    void Image1();
    void Image0();

    static void registerClass();

  protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

  private:
    /// Shows countdown image `index` and hides the other three.
    void showAlone(std::size_t index);
};

}  // namespace game
