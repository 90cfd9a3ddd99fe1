#include "content/gameplay/driving_controls.h"

#include <string>

#include "content/scenes/ui_builder.h"
#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "game/gameplay/InLevelControls.h"
#include "game/gameplay/LevelManagerCore.h"
#include "vehicle/dashboard_gear_button.h"
#include "vehicle/mobile_button.h"
#include "vehicle/steering_wheel_control.h"

namespace content {
namespace {

using engine::Entity;
using engine::Vec2;
using engine::Vec4;

constexpr Vec4 kPad{0.12f, 0.13f, 0.16f, 0.72f};
constexpr Vec4 kGlyph{0.95f, 0.96f, 0.98f, 0.95f};
constexpr Vec4 kGas{0.16f, 0.62f, 0.28f, 0.85f};
constexpr Vec4 kBrake{0.32f, 0.34f, 0.4f, 0.85f};  // not red: the car is the red thing

// One control's right-hand place, in canvas units from the bottom-right corner (pedal side)
// or the bottom-left corner (wheel side); the left-hand place mirrors it.
struct Place {
    const char* control;
    const char* leftName;
    const char* rightName;
    bool pedalSide;   // right side in the right-hand layout
    Vec2 fromCorner;  // centre, x inward from the corner, y up from the bottom
    Vec2 size;
    // A pair side by side (the arrows) keeps its order when mirrored: x inward becomes
    // pairSpan - x on the other side. 0 for a control that simply mirrors.
    float pairSpan = 0.f;
};

// Sizes leave the car in the middle of the screen and the top strip (banner) free.
constexpr std::array<Place, 7> kPlaces{{
    {"Racebtn", "leftRace", "rightRace", true, {130.f, 215.f}, {170.f, 300.f}},
    {"gasebtn", "leftGase", "rightGase", true, {330.f, 165.f}, {190.f, 200.f}},
    {"steeringbtn", "leftSteering", "rightSteering", false, {300.f, 290.f}, {300.f, 300.f}},
    {"gearbtn", "leftGear", "rightGear", true, {330.f, 340.f}, {190.f, 90.f}},
    {"controllerbtn", "leftControllerbtn", "rightController", true, {330.f, 450.f}, {150.f, 100.f}},
    {"rightControllerbtn",
     "leftRightbtnController",
     "rightRightbtnController",
     false,
     {400.f, 200.f},
     {200.f, 200.f},
     550.f},
    {"leftcontrollerbtn",
     "leftLeftbtnController",
     "rightLeftbtnController",
     false,
     {150.f, 200.f},
     {200.f, 200.f},
     550.f},
}};

// The place's centre relative to its corner anchor: pedal side on the right (anchor x 1)
// in the right-hand layout, on the left in the left-hand one.
engine::RectTransform& placeRect(engine::Scene& scene, Entity& places, const Place& p,
                                 bool rightHand) {
    const bool onRight = p.pedalSide == rightHand;
    const Vec2 anchor(onRight ? 1.f : 0.f, 0.f);
    const float inward =
        rightHand || p.pairSpan <= 0.f ? p.fromCorner.x : p.pairSpan - p.fromCorner.x;
    const Vec2 at(onRight ? -inward : inward, p.fromCorner.y);
    Entity& e = uiObject(scene, rightHand ? p.rightName : p.leftName, places, anchor, p.size, at);
    return *e.getComponent<engine::RectTransform>();
}

Entity& control(engine::Scene& scene, Entity& parent, const Place& p) {
    const bool onRight = p.pedalSide;  // built in the right-hand layout
    const Vec2 anchor(onRight ? 1.f : 0.f, 0.f);
    const Vec2 at(onRight ? -p.fromCorner.x : p.fromCorner.x, p.fromCorner.y);
    return uiObject(scene, p.control, parent, anchor, p.size, at);
}

engine::Image& face(Entity& e, Vec4 color, const char* sprite = "Rounded") {
    auto& image = e.addComponent<engine::Image>();
    image.color = color;
    image.sprite = sprite;
    return image;
}

void label(engine::Scene& scene, Entity& e, const std::string& text, Vec2 size, float font) {
    uiText(scene, "Label", e, text, {0.5f, 0.5f}, size, {}, font).color = kGlyph;
}

void pedal(engine::Scene& scene, Entity& e, vehicle::MobileButtonRole role, Vec4 color,
           const char* text, Vec2 size) {
    face(e, color);
    e.addComponent<vehicle::MobileButton>(role);
    label(scene, e, text, size, 40.f);
}

void arrowButton(engine::Scene& scene, Entity& e, vehicle::MobileButtonRole role, bool pointsLeft) {
    face(e, kPad, "Circle");
    e.addComponent<vehicle::MobileButton>(role);
    Entity& arrow = uiObject(scene, "Arrow", e, {0.5f, 0.5f}, {110.f, 110.f});
    auto& glyph = face(arrow, kGlyph, "Arrow");
    glyph.raycastTarget = false;
    if (pointsLeft)
        arrow.transform().setLocalRotation(glm::angleAxis(engine::kPi, engine::kForward));
}

void gearLever(engine::Scene& scene, Entity& e) {
    face(e, kPad);
    // The slider's rect is the knob's travel, a knob's radius short of either end of the bar
    // drawn over it, so the knob stays on the bar at D and at R, under its letter.
    constexpr float kBar = 150.f, kTravel = kBar - 40.f;
    Entity& track = uiObject(scene, "GearSlider", e, {0.5f, 0.35f}, {kTravel, 26.f});
    auto& slider = track.addComponent<engine::Slider>();
    slider.minValue = 0.f;
    slider.maxValue = 2.f;
    slider.wholeNumbers = true;
    uiImage(scene, "Bar", track, {0.5f, 0.5f}, {kBar, 26.f}, {0.3f, 0.32f, 0.36f, 1.f});
    auto& gear = e.addComponent<vehicle::DashboardGearButton>();
    gear.gearSlider = &slider;
    const char* gears[] = {"D", "N", "R"};
    for (int i = 0; i < 3; ++i)
        uiText(scene, gears[i], e, gears[i], {0.5f, 0.78f}, {40.f, 34.f},
               {kTravel * 0.5f * static_cast<float>(i - 1), 0.f}, 26.f)
            .color = kGlyph;
}

Entity& group(engine::Scene& scene, Entity& parent, const char* name) {
    Entity& g = scene.createEntity(name, &parent);
    g.addComponent<engine::RectTransform>().stretch();
    return g;
}

Entity& cameraButton(engine::Scene& scene, Entity& parent, const char* name, const char* text,
                     float y, const char* cls, const char* op) {
    Entity& e = uiObject(scene, name, parent, {1.f, 0.5f}, {120.f, 120.f}, {-90.f, y});
    face(e, kPad, "Circle");
    e.addComponent<engine::Button>().bind(cls, op);
    label(scene, e, text, {120.f, 120.f}, 30.f);
    return e;
}

}  // namespace

DrivingControls buildDrivingControls(engine::Scene& scene, Entity& parent) {
    DrivingControls out;
    out.root = &group(scene, parent, "DrivingControls");
    Entity& places = group(scene, *out.root, "Places");
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        out.leftPlaces[i] = &placeRect(scene, places, kPlaces[i], false);
        out.rightPlaces[i] = &placeRect(scene, places, kPlaces[i], true);
    }
    Entity& race = control(scene, *out.root, kPlaces[0]);
    pedal(scene, race, vehicle::MobileButtonRole::Gas, kGas, "GAS", kPlaces[0].size);
    Entity& brake = control(scene, *out.root, kPlaces[1]);
    pedal(scene, brake, vehicle::MobileButtonRole::Brake, kBrake, "BRAKE", kPlaces[1].size);
    Entity& gear = control(scene, *out.root, kPlaces[3]);
    gearLever(scene, gear);
    Entity& handbrake = control(scene, *out.root, kPlaces[4]);
    pedal(scene, handbrake, vehicle::MobileButtonRole::Handbrake, kPad, "P", kPlaces[4].size);

    out.buttoncontrl = &group(scene, *out.root, "buttoncontrl");
    Entity& steering = control(scene, *out.buttoncontrl, kPlaces[2]);
    Entity& wheel = scene.createEntity("SteeringWheel", &steering);
    wheel.addComponent<engine::RectTransform>().stretch();
    // On a dark pad, like the arrow buttons, so that the light wheel reads on a light floor.
    face(wheel, kPad, "Circle");
    Entity& glyph = scene.createEntity("Glyph", &wheel);
    glyph.addComponent<engine::RectTransform>().stretch();
    face(glyph, kGlyph, "SteeringWheel").raycastTarget = false;
    wheel.addComponent<vehicle::SteeringWheelControl>();
    out.SteeringWheel = &wheel;

    out.Steeringcontrl = &group(scene, *out.root, "Steeringcontrl");
    Entity& right = control(scene, *out.Steeringcontrl, kPlaces[5]);
    arrowButton(scene, right, vehicle::MobileButtonRole::Right, false);
    Entity& left = control(scene, *out.Steeringcontrl, kPlaces[6]);
    arrowButton(scene, left, vehicle::MobileButtonRole::Left, true);
    out.Steeringcontrl->setActive(false);

    Entity* byPlace[7] = {&race, &brake, &steering, &gear, &handbrake, &right, &left};
    for (std::size_t i = 0; i < 7; ++i)
        out.controls[i] = byPlace[i]->getComponent<engine::RectTransform>();

    out.cameraButton = &cameraButton(scene, *out.root, "CameraButton", "CAM", 170.f, "CameraAngles",
                                     "CamSwitching");
    out.orbitButton =
        &cameraButton(scene, *out.root, "OrbitButton", "360", 30.f, "CameraMove", "ChangeCam");
    return out;
}

void fillDrivingControlFields(game::LevelManagerCore& m, const DrivingControls& c) {
    using game::InLevelControls;
    for (std::size_t i = 0; i < c.controls.size(); ++i) {
        m.*InLevelControls::kControls[i] = c.controls[i];
        m.*InLevelControls::kLeftPlaces[i] = c.leftPlaces[i];
        m.*InLevelControls::kRightPlaces[i] = c.rightPlaces[i];
    }
    m.buttoncontrl = c.buttoncontrl;
    m.Steeringcontrl = c.Steeringcontrl;
    m.SteeringWheel = c.SteeringWheel;
}

}  // namespace content
