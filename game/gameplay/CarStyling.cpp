/*
 * Builds the per-car preference keys, checks indexes, and switches objects or colours in place,
 * keeping no state between calls. Only the checks log a bad index; the show and paint functions
 * stay silent, so a caller runs the matching check first.
 */
#include "game/gameplay/CarStyling.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace game::styling {
namespace {

bool inRange(int index, std::size_t size, int j, const char* who, const char* what) {
    if (index >= 0 && static_cast<std::size_t>(index) < size) return true;
    // The size is made signed before the subtraction, so an empty list reads "0 to -1" instead of
    // wrapping to a huge number.
    engine::Log::warning(engine::cat(who, ": car ", j, " has no ", what, " ", index, " (0 to ",
                                     static_cast<long long>(size) - 1,
                                     "); it keeps the one it shows"));
    return false;
}

}  // namespace

std::string tattooKey(int j) {
    return engine::cat("car", j, "tattoo");
}
std::string rimKey(int j) {
    return engine::cat("car", j, "rim");
}
std::string colorKey(int j) {
    return engine::cat("car", j, "color");
}

bool tattooInRange(const Objects& decals, int index, int j, const char* who) {
    return inRange(index, decals.size(), j, who, "decal");
}
bool rimInRange(int index, int j, const char* who) {
    return inRange(index, kRimStyles, j, who, "rim style");
}
bool colorInRange(const std::vector<engine::Ref<engine::Image>>& swatches, int index, int j,
                  const char* who) {
    return inRange(index, swatches.size(), j, who, "paint");
}

void showTattoo(const Objects& decals, int index) {
    // Hiding comes before the index test, so an index such as -1 leaves no decal shown.
    for (const auto& d : decals)
        if (engine::Entity* e = d.get()) e->setActive(false);
    if (index >= 0 && static_cast<std::size_t>(index) < decals.size())
        if (engine::Entity* e = decals[static_cast<std::size_t>(index)].get()) e->setActive(true);
}

void showRim(const Objects& wheels, int index) {
    for (const auto& w : wheels) {
        engine::Entity* holder = w.get();
        if (!holder) continue;
        const auto& styles = holder->children();
        // One pass both hides and shows: index 2 turns child 2 on and 0, 1, 3 and 4 off. Children
        // past the fifth keep their state.
        for (std::size_t k = 0; k < styles.size() && k < kRimStyles; ++k)
            styles[k]->setActive(static_cast<int>(k) == index);
    }
}

void paintBody(engine::MeshRenderer* body, const std::vector<engine::Ref<engine::Image>>& swatches,
               int index) {
    // A missing body, a bad index or an empty swatch entry leaves the colour as it was.
    if (!body || index < 0 || static_cast<std::size_t>(index) >= swatches.size()) return;
    if (const engine::Image* swatch = swatches[static_cast<std::size_t>(index)].get())
        body->material().setColor(swatch->color);
}

}  // namespace game::styling
