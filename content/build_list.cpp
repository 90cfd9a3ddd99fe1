/*
 * Builds the scene table by joining the game's indexed scenes with the developer ones, and
 * registers two of content's component classes in a separate call. The scene entries carry builder
 * functions, so making the list lays out no scene.
 */
#include "content/build_list.h"

#include "content/autopilot/autopilot_run.h"
#include "content/celebration/celebration_scene.h"
#include "content/demo/counter_panel.h"
#include "content/freedrive/free_drive_scene.h"
#include "content/gameplay/gameplay_scene.h"
#include "content/levels/level_map_scene.h"
#include "content/levels/level_root.h"
#include "content/menu/main_menu_scene.h"
#include "content/multilevel/multilevel_scene.h"
#include "content/samples/render_sample.h"
#include "content/scenes/splash_scene.h"
#include "content/test_drive/test_drive_scene.h"
#include "game/shell/GameModes.h"

namespace content {

void registerContentClasses() {
    CounterPanel::registerClass();
    LevelRoot::registerClass();
}

std::vector<engine::SceneEntry> gameScenes() {
    // The free-drive entry takes its index and name from the game's shared constants, so a change
    // there carries through to this list.
    return {
        {0, "Splash", buildSplash},
        {1, "MainMenu", buildMainMenu},
        {2, "Gameplay", buildGameplay},
        {3, "GameplayCity", buildGameplayCity},
        {4, "multiLevel", buildMultiLevel},
        {game::kFreeDriveSceneIndex, std::string(game::kFreeDriveSceneName), buildFreeDrive},
    };
}

std::vector<engine::SceneEntry> developerScenes() {
    // The entries spelled out here have -1 in place of a build index.
    return {
        {-1, "ConsoleDemo", buildConsoleDemo},   testDriveSceneEntry(), celebrationSceneEntry(),
        {-1, "RenderSample", buildRenderSample}, levelMapSceneEntry(),  autopilotSceneEntry(),
    };
}

std::vector<engine::SceneEntry> buildList() {
    std::vector<engine::SceneEntry> all = gameScenes();
    // The temporary vector lives until the loop ends, so its entries can be moved out.
    for (engine::SceneEntry& entry : developerScenes()) all.push_back(std::move(entry));
    return all;
}

}  // namespace content
