/*
 * Decides on each frame whether the splash screen may offer its start button, then leaves for the
 * next scene when LoadScene1 runs. Until the remote flags arrive only the timeout can open the
 * gate; afterwards a ready splash ad can open it sooner.
 */
#include "game/shell/LoadScene.h"

#include "engine/core/class_registry.h"
#include "engine/core/engine.h"
#include "game/ads/AdmobBanner.h"
#include "game/ads/AdsManager.h"
#include "game/services/FirebaseManager.h"

namespace game {

void LoadScene::onStart() {
    CallOnce = true;
    // loadingTime is a point in time, not a duration: a scene started at 4 s times out once the
    // clock passes 14 s.
    loadingTime = static_cast<float>(engine::Time::time()) + kGateSeconds;
}

bool LoadScene::timedOut() const {
    return engine::Time::time() > loadingTime;
}

void LoadScene::openGate() {
    if (auto* img = loadingImg.get()) img->setActive(false);
    if (auto* tap = TapToSart.get()) tap->setActive(true);
    if (auto* btn = Loadbtn.get()) btn->interactable = true;
}

// The remote flag allows an early start, the splash interstitial is held, and the menu's
// small banner request is still under way.
bool LoadScene::splashAdReadyEarly() const {
    FirebaseManager* remote = FirebaseManager::Instance;
    AdsManager* ads = AdsManager::Instance;
    return remote && ads && remote->taptostart && ads->isSplashAdLoaded() &&
           ads->isLoadingAdmobBanner;
}

void LoadScene::onUpdate() {
    // The acquire load pairs with the release store in FirebaseManager::applyFlags, so the flags
    // read below are the fetched ones.
    if (!FirebaseManager::isVariablesFetched.load(std::memory_order_acquire)) {
        if (timedOut() && CallOnce) {
            openGate();
            CallOnce = false;
        }
        return;
    }
    FirebaseManager* remote = FirebaseManager::Instance;
    const bool bothOn = remote && remote->admobAds && remote->taptostart;
    if (!bothOn && timedOut() && CallOnce) {
        openGate();
        CallOnce = false;
    }
    // With both flags on, the timeout opens the gate here and CallOnce stays true, so openGate can
    // run on many frames; it sets the same three states each time.
    if ((timedOut() && CallOnce) || splashAdReadyEarly()) openGate();
}

void LoadScene::LoadScene1() {
    FirebaseManager* remote = FirebaseManager::Instance;
    AdsManager* ads = AdsManager::Instance;
    // The ad is requested only if it is already loaded, so a missing one does not delay the scene
    // change.
    if (remote && ads && remote->taptostart && ads->isSplashAdLoaded())
        ads->ShowInterstitialAdSplash(InterstitialAdnetwork::AdmobInterstitial);
    if (auto* banner = entity().scene().engine().findComponent<AdmobBanner>()) banner->hideBanner();
    // Loaded by build index, so the order of scenes in the build matters here.
    entity().scene().engine().loadScene(1);
}

void LoadScene::registerClass() {
    engine::registerClass<LoadScene>("LoadScene")
        .op("LoadScene1", &LoadScene::LoadScene1)
        .field("loadingTime", &LoadScene::loadingTime)
        .field("CallOnce", &LoadScene::CallOnce)
        .field("loadingImg", &LoadScene::loadingImg)
        .field("TapToSart", &LoadScene::TapToSart)
        .field("Loadbtn", &LoadScene::Loadbtn);
}

}  // namespace game
