// AdsManager, rewarded videos: the AdMob placement (load, callbacks, show), the show by
// network, the priority chain with its two panels, the Orvex view's end, the reward dispatch
// and the Facebook placement (which runs only when its routine is started).

#include <exception>
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsManager_orvex_relay.h"
#include "game/ads/RewardHooks.h"
#include "game/services/FirebaseManager.h"
#include "game/shell/CoinBalance.h"
#include "game/shell/GameModes.h"
#include "game/shell/PlayerState.h"
#include "sdk/audience/rewarded_video_ad.h"
#include "sdk/mobileads/rewarded_ad.h"
#include "sdk/videoads/advertisement.h"

namespace game {

namespace mobileads = sdk::mobileads;
using Network = RewardedAdnetwork;

namespace {
// What a completed view pays when the pending reward is a fixed amount.
constexpr std::int32_t kFixedRewardCoins = 300;

// The scenes the dispatch recognises by build index.
constexpr int kModernScene = 2;
// These indices must match the build's scene order. They decide which manager receives a reward,
// and freeDriveHooks answers only outside 2, 3 and 4.
constexpr int kCityScene = 3;
constexpr int kMultiLevelScene = 4;

void setPanel(const engine::Ref<engine::Entity>& panel, bool on) {
    // A reference that yields no entity is skipped, so a panel absent from the current scene does
    // not stop a reward.
    if (engine::Entity* p = panel.get()) p->setActive(on);
}

// The level manager a recorded "scriptName" names, if any.
std::optional<RewardHookOwner> managerNamed(const std::string& scriptName) {
    // The texts must equal those recordRewardScene writes. Any other stored text names no manager,
    // and the callers then skip the hook.
    if (scriptName == "gameManager") return RewardHookOwner::GameManager;
    if (scriptName == "gameManagerMultiLevel") return RewardHookOwner::GameManagerMultiLevel;
    return std::nullopt;
}
}  // namespace

// --- The AdMob placement ------------------------------------------------------------------

void AdsManager::InitializeAdmobRewardedVideoAd() {
    if (admobRewardedVideoId.empty()) {
        engine::Log::info("Admob Rewarded Video ID Cannot Be Empty...");
        return;
    }
    LoadAndRequestAdmobRewardedVideoAd();
}

// Checks the connection and nothing else. A call while an ad is held sends another request, and
// the ad that arrives takes the held one's place.
void AdsManager::LoadAndRequestAdmobRewardedVideoAd() {
    if (isNetConnected) LoadRewardedAd();
}

// Rewarded requests carry no keyword.
void AdsManager::LoadRewardedAd() {
    mobileads::RewardedAd::Load(
        admobRewardedVideoId, mobileads::AdRequest{},
        onMainThread([](AdsManager& m, const std::shared_ptr<mobileads::RewardedAd>& ad,
                        const std::optional<mobileads::LoadAdError>& error) {
            m.rewardedLoadDone(ad, error);
        }));
}

void AdsManager::rewardedLoadDone(const std::shared_ptr<mobileads::RewardedAd>& ad,
                                  const std::optional<mobileads::LoadAdError>& error) {
    // On failure rewardVideoAd keeps what it had, and no retry starts here.
    if (error || !ad) {
        isLoadingAdmobRewarded = false;
        engine::Log::error(std::string("Rewarded ad failed to load an ad with error : ") +
                           (error ? error->ToString() : ""));
        return;
    }
    isLoadingAdmobRewarded = true;
    engine::Log::info("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
    // Replaces the earlier ad and gives up this class's share of it. The handlers attached next
    // belong to the new ad alone.
    rewardVideoAd = ad;
    RegisterEventHandlers(ad);
}

// Overload for rewarded ads, chosen by the argument type. It must run once per loaded ad, since +=
// would otherwise attach a second set of handlers and each ended view would send two requests.
void AdsManager::RegisterEventHandlers(const std::shared_ptr<mobileads::RewardedAd>& ad) {
    auto logOnly = [this](const char* text) {
        return onMainThread([text](AdsManager&) { engine::Log::info(text); });
    };
    ad->OnAdImpressionRecorded += logOnly("Rewarded ad recorded an impression.");
    ad->OnAdClicked += logOnly("Rewarded ad was clicked.");
    ad->OnAdFullScreenContentOpened += logOnly("Rewarded ad full screen content opened.");
    // Closing requests the next ad but pays nothing. The reward comes through the callback that
    // ShowRewardedAd passes, so a view closed too early earns none.
    ad->OnAdFullScreenContentClosed += onMainThread([](AdsManager& m) {
        m.rewardedViewEnded();
        engine::Log::info("Rewarded ad full screen content closed.");
    });
    ad->OnAdFullScreenContentFailed +=
        onMainThread([](AdsManager& m, const mobileads::AdError& error) {
            m.rewardedViewEnded();
            engine::Log::error("Rewarded ad failed to open full screen content with error : " +
                               error.ToString());
        });
}

// The shown (or unshowable) ad stays in place until the new request replaces it.
void AdsManager::rewardedViewEnded() {
    isLoadingAdmobRewarded = false;
    // Goes straight to the request without the connection check; if that fails, rewardedLoadDone
    // logs it and the loading has to be started again from elsewhere.
    LoadRewardedAd();
}

bool AdsManager::IsAdmobRewardedLoaded() {
    // A spent ad stays in rewardVideoAd until its successor arrives, so a pointer that is not null
    // proves little; the ad itself has to confirm.
    return rewardVideoAd && rewardVideoAd->CanShowAd();
}

bool AdsManager::IsAdmobRewardedVideoLoaded() {
    return rewardVideoAd != nullptr && IsAdmobRewardedLoaded();
}

void AdsManager::ShowRewardedAd() {
    if (!IsAdmobRewardedVideoLoaded()) return;
    // The earned reward runs the common dispatch on the main thread, separately from the closed
    // event.
    rewardVideoAd->Show(
        onMainThread([](AdsManager& m, const mobileads::Reward&) { m.HandleUserEarnedReward(); }));
}

// --- Showing one network ------------------------------------------------------------------

bool AdsManager::showOrvexRewarded() {
    // Like its interstitial counterpart, it reports only that Show was called. Payment follows
    // later, from OnShowComplete through orvexRewardedEnded.
    if (!sdk::videoads::Advertisement::isInitialized() || !isOrvexRewardedReady) return false;
    sdk::videoads::Advertisement::Show(orvexRewardedId, orvex_.get());
    return true;
}

// Has neither an ad-free nor a connection check, unlike showInterstitial: rewarded videos are
// offered in the ad-free period too, and runRewardedChain tests the connection itself.
void AdsManager::ShowRewardedVideoAd(Network adNetwork) {
    switch (adNetwork) {
        case Network::AdmobRewardedVideo:
            ShowRewardedAd();
            break;
        case Network::OrvexRewardedVideo:
            showOrvexRewarded();
            break;
        case Network::OrvexRewardedVideoOrAdmobRewardedVideoOrRewardedInterstitial:
            // Orvex gets the first try, and AdMob is asked only if Orvex is not initialized or has
            // no ad ready.
            if (!showOrvexRewarded()) ShowRewardedAd();
            break;
        case Network::AdmobRewardedInterstitial:
        case Network::FacebookRewardedVideo:
            break;
    }
}

// --- The priority chain -------------------------------------------------------------------

namespace {
// The networks in the order the remote priority asks; empty for another priority.
std::vector<Network> rewardedOrder(int adsPriority) {
    // The lists differ in length, since Facebook appears only under priority 2. Priority 3 asks
    // Orvex, then AdMob.
    switch (adsPriority) {
        case 1:
            return {Network::AdmobRewardedVideo, Network::OrvexRewardedVideo};
        case 2:
            return {Network::FacebookRewardedVideo, Network::AdmobRewardedVideo,
                    Network::OrvexRewardedVideo};
        case 3:
            return {Network::OrvexRewardedVideo, Network::AdmobRewardedVideo};
        default:
            return {};
    }
}
}  // namespace

bool AdsManager::rewardedReady(Network network) {
    switch (network) {
        case Network::AdmobRewardedVideo:
            return IsAdmobRewardedVideoLoaded();
        case Network::OrvexRewardedVideo:
            return IsOrvexRewardedVideoLoaded();
        case Network::FacebookRewardedVideo:
            return IsFacebookRewardedVideoLoaded();
        // The combined value and the rewarded interstitial are no single network to ask, so they
        // count as not ready.
        default:
            return false;
    }
}

void AdsManager::ShowRewardedAdPriority() {
    // Covers choosing and starting the view. The reward is paid later from a callback, outside
    // this block, so an exception thrown there is not caught here.
    try {
        runRewardedChain();
    } catch (const std::exception& e) {
        engine::Log::error(e.what());
    }
}

void AdsManager::runRewardedChain() {
    FirebaseManager* flags = remote();
    if (!flags) return;
    const std::vector<Network> order = rewardedOrder(flags->adsPriority);
    // Tested before the connection, so an unknown priority brings up neither panel: the player
    // sees nothing happen.
    if (order.empty()) return;
    if (!isNetConnected) {
        setPanel(noInternetPanel, true);
        return;
    }
    // With priority 1, AdMob not ready and Orvex ready, Orvex is shown and the method returns. The
    // panel for missing ads appears only after the whole list has been refused.
    for (Network network : order) {
        if (rewardedReady(network)) {
            ShowRewardedVideoAd(network);
            return;
        }
    }
    // The medium rectangle is taken away before the panel appears.
    hideMediumRectAdPriority();
    setPanel(noAdsAvailable, true);
}

// --- The Orvex view's end -----------------------------------------------------------------

// A completed view pays: a pending skip first (whatever the reward type), else the reward.
void AdsManager::orvexRewardedEnded(sdk::videoads::ShowCompletionState state) {
    if (state != sdk::videoads::ShowCompletionState::COMPLETED) return;
    // A counter of 1 stands for a pending skip and 0 for none; any other value pays nothing here.
    // With the counter at 1 and the type DoubleCoins, an Orvex view skips the level, while an
    // AdMob view doubles the coins and leaves the counter at 1.
    if (rewardCounter == 1) {
        reward2();
        rewardCounter = 0;
    } else if (rewardCounter == 0) {
        HandleUserEarnedReward();
    }
}

// --- The reward dispatch ------------------------------------------------------------------

int AdsManager::activeSceneIndex() const {
    return entity().scene().engine().activeSceneIndex();
}

void AdsManager::callRewardHook(RewardHookOwner owner, void (RewardHooks::*hook)(),
                                const char* hookName) {
    // A manager is found only while it is registered. If it is not, the reward step is dropped
    // with a warning and not kept for later. The name is passed separately because a member
    // pointer cannot be printed as text.
    if (RewardHooks* hooks = RewardHookRegistry::find(owner)) {
        (hooks->*hook)();
        return;
    }
    engine::Log::warning(std::string("Reward hook ") + hookName + " skipped: no " +
                         rewardHookOwnerName(owner) + " is loaded");
}

// The free-drive manager lives only in its own scene, which is none of the level scenes: its
// hooks are live exactly while that scene is the one on screen.
RewardHooks* AdsManager::freeDriveHooks() const {
    const int scene = activeSceneIndex();
    if (scene == kModernScene || scene == kCityScene || scene == kMultiLevelScene) return nullptr;
    return RewardHookRegistry::find(RewardHookOwner::FreeModeManager);
}

void AdsManager::recordRewardScene() {
    // Outside scenes 2, 3 and 4 nothing is written, so the name stored earlier stays in force for
    // later readers.
    const int scene = activeSceneIndex();
    if (scene == kModernScene || scene == kCityScene)
        PlayerState::set(keys::scriptName, "gameManager");
    else if (scene == kMultiLevelScene)
        PlayerState::set(keys::scriptName, "gameManagerMultiLevel");
}

void AdsManager::HandleUserEarnedReward() {
    // Has to come before the dispatch, because grantAdFreeStep reads the name stored here. In
    // scene 4 the lookup then finds the multi-level manager and not one left from an earlier
    // scene.
    recordRewardScene();
    switch (currentRewardAdType) {
        case RewardAdType::FixedCoins:
            rewardUser();
            break;
        case RewardAdType::DoubleCoins:
            grantDoubleCoins();
            break;
        // The type itself pays nothing. A skip is carried by rewardCounter and runs in rewardUser
        // or orvexRewardedEnded when that is 1.
        case RewardAdType::SkipLevel:
            break;
        case RewardAdType::removeAdsForOneDay:
            grantAdFreeStep();
            break;
        case RewardAdType::unlockCar:
            grantCarUnlockStep();
            break;
        case RewardAdType::reviveme:
            grantRevive();
            break;
    }
    isLoadingAdmobRewarded = false;
    engine::Log::info("HandleRewardedAdRewarded event received. Give Reward To User");
}

// The balance doubles in any scene; only a level scene has a manager to show it.
void AdsManager::grantDoubleCoins() {
    // Done before any hook, so a manager that refreshes its display finds the new balance. It also
    // holds when no manager is found.
    CoinBalance::doubleIt();
    const int scene = activeSceneIndex();
    if (scene == kModernScene || scene == kCityScene)
        callRewardHook(RewardHookOwner::GameManager, &RewardHooks::updateCoinsAfterReward,
                       "updateCoinsAfterReward");
    else if (scene == kMultiLevelScene)
        callRewardHook(RewardHookOwner::GameManagerMultiLevel, &RewardHooks::updateCoinsAfterReward,
                       "updateCoinsAfterReward");
    else if (RewardHooks* freeDrive = freeDriveHooks())
        freeDrive->updateCoinsAfterReward();
    if (LevelAdFlags::removeMediumBanner) hideMediumRectAdPriority();
    setPanel(coinsDoublePanel, true);
}

// Counted where it was watched in the free-drive scene; elsewhere it goes to the manager the
// last recorded "scriptName" names, possibly from an earlier run.
void AdsManager::grantAdFreeStep() {
    // In scene 3 this yields null; the stored name is then "gameManager", just recorded by the
    // dispatch, and that manager counts the view.
    if (RewardHooks* freeDrive = freeDriveHooks()) {
        freeDrive->RemoveAdsOnWatchAds();
        return;
    }
    const std::string scriptName = PlayerState::get(keys::scriptName);
    if (auto owner = managerNamed(scriptName))
        callRewardHook(*owner, &RewardHooks::RemoveAdsOnWatchAds, "RemoveAdsOnWatchAds");
    else
        engine::Log::info("Ad-free view not counted: no level manager recorded");
}

void AdsManager::grantCarUnlockStep() {
    // Goes to the menu manager whatever the scene. If a view ends where no such manager is
    // registered, the step is lost with a warning.
    callRewardHook(RewardHookOwner::MenuManager, &RewardHooks::updateRewardedAdsToUnlockCar,
                   "updateRewardedAdsToUnlockCar");
}

void AdsManager::grantRevive() {
    // Chooses by the stored mode and not by the scene or the recorded name; any text other than
    // "multiLevel" leads to the ordinary manager.
    const bool multiLevel = PlayerState::get(keys::thisModeSelected) == "multiLevel";
    callRewardHook(
        multiLevel ? RewardHookOwner::GameManagerMultiLevel : RewardHookOwner::GameManager,
        &RewardHooks::revived, "revived");
}

void AdsManager::rewardUser() {
    // A pending skip takes the place of the coins: no panel, no 300, no stored mark. Every other
    // value of the counter falls through to the coins, which is wider than the test in
    // orvexRewardedEnded.
    if (rewardCounter == 1) {
        reward2();
        rewardCounter = 0;
        return;
    }
    setPanel(coinsEarnedPanel, true);
    CoinBalance::add(kFixedRewardCoins);
    PlayerState::set(keys::GetReward, "true");
    // Writes the mark out at once; the scene name stored by recordRewardScene gets no such call of
    // its own.
    PlayerState::save();
}

// The stored mode's chosen level moves on by one and its unlock count with it (no upper
// bound), and the mode's scene loads with the next level; any other mode skips nothing.
void AdsManager::reward2() {
    const GameMode* mode = storedGameMode();
    // The callers set rewardCounter back to 0 in either case, so a skip earned in an unknown mode
    // is used up without effect.
    if (!mode) return;
    ++*mode->chosenLevel;
    // Counts on from its own stored value and not from the chosen level: with level 3 chosen and a
    // count of 7, the result is level 4 and a count of 8.
    PlayerState::set(*mode->unlockKey,
                     CoinBalance::saturatedSum(PlayerState::get(*mode->unlockKey), 1));
    hideMediumRectAdPriority();
    // Comes last because the new scene has to find the advanced level and count already in place.
    entity().scene().engine().loadScene(mode->sceneName);
}

// --- The Facebook placement ---------------------------------------------------------------

bool AdsManager::IsFacebookRewardedVideoLoaded() {
    // Unlike its interstitial counterpart it ignores the ad-free state, but it does need the
    // remote fbAds switch.
    return remote() && remote()->fbAds && isFbRewardedLoaded;
}

void AdsManager::InitializeAndLoadFacebookRewardedVideoAd() {
    // Keeps a pending or waiting ad from being replaced; the assignment below would destroy its
    // object.
    if (isFbRewardedLoading || !isNetConnected || isFbRewardedLoaded) return;
    if (fbRewardedVideoId.empty()) {
        engine::Log::info("Facebook Rewarded Video Id Can't Be Empty..");
    } else {
        fbRewardedVideoAd = std::make_unique<sdk::audience::RewardedVideoAd>(fbRewardedVideoId);
        fbRewardedVideoAd->Register(entity());
        fbRewardedVideoAd->RewardedVideoAdDidLoad =
            onMainThread(&AdsManager::FacebookRewardedAdLoaded);
        fbRewardedVideoAd->RewardedVideoAdDidFailWithError =
            onMainThread(&AdsManager::FacebookRewardedAdFailedToLoad);
        fbRewardedVideoAd->RewardedVideoAdDidClose =
            onMainThread(&AdsManager::FacebookRewardedAdClosed);
        fbRewardedVideoAd->RewardedVideoAdActivityDestroyed =
            onMainThread(&AdsManager::FacebookRewardedAdActivityDestroyed);
        // The one callback that pays. The close and destroy callbacks deal with loading only.
        fbRewardedVideoAd->RewardedVideoAdComplete =
            onMainThread(&AdsManager::FacebookRewardedAdComplete);
        // Starts only when all five callbacks are set, so no early result is missed.
        fbRewardedVideoAd->LoadAd();
    }
    isFbRewardedLoading = true;  // an empty id stops the loader for good
}

void AdsManager::FacebookRewardedAdLoaded() {
    engine::Log::info("Facebook Rewarded Ad Loaded.");
    isFbRewardedLoading = false;
    isFbRewardedLoaded = true;
    // Ends the mark of the previous view, so that a destroyed activity is noticed again for this
    // ad.
    isFbRewardedClosed = false;
}

void AdsManager::FacebookRewardedAdFailedToLoad(const std::string& error) {
    engine::Log::info("Facebook Rewarded Ad Failed To Load With Error: " + error);
    // All three flags fall, so the next loader call gets past its first check; none is made from
    // here.
    isFbRewardedLoading = isFbRewardedLoaded = isFbRewardedClosed = false;
}

void AdsManager::FacebookRewardedAdClosed() {
    engine::Log::info("Facebook Rewarded Ad Closed.");
    // Must precede the loader call, which returns while either flag is true.
    isFbRewardedLoading = isFbRewardedLoaded = false;
    isFbRewardedClosed = true;
    InitializeAndLoadFacebookRewardedVideoAd();
}

void AdsManager::FacebookRewardedAdActivityDestroyed() {
    // After a close or a completed view the flag is true and nothing is done here. Only an
    // activity that went away without either needs the reset and reload below.
    if (isFbRewardedClosed) return;
    engine::Log::info("Rewarded activity destroyed without being closed first.");
    isFbRewardedLoading = isFbRewardedLoaded = isFbRewardedClosed = false;
    InitializeAndLoadFacebookRewardedVideoAd();
}

// This network's grant neither records the scene nor looks at the skip counter, and its
// doubled coins are a fixed 300.
void AdsManager::FacebookRewardedAdComplete() {
    engine::Log::info("Facebook Rewarded Ad Completed. Give Reward To User");
    switch (currentRewardAdType) {
        case RewardAdType::FixedCoins:
            // Because rewardUser tests the counter, a value of 1 still turns this case into a
            // level skip. The other cases do not look at it.
            rewardUser();
            break;
        case RewardAdType::DoubleCoins:
            // A balance of 1000 becomes 1300 here, where grantDoubleCoins would call for doubling.
            // It is changed before the hooks run, so they find the new amount.
            CoinBalance::add(kFixedRewardCoins);
            // Free drive is asked first; otherwise the last recorded name decides, which can stem
            // from an earlier scene because this path records none.
            if (RewardHooks* freeDrive = freeDriveHooks())
                freeDrive->updateCoinsAfterReward();
            else if (auto owner = managerNamed(PlayerState::get(keys::scriptName)))
                callRewardHook(*owner, &RewardHooks::updateCoinsAfterReward,
                               "updateCoinsAfterReward");
            setPanel(coinsDoublePanel, true);
            break;
        case RewardAdType::removeAdsForOneDay:
            grantAdFreeStep();
            break;
        case RewardAdType::unlockCar:
            grantCarUnlockStep();
            break;
        case RewardAdType::SkipLevel:
        case RewardAdType::reviveme:
            break;
    }
    isFbRewardedLoading = isFbRewardedLoaded = false;
    // Marks the view as finished, so a destroyed activity that follows starts no load. The next
    // request is left to FacebookRewardedAdClosed.
    isFbRewardedClosed = true;
}

}  // namespace game
