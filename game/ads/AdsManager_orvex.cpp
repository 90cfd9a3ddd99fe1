// AdsManager, the Orvex video network: its start, the two background loaders, the
// listener callbacks and the readiness queries the priority chains ask.

#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsManager_orvex_relay.h"
#include "game/services/FirebaseManager.h"
#include "sdk/videoads/advertisement.h"

namespace game {

namespace videoads = sdk::videoads;

// --- The relay ----------------------------------------------------------------------------

void AdsManager::OrvexRelay::retire(std::shared_ptr<OrvexRelay> relay) {
    static std::mutex mutex;
    static std::vector<std::shared_ptr<OrvexRelay>> retired;
    // The raw pointer has to be read before the move below, which leaves relay empty. Once the
    // network has been told to forget it, the stored share keeps the object valid for a call
    // already under way.
    videoads::Advertisement::Forget(relay.get());
    // The list is shared by all managers of the process, so the lock keeps two retirements from
    // changing it at once.
    std::lock_guard lock(mutex);
    retired.push_back(std::move(relay));
}

// Each relay method posts the manager's method of the same name. forward stores decayed copies of
// the arguments, so a placement id that arrives by reference still exists when the handler runs on
// the main thread.
void AdsManager::OrvexRelay::OnInitializationComplete() {
    forward(&AdsManager::OnInitializationComplete);
}
void AdsManager::OrvexRelay::OnInitializationFailed(videoads::InitializationError error,
                                                    const std::string& message) {
    forward(&AdsManager::OnInitializationFailed, error, message);
}
void AdsManager::OrvexRelay::OnAdLoaded(const std::string& placementId) {
    forward(&AdsManager::OnAdLoaded, placementId);
}
void AdsManager::OrvexRelay::OnAdFailedToLoad(const std::string& placementId,
                                              videoads::LoadError error,
                                              const std::string& message) {
    forward(&AdsManager::OnAdFailedToLoad, placementId, error, message);
}
void AdsManager::OrvexRelay::OnShowFailure(const std::string& placementId,
                                           videoads::ShowError error, const std::string& message) {
    forward(&AdsManager::OnShowFailure, placementId, error, message);
}
void AdsManager::OrvexRelay::OnShowStart(const std::string& placementId) {
    forward(&AdsManager::OnShowStart, placementId);
}
void AdsManager::OrvexRelay::OnShowClick(const std::string& placementId) {
    forward(&AdsManager::OnShowClick, placementId);
}
void AdsManager::OrvexRelay::OnShowComplete(const std::string& placementId,
                                            videoads::ShowCompletionState state) {
    forward(&AdsManager::OnShowComplete, placementId, state);
}

// --- Start --------------------------------------------------------------------------------

engine::Routine AdsManager::LoadOrvexAds() {
    // The null test stands before the read of orvexAds. As long as the remote switch is off, the
    // routine stays at this wait and neither loader is scheduled.
    co_await engine::Wait::until([] { return remoteFetched() && remote() && remote()->orvexAds; });
    if (!OrvexAdId.empty()) InitializeOrvexAds();
    // With no game id the network never starts, and this waits for good.
    co_await engine::Wait::until([] { return videoads::Advertisement::isInitialized(); });
    // Read once, at scheduling time: a later change of timeToLoadAds does not alter the running
    // loaders.
    const float every = static_cast<float>(timeToLoadAds);
    // These repeated calls are what refills a spent placement. The listener callbacks only reset
    // flags and do not call a loader, so without the schedule each placement would load no second
    // ad.
    invokeRepeating("LoadOrvexInterstitialAd", 2.f, every, [this] { LoadOrvexInterstitialAd(); });
    invokeRepeating("LoadOrvexRewardedVideoAd", 2.f, every, [this] { LoadOrvexRewardedVideoAd(); });
}

void AdsManager::InitializeOrvexAds() {
    // Keeps a second call from initializing a network that is already running.
    if (!videoads::Advertisement::isInitialized())
        videoads::Advertisement::Initialize(OrvexAdId, false, orvex_.get());
}

// --- Loaders ------------------------------------------------------------------------------

void AdsManager::LoadOrvexInterstitialAd() {
    if (isAdsRemovedByReward) return;
    // The loading flag goes by reference, so loadOrvexPlacement sets the member itself; the ready
    // flag is only read and goes by value.
    loadOrvexPlacement(orvexInterstitialId, isOrvexInterstitialLoading, isOrvexInterstitialReady);
}

// Rewarded videos stay available during the ad-free period.
void AdsManager::LoadOrvexRewardedVideoAd() {
    loadOrvexPlacement(orvexRewardedId, isOrvexRewardedLoading, isOrvexRewardedReady);
}

void AdsManager::loadOrvexPlacement(const std::string& placementId, bool& loading, bool ready) {
    // On a scheduled call this is the usual way out: a load is pending, an ad is waiting, or there
    // is no connection. The next scheduled call looks again.
    if (loading || !isNetConnected || ready) return;
    engine::Log::info("Loading Orvex Ad: " + placementId);
    videoads::Advertisement::Load(placementId, orvex_.get());
    // Stays true until a listener callback settles this placement id, so a load is not requested
    // twice in the meantime.
    loading = true;
}

// A placement's load or view has ended: it is no longer loading and is ready or not. An id
// of neither placement changes nothing.
void AdsManager::settleOrvexPlacement(const std::string& placementId, bool ready) {
    // The interstitial id is compared first. If both placements had the same id, only the
    // interstitial flags would change and the rewarded ones would keep their values.
    if (placementId == orvexInterstitialId) {
        isOrvexInterstitialLoading = false;
        isOrvexInterstitialReady = ready;
    } else if (placementId == orvexRewardedId) {
        isOrvexRewardedLoading = false;
        isOrvexRewardedReady = ready;
    }
}

// --- Listener -----------------------------------------------------------------------------

void AdsManager::OnInitializationComplete() {
    engine::Log::info("Orvex Ads Initialized Complete.");
}

// Only logs. LoadOrvexAds goes on waiting for the network to be initialized, so the loaders stay
// unscheduled while that is not the case.
void AdsManager::OnInitializationFailed(videoads::InitializationError error,
                                        const std::string& message) {
    engine::Log::info(std::string("Orvex Ads Initialization Failed:") + videoads::errorName(error) +
                      "Message: " + message);
}

void AdsManager::OnAdLoaded(const std::string& placementId) {
    // From here on the readiness queries can answer true, and the scheduled loader skips this
    // placement.
    settleOrvexPlacement(placementId, true);
    engine::Log::info("Orvex Ad: " + placementId + " Loaded");
}

void AdsManager::OnAdFailedToLoad(const std::string& placementId, videoads::LoadError error,
                                  const std::string& message) {
    // Clears the loading flag as well, so the next scheduled call requests the placement again.
    settleOrvexPlacement(placementId, false);
    engine::Log::info("Error loading Ad Unit: " + placementId +
                      " Error: " + videoads::errorName(error) + " Message: " + message);
}

void AdsManager::OnShowFailure(const std::string& placementId, videoads::ShowError error,
                               const std::string& message) {
    // Gives up the ad that could not be shown; otherwise the chains would keep choosing it as
    // ready.
    settleOrvexPlacement(placementId, false);
    engine::Log::info("Error showing Ad Unit: " + placementId +
                      "Error: " + videoads::errorName(error) + " Message: " + message);
}

// Neither the start nor a click changes a flag. The placement counts as ready until OnShowComplete
// or OnShowFailure settles it.
void AdsManager::OnShowStart(const std::string&) {}
void AdsManager::OnShowClick(const std::string&) {}

// A shown placement is spent whatever its end; the loader asks for the next one. A rewarded
// view watched to the end then pays.
void AdsManager::OnShowComplete(const std::string& placementId,
                                videoads::ShowCompletionState state) {
    settleOrvexPlacement(placementId, false);
    // Matches the order of comparison in settleOrvexPlacement: an id shared by both placements is
    // treated as the interstitial and pays nothing. Whether the view was watched to its end is
    // decided in orvexRewardedEnded.
    if (placementId == orvexRewardedId && placementId != orvexInterstitialId)
        orvexRewardedEnded(state);
}

// --- Readiness ----------------------------------------------------------------------------

bool AdsManager::IsOrvexInterstitialLoaded() {
    // Without remote settings the answer is false, even if an ad is waiting. The direct show
    // operation does not ask this switch.
    if (isAdsRemovedByReward || !remote() || !remote()->orvexAds) return false;
    return isOrvexInterstitialReady;
}

bool AdsManager::IsOrvexRewardedVideoLoaded() {
    // Has no ad-free test, unlike the interstitial query above, in line with the loader that goes
    // on during that period.
    if (!remote() || !remote()->orvexAds) return false;
    return isOrvexRewardedReady;
}

}  // namespace game
