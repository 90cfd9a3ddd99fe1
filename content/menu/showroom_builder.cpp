// The showroom's controls on the garage panel: doors, lights, the paint shop (colour picker
// with its part markers, the stored swatches), the rim and decal bars of the customisable
// cars, and the stored customisation (CarSpecs) over the garage's models.

#include "content/menu/menu_scene_parts.h"
#include "content/scenes/ui_builder.h"
#include "engine/core/strings.h"
#include "engine/ui/graphic.h"
#include "game/menu/CarSpecs.h"
#include "sdk/widgets/color_picker.h"

namespace content::menu {
namespace {

using engine::Ref;
using engine::Vec2;

// Bars open across the top, above the car and clear of the boards and the buy controls.
constexpr Vec2 kBarAnchor{0.5f, 0.76f};
constexpr Vec2 kBarSize{1100.f, 200.f};

// Makes a button whose press is described by text: cls names the component class, op its
// operation, and argument the string passed along. These strings must match the names the target
// is known by, since the compiler cannot check them. The label is scaled from the height, so an 84
// unit button gets a font of about 32 and a 64 unit one about 24.
engine::Button& showroomButton(MenuScene& m, engine::Entity& parent, const std::string& name,
                               const std::string& label, const char* cls, const char* op,
                               Vec2 anchor, Vec2 size, const std::string& argument = {}) {
    engine::Button& b = uiButton(m.scene, name, parent,
                                 {.label = label,
                                  .anchor = anchor,
                                  .size = size,
                                  .className = cls,
                                  .operation = op,
                                  .argument = argument});
    labelSize(b, size.y * 0.38f);
    return b;
}

// Makes the frame shared by the rim and decal bars and returns it for the caller to fill. Both
// occupy the same rectangle, so each starts inactive. The caption sits at 0.86 of the height,
// which leaves the row at 0.4 free for buttons.
engine::Entity& bar(MenuScene& m, engine::Entity& parent, const std::string& name,
                    const std::string& caption) {
    engine::Entity& b = uiImage(m.scene, name, parent, kBarAnchor, kBarSize, kCard).entity();
    uiText(m.scene, "Caption", b, caption, {0.5f, 0.86f}, {1000, 50}, {}, 34.f).color = kAccent;
    b.setActive(false);
    return b;
}

// The paint shop: the live colour picker, the markers of the part it paints, and the
// stored swatches of the customisable cars.
engine::Entity& colourBar(MenuScene& m, engine::Entity& parent, game::CarSpecs& specs) {
    engine::Entity& b =
        uiImage(m.scene, "ColorBar", parent, {0.5f, 0.745f}, {1100.f, 250.f}, kCard).entity();
    auto& picker = sdk::widgets::ColorPicker::create(m.scene, b, {0.f, 0.5f}, 230.f, {140.f, 0.f});
    // Starts the picker from the first car's body colour; front() requires the roster to hold at
    // least one car.
    picker.setColor(m.roster.cars.front().bodyColor);
    m.showroom.colorPicker = Ref<sdk::widgets::ColorPicker>(picker);
    struct Part {
        const char* name;
        const char* label;
        const char* op;
        Ref<engine::Image> game::MainMenu::*marker;
    };
    // Each row ties a button to its operation and, through a pointer to member, to the MainMenu
    // field that receives its marker. That lets one loop fill four separate fields.
    const Part parts[] = {
        {"PaintBody", "BODY", "ActiveBodyColor", &game::MainMenu::bodyActiveUI},
        {"PaintWheels", "RIMS", "ActiveWheelColor", &game::MainMenu::wheelActiveUI},
        {"PaintLights", "LIGHTS", "ActiveLightColor", &game::MainMenu::lightActiveUI},
        {"PaintDoors", "DOORS", "ActiveDoorColor", &game::MainMenu::doorActiveUI}};
    uiText(m.scene, "LiveCaption", b, "LIVE PAINT", {0.43f, 0.87f}, {300, 40}, {}, 30.f).color =
        kAccent;
    for (int i = 0; i < 4; ++i) {
        // Lays the parts out two by two: i % 2 picks the column and i / 2 the row. DOORS, with i =
        // 3, lands at x = 0.50 and y = 0.32.
        const Vec2 at{0.37f + 0.13f * static_cast<float>(i % 2),
                      0.62f - 0.3f * static_cast<float>(i / 2)};
        engine::Button& button = showroomButton(m, b, parts[i].name, parts[i].label, "MainMenu",
                                                parts[i].op, at, {124, 64});
        engine::Entity& dot = marker(m, button.entity(), "Marker");
        auto* image = dot.getComponent<engine::Image>();
        // No marker at first: the picker paints nothing until the player picks a part.
        dot.setActive(false);
        m.showroom.*(parts[i].marker) = Ref<engine::Image>(image);
        // The argument is the marker's scene path, which exists only once the marker has been
        // created, so it is set after the button is made. Renaming or reparenting the marker later
        // would leave this stored path out of date.
        button.onClick.back().argument = dot.path();
    }
    uiText(m.scene, "SwatchCaption", b, "PAINT (KEPT)", {0.78f, 0.87f}, {360, 40}, {}, 30.f).color =
        kAccent;
    const auto& paints = m.roster.paints;
    for (std::size_t k = 0; k < paints.size(); ++k) {
        // Swatches run four to a row. Paint 5 falls in column 1 of row 1, at x = 0.742 and y =
        // 0.3. Two rows fit: paint 8 would be centred at y = 0, on the bar's lower edge.
        const Vec2 at{0.66f + 0.082f * static_cast<float>(k % 4),
                      0.6f - 0.3f * static_cast<float>(k / 4)};
        engine::Button& swatch = showroomButton(m, b, engine::cat("Swatch", k), "", "CarSpecs",
                                                "colorSelect", at, {76, 76}, std::to_string(k));
        auto* image = swatch.entity().getComponent<engine::Image>();
        image->color = paints[k];
        image->sprite = "Rounded";
        // Swatches are appended in paint order, so the index sent by the button, the entry in this
        // list and the roster's paint all agree.
        specs.car1Color.emplace_back(image);
    }
    b.setActive(false);
    return b;
}

engine::Entity& rimBar(MenuScene& m, engine::Entity& parent) {
    engine::Entity& b = bar(m, parent, "RimBar", "RIMS");
    static const char* const kNames[] = {"FIVE SPOKE", "TEN SPOKE", "STEEL", "DISH", "TWIN SPOKE"};
    // The count must match kNames. Centres run from 0.12 to 0.88 in steps of 0.19, about 209 units
    // on the 1100 unit bar, leaving 19 between buttons 190 wide.
    for (int k = 0; k < 5; ++k)
        showroomButton(m, b, engine::cat("Rim", k), kNames[k], "CarSpecs", "RimSelect",
                       {0.12f + 0.19f * static_cast<float>(k), 0.4f}, {190, 80}, std::to_string(k));
    return b;
}

// Takes the decal names from customisable car 1 alone, and the buttons send only an index, so the
// other cars' decals need the same order. Without that car a single NONE button is made; with an
// empty decal list the bar has just its caption.
engine::Entity& decalBar(MenuScene& m, engine::Entity& parent) {
    engine::Entity& b = bar(m, parent, "DecalBar", "DECALS");
    const CarSpec* first = m.roster.customisableCar(1);
    const std::vector<std::string> none{"none"};
    const std::vector<std::string>& names = first ? first->decals : none;
    // Spaces n buttons evenly with equal margins: four names give a step of 0.2 and centres at
    // 0.2, 0.4, 0.6 and 0.8. Beyond five names the step drops below the 165 unit button width and
    // neighbours overlap.
    const float step = 1.f / static_cast<float>(names.size() + 1);
    for (std::size_t k = 0; k < names.size(); ++k) {
        std::string label = names[k];
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF. Only the label copy changes, not the roster's name.
        for (char& c : label) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        showroomButton(m, b, engine::cat("Decal", k), label, "CarSpecs", "TattooSelect",
                       {step * static_cast<float>(k + 1), 0.4f}, {165, 80}, std::to_string(k));
    }
    return b;
}

// The stored customisation's lists: the four customisable garage models' decals, wheels,
// bodies and turntables (off until the player leaves a bar).
void fillCarSpecs(MenuScene& m, game::CarSpecs& specs) {
    // The slots must exist before the loop writes to them by index. A customisable number that no
    // garage car carries keeps an empty reference.
    specs.cars.resize(4);
    game::CarSpecs::Objects* decals[] = {&specs.car1Tattoo, &specs.car2Tattoo, &specs.car3Tattoo,
                                         &specs.car4Tattoo};
    game::CarSpecs::Objects* rims[] = {&specs.car1Rim, &specs.car2Rim, &specs.car3Rim,
                                       &specs.car4Rim};
    Ref<engine::MeshRenderer>* bodies[] = {&specs.cars1Material, &specs.cars2Material,
                                           &specs.cars3Material, &specs.cars4Material};
    specs.roator.resize(4);
    // Sorts each customisable car into the fields for its number: customisable = 3 goes to slot 2,
    // car3Tattoo, car3Rim and cars3Material. Numbers should be unique, since a repeat would
    // replace the car, body and turntable but append to the decal and rim lists.
    for (const GarageCar& car : m.garageCars) {
        const int j = car.customisable;
        if (j < 1 || j > 4) continue;
        specs.cars[static_cast<std::size_t>(j - 1)] = Ref<engine::Entity>(car.model.root);
        for (engine::Entity* d : car.model.decals) decals[j - 1]->emplace_back(d);
        for (engine::Entity* w : car.model.rimHolders) rims[j - 1]->emplace_back(w);
        *bodies[j - 1] = Ref<engine::MeshRenderer>(car.model.bodyRenderer);
        auto& turntable = car.model.root->addComponent<game::roa>();
        turntable.setEnabled(false);
        specs.roator[static_cast<std::size_t>(j - 1)] = Ref<game::roa>(turntable);
    }
}

}  // namespace

// Must run after buildShowroom has filled garageCars and after the showroom camera references are
// set, because both are copied here and later changes to the scene struct would not reach
// CarSpecs.
void buildShowroomControls(MenuScene& m, engine::Entity& garage) {
    engine::Entity& holder = m.scene.createEntity("CarSpecs");
    auto& specs = holder.addComponent<game::CarSpecs>();
    fillCarSpecs(m, specs);
    specs.cam = m.showroomCamera;
    specs.normalCamPos = m.showroomCameraHome;

    uiText(m.scene, "CarName", garage, "CAR 1", {0.5f, 0.315f}, {400, 56}, {}, 40.f).color = kInk;
    // The line above keeps only the colour assignment, so the text is found again by name; the two
    // "CarName" strings must stay equal.
    m.showroom.carNameUI =
        Ref<engine::Text>(garage.findChild("CarName")->getComponent<engine::Text>());

    // The toolbar down the left, under the back button.
    const Vec2 size{230, 84};
    // Doors and lights go to MainMenu, while the three styling buttons go to CarSpecs. The column
    // descends in steps of 0.1, and DONE takes the next place at 0.26.
    showroomButton(m, garage, "Doors", "DOORS", "MainMenu", "CarDoors", {0.075f, 0.76f}, size);
    showroomButton(m, garage, "Lights", "LIGHTS", "MainMenu", "CarLights", {0.075f, 0.66f}, size);
    showroomButton(m, garage, "Paint", "PAINT", "CarSpecs", "Color", {0.075f, 0.56f}, size);
    showroomButton(m, garage, "Rims", "RIMS", "CarSpecs", "Rim", {0.075f, 0.46f}, size);
    showroomButton(m, garage, "Decals", "DECALS", "CarSpecs", "Tattoo", {0.075f, 0.36f}, size);

    specs.colorBar = Ref<engine::Entity>(colourBar(m, garage, specs));
    specs.rimBar = Ref<engine::Entity>(rimBar(m, garage));
    specs.tattooBar = Ref<engine::Entity>(decalBar(m, garage));
    engine::Button& back = showroomButton(m, garage, "StyleDone", "DONE", "CarSpecs", "DisableBars",
                                          {0.075f, 0.26f}, size);
    back.entity().getComponent<engine::Image>()->color = kCalm;
    back.entity().setActive(false);
    specs.backBar = Ref<engine::Entity>(back.entity());
}

}  // namespace content::menu
