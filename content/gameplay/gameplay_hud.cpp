// The in-play display: panel 3 (pause, settings, reset, skip, the crash count, the mode, the
// speed mode), panel 4 (the level's goal, hidden on a win), the driving controls with their
// left- and right-hand places, and the start countdown.
//
// The top-right corner stays clear for the Gameplay small banner; the driving controls sit
// along the bottom, where no banner is shown during play.

#include "content/gameplay/gameplay_scene_parts.h"
#include "content/gameplay/level_start_cue.h"
#include "content/scenes/ui_builder.h"
#include "engine/core/strings.h"
#include "engine/ui/slider.h"
#include "game/ads/SetRewardType.h"
#include "game/gameplay/GoCr.h"
#include "game/gameplay/changeSpeed.h"
#include "vehicle/dashboard_gear_button.h"
#include "vehicle/mobile_button.h"
#include "vehicle/steering_wheel_control.h"

namespace content::gameplay {
namespace {

using engine::Ref;
using engine::Vec2;

engine::RectTransform& rectOf(engine::Entity& e) {
    return *e.getComponent<engine::RectTransform>();
}

// A place of the hand layout: an empty rect of the control's size.
Ref<engine::RectTransform> place(GameplayScene& g, engine::Entity& parent, const std::string& name,
                                 Vec2 anchor, Vec2 size, Vec2 position) {
    return Ref<engine::RectTransform>(
        rectOf(uiObject(g.scene, name, parent, anchor, size, position)));
}

engine::Entity& pedal(GameplayScene& g, engine::Entity& parent, const std::string& name,
                      const std::string& label, vehicle::MobileButtonRole role, Vec2 size,
                      engine::Vec4 colour) {
    engine::Image& image = uiImage(g.scene, name, parent, {1.f, 0.f}, size, colour);
    image.sprite = "Rounded";
    image.entity().addComponent<vehicle::MobileButton>(role);
    uiText(g.scene, "Label", image.entity(), label, {0.5f, 0.5f}, size, {}, 36.f).color = kInk;
    return image.entity();
}

void buildTopBar(GameplayScene& g, engine::Entity& hud) {
    managerButton(g, hud, "Paused", "II", {0.f, 1.f}, {110, 110}, {80, -75});
    managerOp(g, hud, "Settings", "SET", "settingsBtn", {0.f, 1.f}, {110, 110}, {205, -75});
    managerOp(g, hud, "Reset", "RESET", "ResetCar", {0.f, 1.f}, {170, 110}, {360, -75});
    engine::Button& skip =
        managerOp(g, hud, "SkipLevel", "SKIP", "SkipLevel", {0.f, 1.f}, {170, 110}, {545, -75});
    // The skip's video: a fixed-coins reward, which the armed skip turns into the skip.
    auto& reward = skip.entity().addComponent<game::SetRewardType>();
    reward.currentRewardAdType = game::RewardAdType::FixedCoins;
    skip.onClick.insert(
        skip.onClick.begin(),
        {"SetRewardType", "SetCurrentRewardAdType", {}, Ref<engine::Component>(reward)});
    g.manager.skipLevelBtn = Ref<engine::Entity>(skip.entity());

    engine::Entity& crashes = card(g, hud, "Crashes", {0.f, 1.f}, {300, 90});
    rectOf(crashes).setAnchoredPosition({165, -190});
    uiText(g.scene, "Label", crashes, "CRASHES", {0.32f, 0.5f}, {170, 60}, {}, 30.f).color = kInk;
    engine::Text& count =
        uiText(g.scene, "CrashText", crashes, "00/03", {0.76f, 0.5f}, {130, 70}, {}, 40.f);
    count.color = kAccent;
    count.bold = true;
    g.manager.CrashText = Ref<engine::Text>(count);

    engine::Text& mode =
        uiText(g.scene, "ModeText", hud, g.mode, {0.f, 1.f}, {300, 50}, {165, -262}, 32.f);
    mode.color = kInk;
    g.manager.modeText = Ref<engine::Text>(mode);
}

// The speed-mode button with its three indicators (one stays shown) and three banners (shown
// for 2 s after a change), and the three speed caps of the car.
void buildSpeedMode(GameplayScene& g, engine::Entity& hud) {
    engine::Entity& speed = card(g, hud, "SpeedButton", {0.f, 1.f}, {300, 90});
    rectOf(speed).setAnchoredPosition({165, -330});
    auto& mode = speed.addComponent<game::changeSpeed>();
    speed.addComponent<engine::Button>()
        .bind("changeSpeed", "ChangeCarSpeed", {})
        .onClick.back()
        .target = Ref<engine::Component>(mode);
    const char* names[] = {"SLOW", "NORMAL", "FAST"};
    for (int i = 0; i < 3; ++i) {
        engine::Text& indicator =
            uiText(g.scene, engine::cat("SpeedImage", i), speed, engine::cat("SPEED  ", names[i]),
                   {0.5f, 0.5f}, {280, 60}, {}, 30.f);
        indicator.color = i == 0 ? kGo : (i == 1 ? kInk : kAccent);
        indicator.entity().setActive(i == 1);
        mode.speedImages.push_back(Ref<engine::Entity>(indicator.entity()));
    }
    for (int i = 0; i < 3; ++i) {
        engine::Entity& banner =
            card(g, hud, engine::cat("SpeedModeImage", i), {0.5f, 0.7f}, {520, 110}, false);
        uiText(g.scene, "Label", banner, engine::cat(names[i], " MODE"), {0.5f, 0.5f}, {500, 90},
               {}, 56.f)
            .color = kAccent;
        mode.speedModeimages.push_back(Ref<engine::Entity>(banner));
    }
    const int caps[] = {20, 30, 50};
    for (int i = 0; i < 3; ++i)
        uiButton(g.scene, engine::cat("Cap", caps[i]), hud, engine::cat(caps[i]), {0.f, 1.f},
                 {90, 70}, {65.f + 100.f * static_cast<float>(i), -490.f}, "VehicleController",
                 engine::cat("changeSpeed", caps[i]));
}

// The driving controls: pedals, gear lever and handbrake on one side, the steering wheel or
// the left-right buttons on the other. Each control has a place in both layouts.
engine::Entity& buildControls(GameplayScene& g, engine::Entity& hud) {
    game::GameManager& m = g.manager;
    engine::Entity& controls =
        uiObject(g.scene, "Controls", hud, {0.5f, 0.f}, {1920, 520}, {0, 260});
    const Vec2 pedalSize{170, 250}, brakeSize{170, 190}, gearSize{120, 260}, handSize{170, 120};
    const Vec2 wheelSize{260, 260}, arrowSize{190, 190};

    engine::Entity& gas =
        pedal(g, controls, "Race", "GAS", vehicle::MobileButtonRole::Gas, pedalSize, kGo);
    engine::Entity& brake =
        pedal(g, controls, "Gase", "BRAKE", vehicle::MobileButtonRole::Brake, brakeSize, kWarn);
    engine::Entity& handbrake = pedal(g, controls, "Handbrake", "HAND",
                                      vehicle::MobileButtonRole::Handbrake, handSize, kCalm);
    engine::Image& gear = uiImage(g.scene, "Gear", controls, {1.f, 0.f}, gearSize, kCard);
    gear.sprite = "Rounded";
    engine::Slider& lever = gear.entity().addComponent<engine::Slider>();
    lever.minValue = 0.f;
    lever.maxValue = 2.f;
    lever.wholeNumbers = true;
    engine::Image& knob = uiImage(g.scene, "Knob", gear.entity(), {0.5f, 0.5f}, {100, 56}, kInk);
    knob.sprite = "Rounded";
    lever.handleRect = Ref<engine::RectTransform>(rectOf(knob.entity()));
    auto& gearButton = gear.entity().addComponent<vehicle::DashboardGearButton>();
    gearButton.gearSlider = Ref<engine::Slider>(lever);
    uiText(g.scene, "Label", gear.entity(), "GEAR", {0.5f, 0.85f}, {gearSize.x, 50}, {}, 28.f)
        .color = kInk;

    // The steering wheel (shown for the wheel method) and the left-right buttons.
    engine::Entity& wheelGroup =
        uiObject(g.scene, "SteeringWheelGroup", controls, {0.5f, 0.5f}, {1920, 520});
    engine::Image& wheel = uiImage(g.scene, "SteeringWheel", wheelGroup, {0.f, 0.f}, wheelSize,
                                   {0.85f, 0.87f, 0.9f, 0.9f});
    wheel.sprite = "SteeringWheel";
    wheel.entity().addComponent<vehicle::SteeringWheelControl>();
    engine::Entity& arrowGroup =
        uiObject(g.scene, "LeftRightGroup", controls, {0.5f, 0.5f}, {1920, 520});
    engine::Entity& left =
        pedal(g, arrowGroup, "Left", "<", vehicle::MobileButtonRole::Left, arrowSize, kCard);
    engine::Entity& right =
        pedal(g, arrowGroup, "Right", ">", vehicle::MobileButtonRole::Right, arrowSize, kCard);
    arrowGroup.setActive(false);

    m.Racebtn = Ref<engine::RectTransform>(rectOf(gas));
    m.gasebtn = Ref<engine::RectTransform>(rectOf(brake));
    m.steeringbtn = Ref<engine::RectTransform>(rectOf(wheel.entity()));
    m.gearbtn = Ref<engine::RectTransform>(rectOf(gear.entity()));
    m.controllerbtn = Ref<engine::RectTransform>(rectOf(handbrake));
    m.rightControllerbtn = Ref<engine::RectTransform>(rectOf(right));
    m.leftcontrollerbtn = Ref<engine::RectTransform>(rectOf(left));
    m.SteeringWheel = Ref<engine::Entity>(wheel.entity());
    m.buttoncontrl = Ref<engine::Entity>(wheelGroup);
    m.Steeringcontrl = Ref<engine::Entity>(arrowGroup);

    // Right-hand layout: pedals on the right, steering on the left; the left-hand layout
    // mirrors it.
    struct Pair {
        Ref<engine::RectTransform>& left;
        Ref<engine::RectTransform>& right;
        const char* name;
        Vec2 size;
        float x, y;  // centre in the right-hand layout, from the bottom-left corner
    };
    const Pair pairs[] = {
        {m.leftRace, m.rightRace, "Race", pedalSize, 1790, 170},
        {m.leftGase, m.rightGase, "Gase", brakeSize, 1590, 140},
        {m.leftSteering, m.rightSteering, "Steering", wheelSize, 250, 250},
        {m.leftGear, m.rightGear, "Gear", gearSize, 1410, 170},
        {m.leftControllerbtn, m.rightController, "Handbrake", handSize, 1590, 330},
        {m.leftRightbtnController, m.rightRightbtnController, "Right", arrowSize, 360, 150},
        {m.leftLeftbtnController, m.rightLeftbtnController, "Left", arrowSize, 140, 150},
    };
    engine::Entity& places = uiObject(g.scene, "Places", controls, {0.5f, 0.5f}, {1920, 520});
    for (const Pair& p : pairs) {
        p.right = place(g, places, engine::cat("Right", p.name), {0.f, 0.f}, p.size, {p.x, p.y});
        p.left =
            place(g, places, engine::cat("Left", p.name), {0.f, 0.f}, p.size, {1920.f - p.x, p.y});
    }
    // The controls start on their right-hand places; the manager moves them from the setting.
    for (auto* control : {&m.Racebtn, &m.gasebtn, &m.steeringbtn, &m.gearbtn, &m.controllerbtn,
                          &m.rightControllerbtn, &m.leftcontrollerbtn}) {
        engine::RectTransform& r = *control->get();
        r.anchorMin = r.anchorMax = {0.f, 0.f};
    }
    rectOf(gas).setAnchoredPosition({1790, 170});
    rectOf(brake).setAnchoredPosition({1590, 140});
    rectOf(wheel.entity()).setAnchoredPosition({250, 250});
    rectOf(gear.entity()).setAnchoredPosition({1410, 170});
    rectOf(handbrake).setAnchoredPosition({1590, 330});
    rectOf(right).setAnchoredPosition({360, 150});
    rectOf(left).setAnchoredPosition({140, 150});

    // The hand switch: the button that switches to the other side is the one shown.
    m.LeftHandControlBtn =
        Ref<engine::Entity>(managerOp(g, hud, "LeftHand", "LEFT HAND", "LeftHandControls",
                                      {0.f, 1.f}, {220, 70}, {165, -410})
                                .entity());
    m.RightHandControlBtn =
        Ref<engine::Entity>(managerOp(g, hud, "RightHand", "RIGHT HAND", "RightHandControls",
                                      {0.f, 1.f}, {220, 70}, {165, -410})
                                .entity());
    return controls;
}

// The start countdown: READY, STEADY, GO!, then the whole object hides itself. It holds the
// driving controls, which it hides when the car has parked.
void buildCountdown(GameplayScene& g, engine::Entity& controls) {
    engine::Entity& countdown = uiObject(g.scene, "GoCr", g.canvas, {0.5f, 0.6f}, {700, 220});
    auto& go = countdown.addComponent<game::GoCr>();
    const char* words[] = {"", "READY", "STEADY", "GO!"};
    for (int i = 0; i < 4; ++i) {
        engine::Text& word = uiText(g.scene, engine::cat("Count", i), countdown, words[i],
                                    {0.5f, 0.5f}, {700, 220}, {}, 150.f);
        word.color = i == 3 ? kGo : kAccent;
        word.bold = true;
        word.entity().setActive(false);
        go.gopanelk.push_back(Ref<engine::Entity>(word.entity()));
    }
    go.uibut = Ref<engine::Entity>(controls);
    // The countdown starts with the level, as an animation event would start it.
    countdown.addComponent<LevelStartCue>().actions.push_back(
        {"GoCr", "Image3", {}, Ref<engine::Component>(go)});
}

}  // namespace

void buildHud(GameplayScene& g) {
    engine::Entity& hud = uiObject(g.scene, "PlayPanel", g.canvas, {0.5f, 0.5f}, {1920, 1080});
    g.playPanel = &hud;
    buildTopBar(g, hud);
    buildSpeedMode(g, hud);
    g.manager.GameManagerpanels[game::GameManager::kPlayPanel] = Ref<engine::Entity>(hud);
    buildCountdown(g, buildControls(g, hud));

    // Left of the middle: the top-right half belongs to the Gameplay small banner.
    engine::Entity& goal = card(g, g.canvas, "GoalPanel", {0.f, 1.f}, {300, 110});
    rectOf(goal).setAnchoredPosition({795, -75});
    uiText(g.scene, "Label", goal, "PARK IN THE BLUE BAY", {0.5f, 0.5f}, {280, 100}, {}, 28.f)
        .color = kInk;
    g.manager.GameManagerpanels[game::GameManager::kHiddenOnWinPanel] = Ref<engine::Entity>(goal);
}

}  // namespace content::gameplay
