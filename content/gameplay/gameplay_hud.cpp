// The in-play display: panel 3 (pause, settings, reset, skip, the crash count, the speed
// mode), panel 4 (the level's goal under a heading, hidden on a win: the scene's builder
// fills the heading with the mode's name or the level number), the driving controls with
// their left- and right-hand places and the camera buttons (driving_controls), and the start
// countdown.
//
// The top-right corner stays clear for the Gameplay small banner; the driving controls sit
// along the bottom, where no banner is shown during play.

#include "content/gameplay/driving_controls.h"
#include "content/gameplay/gameplay_scene_parts.h"
#include "content/gameplay/level_start_cue.h"
#include "content/scenes/ui_builder.h"
#include "engine/core/strings.h"
#include "game/ads/SetRewardType.h"
#include "game/gameplay/CameraMove.h"
#include "game/gameplay/GoCr.h"
#include "game/gameplay/changeSpeed.h"

namespace content::gameplay {
namespace {

using engine::Ref;
using engine::Vec2;

engine::RectTransform& rectOf(engine::Entity& e) {
    return *e.getComponent<engine::RectTransform>();
}

void buildSkipButton(GameplayScene& g, engine::Entity& hud);
void buildCrashCount(GameplayScene& g, engine::Entity& hud);

void buildTopBar(GameplayScene& g, engine::Entity& hud) {
    managerButton(g, hud, "Paused", "II",
                  {.anchor = {0.f, 1.f}, .size = {110, 110}, .position = {80, -75}});
    managerOp(g, hud, "Settings", "SET", "settingsBtn",
              {.anchor = {0.f, 1.f}, .size = {110, 110}, .position = {205, -75}});
    managerOp(g, hud, "Reset", "RESET", "ResetCar",
              {.anchor = {0.f, 1.f}, .size = {170, 110}, .position = {360, -75}});
    if (g.skipButton) buildSkipButton(g, hud);
    if (g.crashesCount) buildCrashCount(g, hud);
}

void buildSkipButton(GameplayScene& g, engine::Entity& hud) {
    engine::Button& skip =
        managerOp(g, hud, "SkipLevel", "SKIP", "SkipLevel",
                  {.anchor = {0.f, 1.f}, .size = {170, 110}, .position = {545, -75}});
    // The skip's video: a fixed-coins reward, which the armed skip turns into the skip.
    auto& reward = skip.entity().addComponent<game::SetRewardType>();
    reward.currentRewardAdType = game::RewardAdType::FixedCoins;
    skip.onClick.insert(
        skip.onClick.begin(),
        {"SetRewardType", "SetCurrentRewardAdType", {}, Ref<engine::Component>(reward)});
    g.manager.skipLevelBtn = Ref<engine::Entity>(skip.entity());
}

void buildCrashCount(GameplayScene& g, engine::Entity& hud) {
    engine::Entity& crashes = card(g, hud, "Crashes", {0.f, 1.f}, {300, 90});
    rectOf(crashes).setAnchoredPosition({165, -190});
    uiText(g.scene, "Label", crashes, "CRASHES", {0.32f, 0.5f}, {170, 60}, {}, 30.f).color = kInk;
    engine::Text& count =
        uiText(g.scene, "CrashText", crashes, "00/03", {0.76f, 0.5f}, {130, 70}, {}, 40.f);
    count.color = kAccent;
    count.bold = true;
    g.manager.CrashText = Ref<engine::Text>(count);
}

// The speed-mode button with its three indicators (one stays shown) and three banners (shown
// for 2 s after a change), and the three speed caps of the car.
void buildSpeedMode(GameplayScene& g, engine::Entity& hud) {
    engine::Entity& speed = card(g, hud, "SpeedButton", {0.f, 1.f}, {300, 90});
    rectOf(speed).setAnchoredPosition({165, -305});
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
        uiButton(g.scene, engine::cat("Cap", caps[i]), hud,
                 {.label = engine::cat(caps[i]),
                  .anchor = {0.f, 1.f},
                  .size = {90, 70},
                  .position = {65.f + 100.f * static_cast<float>(i), -435.f},
                  .className = "VehicleController",
                  .operation = engine::cat("changeSpeed", caps[i])});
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
    // Over the whole screen, so that the bars and the driving controls keep to its edges in
    // any window shape (a 4:3 or 16:10 screen is narrower than the reference in canvas units).
    engine::Entity& hud = uiObject(g.scene, "PlayPanel", g.canvas, {0.5f, 0.5f}, {1920, 1080});
    rectOf(hud).stretch();
    g.playPanel = &hud;
    buildTopBar(g, hud);
    buildSpeedMode(g, hud);
    g.manager.GameManagerpanels[game::LevelManagerCore::kPlayPanel] = Ref<engine::Entity>(hud);
    const DrivingControls controls = buildDrivingControls(g.scene, hud);
    fillDrivingControlFields(g.manager, controls);
    if (g.orbit) g.orbit->mySteer = Ref<engine::Entity>(controls.SteeringWheel);
    buildCountdown(g, *controls.root);

    // Under the top bar, beside the crash count: the top right belongs to the Gameplay small
    // banner, which in a 16:10 or 4:3 window reaches left past the top bar's end.
    // The mode's name or the level number heads the level's goal.
    // Inside the in-play display, so that it goes with it when the level is lost.
    engine::Entity& goal = card(g, hud, "GoalPanel", {0.f, 1.f}, {300, 110});
    rectOf(goal).setAnchoredPosition({480, -190});
    engine::Text& mode =
        uiText(g.scene, "ModeText", goal, g.mode, {0.5f, 0.74f}, {280, 44}, {}, 30.f);
    mode.color = kAccent;
    mode.bold = true;
    g.goalHeading = &mode;
    uiText(g.scene, "Label", goal, "PARK IN THE BLUE BAY", {0.5f, 0.32f}, {280, 50}, {}, 26.f)
        .color = kInk;
    g.manager.GameManagerpanels[game::LevelManagerCore::kHiddenOnWinPanel] =
        Ref<engine::Entity>(goal);
}

}  // namespace content::gameplay
