// The daily-reward panel: the calendar widget with its seven day tiles, paying into the
// player's coin balance.

#include "content/menu/menu_scene_parts.h"
#include "content/scenes/ui_builder.h"
#include "engine/core/strings.h"
#include "engine/ui/graphic.h"
#include "game/shell/PlayerState.h"
#include "sdk/widgets/daily_reward_calendar.h"

namespace content::menu {
namespace {

using engine::Ref;

// One day's tile: its name, its reward, the today mark along its foot and the claimed cover.
void buildDayTile(MenuScene& m, engine::Entity& parent, int day,
                  sdk::widgets::DailyRewardCalendar& calendar) {
    engine::Entity& tile = uiImage(m.scene, engine::cat("Day", day), parent,
                                   {0.14f + 0.12f * (day - 1), 0.55f}, {200, 260}, kCard)
                               .entity();
    uiText(m.scene, "Name", tile, engine::cat("Day ", day), {0.5f, 0.82f}, {190, 60}, {}, 40.f);
    engine::Text& reward = uiText(m.scene, "Reward", tile, "", {0.5f, 0.45f}, {190, 70}, {}, 46.f);
    reward.color = kAccent;
    engine::Entity& today =
        uiImage(m.scene, "Today", tile, {0.5f, 0.f}, {200, 12}, kAccent, {0, 6}).entity();
    engine::Entity& claimed = uiPanel(m.scene, "Claimed", tile, {0.1f, 0.3f, 0.15f, 0.7f});
    uiText(m.scene, "Tick", claimed, "CLAIMED", {0.5f, 0.5f}, {190, 60}, {}, 36.f).color = kMarker;
    calendar.rewardLabels.push_back(Ref<engine::Text>(reward));
    calendar.todayMarks.push_back(Ref<engine::Entity>(today));
    calendar.claimedMarks.push_back(Ref<engine::Entity>(claimed));
}

}  // namespace

void buildDailyRewardPanel(MenuScene& m) {
    engine::Entity& p = panel(m, "DailyRewardPanel", kBackdrop);
    m.menu.dailyRewardPanel = Ref<engine::Entity>(p);
    auto& calendar = p.addComponent<sdk::widgets::DailyRewardCalendar>();
    calendar.coinKey = game::keys::Winscore.name;
    uiText(m.scene, "Title", p, "DAILY REWARD", {0.5f, 0.86f}, {1400, 140}, {}, 96.f).color =
        kAccent;
    for (int day = 1; day <= sdk::widgets::DailyRewardStreak::kDays; ++day)
        buildDayTile(m, p, day, calendar);
    calendar.statusText =
        Ref<engine::Text>(uiText(m.scene, "Status", p, "", {0.5f, 0.36f}, {1200, 70}, {}, 48.f));
    engine::Button& claim = uiButton(
        m.scene, "Claim", p, {.label = "CLAIM", .anchor = {0.5f, 0.24f}, .size = {360, 110}});
    claim.onClick = {{"DailyRewardCalendar", "Claim", {}, Ref<engine::Component>(calendar)}};
    calendar.claimButton = Ref<engine::Button>(claim);
    // Top left, where every screen has its way back (the coin bar holds the top right).
    menuOp(m, p, "Close", "CLOSE", "SetFalse",
           {.anchor = {0.08f, 0.92f}, .size = {220, 80}, .position = {}}, p.path());
}

}  // namespace content::menu
