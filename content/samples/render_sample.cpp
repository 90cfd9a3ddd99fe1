/*
 * Fills one scene with demo props, lights, effects and a UI panel, all built in code.
 * buildRenderSample calls the part builders in turn, and each adds its own entities to the scene
 * it is given. The one tie between them is the camera entity: buildCamera returns it and
 * buildMirrorTile puts the reflection component on it, so the camera must be built first. Repeated
 * props share one mesh through shared pointers, and share a material where their colour is the
 * same.
 */
#include "content/samples/render_sample.h"

#include "content/scenes/prop_meshes.h"
#include "content/scenes/floor_mirror.h"
#include "content/scenes/ui_builder.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shapes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"

namespace content {
namespace {

using engine::Entity;
using engine::Material;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

void buildLot(Scene& s) {
    auto asphalt = std::make_shared<Material>("Standard", Vec4(0.30f, 0.31f, 0.33f, 1.f));
    asphalt->setFloat("_Specular", 0.05f);
    drawable(s, nullptr, "Ground", share(engine::shapes::plane(120.f, 120.f, 1.f, 12)), asphalt,
             Vec3(0.f), false);
    auto paint = std::make_shared<Material>("Standard", Vec4(0.92f, 0.92f, 0.88f, 1.f));
    auto line = share(engine::shapes::box({0.12f, 0.01f, 5.f}));
    // Nine lines, 2.8 apart from x = -11.2 to 11.2, mark out eight bays. Each is 0.01 thick and
    // centred at 0.005, so it rests on the ground instead of lying in the same plane.
    for (int i = -4; i <= 4; ++i)
        drawable(s, nullptr, "BayLine", line, paint,
                 Vec3(static_cast<float>(i) * 2.8f, 0.005f, 9.f), false);
    auto crate = share(engine::shapes::box({1.2f, 1.2f, 1.2f}));
    const Vec4 colors[] = {
        {0.85f, 0.25f, 0.2f, 1.f}, {0.2f, 0.55f, 0.9f, 1.f}, {0.3f, 0.75f, 0.35f, 1.f}};
    // Each crate needs its own material because the colour belongs to the material. The 1.2 cubes
    // stand 1.5 apart, which leaves gaps of 0.3, and their centre height of 0.6 puts them on the
    // ground.
    for (int i = 0; i < 3; ++i)
        drawable(s, nullptr, "Crate", crate, std::make_shared<Material>("Standard", colors[i]),
                 Vec3(-7.f + static_cast<float>(i) * 1.5f, 0.6f, 3.f));
    auto cone = trafficConeMesh();
    auto bollard = bollardMesh();
    // The cone and bollard meshes carry their colours in their parts, so one plain material serves
    // all ten props.
    auto white = std::make_shared<Material>();
    for (int i = 0; i < 5; ++i) {
        drawable(s, nullptr, "Cone", cone, white,
                 Vec3(5.f + static_cast<float>(i) * 1.2f, 0.f, 2.f));
        drawable(s, nullptr, "Bollard", bollard, white,
                 Vec3(-12.f + static_cast<float>(i) * 6.f, 0.f, 12.5f));
    }
}

// The tile and FloorMirror must hold the same material object: FloorMirror writes the reflection
// texture into it before the camera renders, and a copy would leave the tile without a reflection.
// The tile lies 0.01 above the ground so that the two surfaces don't coincide.
void buildMirrorTile(Scene& s, Entity& camera) {
    auto floor = std::make_shared<Material>("ReflectiveFloor", Vec4(0.22f, 0.24f, 0.28f, 1.f));
    floor->setFloat("_Specular", 0.4f);
    Entity& tile = drawable(s, nullptr, "MirrorFloor", share(engine::shapes::plane(9.f, 9.f)),
                            floor, Vec3(0.f, 0.01f, 0.f), false);
    auto& mirror = camera.addComponent<FloorMirror>();
    mirror.plane = engine::Ref<Entity>(tile);
    mirror.floorMaterial = floor;
}

// The car is a child of the disc and the wheels are children of the car, so the one Spin state on
// the disc carries them all round.
void buildTurntable(Scene& s) {
    auto steel = std::make_shared<Material>("Standard", Vec4(0.55f, 0.57f, 0.6f, 1.f));
    Entity& table =
        drawable(s, nullptr, "Turntable", share(engine::shapes::cylinder(3.f, 0.12f, 40)), steel,
                 Vec3(0.f, 0.06f, 0.f), false);
    auto& anim = table.addComponent<engine::Animator>();
    anim.addState({"Turn", "", {engine::MotionKind::Spin, {0.f, 1.f, 0.f}, 20.f}, {}});
    auto red = std::make_shared<Material>("Standard", Vec4(0.8f, 0.08f, 0.1f, 1.f));
    red->setFloat("_Specular", 0.5f);
    Entity& car = drawable(s, &table, "SampleCar", carBodyMesh(), red, Vec3(0.f, 0.71f, 0.f));
    auto wheel = wheelMesh();
    auto black = std::make_shared<Material>();
    // These offsets are local to the car. The wheel centres end up at 0.06 + 0.71 - 0.35 = 0.42,
    // which is 0.30 above the disc's top at 0.12.
    for (float x : {-0.82f, 0.82f})
        for (float z : {-1.35f, 1.35f})
            drawable(s, &car, "Wheel", wheel, black, Vec3(x, -0.35f, z));
}

// The sun keeps the light's default type, while the lamp is switched to a point light with a
// limited range. The crates' centres are between 5.5 and 6 units from the lamp, inside its range
// of 7, so moving either can take them out of its light.
void buildLights(Scene& s) {
    Entity& sun = s.createEntity("Sun");
    sun.transform().setEulerAngles({45.f, 60.f, 0.f});
    auto& light = sun.addComponent<engine::Light>();
    light.color = {1.f, 0.96f, 0.88f, 1.f};
    light.intensity = 1.1f;
    Entity& lamp = s.createEntity("Lamp");
    lamp.transform().setPosition({-6.f, 3.f, -2.f});
    auto& l = lamp.addComponent<engine::Light>();
    l.type = engine::LightType::Point;
    l.color = {1.f, 0.7f, 0.35f, 1.f};
    l.intensity = 1.2f;
    l.range = 7.f;
}

Entity& buildCamera(Scene& s) {
    Entity& cam = s.createEntity("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({3.5f, 5.5f, -13.f});
    // Aiming depends on where the camera stands, so the position has to be set before this.
    cam.transform().lookAt({0.f, 0.8f, 1.f});
    auto& c = cam.addComponent<engine::Camera>();
    c.fieldOfView = 55.f;
    c.farClipPlane = 500.f;
    return cam;
}

void buildConfetti(Scene& s) {
    Entity& e = s.createEntity("Confetti");
    e.transform().setPosition({6.f, 0.5f, 6.f});
    auto& ps = e.addComponent<engine::ParticleSystem>();
    ps.settings.looping = true;
    ps.settings.duration = 1.5f;
    ps.settings.burstCount = 60;
    ps.settings.playOnAwake = true;
}

// The panel hangs from the canvas's top left corner. With the rect centred on its offset, its left
// edge is at 350 - 310 = 40 and its top at -230 + 190 = -40, an even margin of 40.
void buildPanel(Scene& s) {
    Entity& canvas = s.createEntity("Canvas");
    canvas.addComponent<engine::Canvas>();
    Entity& panel = uiObject(s, "Panel", canvas, {0.f, 1.f}, {620.f, 380.f}, {350.f, -230.f});
    auto& bg = panel.addComponent<engine::Image>();
    bg.sprite = "Rounded";
    bg.color = {0.06f, 0.07f, 0.1f, 0.85f};
    // The text and colour come from the header's constants, and the names Canvas, Panel and Title
    // together spell its kEntityPath, so renaming one of these entities breaks that path.
    auto& title = uiText(s, "Title", panel, RenderSampleTitle::kText, {0.5f, 0.5f}, {560.f, 80.f},
                         {0.f, 130.f}, 56.f);
    title.color = RenderSampleTitle::kColor;
    title.bold = true;
    uiText(s, "Info", panel, "Boxes, cones, a lamp, the sun's shadow and a mirror floor",
           {0.5f, 0.5f}, {560.f, 80.f}, {0.f, 55.f}, 26.f);

    // Returns the button component so that the caller can change its state, as the disabled one
    // does. The label is inset from the face: a 260 by 80 button gets a 240 by 70 label.
    auto button = [&](const char* name, const char* text, Vec2 size, float x, float fontSize) {
        Entity& e = uiObject(s, name, panel, {0.5f, 0.5f}, size, {x, -50.f});
        auto& face = e.addComponent<engine::Image>();
        face.sprite = "Rounded";
        face.color = {0.16f, 0.5f, 0.9f, 1.f};
        engine::Button* b = &e.addComponent<engine::Button>();
        uiText(s, "Label", e, text, {0.5f, 0.5f}, size - Vec2(20.f, 10.f), {}, fontSize);
        return b;
    };
    button("Button", "Press me", {260.f, 80.f}, -130.f, 34.f);
    button("Disabled", "Disabled", {220.f, 80.f}, 150.f, 30.f)->interactable = false;

    Entity& slider = uiObject(s, "Slider", panel, {0.5f, 0.5f}, {520.f, 24.f}, {0.f, -140.f});
    slider.addComponent<engine::Image>().color = {0.25f, 0.27f, 0.32f, 1.f};
    Entity& fill = uiObject(s, "Fill", slider, {0.f, 0.f}, {10.f, 10.f});
    fill.addComponent<engine::Image>().color = {1.f, 0.6f, 0.15f, 1.f};
    Entity& handle = uiObject(s, "Handle", slider, {0.f, 0.5f}, {44.f, 44.f});
    auto& knob = handle.addComponent<engine::Image>();
    knob.sprite = "Circle";
    knob.color = {0.95f, 0.95f, 0.95f, 1.f};
    // The slider refers to the rects of its fill and handle, so both must exist by now. The
    // pointers are dereferenced unchecked, which relies on uiObject giving each object a
    // RectTransform.
    auto& sl = slider.addComponent<engine::Slider>();
    sl.fillRect = engine::Ref<engine::RectTransform>(*fill.getComponent<engine::RectTransform>());
    sl.handleRect =
        engine::Ref<engine::RectTransform>(*handle.getComponent<engine::RectTransform>());
    sl.setValueWithoutNotify(0.65f);
}

}  // namespace

void buildRenderSample(Scene& s) {
    buildLot(s);
    Entity& camera = buildCamera(s);
    buildMirrorTile(s, camera);
    buildTurntable(s);
    buildLights(s);
    buildConfetti(s);
    buildPanel(s);
}

}  // namespace content
