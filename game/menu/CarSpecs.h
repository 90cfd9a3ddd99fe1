#pragma once
// CarSpecs: the stored customisation of the garage's four customisable cars: a decal
// (tattoo), a rim style and a body colour each, chosen from fixed lists on three bars and
// kept in the store under "car" + J + "tattoo", "rim" and "color" (J = 1..4), where the
// levels read them back (CarSpecsGamePlay). A choice styles the customisable car that is
// shown; with none shown it does nothing and stores nothing.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "game/gameplay/StyledCarSlots.h"
#include "game/gameplay/roa.h"

namespace game {

// The cars, decals, rim holders, palette and bodies are the StyledCarSlots fields.
class CarSpecs : public engine::Component, public StyledCarSlots {
  public:
    static inline CarSpecs* instance = nullptr;

    std::vector<engine::Ref<engine::Image>> car2Color, car3Color, car4Color;  // not used
    engine::Ref<engine::Entity> normalCamPos;  // camera pose restored on leaving a bar
    engine::Ref<engine::Entity> cam;           // the showroom camera (it carries an animation)
    std::vector<engine::Ref<roa>> roator;      // the four turntables
    engine::Ref<engine::Entity> colorBar, rimBar, tattooBar, backBar;
    engine::Ref<engine::Entity> rimCamPos, tattoCamPos, carpos;  // not used

    /// Open the decal, rim or colour bar; DisableBars is the back button.
    void Tattoo();
    void Rim();
    void Color();
    void DisableBars();
    /// Choose decal, rim style or swatch k for the customisable car shown.
    void TattooSelect(int tattooNumber);
    void RimSelect(int rimNumber);
    void colorSelect(int colorNumber);

    static void registerClass();

  protected:
    void onStart() override;
    void onDestroy() override;

  private:
    void showBars(bool color, bool rim, bool tattoo, bool back);
    void cameraAnimation(bool on);
    void turntables(bool on);
};

}  // namespace game
