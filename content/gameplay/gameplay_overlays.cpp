// The overlays of a level scene, over the panels: the settings panel, the ad-control and
// confirmation panels, the no-internet notice, the two ad-loading covers, the frame behind
// the New small banner, the notice of a level that cannot be played and the leave-level
// loading panel over everything.

#include <vector>

#include "content/gameplay/gameplay_scene_parts.h"
#include "content/gameplay/level_settings_panel.h"
#include "content/levels/level_root.h"
#include "content/scenes/ui_builder.h"
#include "engine/ui/slider.h"
#include "game/ads/AdsControlPanel.h"
#include "game/ads/SetRewardType.h"

namespace content::gameplay {
namespace {

using engine::Ref;
using engine::Vec2;

engine::Entity& overlay(GameplayScene& g, const std::string& name, engine::Vec4 colour) {
    engine::Entity& p = uiPanel(g.scene, name, g.canvas, colour);
    p.setActive(false);
    return p;
}

engine::Slider& slider(GameplayScene& g, engine::Entity& parent, const std::string& name,
                       Vec2 anchor, Vec2 size, float min, float max, float value) {
    engine::Entity& e = uiImage(g.scene, name, parent, anchor, size, kCard).entity();
    engine::Entity& fill = uiImage(g.scene, "Fill", e, {0.f, 0.5f}, {0, size.y}, kAccent).entity();
    auto& s = e.addComponent<engine::Slider>();
    s.minValue = min;
    s.maxValue = max;
    s.fillRect = Ref<engine::RectTransform>(fill.getComponent<engine::RectTransform>());
    s.setValueWithoutNotify(value);
    return s;
}

// The in-level settings (content/gameplay/level_settings_panel): steering method, hand,
// wheel size, music. The rectangle moves to the top right while it is open, so the panel
// keeps to the left.
void buildSettings(GameplayScene& g) {
    fillSettingsFields(g.manager, buildLevelSettingsPanel(
                                      g.scene, g.canvas,
                                      LevelSettingsPanelDef{.managerClass = g.managerClass,
                                                            .steeringSizeRow = g.musicAndWheelSize,
                                                            .musicRows = g.musicAndWheelSize}));
}

// Five rewarded views switch the ads off for a day; offered after a skipped celebration.
void buildAdControl(GameplayScene& g) {
    game::LevelManagerCore& m = g.manager;
    engine::Entity& p = overlay(g, "AdsControlPanel", {0.02f, 0.03f, 0.05f, 0.6f});
    m.adsControlPanel = Ref<engine::Entity>(p);
    p.addComponent<game::AdsControlPanel>();  // no rectangle over the offer
    engine::Entity& c = card(g, p, "Card", {0.5f, 0.56f}, {900, 560});
    title(g, c, "NO ADS FOR 24 HOURS", {0.5f, 0.84f}, 64.f);
    uiText(g.scene, "Offer", c, "Watch five videos, then play a whole day without ads.",
           {0.5f, 0.66f}, {840, 60}, {}, 34.f)
        .color = kInk;
    engine::Text& count =
        uiText(g.scene, "noOfAdsLeft", c, "WATCH ADS 0/5", {0.5f, 0.5f}, {600, 70}, {}, 48.f);
    count.color = kCoin;
    count.bold = true;
    m.noOfAdsLeft = Ref<engine::Text>(count);
    engine::Entity& watch = uiButton(g.scene, "WatchAd", c,
                                     {.label = "WATCH VIDEO",
                                      .anchor = {0.5f, 0.26f},
                                      .size = {420, 100},
                                      .className = "SetRewardType",
                                      .operation = "SetCurrentRewardAdType"})
                                .entity();
    auto& reward = watch.addComponent<game::SetRewardType>();
    reward.currentRewardAdType = game::RewardAdType::removeAdsForOneDay;
    watch.getComponent<engine::Button>()->onClick.front().target = Ref<engine::Component>(reward);
    engine::Button& close =
        managerOp(g, c, "Close", "X", "adsControlExit",
                  {.anchor = {1.f, 1.f}, .size = {80, 80}, .position = {-50, -50}});
    close.entity().setActive(false);
    m.adControlCloseBtn = Ref<engine::Entity>(close.entity());

    engine::Entity& done = overlay(g, "ConfirmationPanel", {0.02f, 0.03f, 0.05f, 0.6f});
    m.confirmationPanel = Ref<engine::Entity>(done);
    engine::Entity& dc = card(g, done, "Card", {0.5f, 0.56f}, {900, 420});
    engine::Text& text =
        uiText(g.scene, "ConfirmationText", dc, "", {0.5f, 0.62f}, {840, 80}, {}, 44.f);
    text.color = kGo;
    m.confirmationText = Ref<engine::Text>(text);
    managerOp(g, dc, "OK", "OK", "confirmationClose", {.anchor = {0.5f, 0.25f}, .size = {260, 90}});
}

void buildNotices(GameplayScene& g) {
    game::LevelManagerCore& m = g.manager;
    engine::Entity& offline = overlay(g, "NoInternetPanel", {0.02f, 0.03f, 0.05f, 0.6f});
    m.noInternetPanel = Ref<engine::Entity>(offline);
    engine::Entity& c = card(g, offline, "Card", {0.5f, 0.56f}, {820, 380});
    title(g, c, "NO INTERNET", {0.5f, 0.75f}, 64.f);
    uiText(g.scene, "Text", c, "Connect to the internet to watch the video.", {0.5f, 0.5f},
           {780, 60}, {}, 34.f)
        .color = kInk;
    managerOp(g, c, "OK", "OK", "noInternetExit", {.anchor = {0.5f, 0.2f}, .size = {240, 90}});

    engine::Entity& adCover = overlay(g, "AdLoadingPanel", {0.02f, 0.03f, 0.05f, 0.92f});
    title(g, adCover, "LOADING AD...", {0.5f, 0.5f}, 64.f);
    m.AdLoadingPanel = Ref<engine::Entity>(adCover);
    engine::Entity& wait = overlay(g, "adLoadingPanel", {0.02f, 0.03f, 0.05f, 0.92f});
    title(g, wait, "PLEASE WAIT...", {0.5f, 0.5f}, 64.f);
    m.adLoadingPanel = Ref<engine::Entity>(wait);

    // The frame the New small banner sits in, along the bottom.
    engine::Image& frame = uiImage(g.scene, "AdaptiveFrame", g.canvas, {0.5f, 0.f}, {1920, 190},
                                   {0.05f, 0.06f, 0.09f, 0.95f}, {0, 95});
    frame.entity().setActive(false);
    m.adoptiveadimg = Ref<engine::Entity>(frame.entity());
}

// A level whose file was refused has no ground and no bay: when it is switched on, the player
// is told so and offered the way home instead of a car falling through nothing.
void buildRefusedLevelNotice(GameplayScene& g) {
    std::vector<LevelRoot*> refused;
    if (g.levels)
        for (const auto& root : g.levels->children())
            if (auto* info = root->getComponent<LevelRoot>(); info && !info->playable())
                refused.push_back(info);
    if (refused.empty()) return;
    engine::Entity& notice = overlay(g, "RefusedLevelNotice", {0.02f, 0.03f, 0.05f, 0.92f});
    engine::Entity& c = card(g, notice, "Card", {0.5f, 0.56f}, {900, 420});
    title(g, c, "LEVEL UNAVAILABLE", {0.5f, 0.78f}, 64.f);
    uiText(g.scene, "Text", c, "This level's file is damaged, so it cannot be played.",
           {0.5f, 0.52f}, {860, 60}, {}, 34.f)
        .color = kInk;
    managerButton(g, c, "Home", "HOME", {.anchor = {0.5f, 0.2f}, .size = {260, 90}});
    for (LevelRoot* info : refused) info->refusedNotice = Ref<engine::Entity>(notice);
}

void buildLoadingPanel(GameplayScene& g) {
    game::LevelManagerCore& m = g.manager;
    engine::Entity& p = overlay(g, "LoadingPanel", {0.05f, 0.06f, 0.09f, 1.f});
    m.loadingPanel = Ref<engine::Entity>(p);
    title(g, p, "PARKADE", {0.72f, 0.62f}, 120.f);
    engine::Slider& bar = slider(g, p, "LoadingBar", {0.72f, 0.4f}, {820, 40}, 0.f, 100.f, 0.f);
    bar.interactable = false;
    m.sliderBar = Ref<engine::Slider>(bar);
    m.loadingText = Ref<engine::Text>(
        uiText(g.scene, "LoadingText", p, "0%", {0.72f, 0.32f}, {400, 70}, {}, 52.f));
}

}  // namespace

void buildOverlays(GameplayScene& g) {
    buildSettings(g);
    buildAdControl(g);
    buildNotices(g);
    buildRefusedLevelNotice(g);
    buildLoadingPanel(g);
}

}  // namespace content::gameplay
