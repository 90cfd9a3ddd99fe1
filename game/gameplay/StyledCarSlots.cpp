/*
 * Finds a car's parts by its number J, counted from 1, while the lists count from 0. Only
 * carActive checks the range; the other accessors index a table of four directly, so their callers
 * must pass 1 to 4.
 */
#include "game/gameplay/StyledCarSlots.h"

#include "engine/core/strings.h"
#include "game/gameplay/CarStyling.h"

namespace game {

bool StyledCarSlots::carActive(int j) const {
    // J = 0 wraps to a huge unsigned index, so the size test below rejects it too.
    const std::size_t i = static_cast<std::size_t>(j - 1);
    const engine::Entity* car = i < cars.size() ? cars[i].get() : nullptr;
    return car && car->activeInHierarchy();
}

const StyledCarSlots::Objects& StyledCarSlots::tattoos(int j) const {
    const Objects* lists[] = {&car1Tattoo, &car2Tattoo, &car3Tattoo, &car4Tattoo};
    return *lists[j - 1];
}

const StyledCarSlots::Objects& StyledCarSlots::rims(int j) const {
    const Objects* lists[] = {&car1Rim, &car2Rim, &car3Rim, &car4Rim};
    return *lists[j - 1];
}

engine::MeshRenderer* StyledCarSlots::body(int j) const {
    const engine::Ref<engine::MeshRenderer>* bodies[] = {&cars1Material, &cars2Material,
                                                         &cars3Material, &cars4Material};
    return bodies[j - 1]->get();
}

std::string StyledCarSlots::activeBodyColor() const {
    for (int j = 1; j <= styling::kCars; ++j)
        if (engine::MeshRenderer* b = carActive(j) ? body(j) : nullptr) {
            // An active car without a body renderer is skipped, and the search goes on to the
            // next.
            const engine::Vec4 v = b->material().color();
            return engine::colorToString(v.r, v.g, v.b, v.a);
        }
    return {};
}

}  // namespace game
