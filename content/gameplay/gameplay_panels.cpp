// The end panels of a level: 0 level complete, 1 level failed, 2 pause, 5 revive, each a
// card with its captions, texts and buttons (the buttons show at the end of their routine).
//
// While an end panel is open the rectangle ad sits at the top left and the New small banner
// along the bottom, so the cards keep to the right half above the bottom strip.

#include "content/gameplay/gameplay_scene_parts.h"
#include "content/scenes/ui_builder.h"
#include "engine/core/strings.h"
#include "game/ads/SetRewardType.h"
#include "game/gameplay/GamPlayUIHandler.h"
#include "game/gameplay/Revive.h"

namespace content::gameplay {
namespace {

using engine::Ref;
using engine::Vec2;

constexpr Vec2 kCardAt{0.74f, 0.57f};
constexpr Vec2 kCardSize{860, 720};

// The complete and failed panels dim the level behind them; the pause panel hides it, so
// that nothing of the in-play display shows under the pause screen's ads.
engine::Entity& endPanel(GameplayScene& g, const std::string& name, int index,
                         float backdrop = 0.55f) {
    engine::Entity& p = uiPanel(g.scene, name, g.canvas, {0.02f, 0.03f, 0.05f, backdrop});
    p.setActive(false);
    g.manager.GameManagerpanels[static_cast<std::size_t>(index)] = Ref<engine::Entity>(p);
    engine::Entity& c = card(g, p, "Card", kCardAt, kCardSize);
    g.panelCards[static_cast<std::size_t>(index)] = &c;
    return c;
}

engine::Entity& hiddenButton(engine::Button& button, std::vector<Ref<engine::Entity>>& list) {
    button.entity().setActive(false);
    list.push_back(Ref<engine::Entity>(button.entity()));
    return button.entity();
}

// A row of the complete panel: a label and its value text.
engine::Text& valueRow(GameplayScene& g, engine::Entity& on, const std::string& label,
                       const std::string& value, float y) {
    uiText(g.scene, label, on, label, {0.3f, y}, {300, 60}, {}, 38.f).color = kInk;
    engine::Text& v =
        uiText(g.scene, engine::cat(label, "Value"), on, value, {0.7f, y}, {300, 60}, {}, 44.f);
    v.color = kCoin;
    v.bold = true;
    return v;
}

void buildCompletePanel(GameplayScene& g) {
    game::LevelManagerCore& m = g.manager;
    engine::Entity& c = endPanel(g, "LevelCompletePanel", game::LevelManagerCore::kCompletePanel);
    title(g, c, "LEVEL COMPLETE", {0.5f, 0.9f}, 76.f);
    const char* praise[] = {"PERFECT PARKING!", "GREAT DRIVING!", "WELL PARKED!", "NICE MOVES!",
                            "SPOT ON!"};
    for (const char* text : praise) {
        engine::Text& t =
            uiText(g.scene, "CompleteText", c, text, {0.5f, 0.71f}, {700, 60}, {}, 44.f);
        t.color = kGo;
        t.entity().setActive(false);
        m.completeTexts.push_back(Ref<engine::Entity>(t.entity()));
    }
    engine::Entity& stars = uiObject(g.scene, "Stars", c, {0.5f, 0.68f}, {420, 120});
    for (int i = 0; i < 3; ++i)
        uiImage(g.scene, engine::cat("Star", i), stars, {0.5f, 0.5f}, {110, 110}, kCoin,
                {static_cast<float>(i - 1) * 130.f, i == 1 ? 12.f : 0.f})
            .sprite = "Star";
    stars.setActive(false);
    m.LevelCompletestars = Ref<engine::Entity>(stars);
    m.completeTimeText = Ref<engine::Text>(valueRow(g, c, "TIME", "00:00", 0.55f));
    m.completeCoins = Ref<engine::Text>(valueRow(g, c, "COINS", "200", 0.47f));
    m.CompleteTotalReward = Ref<engine::Text>(valueRow(g, c, "TOTAL", "0", 0.39f));

    engine::Button& twice =
        managerButton(g, c, "Rewarded", "x2 COINS", {.anchor = {0.5f, 0.26f}, .size = {420, 90}});
    twice.entity().setName("DoubleCoins");
    auto& reward = twice.entity().addComponent<game::SetRewardType>();
    reward.currentRewardAdType = game::RewardAdType::DoubleCoins;
    twice.onClick.insert(
        twice.onClick.begin(),
        {"SetRewardType", "SetPendingRewardType", {}, Ref<engine::Component>(reward)});
    m.doubleBtn = Ref<engine::Entity>(hiddenButton(twice, m.CompBtns));
    hiddenButton(managerButton(g, c, "Home", "HOME", {.anchor = {0.2f, 0.09f}, .size = {220, 90}}),
                 m.CompBtns);
    hiddenButton(
        managerButton(g, c, "Restart", "RETRY", {.anchor = {0.5f, 0.09f}, .size = {220, 90}}),
        m.CompBtns);
    hiddenButton(managerButton(g, c, "Next", "NEXT", {.anchor = {0.8f, 0.09f}, .size = {220, 90}}),
                 m.CompBtns);
}

void buildFailedPanel(GameplayScene& g) {
    game::LevelManagerCore& m = g.manager;
    engine::Entity& c = endPanel(g, "LevelFailedPanel", game::LevelManagerCore::kFailedPanel);
    title(g, c, "LEVEL FAILED", {0.5f, 0.9f}, 76.f).color = kWarn;
    uiText(g.scene, "Reason", c, "Three crashes end the level.", {0.5f, 0.58f}, {760, 60}, {}, 40.f)
        .color = kInk;
    hiddenButton(managerButton(g, c, "Home", "HOME", {.anchor = {0.3f, 0.2f}, .size = {260, 100}}),
                 m.failBtns);
    hiddenButton(
        managerButton(g, c, "Restart", "RETRY", {.anchor = {0.7f, 0.2f}, .size = {260, 100}}),
        m.failBtns);

    engine::Entity& popUp = card(g, g.canvas, "LevelFailedPopUp", {0.5f, 0.6f}, {600, 160}, false);
    title(g, popUp, "CRASHED!", {0.5f, 0.5f}, 80.f).color = kWarn;
    g.failedPopUp = &popUp;
}

void buildPausePanel(GameplayScene& g) {
    game::LevelManagerCore& m = g.manager;
    engine::Entity& c = endPanel(g, "PausePanel", game::LevelManagerCore::kPausePanel, 1.f);
    title(g, c, "PAUSED", {0.5f, 0.9f}, 80.f);
    hiddenButton(
        managerButton(g, c, "Resume", "RESUME", {.anchor = {0.5f, 0.55f}, .size = {380, 100}}),
        m.pauseBtns);
    hiddenButton(
        managerButton(g, c, "Restart", "RETRY", {.anchor = {0.5f, 0.38f}, .size = {380, 100}}),
        m.pauseBtns);
    hiddenButton(managerButton(g, c, "Home", "HOME", {.anchor = {0.5f, 0.21f}, .size = {380, 100}}),
                 m.pauseBtns);
}

// The revive offer after the third crash: a video puts the car back in play; the close
// button gives up and fails the level at once.
void buildRevivePanel(GameplayScene& g) {
    engine::Entity& p = uiPanel(g.scene, "RevivePanel", g.canvas, {0.02f, 0.03f, 0.05f, 0.55f});
    p.setActive(false);
    g.manager.GameManagerpanels[game::LevelManagerCore::kRevivePanel] = Ref<engine::Entity>(p);
    engine::Entity& c = card(g, p, "Card", {0.72f, 0.55f}, {760, 560});
    title(g, c, "KEEP DRIVING?", {0.5f, 0.85f}, 70.f);
    uiText(g.scene, "Offer", c, "Watch a video to undo the crashes.", {0.5f, 0.62f}, {700, 60}, {},
           36.f)
        .color = kInk;
    managerOp(g, c, "ReviveMe", "REVIVE", "reviveme",
              {.anchor = {0.5f, 0.38f}, .size = {360, 110}});
    engine::Button& close = uiButton(g.scene, "Closebtn", c,
                                     {.label = "X",
                                      .anchor = {1.f, 1.f},
                                      .size = {80, 80},
                                      .position = {-50, -50},
                                      .className = "cardetection",
                                      .operation = "Delay"});
    close.entity().setActive(false);
    p.addComponent<game::Revive>().Closebtn = Ref<engine::Entity>(close.entity());
}

}  // namespace

void buildEndPanels(GameplayScene& g) {
    buildCompletePanel(g);
    buildFailedPanel(g);
    buildPausePanel(g);
    if (g.crashesCount) buildRevivePanel(g);
    // The forwarder of the pause and end screens' buttons, on a root of its own (the first
    // one made survives the later level scenes).
    engine::Entity& forwarder = g.scene.createEntity("GamPlayUIHandler");
    auto& handler = forwarder.addComponent<game::GamPlayUIHandler>();
    const auto& panels = g.manager.GameManagerpanels;
    handler.PauseScreen = panels[game::LevelManagerCore::kPausePanel];
    handler.LevelFailedScreen = panels[game::LevelManagerCore::kFailedPanel];
    handler.LevelCompleteScreen = panels[game::LevelManagerCore::kCompletePanel];
}

}  // namespace content::gameplay
