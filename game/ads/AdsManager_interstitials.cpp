// AdsManager, interstitials: the four AdMob placements (regular, New, Splash, MainMenu), the
// show operations by network, the three priority chains and the Facebook interstitial.

#include <array>
#include <optional>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsManager_orvex_relay.h"
#include "game/services/FirebaseManager.h"
#include "sdk/audience/interstitial_ad.h"
#include "sdk/mobileads/interstitial_ad.h"
#include "sdk/videoads/advertisement.h"

namespace game {

namespace mobileads = sdk::mobileads;
using Network = InterstitialAdnetwork;

// --- The AdMob placement family -----------------------------------------------------------

struct AdsManager::InterstitialPlacement {
    // The first three entries are pointers to members, so one static table serves the class and
    // each use binds it to a manager, as in this->*p.slot.
    std::string AdsManager::*unitId;
    std::shared_ptr<mobileads::InterstitialAd> AdsManager::*slot;
    // Set when a load succeeds, cleared when one fails or when a view ends. It does not change
    // when a request goes out, whatever the names of the bound members suggest.
    bool AdsManager::*held;  // true while the slot holds a loaded ad
    const char* emptyId;
    // loadFailed, loaded and openFailed are prefixes: the error or response text is appended
    // directly, so each ends in a separator and a space. The other texts are logged as they stand.
    const char* loadFailed;
    const char* loaded;
    const char* impression;
    const char* clicked;
    const char* opened;
    const char* closed;
    const char* openFailed;
    // The placement's own handler registration.
    void (AdsManager::*registerHandlers)(const std::shared_ptr<mobileads::InterstitialAd>&);
};

namespace {
// Every interstitial request carries this one keyword.
constexpr const char* kRequestKeyword = "orvex-admob";
}  // namespace

// Returns a reference into static storage, so it stays valid for callbacks that run long after
// this call. The value is used as an index with no range check, so it must be one of the four
// placements.
const AdsManager::InterstitialPlacement& AdsManager::interstitial(Interstitial which) {
    static const InterstitialPlacement regular{
        .unitId = &AdsManager::admobInterstitialId,
        .slot = &AdsManager::admobInterstitialAd,
        .held = &AdsManager::isLoadingAdmobInterstitial,
        .emptyId = "Admob Interstitial ID Cannot Be Empty...",
        .loadFailed = "interstitial ad failed to load an ad with error : ",
        .loaded = "Interstitial ad loaded with response : ",
        .impression = "Interstitial ad recorded an impression.",
        .clicked = "Interstitial ad was clicked.",
        .opened = "Interstitial ad full screen content opened.",
        .closed = "Interstitial ad full screen content closed.",
        .openFailed = "Interstitial ad failed to open full screen content with error : ",
        .registerHandlers = &AdsManager::RegisterEventHandlers};
    // Shares five texts with the regular placement and therefore has to be defined after it. In
    // the log, an impression, click, open, close or open failure of these two placements reads the
    // same.
    static const InterstitialPlacement fresh{
        .unitId = &AdsManager::admobInterstitialIdNew,
        .slot = &AdsManager::admobInterstitialAdNew,
        .held = &AdsManager::isLoadingAdmobInterstitialNew,
        .emptyId = "Admob Interstitial ID Cannot Be Empty...",
        .loadFailed = "interstitial ad New failed to load an ad with error : ",
        .loaded = "Interstitial ad New loaded with response : ",
        .impression = regular.impression,
        .clicked = regular.clicked,
        .opened = regular.opened,
        .closed = regular.closed,
        .openFailed = regular.openFailed,
        .registerHandlers = &AdsManager::RegisterEventHandlersNew};
    static const InterstitialPlacement splash{
        .unitId = &AdsManager::admobInterstitialIdSplash,
        .slot = &AdsManager::admobInterstitialAdSplash,
        .held = &AdsManager::isLoadingAdmobInterstitialSplash,
        .emptyId = "Admob Splash Interstitial ID Cannot Be Empty...",
        .loadFailed = "Splash interstitial ad failed to load an ad with error : ",
        .loaded = "Splash Interstitial ad loaded with response : ",
        .impression = "Interstitial Splash ad recorded an impression.",
        .clicked = "Interstitial Splash ad was clicked.",
        .opened = "Interstitial Splash ad full screen content opened.",
        .closed = "Interstitial Splash ad full screen content closed.",
        .openFailed = "Splash Interstitial ad failed to open full screen content with error : ",
        .registerHandlers = &AdsManager::RegisterEventHandlersSplash};
    static const InterstitialPlacement mainMenu{
        .unitId = &AdsManager::admobInterstitialIdMainMenu,
        .slot = &AdsManager::admobInterstitialAdMainMenu,
        .held = &AdsManager::isLoadingAdmobInterstitialMainMenu,
        .emptyId = "Admob MainMenu Interstitial ID Cannot Be Empty...",
        .loadFailed = "MainMenu interstitial ad failed to load an ad with error : ",
        .loaded = "MainMenu Interstitial ad loaded with response : ",
        .impression = "Interstitial MainMenu ad recorded an impression.",
        .clicked = "Interstitial MainMenu ad was clicked.",
        .opened = "Interstitial MainMenu ad full screen content opened.",
        .closed = "Interstitial MainMenu ad full screen content closed.",
        .openFailed = "MainMenu Interstitial ad failed to open full screen content with error : ",
        .registerHandlers = &AdsManager::RegisterEventHandlersMainMenu};
    // The position in this array is the numeric value of the enum: a value of 2 yields splash. A
    // new placement needs its entry at the index of its own enum value, or a lookup returns
    // another placement's slot and unit id.
    static const InterstitialPlacement* const placements[] = {&regular, &fresh, &splash,
                                                              &mainMenu};  // Interstitial order
    return *placements[static_cast<int>(which)];
}

// The strictest way to a load. It checks the ad-free state, the unit id and the slot, then leaves
// connection and held flag to gateInterstitial, which leaves the request itself to
// requestInterstitial. Each step can also be entered directly, with fewer checks.
void AdsManager::initializeInterstitial(Interstitial which) {
    if (isAdsRemovedByReward) return;
    const InterstitialPlacement& p = interstitial(which);
    if ((this->*p.unitId).empty()) {
        engine::Log::info(p.emptyId);
        return;
    }
    if (!(this->*p.slot)) gateInterstitial(which);
}

// Lacks the ad-free and empty-id checks of initializeInterstitial, so a caller that enters here
// has to accept a request without them. Offline, nothing is queued; a later call has to try again.
void AdsManager::gateInterstitial(Interstitial which) {
    if (isNetConnected && !(this->*interstitial(which).held)) requestInterstitial(which);
}

void AdsManager::requestInterstitial(Interstitial which) {
    const InterstitialPlacement& p = interstitial(which);
    // The only condition at this level. An ad still in the slot blocks the request, so whoever
    // wants a replacement must empty the slot first.
    if (this->*p.slot) return;
    mobileads::AdRequest request;
    request.AddKeyword(kRequestKeyword);
    // The callback captures just the enum value and receives the manager as m, so it holds no
    // reference to this call's locals. The slot stays as it was until interstitialLoadDone stores
    // the result.
    mobileads::InterstitialAd::Load(
        this->*p.unitId, request,
        onMainThread([which](AdsManager& m, const std::shared_ptr<mobileads::InterstitialAd>& ad,
                             const std::optional<mobileads::LoadAdError>& error) {
            m.interstitialLoadDone(which, ad, error);
        }));
}

void AdsManager::interstitialLoadDone(Interstitial which,
                                      const std::shared_ptr<mobileads::InterstitialAd>& ad,
                                      const std::optional<mobileads::LoadAdError>& error) {
    const InterstitialPlacement& p = interstitial(which);
    // A null ad without an error counts as a failure too; the log line then ends after its prefix.
    // The slot is left alone and no retry starts here, so the next attempt comes from a later call
    // to one of the loaders.
    if (error || !ad) {
        this->*p.held = false;
        engine::Log::error(std::string(p.loadFailed) + (error ? error->ToString() : ""));
        return;
    }
    // Flag and slot change together on the success path, which keeps the held flag true exactly
    // when there is an ad to lose.
    this->*p.held = true;
    engine::Log::info(p.loaded + ad->GetResponseInfo().ToString());
    // The slot takes shared ownership before the handlers are attached. Registration then goes
    // through the placement's own method and comes back to the common code: for Splash,
    // RegisterEventHandlersSplash calls attachInterstitialHandlers with Splash.
    this->*p.slot = ad;
    (this->*p.registerHandlers)(ad);
}

// Handlers are added with +=, so this must run once per loaded ad; a second run would log each
// event twice and end the placement twice. The handlers capture the placement value and not the
// ad, so the ad does not keep itself alive through them.
void AdsManager::attachInterstitialHandlers(Interstitial which,
                                            const std::shared_ptr<mobileads::InterstitialAd>& ad) {
    const InterstitialPlacement& p = interstitial(which);
    // Keeping the bare pointer in the callback works because the texts are string literals reached
    // through the static table. A pointer into a temporary string would dangle by the time the
    // event arrives.
    auto logOnly = [this](const char* text) {
        return onMainThread([text](AdsManager&) { engine::Log::info(text); });
    };
    ad->OnAdImpressionRecorded += logOnly(p.impression);
    ad->OnAdClicked += logOnly(p.clicked);
    ad->OnAdFullScreenContentOpened += logOnly(p.opened);
    // Closing is what frees the slot, not showing: from Show until this event the ad stays in
    // place.
    ad->OnAdFullScreenContentClosed += onMainThread([which](AdsManager& m) {
        m.interstitialEnded(which);
        engine::Log::info(interstitial(which).closed);
    });
    // An ad that could not open is treated like one that was viewed. It is dropped and replaced,
    // so the same failing ad is not offered again.
    ad->OnAdFullScreenContentFailed +=
        onMainThread([which](AdsManager& m, const mobileads::AdError& error) {
            m.interstitialEnded(which);
            engine::Log::error(interstitial(which).openFailed + error.ToString());
        });
}

// The held ad is spent: the slot empties and a fresh request goes out at once, with no
// connectivity or ad-free check.
void AdsManager::interstitialEnded(Interstitial which) {
    const InterstitialPlacement& p = interstitial(which);
    (this->*p.slot).reset();
    this->*p.held = false;
    // requestInterstitial returns at once on a filled slot, so the reset above has to come first.
    // Without it the spent ad would stay and no new load would go out.
    requestInterstitial(which);
}

// The four Initialize methods run the full set of checks: ad-free state, unit id, slot, connection
// and held flag.
void AdsManager::InitializeAdmobInterstitialAd() {
    initializeInterstitial(Interstitial::Regular);
}
void AdsManager::InitializeAdmobInterstitialAdNew() {
    initializeInterstitial(Interstitial::New);
}
void AdsManager::InitializeAdmobInterstitialAdSplash() {
    initializeInterstitial(Interstitial::Splash);
}
void AdsManager::InitializeAdmobInterstitialAdMainMenu() {
    initializeInterstitial(Interstitial::MainMenu);
}
// The four LoadAndRequest methods start one step later and check connection, held flag and slot,
// but neither the ad-free state nor the unit id.
void AdsManager::LoadAndRequestInterstitial() {
    gateInterstitial(Interstitial::Regular);
}
void AdsManager::LoadAndRequestInterstitialNew() {
    gateInterstitial(Interstitial::New);
}
void AdsManager::LoadAndRequestInterstitialSplash() {
    gateInterstitial(Interstitial::Splash);
}
void AdsManager::LoadAndRequestInterstitialMainMenu() {
    gateInterstitial(Interstitial::MainMenu);
}
// The four plain Load methods check the slot alone, the same entry interstitialEnded uses for its
// replacement request.
void AdsManager::LoadInterstitialAd() {
    requestInterstitial(Interstitial::Regular);
}
void AdsManager::LoadInterstitialAdNew() {
    requestInterstitial(Interstitial::New);
}
void AdsManager::LoadInterstitialAdSplash() {
    requestInterstitial(Interstitial::Splash);
}
void AdsManager::LoadInterstitialAdMainMenu() {
    requestInterstitial(Interstitial::MainMenu);
}
// The name is overloaded: another version takes a rewarded ad. The declared type of
// registerHandlers in the placement table is what selects this one there.
void AdsManager::RegisterEventHandlers(const std::shared_ptr<mobileads::InterstitialAd>& ad) {
    attachInterstitialHandlers(Interstitial::Regular, ad);
}
void AdsManager::RegisterEventHandlersNew(const std::shared_ptr<mobileads::InterstitialAd>& ad) {
    attachInterstitialHandlers(Interstitial::New, ad);
}
void AdsManager::RegisterEventHandlersSplash(const std::shared_ptr<mobileads::InterstitialAd>& ad) {
    attachInterstitialHandlers(Interstitial::Splash, ad);
}
void AdsManager::RegisterEventHandlersMainMenu(
    const std::shared_ptr<mobileads::InterstitialAd>& ad) {
    attachInterstitialHandlers(Interstitial::MainMenu, ad);
}

// Tells whether the slot is filled and does not ask the ad itself, so it can be true while
// admobInterstitialReady is false for the same placement.
bool AdsManager::isSplashAdLoaded() {
    return admobInterstitialAdSplash != nullptr;
}
bool AdsManager::isMainMenuAdLoaded() {
    return admobInterstitialAdMainMenu != nullptr;
}

// --- Showing one network ------------------------------------------------------------------

bool AdsManager::admobInterstitialReady(Interstitial which) const {
    const auto& ad = this->*interstitial(which).slot;
    // The null test must come first, since the slot is empty before the first load and after each
    // view.
    return ad && ad->CanShowAd();
}

// True means Show was called, not that the ad appeared. A failure to open arrives later through
// OnAdFullScreenContentFailed, when the caller has already moved on.
bool AdsManager::showAdmobInterstitial(Interstitial which) {
    if (!admobInterstitialReady(which)) return false;
    (this->*interstitial(which).slot)->Show();
    return true;
}

// A false result is what lets the combined network case fall back to AdMob. The ready flag is not
// cleared here; the listener callbacks settle it when the view completes or fails.
bool AdsManager::showOrvexInterstitial() {
    if (!sdk::videoads::Advertisement::isInitialized() || !isOrvexInterstitialReady) return false;
    sdk::videoads::Advertisement::Show(orvexInterstitialId, orvex_.get());
    return true;
}

void AdsManager::showInterstitial(Interstitial which, Network adNetwork) {
    // Applies to each network alike and returns silently, so a caller cannot tell a refused show
    // from one that started.
    if (isAdsRemovedByReward || !isNetConnected) return;
    switch (adNetwork) {
        case Network::AdmobInterstitial:
            showAdmobInterstitial(which);
            break;
        case Network::OrvexInterstitial:
            showOrvexInterstitial();
            break;
        case Network::FacebookInterstitial:
            // The object exists from the moment its load starts, so the pointer alone does not
            // prove an ad is there; the flag adds that.
            if (isFbInterstitialLoaded && fbInterstitialAd) fbInterstitialAd->Show();
            break;
        case Network::OrvexVideoOrAdmobInterstitial:
            // AdMob is tried only if Orvex refuses at once. With Orvex not initialized, for
            // example, the call returns false and the AdMob ad of this placement is shown. An
            // Orvex view that fails later does not come back here.
            if (!showOrvexInterstitial()) showAdmobInterstitial(which);
            break;
    }
}

void AdsManager::ShowInterstitialAd(Network adNetwork) {
    showInterstitial(Interstitial::Regular, adNetwork);
}
void AdsManager::ShowInterstitialAdNew(Network adNetwork) {
    showInterstitial(Interstitial::New, adNetwork);
}
void AdsManager::ShowInterstitialAdSplash(Network adNetwork) {
    showInterstitial(Interstitial::Splash, adNetwork);
}
void AdsManager::ShowInterstitialAdMainMenu(Network adNetwork) {
    showInterstitial(Interstitial::MainMenu, adNetwork);
}

// --- The priority chains ------------------------------------------------------------------

namespace {
using ChainOrder = std::array<Network, 3>;

// The networks in the order the remote priority asks; none for another priority.
std::optional<ChainOrder> chainOrder(int adsPriority) {
    // Each order lists all three networks, so the priority changes the sequence and not the
    // choice. Priority 2 asks Facebook, then AdMob, then Orvex; 0 or 4 gives no order and the
    // chain shows nothing.
    switch (adsPriority) {
        case 1:
            return ChainOrder{Network::AdmobInterstitial, Network::OrvexInterstitial,
                              Network::FacebookInterstitial};
        case 2:
            return ChainOrder{Network::FacebookInterstitial, Network::AdmobInterstitial,
                              Network::OrvexInterstitial};
        case 3:
            return ChainOrder{Network::OrvexInterstitial, Network::AdmobInterstitial,
                              Network::FacebookInterstitial};
        default:
            return std::nullopt;
    }
}
}  // namespace

// Shows the first ready network through the placement's show operation; nothing when none
// is ready. (Orvex and Facebook have one placement each, whichever placement shows them.)
void AdsManager::runInterstitialChain(Interstitial which) {
    FirebaseManager* flags = remote();
    if (!flags) return;
    // Read once, so the order and the MainMenu exception below rest on the same value.
    const int priority = flags->adsPriority;
    const auto order = chainOrder(priority);
    if (!order) return;
    // With priority 1 the MainMenu chain takes a held ad as ready without asking it; if the
    // ad then cannot show, nothing is shown and no other network is tried.
    const bool trustHeldAd = which == Interstitial::MainMenu && priority == 1;
    // With priority 3, Orvex not ready and AdMob ready, the second pass shows AdMob and Facebook
    // is not asked.
    for (Network network : *order) {
        bool ready = false;
        switch (network) {
            case Network::AdmobInterstitial:
                ready = trustHeldAd ? this->*interstitial(which).slot != nullptr
                                    : admobInterstitialReady(which);
                break;
            case Network::OrvexInterstitial:
                ready = IsOrvexInterstitialLoaded();
                break;
            // Stands for Facebook: chainOrder puts no other remaining value into an order.
            default:
                ready = IsFacebookInterstitialLoaded();
                break;
        }
        if (ready) {
            // The connection is checked in here and not by the chain. Offline, the first ready
            // network is still picked, nothing appears, and the return ends the chain without
            // trying the next one.
            showInterstitial(which, network);
            return;
        }
    }
}

void AdsManager::ShowInterstitialAdPriority() {
    engine::Log::error("called");
    runInterstitialChain(Interstitial::Regular);
}
void AdsManager::ShowInterstitialAdPriorityNewAds() {
    runInterstitialChain(Interstitial::New);
}
void AdsManager::ShowInterstitialAdPriorityMainMenu() {
    runInterstitialChain(Interstitial::MainMenu);
}

// --- The Facebook interstitial ------------------------------------------------------------

bool AdsManager::IsFacebookInterstitialLoaded() {
    // The remote fbAds switch counts here and so for the chains. A direct showInterstitial call
    // with the Facebook network looks at the loaded flag and the ad object, not at this switch.
    if (isAdsRemovedByReward || !remote() || !remote()->fbAds) return false;
    return isFbInterstitialLoaded;
}

void AdsManager::InitializeAndLoadFacebookInterstitialAd() {
    // While a load is pending or an ad is waiting, repeated calls end here, which keeps the
    // current ad object from being replaced.
    if (isLoadingFacebookInterstitial || !isNetConnected || isAdsRemovedByReward ||
        isFbInterstitialLoaded)
        return;
    if (fbInterstitialId.empty()) {
        engine::Log::info("Facebook Interstitial Id Can't Be Empty..");
    } else {
        // Assigning the new object destroys the previous one. Each load uses a fresh ad object
        // with its own callbacks.
        fbInterstitialAd = std::make_unique<sdk::audience::InterstitialAd>(fbInterstitialId);
        fbInterstitialAd->Register(entity());
        fbInterstitialAd->InterstitialAdDidLoad =
            onMainThread(&AdsManager::FacebookInterstitialAdLoaded);
        fbInterstitialAd->InterstitialAdDidFailWithError =
            onMainThread(&AdsManager::FacebookInterstitialAdFailedToLoad);
        fbInterstitialAd->InterstitialAdDidClose =
            onMainThread(&AdsManager::FacebookInterstitialAdClosed);
        fbInterstitialAd->InterstitialAdActivityDestroyed =
            onMainThread(&AdsManager::FacebookInterstitialAdActivityDestroyed);
        // Comes after the callbacks are set, so that no load result can arrive without a receiver.
        fbInterstitialAd->LoadAd();
    }
    isLoadingFacebookInterstitial = true;  // an empty id stops the loader for good
}

void AdsManager::FacebookInterstitialAdLoaded() {
    isFbInterstitialLoaded = true;
    // Clears the mark of the previous view, so that FacebookInterstitialAdActivityDestroyed works
    // again for the ad now loaded.
    isFbInterstititalClosed = false;
    isLoadingFacebookInterstitial = false;
    engine::Log::info("Facebook Interstitial Ad Loaded.");
}

void AdsManager::FacebookInterstitialAdFailedToLoad(const std::string& error) {
    // Lowering the flag lets the next loader call pass its first check. No retry starts from here.
    isLoadingFacebookInterstitial = false;
    isFbInterstitialLoaded = false;
    isFbInterstititalClosed = false;
    engine::Log::info("Facebook Interstitial Ad Failed To Load With Error: " + error);
}

void AdsManager::FacebookInterstitialAdClosed() {
    isLoadingFacebookInterstitial = false;
    // Must be false before the loader call below, which returns while an ad counts as loaded.
    isFbInterstitialLoaded = false;
    isFbInterstititalClosed = true;
    engine::Log::info("Interstitial Ad Closed.");
    InitializeAndLoadFacebookInterstitialAd();
}

void AdsManager::FacebookInterstitialAdActivityDestroyed() {
    // A view can end with a close, a destroyed activity, or both. After a close the flag is true
    // and this call does nothing, so the reload started there is not repeated; without a close,
    // this method does the reset and the reload itself.
    if (isFbInterstititalClosed) return;
    isLoadingFacebookInterstitial = false;
    isFbInterstitialLoaded = false;
    isFbInterstititalClosed = false;
    engine::Log::info("Interstitial activity destroyed without being closed first.");
    InitializeAndLoadFacebookInterstitialAd();
}

}  // namespace game
