#pragma once
// A small demo panel for the console and its tests: a counter shown in a text, raised by a
// button, and a slider. It exercises every kind of thing the console reads and presses.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"

namespace content {

enum class CounterMood { Calm, Busy };

class CounterPanel : public engine::Component {
  public:
    // Scene content.
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Slider> slider;
    std::vector<engine::Ref<engine::Entity>> markers;

    int count = 0;
    float step = 1.f;
    bool locked = false;
    std::string title = "Counter";
    CounterMood mood = CounterMood::Calm;
    static inline int totalPresses = 0;

    void Add(int amount);
    void Lock();

    static void registerClass();

  protected:
    void onStart() override { refresh(); }

  private:
    void refresh();
};

/// The "ConsoleDemo" scene: a canvas with the counter panel.
void buildConsoleDemo(engine::Scene& scene);

}  // namespace content
