// Mode selection and the three level lists. Each list is a horizontal scroll view over a row
// of level buttons; the row's left edge offset is 0 and its button spacing is the list's
// scroll width over its level count, which the menu's scroll to the newest level assumes.

#include "content/menu/menu_scene_parts.h"
#include "content/scenes/ui_builder.h"
#include "engine/core/strings.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "game/shell/GameModes.h"

namespace content::menu {
namespace {

using engine::Ref;
using game::MenuManager;

struct ListLayout {
    const char* name;                    // the list object: its title over its scroll view
    const char* title;                   // the title, naming the mode
    const char* rowName;                 // the parent of its buttons
    const char* operation;               // the handler each button calls with its level number
    const MenuManager::LevelList& size;  // its button count and scroll width
    float buttonSize;
};
constexpr ListLayout kModern{"ModernLevelPanel", "MODERN: CHOOSE A LEVEL",   "ModernLevels",
                             "levelselection",   MenuManager::kModernLevels, 80.f};
constexpr ListLayout kCity{"CityLevelPanel", "CITY: CHOOSE A LEVEL",   "CityLevels",
                           "levelselection", MenuManager::kCityLevels, 80.f};
constexpr ListLayout kMulti{"MultiLevelPanel",     "MULTI-LEVEL: CHOOSE A LEVEL", "MultiLevels",
                            "multilevelselection", MenuManager::kMultiLevels,     150.f};
// The free-drive button's road-sign green.
constexpr engine::Vec4 kOpenRoad{0.2f, 0.56f, 0.32f, 1.f};
// Empty slots before level 1, so that the newest level lands near the front once scrolled.
constexpr float kLeadingSlots = 2.f;

// Returns the list: its title and, below it, the scroll view ("Levels") over the row of
// buttons. The title is not inside the view, which clips what it holds to its own rect.
// row receives the parent of the buttons.
engine::Entity& buildList(MenuScene& m, engine::Entity& parent, const ListLayout& list,
                          Ref<engine::Entity>& row) {
    const int levels = list.size.levels;
    const float spacing = list.size.width / static_cast<float>(levels);
    const float viewHeight = list.buttonSize + 60.f;
    engine::Entity& group = uiObject(m.scene, list.name, parent, {0.5f, 0.5f}, {1700, 900});
    uiText(m.scene, "Title", group, list.title, {0.5f, 0.5f}, {1400, 140}, {0, 389}, 96.f).color =
        kAccent;
    engine::Entity& view =
        uiImage(m.scene, "Levels", group, {0.5f, 0.5f}, {1700, viewHeight}, kCard).entity();
    engine::Entity& content = m.scene.createEntity(list.rowName, &view);
    auto& rect = content.addComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.f, 0.5f};
    rect.pivot = {0.f, 0.5f};
    rect.setOffsetMin({0.f, -viewHeight / 2});
    rect.setOffsetMax({(static_cast<float>(levels) + 2 * kLeadingSlots) * spacing, viewHeight / 2});
    for (int level = 1; level <= levels; ++level) {
        const float x = (kLeadingSlots + static_cast<float>(level) - 0.5f) * spacing;
        engine::Button& button = uiButton(m.scene, engine::cat("Level", level), content,
                                          {.label = std::to_string(level),
                                           .anchor = {0.f, 0.5f},
                                           .size = {list.buttonSize, list.buttonSize},
                                           .position = {x, 0.f},
                                           .className = "MenuManager",
                                           .operation = list.operation,
                                           .argument = std::to_string(level)});
        button.interactable = false;
    }
    auto& scroll = view.addComponent<engine::ScrollView>();
    scroll.content = Ref<engine::RectTransform>(rect);
    group.setActive(false);
    row = Ref<engine::Entity>(content);
    return group;
}

}  // namespace

void buildModeSelection(MenuScene& m) {
    engine::Entity& p = panel(m, "ModeSelection", kBackdrop);
    m.menu.modeSelection = Ref<engine::Entity>(p);
    uiText(m.scene, "Title", p, "CHOOSE A MODE", {0.5f, 0.86f}, {1400, 140}, {}, 96.f).color =
        kAccent;
    // Three cards side by side, a gap between them; under them the free drive, which loads
    // its scene by name (it has no levels to choose).
    labelSize(menuButton(m, p, "Modern", "MODERN", {.anchor = {0.26f, 0.6f}, .size = {420, 260}}),
              56.f);
    labelSize(menuButton(m, p, "City", "CITY", {.anchor = {0.5f, 0.6f}, .size = {420, 260}}), 56.f);
    labelSize(menuButton(m, p, "multiLevel", "MULTI-LEVEL",
                         {.anchor = {0.74f, 0.6f}, .size = {420, 260}}),
              56.f);
    engine::Button& freeDrive =
        menuOp(m, p, "FreeDrive", "FREE DRIVE", "LoadScene",
               {.anchor = {0.5f, 0.38f}, .size = {900, 120}, .position = {}},
               std::string(game::kFreeDriveSceneName));
    labelSize(freeDrive, 52.f);
    freeDrive.entity().getComponent<engine::Image>()->color = kOpenRoad;
    menuButton(m, p, "BackModeselect", "BACK", {.anchor = {0.08f, 0.92f}, .size = {220, 80}});
    // Above the bottom strip, where the banner ad sits.
    menuOp(m, p, "PromoBrannoc", "Brannoc", "AD_BrannocModeSelection",
           {.anchor = {0.5f, 0.25f}, .size = {300, 90}})
        .entity()
        .getComponent<engine::Image>()
        ->color = kCalm;
}

void buildLevelPanel(MenuScene& m) {
    engine::Entity& p = panel(m, "LevelSelectionPanel", kBackdrop);
    m.menu.MainmenuPanels[MenuManager::kLevelPanel] = Ref<engine::Entity>(p);
    menuButton(m, p, "BackLevelselect", "BACK", {.anchor = {0.08f, 0.92f}, .size = {220, 80}});
    m.menu.modernLevelPanel =
        Ref<engine::Entity>(buildList(m, p, kModern, m.menu.modernlevelunlock));
    m.menu.cityLevelPanel = Ref<engine::Entity>(buildList(m, p, kCity, m.menu.citylevelunlock));
    m.menu.classicLevelPanel =
        Ref<engine::Entity>(buildList(m, p, kMulti, m.menu.multilevelunlock));
}

}  // namespace content::menu
