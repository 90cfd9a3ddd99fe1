/*
 * Turns a mode number into drag on the player's rigid body and into what the display shows.
 * ChangeCarSpeed picks the mode from counter and hands its drag and image index to CarSpeed, which
 * onStart and the registered CarSpeed operation also go through. The drag table and both image
 * lists use the mode as their index. onStart has to run first, since it finds the car and sets
 * counter.
 */
#include "game/gameplay/changeSpeed.h"

#include <array>
#include <sstream>

#include "engine/core/class_registry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"

namespace game {
namespace {

constexpr std::array<float, 3> kModeDrag{3.f, 1.5f, 1.f};
constexpr std::int32_t kStartMode = 1;
constexpr float kBannerSeconds = 2.f;

void setAllActive(std::vector<engine::Ref<engine::Entity>>& list, bool active) {
    for (auto& ref : list)
        if (engine::Entity* e = ref.get()) e->setActive(active);
}

}  // namespace

void changeSpeed::onStart() {
    myCar = entity().scene().engine().findWithTag("Player");
    counter = kStartMode;
    CarSpeed(kModeDrag[kStartMode], kStartMode);
    // CarSpeed has just shown the start mode's banner; hiding it again leaves only the indicator
    // on.
    setAllActive(speedModeimages, false);
    showOnly(speedImages, kStartMode);
}

void changeSpeed::ChangeCarSpeed() {
    // counter is a registered field, so a value set from outside may not fit the table; such a
    // press changes nothing.
    if (counter < 0 || counter >= static_cast<std::int32_t>(kModeDrag.size())) return;
    const std::int32_t mode = counter;
    CarSpeed(kModeDrag[mode], mode);
    // The remainder wraps the last mode to the first: (2 + 1) % 3 = 0.
    counter = (mode + 1) % static_cast<std::int32_t>(kModeDrag.size());
}

void changeSpeed::CarSpeed(float drag, std::int32_t image) {
    if (engine::Entity* car = myCar.get())
        if (auto* body = car->getComponent<engine::Rigidbody>()) body->setDrag(drag);
    showOnly(speedModeimages, image);
    showOnly(speedImages, image);
    invokeLater("turnOffImage", kBannerSeconds, [this] { turnOffImage(); });
}

void changeSpeed::turnOffImage() {
    setAllActive(speedModeimages, false);
}

void changeSpeed::showOnly(std::vector<engine::Ref<engine::Entity>>& list, std::int32_t index) {
    setAllActive(list, false);
    // An index with no image is logged and leaves the whole list hidden.
    if (index < 0 || index >= static_cast<std::int32_t>(list.size())) {
        engine::Log::warning("changeSpeed: no speed image " + std::to_string(index));
        return;
    }
    if (engine::Entity* e = list[static_cast<std::size_t>(index)].get()) e->setActive(true);
}

void changeSpeed::registerClass() {
    using C = changeSpeed;
    engine::registerClass<C>("changeSpeed")
        .field("myCar", &C::myCar)
        .field("speedImages", &C::speedImages)
        .field("speedModeimages", &C::speedModeimages)
        .field("counter", &C::counter)
        .op("ChangeCarSpeed", &C::ChangeCarSpeed)
        .op("turnOffImage", &C::turnOffImage)
        // "DRAG IMAGE", e.g. "1.5 1".
        .op("CarSpeed", true, [](C& c, const std::string& argument) {
            std::istringstream in(argument);
            float drag = 0.f;
            std::int32_t image = 0;
            // Both numbers must parse and only white space may follow: "1.5 1" is applied, "1.5 1
            // x" is refused before the car is touched.
            if (!(in >> drag >> image) || !(in >> std::ws).eof()) return false;
            c.CarSpeed(drag, image);
            return true;
        });
}

}  // namespace game
