/*
 * Lets the player open one customisation bar at a time and applies the choice made on it to the
 * car on show. Opening a bar goes through showBars, which sets all four bar objects at once, and
 * stops the camera's animator. A selection passes three steps in order: the car must be active,
 * the number must be in range, then it is stored and the car is styled from the stored value.
 * onStart seeds the store, so these keys exist before a selection is made.
 */
#include "game/menu/CarSpecs.h"

#include "engine/anim/animator.h"
#include "engine/core/class_registry.h"
#include "engine/core/entity.h"
#include "engine/prefs/prefs.h"
#include "game/gameplay/CarStyling.h"

namespace game {
namespace {

constexpr const char* kWho = "CarSpecs";

void setShown(const engine::Ref<engine::Entity>& e, bool on) {
    if (engine::Entity* o = e.get()) o->setActive(on);
}

}  // namespace

void CarSpecs::onStart() {
    instance = this;
    showBars(false, false, false, false);
    // Only missing keys are set to 0, so choices stored in an earlier session survive.
    for (int j = 1; j <= styling::kCars; ++j)
        for (const std::string& key :
             {styling::tattooKey(j), styling::colorKey(j), styling::rimKey(j)})
            if (!engine::Prefs::hasKey(key)) engine::Prefs::setInt(key, 0);
}

void CarSpecs::onDestroy() {
    // If another CarSpecs has started since and taken over the pointer, it must not be cleared
    // here.
    if (instance == this) instance = nullptr;
}

void CarSpecs::showBars(bool color, bool rim, bool tattoo, bool back) {
    setShown(colorBar, color);
    setShown(rimBar, rim);
    setShown(tattooBar, tattoo);
    setShown(backBar, back);
}

// Opening a bar switches the animator off so that it no longer drives the camera.
void CarSpecs::cameraAnimation(bool on) {
    if (engine::Entity* c = cam.get())
        if (auto* anim = c->getComponent<engine::Animator>()) anim->setEnabled(on);
}

void CarSpecs::turntables(bool on) {
    for (const auto& t : roator)
        if (roa* r = t.get()) r->setEnabled(on);
}

void CarSpecs::Tattoo() {
    showBars(false, false, true, true);
    cameraAnimation(false);
    turntables(false);
}

void CarSpecs::Rim() {
    showBars(false, true, false, false);
    cameraAnimation(false);
    turntables(false);
}

// Unlike Tattoo and Rim, this leaves the turntables as they are, so a turning car keeps turning
// while its colour is chosen.
void CarSpecs::Color() {
    showBars(true, false, false, true);
    cameraAnimation(false);
}

// Hides the bars, restarts the turntables and puts the camera back at normalCamPos; with either
// the camera or that pose unset, the camera stays where it is.
void CarSpecs::DisableBars() {
    showBars(false, false, false, false);
    turntables(true);
    engine::Entity* c = cam.get();
    const engine::Entity* normal = normalCamPos.get();
    if (c && normal)
        c->transform().setPositionAndRotation(normal->transform().position(),
                                              normal->transform().rotation());
}

void CarSpecs::TattooSelect(int k) {
    for (int j = 1; j <= styling::kCars; ++j) {
        // The range is checked against this car's own decal list, so a number that fits one car
        // may be refused for another. A refused number is neither stored nor shown.
        if (!carActive(j) || !styling::tattooInRange(tattoos(j), k, j, kWho)) continue;
        engine::Prefs::setInt(styling::tattooKey(j), k);
        styling::showTattoo(tattoos(j), engine::Prefs::getInt(styling::tattooKey(j)));
    }
}

void CarSpecs::RimSelect(int k) {
    for (int j = 1; j <= styling::kCars; ++j) {
        // The rim check takes no list, so the limit does not come from the car's own rim holders.
        if (!carActive(j) || !styling::rimInRange(k, j, kWho)) continue;
        engine::Prefs::setInt(styling::rimKey(j), k);
        styling::showRim(rims(j), engine::Prefs::getInt(styling::rimKey(j)));
    }
}

void CarSpecs::colorSelect(int k) {
    for (int j = 1; j <= styling::kCars; ++j) {
        // All cars share the car1Color palette, so swatch k means the same colour on each of them
        // and the stored number can be looked up in one list.
        if (!carActive(j) || !styling::colorInRange(car1Color, k, j, kWho)) continue;
        engine::Prefs::setInt(styling::colorKey(j), k);
        styling::paintBody(body(j), car1Color, engine::Prefs::getInt(styling::colorKey(j)));
    }
}

void CarSpecs::registerClass() {
    using C = CarSpecs;
    // The instance lambda reads the pointer when it is called, so it follows the changes made by
    // onStart and onDestroy.
    engine::registerClass<C>("CarSpecs")
        .instance([] { return instance; })
        .staticField("instance", &instance)
        .field("car1Tattoo", &C::car1Tattoo)
        .field("car2Tattoo", &C::car2Tattoo)
        .field("car3Tattoo", &C::car3Tattoo)
        .field("car4Tattoo", &C::car4Tattoo)
        .field("car1Rim", &C::car1Rim)
        .field("car2Rim", &C::car2Rim)
        .field("car3Rim", &C::car3Rim)
        .field("car4Rim", &C::car4Rim)
        .field("cars", &C::cars)
        .field("cam", &C::cam)
        .field("normalCamPos", &C::normalCamPos)
        .field("colorBar", &C::colorBar)
        .field("rimBar", &C::rimBar)
        .field("tattooBar", &C::tattooBar)
        .field("backBar", &C::backBar)
        .field("cars1Material", &C::cars1Material)
        .field("cars2Material", &C::cars2Material)
        .field("cars3Material", &C::cars3Material)
        .field("cars4Material", &C::cars4Material)
        // The body colour of the customisable car shown, for scripts ("" with none shown).
        .computed("shownBodyColor", engine::FieldKind::String,
                  [](C& c) { return engine::FieldValue(c.activeBodyColor()); })
        .op("Tattoo", &C::Tattoo)
        .op("Rim", &C::Rim)
        .op("Color", &C::Color)
        .op("DisableBars", &C::DisableBars)
        .op("TattooSelect", &C::TattooSelect)
        .op("RimSelect", &C::RimSelect)
        .op("colorSelect", &C::colorSelect);
}

}  // namespace game
