/*
 * Holds the hand-set proportions of the body styles in one table indexed by the style's
 * enumerator. The first call to bodyProfile builds the table and later calls return references
 * into it, so a profile is shared and must be treated as fixed.
 */
#include "content/cars/car_body_style.h"

namespace content {
namespace {

// Sets the fields common to all styles; bed, openTop, roofHeight and cargoFront keep the struct's
// defaults unless changed afterwards.
BodyProfile make(std::vector<engine::Vec2> top, float sill, float screenFoot, float roofFront,
                 float roofRear, float rearFoot, float roofWidth = 0.74f) {
    BodyProfile p;
    p.top = std::move(top);
    p.sill = sill;
    p.screenFoot = screenFoot;
    p.roofFront = roofFront;
    p.roofRear = roofRear;
    p.rearFoot = rearFoot;
    p.roofWidth = roofWidth;
    return p;
}

std::vector<BodyProfile> profiles() {
    // The table is sized by the list of style names, so an enumerator must be below that count. A
    // style with no entry below would keep an empty top line.
    std::vector<BodyProfile> all(std::size(kBodyStyleNames));
    auto at = [&](BodyStyle s) -> BodyProfile& { return all[static_cast<std::size_t>(s)]; };
    at(BodyStyle::Hatchback) =
        make({{0.f, .40f}, {.05f, .52f}, {.30f, .58f}, {.96f, .60f}, {1.f, .50f}}, .20f, .30f, .47f,
             .86f, .97f, .76f);
    at(BodyStyle::Saloon) =
        make({{0.f, .38f}, {.05f, .50f}, {.32f, .57f}, {.83f, .60f}, {.97f, .57f}, {1.f, .45f}},
             .19f, .32f, .48f, .71f, .83f);
    at(BodyStyle::Estate) =
        make({{0.f, .38f}, {.05f, .50f}, {.30f, .56f}, {.97f, .58f}, {1.f, .48f}}, .19f, .30f, .46f,
             .93f, .985f, .76f);
    {
        BodyProfile& p = at(BodyStyle::Pickup);
        // The cab's back is nearly upright: on a 5 m pickup, .56 to .575 is 7.5 cm, just enough
        // for glassHouse to add a rear window.
        p = make({{0.f, .42f}, {.05f, .56f}, {.30f, .60f}, {1.f, .60f}}, .24f, .30f, .40f, .56f,
                 .575f, .8f);
        p.bed = true;
    }
    at(BodyStyle::Coupe) =
        make({{0.f, .40f}, {.05f, .52f}, {.36f, .60f}, {.86f, .62f}, {.98f, .58f}, {1.f, .48f}},
             .18f, .36f, .52f, .66f, .85f, .70f);
    at(BodyStyle::Fastback) =
        make({{0.f, .38f}, {.05f, .50f}, {.36f, .58f}, {.95f, .60f}, {1.f, .50f}}, .18f, .36f, .51f,
             .60f, .95f, .70f);
    at(BodyStyle::Suv) = make({{0.f, .46f}, {.05f, .58f}, {.28f, .63f}, {.97f, .64f}, {1.f, .55f}},
                              .28f, .28f, .41f, .91f, .975f, .80f);
    {
        BodyProfile& p = at(BodyStyle::Cabrio);
        // Roof front, roof rear and rear foot coincide, so the glass house ends at the top of the
        // windscreen.
        p = make({{0.f, .42f}, {.05f, .55f}, {.36f, .64f}, {.95f, .66f}, {1.f, .54f}}, .19f, .36f,
                 .46f, .46f, .46f, .78f);
        p.openTop = true;
        p.roofHeight = .92f;
    }
    at(BodyStyle::Van) = make({{0.f, .36f}, {.04f, .46f}, {.12f, .52f}, {1.f, .52f}}, .18f, .10f,
                              .24f, 1.f, 1.f, .86f);
    at(BodyStyle::Limousine) =
        make({{0.f, .38f}, {.04f, .50f}, {.26f, .56f}, {.86f, .58f}, {.98f, .56f}, {1.f, .46f}},
             .2f, .26f, .37f, .76f, .86f);
    at(BodyStyle::Muscle) =
        make({{0.f, .46f}, {.03f, .55f}, {.40f, .62f}, {.86f, .63f}, {.99f, .60f}, {1.f, .50f}},
             .19f, .40f, .55f, .69f, .86f, .70f);
    at(BodyStyle::Supercar) =
        make({{0.f, .30f}, {.06f, .40f}, {.36f, .52f}, {.90f, .64f}, {1.f, .58f}}, .16f, .34f, .55f,
             .63f, .92f, .64f);
    {
        BodyProfile& p = at(BodyStyle::Truck);
        // The cab ends at .30 and the cargo box starts at .33, a 0.3 m gap on a 10 m truck.
        p = make({{0.f, .36f}, {.03f, .44f}, {1.f, .44f}}, .22f, .04f, .12f, .30f, .30f, .86f);
        p.roofHeight = .82f;
        p.cargoFront = .33f;
    }
    return all;
}

}  // namespace

const BodyProfile& bodyProfile(BodyStyle style) {
    // Initialised once, even with several threads calling, and the index is not range-checked.
    static const std::vector<BodyProfile> all = profiles();
    return all[static_cast<std::size_t>(style)];
}

}  // namespace content
