// Mode selection, the level lists and the level-load countdowns.

#include "engine/ui/rect_transform.h"
#include "game/shell/PlayerState.h"
#include "menu_fixture.h"

namespace menutest {
namespace {

using Levels = MenuFixture;

// Counts buttons that accept a press, whatever their order; children without a Button are passed
// over. firstPressable() adds the order, so the two together pin down exactly which levels are
// open.
int pressableCount(const engine::Ref<engine::Entity>& row) {
    int n = 0;
    for (auto& child : row->children())
        if (auto* b = child->getComponent<engine::Button>(); b && b->interactable) ++n;
    return n;
}

// Checks that the open buttons form one unbroken run from the start of the row: with count 3,
// children 0 to 2 must be interactable and every later one must not. Each child has to carry a
// Button, because the pointer is used without a test. An empty row passes for any count.
bool firstPressable(const engine::Ref<engine::Entity>& row, int count) {
    for (int i = 0; i < static_cast<int>(row->children().size()); ++i) {
        auto* b = row->child(static_cast<std::size_t>(i))->getComponent<engine::Button>();
        if (b->interactable != (i < count)) return false;
    }
    return true;
}

// The left edge offset falls below zero as the row scrolls left, so callers compare it with the
// negated shift.
float leftOf(const engine::Ref<engine::Entity>& row) {
    return row->getComponent<engine::RectTransform>()->offsetMin().x;
}
float rightOf(const engine::Ref<engine::Entity>& row) {
    return row->getComponent<engine::RectTransform>()->offsetMax().x;
}

// Relies on the first-run value of 1 for the Modern list, which leaves child 1, level 2, locked.
// click() has to report the refusal itself; the frame after it gives a wrongly accepted press the
// chance to show in loadScene or in the chosen level number.
TEST_F(Levels, ALockedLevelCannotBePressed) {
    game::MenuManager& menu = startMenu();
    menu.MainMenubtn("Modern");
    auto* level2 = menu.modernlevelunlock->child(1)->getComponent<engine::Button>();
    EXPECT_FALSE(level2->click());
    frame();
    EXPECT_FALSE(menu.loadScene);
    EXPECT_EQ(game::MenuManager::levelselectionnumber, 0);
}

// The shift is stored / list length * full travel, and it stays 0 for stored values up to 3. For
// the Modern list 4 / 60 * 5750 = 383.333, for City 4 / 60 * 5785 = 385.667, and for the multi
// list 10 / 10 * 1704 = 1704. A stored 61 opens no more than the 60 buttons there are, yet the
// shift is not capped: 61 / 60 * 5750 = 5845.83.
TEST_F(Levels, TheUnlockedLevelsArePressableAndTheListScrollsToTheNewest) {
    struct Case {
        const char* key;
        int stored;
        int pressable;
        float shift;  // how far the row moves left
    };
    const Case cases[] = {
        {"unlockModernlevels", 1, 1, 0.f},        {"unlockModernlevels", 3, 3, 0.f},
        {"unlockModernlevels", 4, 4, 383.333f},   {"unlockModernlevels", 60, 60, 5750.f},
        {"unlockModernlevels", 61, 60, 5845.83f}, {"unlockCitylevels", 4, 4, 385.667f},
        {"unlockMultilevels", 10, 10, 1704.f},    {"unlockMultilevels", 3, 3, 0.f},
        {"unlockMultilevels", 0, 0, 0.f},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty store, so a count left by the case before cannot open
        // levels in another list.
        engine::Prefs::deleteAll();
        engine::Prefs::setInt("unlockModernlevels", 1);  // no first-run values over the case
        // Comes after the Modern default on purpose: when the case is about the Modern list, this
        // write replaces the 1.
        engine::Prefs::setInt(c.key, c.stored);
        game::MenuManager& menu = startMenu();
        const std::string key = c.key;
        const engine::Ref<engine::Entity>& row =
            key == "unlockModernlevels" ? menu.modernlevelunlock
            : key == "unlockCitylevels" ? menu.citylevelunlock
                                        : menu.multilevelunlock;
        const float width = rightOf(row) - leftOf(row);  // the row keeps its width
        EXPECT_EQ(pressableCount(row), c.pressable) << c.key << " = " << c.stored;
        EXPECT_TRUE(firstPressable(row, c.pressable)) << c.key << " = " << c.stored;
        EXPECT_NEAR(leftOf(row), -c.shift, 0.01f) << c.key << " = " << c.stored;
        EXPECT_NEAR(width, rightOf(row) - leftOf(row), 0.01f);
    }
}

// Level numbers start at 1 and child indexes at 0, so child 0 must pass "1" and the last Modern
// child "60". The argument travels as text. A row that is reordered in the scene without rebinding
// its buttons would load the wrong level, and this is where it shows.
TEST_F(Levels, TheListsHoldSixtySixtyAndTenButtonsEachBoundToItsLevel) {
    game::MenuManager& menu = startMenu();
    struct Row {
        // Points at the menu's own reference instead of copying it, so the menu has to outlive the
        // table.
        const engine::Ref<engine::Entity>* row;
        std::size_t count;
        const char* op;
    };
    const Row rows[] = {{&menu.modernlevelunlock, 60, "levelselection"},
                        {&menu.citylevelunlock, 60, "levelselection"},
                        {&menu.multilevelunlock, 10, "multilevelselection"}};
    for (const Row& r : rows) {
        // Fatal on purpose: the inner loop indexes children up to r.count, so a shorter row must
        // end the test here.
        ASSERT_EQ((*r.row)->children().size(), r.count);
        for (std::size_t i = 0; i < r.count; ++i) {
            auto* b = (*r.row)->child(i)->getComponent<engine::Button>();
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(b->boundTo("MenuManager", r.op, std::to_string(i + 1))) << r.op << " " << i;
        }
    }
}

// However far the newest-level shift overshoots the row, the list brings its buttons back
// into view once it is shown: with every level unlocked the newest is in view, and beyond
// (skip rewards go past 60) the list is not an empty strip.
TEST_F(Levels, AListShiftedPastItsEndShowsItsNewestLevelsOnceShown) {
    // By the shift formula 60 gives 5750, 62 gives about 5941.67 and 75 gives 7187.5, which is
    // 1437.5 further than the last level needs.
    for (int unlocked : {60, 62, 75}) {
        engine::Prefs::deleteAll();
        engine::Prefs::setInt("unlockModernlevels", unlocked);
        game::MenuManager& menu = startMenu();
        menu.MainMenubtn("Modern");
        // The list corrects its position over the frames after it is shown, so the rectangles are
        // read after a second of running.
        runFor(1.0);
        // Both this view and the buttons are measured in canvas space, which takes in the row's
        // own offset; local offsets could not be compared with each other.
        const engine::Rect view = menu.modernLevelPanel->findChild("Levels")
                                      ->getComponent<engine::RectTransform>()
                                      ->canvasRect();
        int inView = 0;
        for (auto& child : menu.modernlevelunlock->children()) {
            const engine::Rect r = child->getComponent<engine::RectTransform>()->canvasRect();
            // Counts a button when its whole width lies inside the view; one cut off at either
            // side does not count. The 0.01 allows for float rounding.
            if (r.min.x >= view.min.x - 0.01f && r.max.x <= view.max.x + 0.01f) ++inView;
        }
        EXPECT_GE(inView, 10) << unlocked << " unlocked";
        // Child 59 is level 60, the last button. Both of its edges are checked, so it may not hang
        // out on either side.
        const engine::Rect newest =
            menu.modernlevelunlock->child(59)->getComponent<engine::RectTransform>()->canvasRect();
        EXPECT_LE(newest.max.x, view.max.x + 0.01f) << unlocked << ": level 60 in view";
        EXPECT_GE(newest.min.x, view.min.x - 0.01f) << unlocked << ": level 60 in view";
    }
}

// The edge offsets move by the shift from whatever the scene laid out.
TEST_F(Levels, TheScrollActsOnTheRowsOwnEdgeOffsets) {
    // Five is above the threshold of 3, so the multi list does shift. The Modern key beside it
    // keeps the first-run values from being written over this one.
    engine::Prefs::setInt("unlockMultilevels", 5);
    engine::Prefs::setInt("unlockModernlevels", 1);
    game::MenuManager& menu = startMenu();
    auto* rect = menu.multilevelunlock->getComponent<engine::RectTransform>();
    // Set after startMenu(), which has already placed the row by its own rules; from here the
    // starting offsets are known.
    rect->setOffsetMin({10.f, -40.f});
    rect->setOffsetMax({500.f, 40.f});
    menu.setUnlockLevelInFront("multiLevel");
    // Works out to 0.5 * 1704 = 852, so the left edge is expected at -862 and the right one at 500
    // - 852 = -352. The float literals matter: 5 / 10 in integers would be 0.
    const float s = 5.f / 10.f * 100.f / 100.f * 1704.f;
    EXPECT_FLOAT_EQ(rect->offsetMin().x, -(s + 10.f));
    EXPECT_FLOAT_EQ(rect->offsetMax().x, 500.f - s);
    // The scroll is horizontal, so the vertical offset has to come through unchanged.
    EXPECT_FLOAT_EQ(rect->offsetMin().y, -40.f);
    menu.setUnlockLevelInFront("Classic");  // not a list: nothing moves
    EXPECT_FLOAT_EQ(rect->offsetMin().x, -(s + 10.f));
}

// Goes through the real buttons from the garage to the level list, so it also covers the stored
// mode and level number that the next scene depends on. Five levels are opened first because a
// press on level 4 needs it unlocked.
TEST_F(Levels, AModernLevelShowsOneHundredPercentAtTwoAndAHalfSecondsAndLoadsAtThree) {
    engine::Prefs::setInt("unlockModernlevels", 5);
    game::MenuManager& menu = startMenu();
    press("CarSetting");
    pressOp("MenuManager", "ModeSelection");
    press("Modern");
    EXPECT_EQ(engine::Prefs::getString("thisModeSelected"), "Modern");
    EXPECT_TRUE(hasEvent("Modern_Mode_Selected"));
    pressOp("MenuManager", "levelselection", "4");
    EXPECT_EQ(game::MenuManager::levelselectionnumber, 4);
    EXPECT_EQ(engine::Prefs::getInt("thisLevelNumber"), 4);
    EXPECT_TRUE(shownSelf(menu.MainmenuPanels[4]));
    runFor(2.5);
    EXPECT_EQ(menu.loadingText->text, "100%");
    // Brackets the three-second mark: 2.5 + 0.4 = 2.9 is still in the menu, and a further 0.2
    // makes 3.1, after which the scene must have changed.
    runFor(0.4);
    EXPECT_EQ(engine->activeSceneName(), "MainMenu") << "still counting down";
    runFor(0.2);
    frame();
    EXPECT_EQ(engine->activeSceneName(), "Gameplay");
    EXPECT_FALSE(hasEvent("Modern_Level_Selected_4")) << "these levels log no selection";
}

// Calls levelselection() directly, so it does not matter that level 2 is locked in a fresh store.
// The mode is written after the menu has started, which shows it is read when a level is chosen or
// loaded. "Classic" has no scene of its own here, and the menu stays where it is.
TEST_F(Levels, TheStoredModeChoosesTheSceneALevelLoads) {
    struct Case {
        const char* mode;
        const char* scene;
    };
    const Case cases[] = {
        {"Modern", "Gameplay"}, {"City", "GameplayCity"}, {"Classic", "MainMenu"}};
    for (const Case& c : cases) {
        game::MenuManager& menu = startMenu();
        engine::Prefs::setString("thisModeSelected", c.mode);
        menu.levelselection(2);
        // Runs past the three-second countdown; the extra frame lets the scene change take effect.
        runFor(3.2);
        frame();
        EXPECT_EQ(engine->activeSceneName(), c.scene) << c.mode;
    }
}

// The multi list uses its own handler and its own static level number, and unlike the Modern
// levels it logs the selection. Its buttons sit on classicLevelPanel.
TEST_F(Levels, AMultiLevelChoiceLogsItsEventAndLoadsTheMultiLevelScene) {
    engine::Prefs::setInt("unlockModernlevels", 1);
    engine::Prefs::setInt("unlockMultilevels", 7);
    game::MenuManager& menu = startMenu();
    menu.MainMenubtn("multiLevel");
    EXPECT_EQ(engine::Prefs::getString("thisModeSelected"), "multiLevel");
    EXPECT_TRUE(shownSelf(menu.classicLevelPanel));
    // Drops the mode-selection event, since the comparison below demands that the level event be
    // the sole entry.
    engine::EventJournal::clear();
    pressOp("MenuManager", "multilevelselection", "7");
    EXPECT_EQ(events(), std::vector<std::string>{"multiLevel_Level_Selected_7"});
    EXPECT_EQ(game::MenuManager::multilevelselectionnumber, 7);
    runFor(2.9);
    EXPECT_EQ(engine->activeSceneName(), "MainMenu");
    runFor(0.3);
    frame();
    EXPECT_EQ(engine->activeSceneName(), "multiLevel");
}

// Panel 4 is the loading bar and panel 2 the page that holds the level lists. Going back has to
// close both the list and its page before mode selection is visible again.
TEST_F(Levels, CityPassesThroughTheLoadingBarToItsList) {
    game::MenuManager& menu = startMenu();
    menu.ModeSelection();
    press("City");
    EXPECT_EQ(engine::Prefs::getString("thisModeSelected"), "City");
    EXPECT_TRUE(hasEvent("City_Mode_Selected"));
    EXPECT_TRUE(shownSelf(menu.MainmenuPanels[4]));
    // Long enough for the whole bar to run, so what follows is the state after its ending.
    runFor(4.5);
    EXPECT_FALSE(shownSelf(menu.MainmenuPanels[4]));
    EXPECT_FALSE(shownSelf(menu.modeSelection));
    EXPECT_TRUE(shownSelf(menu.MainmenuPanels[2]));
    EXPECT_TRUE(shownSelf(menu.cityLevelPanel));
    press("BackLevelselect");
    EXPECT_FALSE(shownSelf(menu.cityLevelPanel));
    EXPECT_FALSE(shownSelf(menu.MainmenuPanels[2]));
    EXPECT_TRUE(shownSelf(menu.modeSelection));
}

// The remote flag is set before each start. Without the bar, mode selection is up at once and must
// still be up 4.5 seconds later; with it, the panel appears when the bar has finished.
TEST_F(Levels, ModeSelectionWithTheLoadingScreenWaitsForTheBar) {
    for (bool loadingScreen : {false, true}) {
        remote->LoadingScreen = loadingScreen;
        game::MenuManager& menu = startMenu();
        menu.ModeSelection();
        EXPECT_EQ(shownSelf(menu.modeSelection), !loadingScreen);
        EXPECT_EQ(shownSelf(menu.MainmenuPanels[4]), loadingScreen);
        runFor(4.5);
        EXPECT_TRUE(shownSelf(menu.modeSelection)) << "loading screen " << loadingScreen;
        EXPECT_FALSE(shownSelf(menu.MainmenuPanels[4]));
    }
}

// Two bars at once: the first to end on a stopping mode ends the other one too.
TEST_F(Levels, AnEndingThatStopsRoutinesEndsEveryOtherBar) {
    game::MenuManager& menu = startMenu();
    menu.MainMenubtn("CarSetting");
    menu.MainMenubtn("GarageBack");
    runFor(1.0);
    menu.ModeSelection();  // no loading screen: straight to mode selection
    menu.MainMenubtn("BackModeselect");
    EXPECT_EQ(menu.currentMode, "BackModeselect");
    runFor(3.5);  // the first bar ends, on the mode held now
    EXPECT_TRUE(shownSelf(menu.MainmenuPanels[1]));
    EXPECT_FALSE(shownSelf(menu.modeSelection));
    EXPECT_FALSE(shownSelf(menu.MainmenuPanels[4]));
    menu.currentMode = "GarageBack";  // what a bar still running would act on
    // The second bar would have finished within this time and, finding "GarageBack", would have
    // brought up panel 0.
    runFor(2.0);
    EXPECT_TRUE(shownSelf(menu.MainmenuPanels[1])) << "the second bar was stopped";
    EXPECT_FALSE(shownSelf(menu.MainmenuPanels[0]));
}

}  // namespace
}  // namespace menutest
