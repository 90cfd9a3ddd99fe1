#include "content/scenes/splash_scene.h"

#include "content/scenes/ads_manager_setup.h"
#include "content/scenes/ui_builder.h"
#include "game/services/FirebaseManager.h"
#include "game/shell/LoadScene.h"
#include "game/shell/Music.h"

namespace content {
namespace {

void buildServices(engine::Scene& scene) {
    engine::Entity& remote = scene.createEntity("FirebaseManager");
    remote.addComponent<game::FirebaseManager>();
    engine::Entity& ads = scene.createEntity("AdsManager");
    configureAdsManager(ads.addComponent<game::AdsManager>());
    scene.createEntity("Music").addComponent<game::Music>();
}

void buildSplashUi(engine::Scene& scene, game::LoadScene& splash) {
    engine::Entity& canvas = makeCanvas(scene, "SplashCanvas");
    uiPanel(scene, "Background", canvas, {0.07f, 0.09f, 0.13f, 1.f});
    uiText(scene, "Title", canvas, "PARKADE", {0.5f, 0.65f}, {1400, 220}, {}, 180.f).color = {
        0.96f, 0.62f, 0.1f, 1.f};

    engine::Entity& loading = uiObject(scene, "LoadingImg", canvas, {0.5f, 0.3f}, {900, 60});
    loading.addComponent<engine::Image>().color = {0.2f, 0.24f, 0.3f, 1.f};
    uiText(scene, "LoadingLabel", loading, "Loading...", {0.5f, 0.5f}, {900, 60}, {}, 44.f);

    engine::Entity& tap = uiObject(scene, "TapToStart", canvas, {0.5f, 0.3f}, {900, 140});
    engine::Button& button = uiButton(scene, "Loadbtn", tap, "TAP TO START", {0.5f, 0.5f},
                                      {700, 130}, {}, "LoadScene", "LoadScene1");
    button.interactable = false;
    tap.setActive(false);

    splash.loadingImg = engine::Ref<engine::Entity>(loading);
    splash.TapToSart = engine::Ref<engine::Entity>(tap);
    splash.Loadbtn = engine::Ref<engine::Button>(button);
}

}  // namespace

void buildSplash(engine::Scene& scene) {
    buildServices(scene);
    engine::Entity& controller = scene.createEntity("LoadScene");
    buildSplashUi(scene, controller.addComponent<game::LoadScene>());
}

}  // namespace content
