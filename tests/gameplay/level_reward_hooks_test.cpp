// A level manager offers its reward hooks to the ad manager exactly while it lives.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/prefs/prefs.h"
#include "game/ads/RewardHooks.h"
#include "game/gameplay/GameManager.h"

namespace {

using game::RewardHookOwner;
using game::RewardHookRegistry;

// The manager is compared by pointer, so a hook left over from some other object would not pass.
TEST(LevelRewardHooks, GameManagerIsReachableWhileItsSceneIsLoadedAndNotAfter) {
    engine::PrefStore prefs;
    // The store is declared before the engine and detached after the inner block has destroyed it,
    // so it is in place for the engine's whole life.
    engine::Prefs::use(&prefs);
    auto clock = std::make_shared<engine::SimulatedClock>();
    {
        engine::Engine engine(engine::EngineConfig{clock});
        game::GameManager* manager = nullptr;
        engine.setBuildList(
            {{1, "MainMenu", [](engine::Scene&) {}},
             {2, "Gameplay", [&manager](engine::Scene& s) {
                  manager = &s.createEntity("GameManager").addComponent<game::GameManager>();
              }}});
        engine.loadSceneNow("Gameplay");
        engine.runFrame();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(RewardHookRegistry::find(RewardHookOwner::GameManager), manager);
        // The other owner's slot stays empty: a manager registers under its own key alone.
        EXPECT_EQ(RewardHookRegistry::find(RewardHookOwner::GameManagerMultiLevel), nullptr);

        engine.loadSceneNow("MainMenu");
        engine.runFrame();
        // Compared with null, since the old pointer's scene has been replaced and must not be
        // touched.
        EXPECT_EQ(RewardHookRegistry::find(RewardHookOwner::GameManager), nullptr);
    }
    engine::Prefs::use(nullptr);
}

}  // namespace
