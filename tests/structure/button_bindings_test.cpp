// Every button and slider of every scene is bound to an operation that exists, with an
// argument it acts on, checked as soon as the scene is built: a typo in a scene builder fails
// here, not when a player presses the button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/build_list.h"
#include "engine/core/class_registry.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_module.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/register_game.h"
#include "vehicle/vehicle_classes.h"

namespace {

using engine::ActionBinding;

// What is wrong with one binding of a widget: its operation, its argument or its target.
std::string bindingProblem(const ActionBinding& b, bool runtimeArgument) {
    // Checked first because it covers an unknown class as well: the empty string means the class,
    // operation and argument are in order, and any other text is the problem to report.
    std::string problem = engine::ClassRegistry::global().checkBinding(b.className, b.operation,
                                                                       b.argument, runtimeArgument);
    if (!problem.empty()) return problem;
    // cls is used below without a null check, so this lookup relies on the early return above
    // having dealt with a class the registry does not know.
    const engine::ClassInfo* cls = engine::ClassRegistry::global().find(b.className);
    // A binding without a target passes. A target that is set must convert through the class's
    // fromComponent, so a class that has no such function reports any target as wrong.
    if (b.target.get() && !(cls->fromComponent && cls->fromComponent(b.target.get())))
        return "its target is not a " + b.className;
    return {};
}

// Returns one line of text per broken binding, and adds to checked for good and broken ones alike.
// The caller keeps the same counter across scenes, so it must not be reset here.
std::vector<std::string> problemsInLoadedScenes(const engine::Engine& engine, int& checked) {
    std::vector<std::string> found;
    auto report = [&](const engine::Component& widget, const ActionBinding& b, bool runtime) {
        ++checked;
        const std::string problem = bindingProblem(b, runtime);
        if (!problem.empty())
            found.push_back(widget.entity().path() + " -> " + b.className + "." + b.operation +
                            (b.argument.empty() ? "" : " " + b.argument) + ": " + problem);
    };
    for (engine::Button* button : engine.findComponents<engine::Button>(true))
        for (const ActionBinding& b : button->onClick) report(*button, b, false);
    for (engine::Slider* slider : engine.findComponents<engine::Slider>(true))
        for (const ActionBinding& b : slider->onValueChanged) report(*slider, b, true);
    return found;
}

// Member order matters: clock stands before engine because the engine's initialiser takes it, and
// store outlives the engine because members are destroyed in reverse order.
class ButtonBindings : public ::testing::Test {
  protected:
    ButtonBindings() {
        engine::Prefs::use(&store);
        game::registerGameClasses();
        content::registerContentClasses();
        vehicle::registerVehicleClasses();
        engine::PhysicsModule::install(engine);
        engine.setBuildList(content::buildList());
    }
    // The body of a destructor runs before the members go, so Prefs lets go of the store while the
    // store still exists.
    ~ButtonBindings() override { engine::Prefs::use(nullptr); }

    engine::PrefStore store;
    std::shared_ptr<engine::SimulatedClock> clock = std::make_shared<engine::SimulatedClock>();
    engine::Engine engine{{clock, 0.02f}};
};

TEST_F(ButtonBindings, TheCheckNamesAMissingClassOperationOrArgument) {
    auto& registry = engine::ClassRegistry::global();
    EXPECT_NE(registry.checkBinding("NoSuchClass", "Play", ""), "");
    EXPECT_NE(registry.checkBinding("MenuManager", "NoSuchOperation", ""), "");
    // The next two checks differ by two swapped letters, which shows that the argument itself is
    // looked up and not just tested for being present.
    EXPECT_EQ(registry.checkBinding("MenuManager", "MainMenubtn", "Play"), "");
    EXPECT_NE(registry.checkBinding("MenuManager", "MainMenubtn", "Paly"), "")
        << "a name the dispatch does not know does nothing when pressed";
    EXPECT_EQ(registry.checkBinding("MenuManager", "levelselection", "12"), "");
    EXPECT_NE(registry.checkBinding("MenuManager", "levelselection", "twelve"), "");
    EXPECT_NE(registry.checkBinding("MenuManager", "ModeSelection", "extra"), "")
        << "an operation without an argument given one";
}

// A scene that does not load ends the test, while a scene with broken bindings is reported with
// its whole list and the loop goes on to the next.
TEST_F(ButtonBindings, EveryBoundOperationAndArgumentResolvesWhenTheSceneIsBuilt) {
    int checked = 0;
    for (const engine::SceneEntry& entry : content::buildList()) {
        ASSERT_TRUE(engine.loadSceneNow(entry.name)) << entry.name;
        std::string list;
        for (const std::string& p : problemsInLoadedScenes(engine, checked)) list += "\n  " + p;
        EXPECT_TRUE(list.empty()) << "scene " << entry.name << ":" << list;
    }
    // Without this floor the test would pass when no widgets are found, since an empty search also
    // gives an empty list of problems.
    EXPECT_GT(checked, 100) << "the menu and level scenes bind far more than this";
}

}  // namespace
