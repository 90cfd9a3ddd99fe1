// The garage: the showroom with the roster's cars, and the garage panel with browsing, the
// information boards, the price tags, buying, the rewarded unlock and the car choice.

#include <cmath>

#include "content/cars/car_builder.h"
#include "content/menu/menu_scene_parts.h"
#include "content/scenes/ui_builder.h"
#include "engine/anim/animator.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shapes.h"
#include "engine/ui/graphic.h"
#include "game/ads/SetRewardType.h"

namespace content::menu {
namespace {

using engine::Ref;

// The showroom: a dark tiled hall round a lit turntable, so the car is what catches the eye.
void buildStage(MenuScene& m, engine::Entity& showroom) {
    using engine::Vec3;
    using engine::Vec4;
    namespace shapes = engine::shapes;
    engine::MeshBuilder hall;
    // Floor tiles of two greys, 2 m each.
    for (int i = -9; i < 9; ++i)
        for (int j = -9; j < 9; ++j)
            hall.add(shapes::plane(1.96f, 1.96f), Vec3(2.f * i + 1.f, 0.f, 2.f * j + 1.f),
                     Vec3(0.f), Vec3(1.f),
                     (i + j) % 2 ? Vec4(0.2f, 0.21f, 0.24f, 1.f) : Vec4(0.24f, 0.25f, 0.28f, 1.f));
    hall.add(shapes::plane(40.f, 40.f), Vec3(0.f, -0.01f, 0.f), Vec3(0.f), Vec3(1.f),
             {0.1f, 0.1f, 0.12f, 1.f});  // the grout between the tiles
    // The turntable: a light disc with a glowing rim, flush with the floor.
    hall.add(shapes::cylinder(3.4f, 0.04f, 48), Vec3(0.f, 0.f, 0.f), Vec3(0.f), Vec3(1.f),
             {0.08f, 0.55f, 0.9f, 1.f});
    hall.add(shapes::cylinder(3.25f, 0.05f, 48), Vec3(0.f, 0.005f, 0.f), Vec3(0.f), Vec3(1.f),
             {0.36f, 0.38f, 0.42f, 1.f});
    // Walls all round (the camera orbits) with a band of light along each.
    constexpr int kWalls = 16;
    for (int k = 0; k < kWalls; ++k) {
        const float a = 360.f * static_cast<float>(k) / kWalls;
        const float r = glm::radians(a);
        const Vec3 at{15.f * std::sin(r), 0.f, 15.f * std::cos(r)};
        hall.add(shapes::box({6.1f, 12.f, 0.3f}), at + Vec3(0.f, 6.f, 0.f), {0.f, a, 0.f},
                 Vec3(1.f), {0.16f, 0.17f, 0.2f, 1.f});
        hall.add(shapes::box({6.1f, 0.25f, 0.1f}), at * 0.985f + Vec3(0.f, 3.2f, 0.f),
                 {0.f, a, 0.f}, Vec3(1.f), {0.95f, 0.62f, 0.12f, 1.f});
    }
    engine::Entity& floor = m.scene.createEntity("Floor", &showroom);
    auto mat = std::make_shared<engine::Material>("Standard", Vec4(1.f));
    mat->setFloat("_Specular", 0.35f);
    floor.addComponent<engine::MeshRenderer>(hall.build(), mat).castShadows = false;
    engine::Entity& sun = m.scene.createEntity("Sun", &showroom);
    sun.transform().setLocalEulerAngles({50.f, 30.f, 0.f});
    sun.addComponent<engine::Light>().intensity = 1.1f;
}

// The camera on the showroom rig, a little above the turntable and in front of it; the
// rig orbits the turntable. The idle showroom settles at a 90-degree view, so the camera
// stands close enough for the car to fill the middle of the screen there.
void buildCamera(MenuScene& m, engine::Entity& turntable) {
    engine::Entity& rig = m.showroom.entity();
    m.showroom.vehicleRoot = Ref<engine::Entity>(&turntable);
    const engine::Vec3 at{0.f, 2.1f, -5.f};
    const engine::Vec3 tilt{21.f, 0.f, 0.f};
    engine::Entity& home = m.scene.createEntity("CameraHome", &rig);
    home.transform().setLocalPosition(at);
    home.transform().setLocalEulerAngles(tilt);
    engine::Entity& cam = m.scene.createEntity("MainCamera", &rig);
    cam.setTag("MainCamera");
    cam.transform().setLocalPosition(at);
    cam.transform().setLocalEulerAngles(tilt);
    cam.addComponent<engine::Camera>().fieldOfView = 90.f;
    // A slow breathing drift of the camera, stopped while a styling bar is open.
    auto& breathe = cam.addComponent<engine::Animator>();
    breathe.applyRootMotion = false;
    breathe.addState(
        {"Breathe", "", {engine::MotionKind::Bob, {0.f, 1.f, 0.f}, 0.f, 0.04f, 0.2f}, {}});
    m.showroomCamera = Ref<engine::Entity>(&cam);
    m.showroomCameraHome = Ref<engine::Entity>(&home);
}

void buildCars(MenuScene& m, engine::Entity& turntable) {
    for (std::size_t i = 0; i < m.roster.cars.size(); ++i) {
        const CarSpec& car = m.roster.cars[i];
        CarModel model = buildGarageCar(m.scene, car, engine::cat("Car", i), &turntable);
        model.root->setActive(i == 0);
        m.garageCars.push_back({car.customisable, model});
        m.menu.carselect.push_back(Ref<engine::Entity>(model.root));
        game::VehicleSetting record;
        record.name = car.name;
        record.vehicle = Ref<engine::Entity>(model.root);
        record.bodyMat = model.bodyMaterial;
        record.ringMat = model.rimMaterial;
        record.lights = Ref<engine::Entity>(model.lights);
        record.leftDoor = Ref<engine::Entity>(model.leftDoor);
        record.rightDoor = Ref<engine::Entity>(model.rightDoor);
        m.showroom.vehicleSetting.push_back(std::move(record));
    }
    engine::Entity& spark = m.scene.createEntity("Spark", &turntable);
    spark.transform().setLocalPosition({0.f, 0.2f, 0.f});
    auto& effect = spark.addComponent<engine::ParticleSystem>();
    effect.settings.burstCount = 40;
    effect.settings.coneAngle = 70.f;
    m.menu.spark = Ref<engine::ParticleSystem>(effect);
}

// The car's information board: its name and handling, shown beside the car.
void buildBoard(MenuScene& m, engine::Entity& parent, std::size_t i, const CarSpec& car) {
    engine::Entity& board =
        uiImage(m.scene, engine::cat("Board", i), parent, {0.87f, 0.56f}, {440, 380}, kCard)
            .entity();
    uiText(m.scene, "Name", board, car.name, {0.5f, 0.86f}, {420, 70}, {}, 46.f).color = kAccent;
    const std::string lines[] = {
        engine::cat("Top speed  ", static_cast<int>(car.maxspeed), " km/h"),
        engine::cat("Torque  ", static_cast<int>(car.maxEngineTorque), " Nm"),
        engine::cat("Brakes  ", static_cast<int>(car.brakeTorque), " Nm"),
        engine::cat("Weight  ", static_cast<int>(car.mass), " kg"),
    };
    for (int k = 0; k < 4; ++k)
        uiText(m.scene, engine::cat("Line", k), board, lines[k], {0.5f, 0.64f - 0.16f * k},
               {420, 56}, {}, 36.f);
    board.setActive(i == 0);
    m.menu.upgarde.push_back(Ref<engine::Entity>(board));
}

// The price tag: a coin and the price as digits (the one text of the tag).
void buildPriceTag(MenuScene& m, engine::Entity& parent, std::size_t i, const CarSpec& car) {
    engine::Entity& tag =
        uiImage(m.scene, engine::cat("PriceTag", i), parent, {0.87f, 0.32f}, {300, 80}, kCard)
            .entity();
    coinIcon(m, tag, 52.f, {44, 0});
    uiText(m.scene, "Price", tag, std::to_string(car.price), {0.6f, 0.5f}, {200, 70}, {}, 48.f);
    tag.setActive(false);
    m.menu.priceimage.push_back(Ref<engine::Entity>(tag));
}

// Buying with coins or by rewarded views, shown for a locked car.
void buildBuyControls(MenuScene& m, engine::Entity& parent) {
    engine::Entity& buy = uiObject(m.scene, "BuyControls", parent, {0.5f, 0.22f}, {900, 120});
    menuOp(m, buy, "BuyWithCoins", "BUY", "buyThisCar",
           {.anchor = {0.25f, 0.5f}, .size = {360, 110}});
    // The watch-video button asks for a rewarded view that pays out as a car unlock.
    engine::Button& video = uiButton(m.scene, "WatchVideo", buy,
                                     {.anchor = {0.75f, 0.5f},
                                      .size = {420, 110},
                                      .className = "SetRewardType",
                                      .operation = "SetCurrentRewardAdType"});
    video.entity().getComponent<engine::Image>()->color = kCalm;
    auto& reward = video.entity().addComponent<game::SetRewardType>();
    reward.currentRewardAdType = game::RewardAdType::unlockCar;
    video.onClick.back().target = engine::Ref<engine::Component>(reward);
    // The usual play sign before the text says that the button plays a video.
    auto& play = uiImage(m.scene, "PlayIcon", video.entity(), {0.f, 0.5f}, {48, 48}, kInk, {48, 0});
    play.sprite = "Play";
    play.raycastTarget = false;
    engine::Text* label = video.entity().getComponentInChildren<engine::Text>(true);
    label->text = "Unlock Car 0/0";
    auto* labelRect = label->entity().getComponent<engine::RectTransform>();
    labelRect->setOffsetMin(labelRect->offsetMin() + engine::Vec2(70.f, 0.f));
    m.menu.numOfAdsToUnlockCarText = Ref<engine::Text>(label);
    buy.setActive(false);
    m.menu.carBuyBtn = Ref<engine::Entity>(buy);
}

// A message over the garage with one button.
engine::Entity& popup(MenuScene& m, engine::Entity& parent, const std::string& name,
                      const std::string& message) {
    engine::Entity& p = uiPanel(m.scene, name, parent, kBackdrop);
    uiText(m.scene, "Message", p, message, {0.5f, 0.58f}, {1400, 120}, {}, 64.f).color = kAccent;
    p.setActive(false);
    return p;
}

void buildPopups(MenuScene& m, engine::Entity& garage) {
    engine::Entity& poor = popup(m, garage, "NotEnoughCoins", "Not enough coins for this car");
    engine::Button& close =
        menuOp(m, poor, "Close", "CLOSE", "carUnlockWithCoinsUnsuccessfullPanelClose",
               {.anchor = {0.5f, 0.38f}, .size = {280, 100}});
    close.entity().setActive(false);
    m.menu.carUnlockWithCoinsUnsuccessfullPanel = Ref<engine::Entity>(poor);
    m.menu.carUnlockWithCoinClose = Ref<engine::Entity>(close.entity());

    engine::Entity& unlocked = popup(m, garage, "CarUnlocked", "Car unlocked!");
    menuOp(m, unlocked, "Close", "GREAT", "closeCarUnlockPanel",
           {.anchor = {0.5f, 0.38f}, .size = {280, 100}});
    m.menu.carUnlockedCongPanel = Ref<engine::Entity>(unlocked);
}

}  // namespace

void buildShowroom(MenuScene& m) {
    engine::Entity& showroom = m.scene.createEntity("Showroom");
    buildStage(m, showroom);
    engine::Entity& turntable = m.scene.createEntity("VehicleRoot", &showroom);
    // The cars face the camera from a three-quarter angle: nose and left flank in view.
    turntable.transform().setLocalEulerAngles({0.f, 215.f, 0.f});
    buildCars(m, turntable);
    buildCamera(m, turntable);
}

void buildGaragePanel(MenuScene& m) {
    engine::Entity& p = panel(m, "GaragePanel", {0.f, 0.f, 0.f, 0.f});
    m.menu.MainmenuPanels[game::MenuManager::kGaragePanel] = Ref<engine::Entity>(p);
    uiText(m.scene, "Title", p, "GARAGE", {0.5f, 0.92f}, {800, 120}, {}, 90.f).color = kAccent;
    menuButton(m, p, "GarageBack", "BACK", {.anchor = {0.08f, 0.92f}, .size = {220, 80}});
    engine::Button& prev =
        menuButton(m, p, "Prev", "<", {.anchor = {0.22f, 0.5f}, .size = {140, 180}});
    engine::Button& next =
        menuButton(m, p, "Next", ">", {.anchor = {0.71f, 0.5f}, .size = {140, 180}});
    prev.entity().setActive(false);
    m.menu.prevBtn = Ref<engine::Entity>(prev.entity());
    m.menu.nextBtn = Ref<engine::Entity>(next.entity());
    for (std::size_t i = 0; i < m.roster.cars.size(); ++i) {
        buildBoard(m, p, i, m.roster.cars[i]);
        buildPriceTag(m, p, i, m.roster.cars[i]);
    }
    buildBuyControls(m, p);
    // Choosing a car leads on to mode selection.
    engine::Button& select = menuOp(m, p, "SelectCar", "SELECT", "useThisCar",
                                    {.anchor = {0.5f, 0.22f}, .size = {420, 120}});
    select.bind("MenuManager", "ModeSelection");
    m.menu.carSelectBtn = Ref<engine::Entity>(select.entity());
    buildShowroomControls(m, p);
    buildPopups(m, p);
}

}  // namespace content::menu
