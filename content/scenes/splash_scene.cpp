/*
 * Builds the splash in two steps: the service entities first, then a canvas whose widgets are
 * handed to the LoadScene component on a controller entity. The component has to exist before the
 * UI is built, because buildSplashUi ends by storing references in it. The loading bar and the tap
 * prompt hang from the same canvas point; the bar starts active and the prompt inactive.
 */
#include "content/scenes/splash_scene.h"

#include "content/scenes/ads_manager_setup.h"
#include "content/scenes/ui_builder.h"
#include "game/ads/AdmobBanner.h"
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
    // The splash's own banner, shown when the remote configuration asks for it.
    auto& banner = scene.createEntity("AdmobBanner").addComponent<game::AdmobBanner>();
    banner.BannerID = "ca-app-pub-7400219500000001/1000000031";
    banner.BannerPOS = game::AdmobBanner::BannerPos::BottomCenter;
}

// The loading picture: a row of parking bays seen from above, a red car in the middle one.
void buildParkingPicture(engine::Scene& scene, engine::Entity& canvas) {
    engine::Entity& picture = uiObject(scene, "ParkingPicture", canvas, {0.5f, 0.47f}, {900, 220});
    const engine::Vec4 line{0.85f, 0.87f, 0.9f, 1.f};
    for (int i = 0; i < 6; ++i) {
        // Line centres run -450, -270, -90, 90, 270, 450, so six lines bound five bays of 180. The
        // car, at x = 0, sits in the middle one between -90 and 90.
        const float x = -450.f + 180.f * static_cast<float>(i);
        uiImage(scene, "BayLine", picture, {0.5f, 0.5f}, {10, 220}, line, {x, 0});
    }
    // The width is the 900 between the outer line centres plus half a 10-unit line at either end,
    // which closes the corners.
    uiImage(scene, "BayEdge", picture, {0.5f, 0.f}, {910, 10}, line);
    engine::Entity& car = uiObject(scene, "Car", picture, {0.5f, 0.5f}, {110, 180}, {0, 6});
    // Wheel centres at 58 with a width of 22 reach 69, while the 110-wide body ends at 55, so 14
    // units of each wheel show beside it.
    for (float wx : {-58.f, 58.f})
        for (float wy : {-52.f, 52.f})
            uiImage(scene, "Wheel", car, {0.5f, 0.5f}, {22, 44}, {0.05f, 0.05f, 0.06f, 1.f},
                    {wx, wy});
    auto& body = car.addComponent<engine::Image>();
    body.sprite = "Rounded";
    body.color = {0.86f, 0.12f, 0.1f, 1.f};
    uiImage(scene, "Windscreen", car, {0.5f, 0.62f}, {86, 40}, {0.16f, 0.2f, 0.27f, 1.f}).sprite =
        "Rounded";
    uiImage(scene, "Roof", car, {0.5f, 0.4f}, {90, 60}, {0.72f, 0.08f, 0.07f, 1.f}).sprite =
        "Rounded";
}

void buildSplashUi(engine::Scene& scene, game::LoadScene& splash) {
    engine::Entity& canvas = makeCanvas(scene, "SplashCanvas");
    uiPanel(scene, "Background", canvas, {0.07f, 0.09f, 0.13f, 1.f});
    engine::Text& title =
        uiText(scene, "Title", canvas, "PARKADE", {0.5f, 0.74f}, {1400, 220}, {}, 180.f);
    title.color = {0.96f, 0.62f, 0.1f, 1.f};
    title.bold = true;
    buildParkingPicture(scene, canvas);

    // The label is made a child of the bar, so the one reference kept in splash.loadingImg covers
    // both.
    engine::Entity& loading =
        uiImage(scene, "LoadingImg", canvas, {0.5f, 0.22f}, {900, 60}, {0.2f, 0.24f, 0.3f, 1.f})
            .entity();
    uiText(scene, "LoadingLabel", loading, "Loading...", {0.5f, 0.5f}, {900, 60}, {}, 44.f);

    engine::Entity& tap = uiObject(scene, "TapToStart", canvas, {0.5f, 0.22f}, {900, 140});
    // The target is given as strings, so renaming the class or its operation will not fail to
    // compile here.
    engine::Button& button = uiButton(scene, "Loadbtn", tap,
                                      {.label = "TAP TO START",
                                       .anchor = {0.5f, 0.5f},
                                       .size = {700, 130},
                                       .className = "LoadScene",
                                       .operation = "LoadScene1"});
    // The button and its prompt are held back separately: activating TapToStart alone leaves the
    // button non-interactable, which is why splash receives a reference to each.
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
