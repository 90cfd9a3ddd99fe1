/*
 * Runs a counter whose presses flow through Add, which updates the state, stores and logs the
 * count, then redraws the label and slider. The scene builder creates the panel and fills in its
 * references, and its buttons reach Add by registered name.
 */
#include "content/demo/counter_panel.h"

#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace content {

// While locked, a press is dropped before anything is counted, stored or logged. totalPresses is
// static, so panels share it, and it counts calls, not amounts: Add(5) raises count by 5 but
// totalPresses by 1.
void CounterPanel::Add(int amount) {
    if (locked) return;
    count += amount;
    ++totalPresses;
    engine::Prefs::setInt("demoCount", count);
    engine::Log::info(engine::cat("Counter is now ", count));
    // The mood only moves up here; a negative amount that brings count below 3 leaves it Busy.
    if (count >= 3) mood = CounterMood::Busy;
    refresh();
}

void CounterPanel::Lock() {
    locked = true;
    for (auto& m : markers)
        if (m) m->setActive(false);
}

void CounterPanel::refresh() {
    if (auto* t = label.get()) t->text = engine::cat(title, ": ", count);
    // Ten counts make one unit on the slider, so a count of 3 shows as 0.3. The value is set
    // without notifying, so a redraw does not look like user input.
    if (auto* s = slider.get()) s->setValueWithoutNotify(static_cast<float>(count) / 10.f);
}

// These strings are the names used from outside; renaming "Add" here also means changing the
// button bindings below.
void CounterPanel::registerClass() {
    engine::registerClass<CounterPanel>("CounterPanel")
        .op("Add", &CounterPanel::Add)
        .op("Lock", &CounterPanel::Lock)
        .field("count", &CounterPanel::count)
        .field("step", &CounterPanel::step)
        .field("locked", &CounterPanel::locked)
        .field("title", &CounterPanel::title)
        .field("mood", &CounterPanel::mood)
        .enumNames("mood", {{"Calm", 0}, {"Busy", 1}})
        .field("label", &CounterPanel::label)
        .field("markers", &CounterPanel::markers)
        .staticField("totalPresses", &CounterPanel::totalPresses);
}

namespace {

engine::Entity& uiObject(engine::Scene& s, const char* name, engine::Entity* parent,
                         engine::Vec2 pos, engine::Vec2 size) {
    engine::Entity& e = s.createEntity(name, parent);
    e.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, size, pos);
    return e;
}

}  // namespace

void buildConsoleDemo(engine::Scene& s) {
    engine::Entity& canvas = s.createEntity("Canvas");
    canvas.addComponent<engine::Canvas>();
    engine::Entity& panel = uiObject(s, "Panel", &canvas, {0, 0}, {800, 500});
    panel.addComponent<engine::Image>().color = {0.1f, 0.12f, 0.16f, 0.9f};
    // Added before its label, slider and markers exist; refresh skips a label or slider that is
    // not set.
    auto& counter = panel.addComponent<CounterPanel>();

    engine::Entity& label = uiObject(s, "Label", &panel, {0, 150}, {700, 80});
    counter.label = engine::Ref<engine::Text>(label.addComponent<engine::Text>());

    engine::Entity& add = uiObject(s, "AddButton", &panel, {-150, 0}, {250, 90});
    add.addComponent<engine::Image>();
    add.addComponent<engine::Button>().bind("CounterPanel", "Add", "1");
    engine::Entity& add5 = uiObject(s, "AddFiveButton", &panel, {150, 0}, {250, 90});
    add5.addComponent<engine::Image>();
    add5.addComponent<engine::Button>().bind("CounterPanel", "Add", "5");
    add5.getComponent<engine::Button>()->interactable = false;

    engine::Entity& slider = uiObject(s, "Slider", &panel, {0, -150}, {600, 40});
    slider.addComponent<engine::Image>();
    counter.slider = engine::Ref<engine::Slider>(slider.addComponent<engine::Slider>());

    for (int i = 0; i < 3; ++i) {
        // The markers stand in a row at x = -200, 0 and 200.
        engine::Entity& m = uiObject(s, "Marker", &panel, {-200.f + 200.f * i, -220}, {40, 40});
        m.addComponent<engine::Image>();
        counter.markers.emplace_back(m);
    }
}

}  // namespace content
