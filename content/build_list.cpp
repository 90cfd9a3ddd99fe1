#include "content/build_list.h"

#include "content/demo/counter_panel.h"
#include "content/scenes/placeholder_scene.h"

namespace content {

void registerContentClasses() {
    CounterPanel::registerClass();
}

std::vector<engine::SceneEntry> buildList() {
    return {
        {0, "Splash", placeholderScene("Splash")},
        {1, "MainMenu", placeholderScene("MainMenu")},
        {2, "Gameplay", placeholderScene("Gameplay")},
        {3, "GameplayCity", placeholderScene("GameplayCity")},
        {4, "multiLevel", placeholderScene("multiLevel")},
        {-1, "ConsoleDemo", buildConsoleDemo},
    };
}

}  // namespace content
