/*
 * Carries the stored styling choices onto the scene. Each select step walks cars 1 to kCars, reads
 * that car's index from Prefs, and passes it on to the shared styling functions only if the car is
 * active and the index is in range. No step uses another's result, and each can be run again by
 * name to pick up a changed choice. The computed fields work the other way: they report what the
 * scene objects show, not what is stored.
 */
#include "game/gameplay/CarSpecsGamePlay.h"

#include "engine/core/class_registry.h"
#include "engine/core/entity.h"
#include "engine/prefs/prefs.h"
#include "game/gameplay/CarStyling.h"

namespace game {
namespace {
constexpr const char* kWho = "CarSpecsGamePlay";
}  // namespace

void CarSpecsGamePlay::onStart() {
    instance = this;
    TattooSelect();
    RimSelect();
    colorSelect();
}

void CarSpecsGamePlay::onDestroy() {
    // Another instance may have started since and taken the pointer; only the current holder may
    // clear it.
    if (instance == this) instance = nullptr;
}

// Searches the active cars in order and returns the first shown index found, so an active car
// showing nothing passes the search on to the next. For rims the first wheel stands for all,
// because showRim gives every wheel the same style.
int CarSpecsGamePlay::shownIndex(bool tattoo) const {
    for (int j = 1; j <= styling::kCars; ++j) {
        if (!carActive(j)) continue;
        if (tattoo) {
            const Objects& list = tattoos(j);
            for (std::size_t k = 0; k < list.size(); ++k)
                if (list[k] && list[k]->activeSelf()) return static_cast<int>(k);
        } else if (!rims(j).empty() && rims(j).front()) {
            const auto& styles = rims(j).front()->children();
            for (std::size_t k = 0; k < styles.size(); ++k)
                if (styles[k]->activeSelf()) return static_cast<int>(k);
        }
    }
    // Also reached when no car is active or the active ones have empty lists.
    return -1;
}

void CarSpecsGamePlay::TattooSelect() {
    for (int j = 1; j <= styling::kCars; ++j) {
        const int k = engine::Prefs::getInt(styling::tattooKey(j));
        // The active test comes first so that an inactive car with a bad stored index writes no
        // warning.
        if (carActive(j) && styling::tattooInRange(tattoos(j), k, j, kWho))
            styling::showTattoo(tattoos(j), k);
    }
}

void CarSpecsGamePlay::RimSelect() {
    for (int j = 1; j <= styling::kCars; ++j) {
        const int k = engine::Prefs::getInt(styling::rimKey(j));
        if (carActive(j) && styling::rimInRange(k, j, kWho)) styling::showRim(rims(j), k);
    }
}

void CarSpecsGamePlay::colorSelect() {
    for (int j = 1; j <= styling::kCars; ++j) {
        const int k = engine::Prefs::getInt(styling::colorKey(j));
        // All four cars pick from the one car1Color palette; only the body painted differs by car.
        if (carActive(j) && styling::colorInRange(car1Color, k, j, kWho))
            styling::paintBody(body(j), car1Color, k);
    }
}

void CarSpecsGamePlay::registerClass() {
    using C = CarSpecsGamePlay;
    engine::registerClass<C>("CarSpecsGamePlay")
        .instance([] { return instance; })
        .staticField("instance", &instance)
        .field("cars", &C::cars)
        .field("car1Tattoo", &C::car1Tattoo)
        .field("car2Tattoo", &C::car2Tattoo)
        .field("car3Tattoo", &C::car3Tattoo)
        .field("car4Tattoo", &C::car4Tattoo)
        .field("car1Rim", &C::car1Rim)
        .field("car2Rim", &C::car2Rim)
        .field("car3Rim", &C::car3Rim)
        .field("car4Rim", &C::car4Rim)
        .field("car1Color", &C::car1Color)
        .field("cars1Material", &C::cars1Material)
        .field("cars2Material", &C::cars2Material)
        .field("cars3Material", &C::cars3Material)
        .field("cars4Material", &C::cars4Material)
        // The body colour of the styled car, for scripts ("" when no car is styled).
        .computed("bodyColor", engine::FieldKind::String,
                  [](C& c) { return engine::FieldValue(c.activeBodyColor()); })
        // Which decal and rim style the styled car shows (-1 for none), for scripts.
        .computed(
            "tattooShown", engine::FieldKind::Int,
            [](C& c) { return engine::FieldValue(static_cast<long long>(c.shownIndex(true))); })
        .computed(
            "rimShown", engine::FieldKind::Int,
            [](C& c) { return engine::FieldValue(static_cast<long long>(c.shownIndex(false))); })
        .op("TattooSelect", &C::TattooSelect)
        .op("RimSelect", &C::RimSelect)
        .op("colorSelect", &C::colorSelect);
}

}  // namespace game
