// AdsManager, the app-open ad: loaded at start-up when the remote configuration asks for
// it, shown at once the first time, and then each time the app comes back to the
// foreground; a dismissed ad is replaced by a new request.

#include "engine/core/log.h"
#include "engine/platform/app_state.h"
#include "game/ads/AdsManager.h"
#include "game/services/FirebaseManager.h"
#include "sdk/mobileads/app_open_ad.h"

namespace game {

namespace mobileads = sdk::mobileads;

// With the remote appopenads off (its default) nothing is loaded and nothing subscribed.
engine::Routine AdsManager::StartAppOpenAd() {
    co_await engine::Wait::until([] { return remoteFetched(); });
    if (!remote() || !remote()->appopenads) co_return;
    appStateSubscription_ =
        engine::AppStateEvents::subscribe([link = link_](engine::AppState state) {
            WorkerLink::post(link, [state](AdsManager& m) { m.OnAppStateChanged(state); });
        });
    co_await engine::Wait::until([this] { return isAdsInitialized; });
    LoadAppOpenAd();
}

void AdsManager::LoadAppOpenAd() {
    if (appOpenAd) return;
    mobileads::AppOpenAd::Load(
        admobAppOpenId, mobileads::ScreenOrientation::Landscape, mobileads::AdRequest{},
        onMainThread([](AdsManager& m, const std::shared_ptr<mobileads::AppOpenAd>& ad,
                        const std::optional<mobileads::LoadAdError>& error) {
            m.appOpenLoadDone(ad, error);
        }));
}

void AdsManager::appOpenLoadDone(const std::shared_ptr<mobileads::AppOpenAd>& ad,
                                 const std::optional<mobileads::LoadAdError>& error) {
    if (error || !ad) {
        engine::Log::info("Failed To Load App Open Ad. (Reason: " +
                          (error ? error->GetMessage() : std::string("no ad")) + ")");
        return;
    }
    appOpenAd = ad;
    engine::Log::info("App Open Loaded Successfully...");
    ad->OnAdFullScreenContentOpened +=
        onMainThread([](AdsManager& m) { m.HandleAdDidPresentFullScreenContent(); });
    ad->OnAdFullScreenContentClosed +=
        onMainThread([](AdsManager& m) { m.HandleAdDidDismissFullScreenContent(); });
    ad->OnAdFullScreenContentFailed += onMainThread([](AdsManager& m, const mobileads::AdError& e) {
        m.HandleAdFailedToPresentFullScreenContent(e);
    });
    ad->OnAdImpressionRecorded +=
        onMainThread([](AdsManager& m) { m.HandleAdDidRecordImpression(); });
    // Only the first ad of the run shows as soon as it arrives.
    if (once) ShowAppOpenAd();
    once = false;
}

// Not held back by the ad-free period.
void AdsManager::ShowAppOpenAd() {
    if (!isNetConnected || isShowingAppOpenAd) return;
    if (appOpenAd) appOpenAd->Show();
}

void AdsManager::HandleAdDidPresentFullScreenContent() {
    engine::Log::info("Displayed app open ad");
    isShowingAppOpenAd = true;
}

void AdsManager::HandleAdDidDismissFullScreenContent() {
    engine::Log::info("Closed app open ad");
    appOpenAd.reset();
    isShowingAppOpenAd = false;
    LoadAppOpenAd();
}

void AdsManager::HandleAdFailedToPresentFullScreenContent(const mobileads::AdError& error) {
    engine::Log::info("Failed to present the ad (reason: " + error.GetMessage() + ")");
    appOpenAd.reset();
}

void AdsManager::HandleAdDidRecordImpression() {
    engine::Log::info("Recorded ad impression");
}

void AdsManager::OnAppStateChanged(engine::AppState state) {
    engine::Log::info(std::string("App State is ") + engine::appStateName(state));
    if (state == engine::AppState::Foreground) ShowAppOpenAd();
}

}  // namespace game
