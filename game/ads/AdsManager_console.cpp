// AdsManager, the console's view: every setting and flag as a field, every operation by
// name, and a few read-only views of the ad objects and the sandbox's ledger for scripts.

#include <optional>
#include <sstream>

#include "engine/core/class_registry.h"
#include "engine/core/strings.h"
#include "game/ads/AdsManager.h"
#include "sdk/mobileads/app_open_ad.h"
#include "sdk/mobileads/banner_view.h"
#include "sdk/mobileads/interstitial_ad.h"
#include "sdk/mobileads/rewarded_ad.h"
#include "sdk/sandbox/ad_sandbox.h"

namespace game {

namespace {

using Builder = engine::ClassBuilder<AdsManager>;
using mobileads_view = std::shared_ptr<sdk::mobileads::BannerView> AdsManager::*;

// One table serves the three banner type fields registered in addSettings. The numbers are matched
// against stored enum values, so they have to follow the enum: a renumbered banner type would
// otherwise show under another type's label.
const std::vector<std::pair<std::string, long long>> kBannerTypeNames = {
    {"AdaptiveBanner", 0}, {"SmartBanner", 1}, {"NormalBanner", 2}};

// Builds the label table from the SDK's own names instead of a literal list. parsePosition
// compares against the same names, so a label shown for selectedBannerPositionnew is also one that
// the Change…Position operations accept.
std::vector<std::pair<std::string, long long>> positionNames() {
    std::vector<std::pair<std::string, long long>> names;
    // Counts on the positions running from 0 without gaps and on Center having the highest value.
    // A position numbered after Center would be missing from this table and refused by
    // parsePosition, which has the same bound.
    for (int i = 0; i <= static_cast<int>(sdk::ScreenPosition::Center); ++i)
        names.emplace_back(sdk::screenPositionName(static_cast<sdk::ScreenPosition>(i)), i);
    // Each pair holds the name and its index, so the entry for the value 0 comes first and the one
    // for Center last.
    return names;
}

// Turns a name back into a position by trying each one in turn, since the SDK call used here only
// goes from value to name. Text that matches none yields nullopt, which callers report as a
// refused argument.
std::optional<sdk::mobileads::AdPosition> parsePosition(const std::string& text) {
    for (int i = 0; i <= static_cast<int>(sdk::ScreenPosition::Center); ++i) {
        auto p = static_cast<sdk::ScreenPosition>(i);
        // The match is exact: case and surrounding spaces count, and the text is not trimmed
        // first.
        if (text == sdk::screenPositionName(p)) return p;
    }
    return std::nullopt;
}

// Reads an enum value from its number, not its name. E occurs only in the return type, so the
// caller has to spell it out, and last is the highest value allowed, itself included. With last =
// 3, "0" to "3" give a value, while "4", "-1" and text that is no integer give nullopt.
template <class E>
std::optional<E> parseEnum(const std::string& text, int last) {
    auto n = engine::parseInt(text);
    // The empty test has to come first, because the two range tests dereference n. Checking the
    // range before the cast keeps numbers above last, which the manager's switches may not expect,
    // from ever becoming an E.
    if (!n || *n < 0 || *n > last) return std::nullopt;
    return static_cast<E>(*n);
}

// Binds the configuration members. The string in each entry is what scripts type and is
// independent of the C++ identifier, so renaming a member leaves scripts working only if its
// string stays as it is.
void addSettings(Builder& b) {
    // The table's type admits std::string members only, which lets one loop bind them all.
    // Settings of other types are chained one by one below, where field can deduce each type
    // separately.
    for (auto [name, member] :
         std::initializer_list<std::pair<const char*, std::string AdsManager::*>>{
             {"admobAdaptiveBannerId", &AdsManager::admobAdaptiveBannerId},
             {"admobSmartBannerId", &AdsManager::admobSmartBannerId},
             {"admobNormalBannerId", &AdsManager::admobNormalBannerId},
             {"admobAdaptiveBannerIdNew", &AdsManager::admobAdaptiveBannerIdNew},
             {"admobSmartBannerIdNew", &AdsManager::admobSmartBannerIdNew},
             {"admobNormalBannerIdNew", &AdsManager::admobNormalBannerIdNew},
             {"admobAdaptiveBannerIdGameplay", &AdsManager::admobAdaptiveBannerIdGameplay},
             {"admobSmartBannerIdGameplay", &AdsManager::admobSmartBannerIdGameplay},
             {"admobNormalBannerIdGameplay", &AdsManager::admobNormalBannerIdGameplay},
             {"admobMediumRectBannerId", &AdsManager::admobMediumRectBannerId},
             {"admobMediumRectBannerIdNew", &AdsManager::admobMediumRectBannerIdNew},
             {"admobAppOpenId", &AdsManager::admobAppOpenId},
             {"admobInterstitialId", &AdsManager::admobInterstitialId},
             {"admobInterstitialIdNew", &AdsManager::admobInterstitialIdNew},
             {"admobInterstitialIdSplash", &AdsManager::admobInterstitialIdSplash},
             {"admobInterstitialIdMainMenu", &AdsManager::admobInterstitialIdMainMenu},
             {"admobRewardedVideoId", &AdsManager::admobRewardedVideoId},
             {"fbBannerId", &AdsManager::fbBannerId},
             {"fbInterstitialId", &AdsManager::fbInterstitialId},
             {"fbRewardedVideoId", &AdsManager::fbRewardedVideoId},
             {"OrvexAdId", &AdsManager::OrvexAdId},
             {"orvexInterstitialId", &AdsManager::orvexInterstitialId},
             {"orvexRewardedId", &AdsManager::orvexRewardedId}})
        b.field(name, member);
    // enumNames finds its field by the string it is given, so that string has to repeat the
    // field's name exactly. positionNames() runs once here, during registration.
    b.field("selectedBannerType", &AdsManager::selectedBannerType)
        .enumNames("selectedBannerType", kBannerTypeNames)
        .field("selectedBannerTypeNew", &AdsManager::selectedBannerTypeNew)
        .enumNames("selectedBannerTypeNew", kBannerTypeNames)
        .field("selectedBannerTypeGameplay", &AdsManager::selectedBannerTypeGameplay)
        .enumNames("selectedBannerTypeGameplay", kBannerTypeNames)
        .field("selectedBannerPositionnew", &AdsManager::selectedBannerPositionnew)
        .enumNames("selectedBannerPositionnew", positionNames())
        .field("useMediumRectBanner", &AdsManager::useMediumRectBanner)
        .field("useNativeAd", &AdsManager::useNativeAd)
        .field("useAppOpenAd", &AdsManager::useAppOpenAd)
        .field("timeToLoadAds", &AdsManager::timeToLoadAds)
        .field("testMode", &AdsManager::testMode)
        .field("coinsEarnedPanel", &AdsManager::coinsEarnedPanel)
        .field("coinsDoublePanel", &AdsManager::coinsDoublePanel)
        .field("noInternetPanel", &AdsManager::noInternetPanel)
        .field("noAdsAvailable", &AdsManager::noAdsAvailable);
}

// Binds the stored bools themselves. Reading one shows what the manager last recorded, which can
// differ from what the ad object answers; addViews exposes the latter, for example bannerAdLoaded
// beside isBannerLoaded.
void addFlags(Builder& b) {
    for (auto [name, member] : std::initializer_list<std::pair<const char*, bool AdsManager::*>>{
             {"isBannerLoaded", &AdsManager::isBannerLoaded},
             {"isLoadingAdmobBanner", &AdsManager::isLoadingAdmobBanner},
             {"isBannerLoadedNew", &AdsManager::isBannerLoadedNew},
             {"isLoadingAdmobBannerNew", &AdsManager::isLoadingAdmobBannerNew},
             {"isBannerLoadedGameplay", &AdsManager::isBannerLoadedGameplay},
             {"isLoadingAdmobBannerGameplay", &AdsManager::isLoadingAdmobBannerGameplay},
             {"isMediumBannerLoaded", &AdsManager::isMediumBannerLoaded},
             {"isAdmobRectBannerLoading", &AdsManager::isAdmobRectBannerLoading},
             {"isMediumBannerLoadedNew", &AdsManager::isMediumBannerLoadedNew},
             {"isAdmobRectBannerLoadingNew", &AdsManager::isAdmobRectBannerLoadingNew},
             {"isFbBannerLoaded", &AdsManager::isFbBannerLoaded},
             {"isFbBannerLoading", &AdsManager::isFbBannerLoading},
             {"isLoadingAdmobInterstitial", &AdsManager::isLoadingAdmobInterstitial},
             {"isLoadingAdmobInterstitialNew", &AdsManager::isLoadingAdmobInterstitialNew},
             {"isLoadingAdmobInterstitialSplash", &AdsManager::isLoadingAdmobInterstitialSplash},
             {"isLoadingAdmobInterstitialMainMenu",
              &AdsManager::isLoadingAdmobInterstitialMainMenu},
             {"isFbInterstitialLoaded", &AdsManager::isFbInterstitialLoaded},
             {"isLoadingFacebookInterstitial", &AdsManager::isLoadingFacebookInterstitial},
             {"isFbInterstititalClosed", &AdsManager::isFbInterstititalClosed},
             {"isLoadingAdmobRewarded", &AdsManager::isLoadingAdmobRewarded},
             {"isFbRewardedLoaded", &AdsManager::isFbRewardedLoaded},
             {"isFbRewardedLoading", &AdsManager::isFbRewardedLoading},
             {"isFbRewardedClosed", &AdsManager::isFbRewardedClosed},
             {"isShowingAppOpenAd", &AdsManager::isShowingAppOpenAd},
             {"once", &AdsManager::once},
             {"isOrvexInterstitialReady", &AdsManager::isOrvexInterstitialReady},
             {"isOrvexInterstitialLoading", &AdsManager::isOrvexInterstitialLoading},
             {"isOrvexRewardedReady", &AdsManager::isOrvexRewardedReady},
             {"isOrvexRewardedLoading", &AdsManager::isOrvexRewardedLoading},
             {"isAdsInitialized", &AdsManager::isAdsInitialized},
             {"oncecall", &AdsManager::oncecall}})
        b.field(name, member);
    // The address of a static member is an ordinary pointer, not a pointer to member, so these
    // need staticField and cannot join the table above. Their values belong to the class and do
    // not depend on which manager the console resolves. currentRewardAdType is per instance again,
    // with labels supplied by rewardAdTypeNames().
    b.staticField("Instance", &AdsManager::Instance)
        .staticField("rewardCounter", &AdsManager::rewardCounter)
        .staticField("isAdsRemovedByReward", &AdsManager::isAdsRemovedByReward)
        .staticField("isNetConnected", &AdsManager::isNetConnected)
        .staticField("testModeAtStart", &AdsManager::testModeAtStart)
        .field("currentRewardAdType", &AdsManager::currentRewardAdType)
        .enumNames("currentRewardAdType", rewardAdTypeNames());
}

// NAME: the manager holds the ad object; NAMEUnit: its unit id, none without one.
template <class Ad>
void addPresence(Builder& b, const std::string& name, std::shared_ptr<Ad> AdsManager::*member) {
    // The lambdas are kept by the registry and run after this function has returned, so member is
    // captured by value; a reference would dangle. They look the pointer up on each run, and so
    // follow the manager when it replaces or drops an ad.
    b.computed(name, engine::FieldKind::Bool,
               [member](AdsManager& m) { return engine::FieldValue(m.*member != nullptr); })
        .computed(name + "Unit", engine::FieldKind::String,
                  [member](AdsManager& m) -> engine::FieldValue {
                      // Guards the dereference below. The field is declared as String, yet without
                      // an ad it yields the empty alternative, so a script can tell "no ad object"
                      // from an ad whose unit id is an empty string.
                      if (!(m.*member)) return std::monostate{};
                      return (m.*member)->GetAdUnitID();
                  });
}

// For each banner view: NAME, NAMEUnit, NAMEVisible and NAMELoaded; for each interstitial
// slot: NAME and NAMEUnit.
void addViews(Builder& b) {
    // The names are std::string here, not const char* as in the other tables, because suffixes are
    // appended to them with +. The entry "bannerAd" ends up as bannerAd, bannerAdUnit,
    // bannerAdVisible and bannerAdLoaded.
    for (auto [name, member] : std::initializer_list<std::pair<std::string, mobileads_view>>{
             {"bannerAd", &AdsManager::bannerAd},
             {"newbannerAd", &AdsManager::newbannerAd},
             {"GameplaybannerAd", &AdsManager::GameplaybannerAd},
             {"mediumBannerAd", &AdsManager::mediumBannerAd},
             {"newmediumBannerAd", &AdsManager::newmediumBannerAd}}) {
        addPresence(b, name, member);
        // The pointer test short-circuits, so a missing view reads as false instead of being
        // dereferenced. False therefore means either no view or a hidden one; the plain NAME field
        // tells the two apart.
        b.computed(name + "Visible", engine::FieldKind::Bool, [member](AdsManager& m) {
            return engine::FieldValue(m.*member && (m.*member)->IsVisible());
        });
        // Asks the view itself, with the same null guard, and not the manager's own loaded flag.
        b.computed(name + "Loaded", engine::FieldKind::Bool, [member](AdsManager& m) {
            return engine::FieldValue(m.*member && (m.*member)->IsLoaded());
        });
    }
    using Slot = std::shared_ptr<sdk::mobileads::InterstitialAd> AdsManager::*;
    // The slots get presence and unit id only, so a script that wants readiness uses the query
    // fields further down, such as isSplashAdLoaded.
    for (auto [name, member] : std::initializer_list<std::pair<std::string, Slot>>{
             {"admobInterstitialAd", &AdsManager::admobInterstitialAd},
             {"admobInterstitialAdNew", &AdsManager::admobInterstitialAdNew},
             {"admobInterstitialAdSplash", &AdsManager::admobInterstitialAdSplash},
             {"admobInterstitialAdMainMenu", &AdsManager::admobInterstitialAdMainMenu}})
        addPresence(b, name, member);
    // addPresence deduces the ad type from the member pointer, so these two fit without a table.
    // Any further ad type works too, as long as it is held by shared_ptr and has GetAdUnitID.
    addPresence(b, "appOpenAd", &AdsManager::appOpenAd);
    addPresence(b, "rewardVideoAd", &AdsManager::rewardVideoAd);
    // Presence alone is published for these ads, so they bypass addPresence and have no Unit
    // companion.
    b.computed("fbInterstitialAd", engine::FieldKind::Bool, [](AdsManager& m) {
         return engine::FieldValue(m.fbInterstitialAd != nullptr);
     }).computed("fbRewardedVideoAd", engine::FieldKind::Bool, [](AdsManager& m) {
        return engine::FieldValue(m.fbRewardedVideoAd != nullptr);
    });
    // The readiness queries, as the splash and the chains ask them.
    for (auto [name, query] : std::initializer_list<std::pair<const char*, bool (AdsManager::*)()>>{
             {"isSplashAdLoaded", &AdsManager::isSplashAdLoaded},
             {"isMainMenuAdLoaded", &AdsManager::isMainMenuAdLoaded},
             {"IsOrvexInterstitialLoaded", &AdsManager::IsOrvexInterstitialLoaded},
             {"IsOrvexRewardedVideoLoaded", &AdsManager::IsOrvexRewardedVideoLoaded},
             {"IsFacebookInterstitialLoaded", &AdsManager::IsFacebookInterstitialLoaded},
             {"IsAdmobRewardedVideoLoaded", &AdsManager::IsAdmobRewardedVideoLoaded},
             {"IsFacebookRewardedVideoLoaded", &AdsManager::IsFacebookRewardedVideoLoaded}})
        b.computed(name, engine::FieldKind::Bool,
                   [query](AdsManager& m) { return engine::FieldValue((m.*query)()); });
    // Presence only, like the other two fb objects.
    b.computed("fbBannerAd", engine::FieldKind::Bool,
               [](AdsManager& m) { return engine::FieldValue(m.fbBannerAd != nullptr); });
}

// requestsBANNER…: the mobile ads requests of each format in the sandbox's ledger, and
// requestsVideo: the video network's.
void addLedger(Builder& b) {
    // Banner and Rectangle are separate formats in the ledger, so a medium rectangle request
    // raises requestsRectangle and leaves requestsBanner alone.
    for (auto [name, format] : std::initializer_list<std::pair<const char*, sdk::AdFormat>>{
             {"requestsBanner", sdk::AdFormat::Banner},
             {"requestsRectangle", sdk::AdFormat::Rectangle},
             {"requestsInterstitial", sdk::AdFormat::Interstitial},
             {"requestsRewarded", sdk::AdFormat::Rewarded},
             {"requestsAppOpen", sdk::AdFormat::AppOpen},
             {"requestsNative", sdk::AdFormat::Native}}) {
        // The manager argument is ignored: the counts come from the shared sandbox, so they cover
        // requests whichever object made them. format is captured by value because the loop
        // variable is gone by the time the lambda runs.
        b.computed(name, engine::FieldKind::Int, [format](AdsManager&) {
            // The count is widened to long long, the integer type handed to FieldValue throughout
            // this code.
            return engine::FieldValue(
                static_cast<long long>(sdk::AdSandbox::instance().ledger().count(
                    sdk::LedgerKind::Request, sdk::AdNetwork::MobileAds, format)));
        });
    }
    // Passes no format, so this is a single figure for the whole network, unlike the per-format
    // counts above.
    b.computed("requestsVideo", engine::FieldKind::Int, [](AdsManager&) {
        return engine::FieldValue(static_cast<long long>(sdk::AdSandbox::instance().ledger().count(
            sdk::LedgerKind::Request, sdk::AdNetwork::VideoAds)));
    });
    // "NETWORK FORMAT SECONDS": loads of that kind answer after exactly that long.
    b.op("sandboxLatency", true, [](AdsManager&, const std::string& a) {
        // Extraction with >> skips any run of whitespace, so extra spaces between or around the
        // words do no harm and never produce an empty word.
        std::istringstream in(a);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        // Exactly three words are required; a fourth makes the command fail instead of being
        // silently dropped.
        if (words.size() != 3) return false;
        auto network = sdk::parseNetwork(words[0]);
        auto format = sdk::parseFormat(words[1]);
        auto seconds = engine::parseDouble(words[2]);
        // All three words are checked before the configuration is touched, so a refused command
        // changes nothing. Zero seconds is accepted, a negative number is not.
        if (!network || !format || !seconds || *seconds < 0) return false;
        // Setting both ends of the latency range to one number leaves a single possible delay:
        // with 1.5, minimum and maximum are both 1.5. Other network and format pairs keep their
        // ranges. The lambda captures locals by reference, which relies on edit running it before
        // returning.
        sdk::AdSandbox::instance().edit([&](sdk::SandboxConfig& c) {
            c.at(*network, *format).latencyMin = c.at(*network, *format).latencyMax = *seconds;
        });
        // True means that the words were understood and the setting was written.
        return true;
    });
}

// Publishes the manager's methods in groups by signature, because each group needs its own way of
// turning the console's text into an argument. Lambdas that read the text are registered with
// true, those that ignore it with false.
void addOperations(Builder& b) {
    // Every entry has to be a void method without parameters, since nothing here could supply an
    // argument or pass on a result. A method that gains a parameter has to move to one of the
    // groups below.
    for (auto [name, fn] : std::initializer_list<std::pair<const char*, void (AdsManager::*)()>>{
             {"InitialzeAdmobBannerAd", &AdsManager::InitialzeAdmobBannerAd},
             {"InitialzeAdmobBannerAdNew", &AdsManager::InitialzeAdmobBannerAdNew},
             {"InitialzeAdmobBannerAdGameplay", &AdsManager::InitialzeAdmobBannerAdGameplay},
             {"ShowBanner", &AdsManager::ShowBanner},
             {"HideBanner", &AdsManager::HideBanner},
             {"DestroyBanner", &AdsManager::DestroyBanner},
             {"ShowBannerNew", &AdsManager::ShowBannerNew},
             {"HideBannerNew", &AdsManager::HideBannerNew},
             {"DestroyBannerNew", &AdsManager::DestroyBannerNew},
             {"ShowBannerGameplay", &AdsManager::ShowBannerGameplay},
             {"HideBannerGameplay", &AdsManager::HideBannerGameplay},
             {"DestroyBannerGameplay", &AdsManager::DestroyBannerGameplay},
             {"InitialzeAdmobMediumRectBannerAd", &AdsManager::InitialzeAdmobMediumRectBannerAd},
             {"InitialzeAdmobMediumRectBannerAdNew",
              &AdsManager::InitialzeAdmobMediumRectBannerAdNew},
             {"ShowMediumRectBanner", &AdsManager::ShowMediumRectBanner},
             {"ShowMediumRectBannerNew", &AdsManager::ShowMediumRectBannerNew},
             {"HideMediumRectBanner", &AdsManager::HideMediumRectBanner},
             {"HideMediumRectBannerNew", &AdsManager::HideMediumRectBannerNew},
             {"DestroyMediumRectBanner", &AdsManager::DestroyMediumRectBanner},
             {"ShowMediumRectAdPriority", &AdsManager::ShowMediumRectAdPriority},
             {"hideMediumRectAdPriority", &AdsManager::hideMediumRectAdPriority},
             {"ShowFacebookBanner", &AdsManager::ShowFacebookBanner},
             {"HideFacebookBanner", &AdsManager::HideFacebookBanner},
             {"InitializeAdmobInterstitialAd", &AdsManager::InitializeAdmobInterstitialAd},
             {"InitializeAdmobInterstitialAdNew", &AdsManager::InitializeAdmobInterstitialAdNew},
             {"InitializeAdmobInterstitialAdSplash",
              &AdsManager::InitializeAdmobInterstitialAdSplash},
             {"InitializeAdmobInterstitialAdMainMenu",
              &AdsManager::InitializeAdmobInterstitialAdMainMenu},
             {"ShowInterstitialAdPriority", &AdsManager::ShowInterstitialAdPriority},
             {"ShowInterstitialAdPriorityNewAds", &AdsManager::ShowInterstitialAdPriorityNewAds},
             {"ShowInterstitialAdPriorityMainMenu",
              &AdsManager::ShowInterstitialAdPriorityMainMenu},
             {"ShowRewardedAdPriority", &AdsManager::ShowRewardedAdPriority},
             {"InitializeAdmobRewardedVideoAd", &AdsManager::InitializeAdmobRewardedVideoAd},
             {"LoadAndRequestAdmobRewardedVideoAd",
              &AdsManager::LoadAndRequestAdmobRewardedVideoAd},
             {"ShowRewardedAd", &AdsManager::ShowRewardedAd},
             {"HandleUserEarnedReward", &AdsManager::HandleUserEarnedReward},
             {"rewardUser", &AdsManager::rewardUser},
             {"reward2", &AdsManager::reward2},
             {"InitializeAndLoadFacebookRewardedVideoAd",
              &AdsManager::InitializeAndLoadFacebookRewardedVideoAd},
             {"CompareDate", &AdsManager::CompareDate},
             {"SaveDate", &AdsManager::SaveDate},
             {"DestroyAllAds", &AdsManager::DestroyAllAds},
             {"noInternetConnection", &AdsManager::noInternetConnection},
             {"LoadOrvexInterstitialAd", &AdsManager::LoadOrvexInterstitialAd},
             {"LoadOrvexRewardedVideoAd", &AdsManager::LoadOrvexRewardedVideoAd}})
        b.op(name, fn);
    // Registered outside the table, so op takes the method's type from the pointer itself and not
    // from the table's fixed void() signature.
    b.op("closeBtn", &AdsManager::closeBtn);

    using Show = void (AdsManager::*)(InterstitialAdnetwork);
    // Four methods with the same signature share one lambda body; fn is captured by value so that
    // each registered operation keeps its own target.
    for (auto [name, fn] : std::initializer_list<std::pair<const char*, Show>>{
             {"ShowInterstitialAd", &AdsManager::ShowInterstitialAd},
             {"ShowInterstitialAdNew", &AdsManager::ShowInterstitialAdNew},
             {"ShowInterstitialAdSplash", &AdsManager::ShowInterstitialAdSplash},
             {"ShowInterstitialAdMainMenu", &AdsManager::ShowInterstitialAdMainMenu}})
        b.op(name, true, [fn](AdsManager& m, const std::string& a) {
            // The argument is the network's number, and 3 is the highest one accepted: "3" calls
            // the method, "4" returns false without calling it. The limit is a literal, so it has
            // to be raised by hand if InterstitialAdnetwork grows.
            auto network = parseEnum<InterstitialAdnetwork>(a, 3);
            // The method returns void, so the result tells only whether the argument was valid,
            // not whether an ad appeared.
            if (network) (m.*fn)(*network);
            return network.has_value();
        });
    b.op("ShowRewardedVideoAd", true, [](AdsManager& m, const std::string& a) {
        // RewardedAdnetwork is a different enum with its own limit, so "4" is valid here though
        // the interstitial operations refuse it. The same number need not mean the same network in
        // both.
        auto network = parseEnum<RewardedAdnetwork>(a, 4);
        if (network) m.ShowRewardedVideoAd(*network);
        return network.has_value();
    });

    using Move = void (AdsManager::*)(sdk::mobileads::AdPosition);
    // These take a position by name, unlike the network operations, which take a number.
    for (auto [name, fn] : std::initializer_list<std::pair<const char*, Move>>{
             {"ChangeSmallBannerPosition", &AdsManager::ChangeSmallBannerPosition},
             {"ChangeSmallBannerPositionNew", &AdsManager::ChangeSmallBannerPositionNew},
             {"ChangeSmallBannerPositionGameplay", &AdsManager::ChangeSmallBannerPositionGameplay},
             {"ChangeMediumRectBannerPosition", &AdsManager::ChangeMediumRectBannerPosition},
             {"ChangeMediumRectBannerPositionNew", &AdsManager::ChangeMediumRectBannerPositionNew}})
        b.op(name, true, [fn](AdsManager& m, const std::string& a) {
            // An unknown name leaves the banner where it is and returns false, because the method
            // is called only once a position has been found.
            auto position = parsePosition(a);
            if (position) (m.*fn)(*position);
            return position.has_value();
        });

    // The routines that other components start on the manager.
    b.op("InitilizeAdGameplay", false, [](AdsManager& m, const std::string&) {
        // Calling InitilizeAdGameplay only produces the routine; startRoutine has to receive it
        // for the manager to run it, which is why it cannot sit in the table of plain methods. A
        // result of 0 is reported as failure. True means started, not finished.
        return m.startRoutine(m.InitilizeAdGameplay()) != 0;
    });
    // Started and reported in the same way as InitilizeAdGameplay.
    b.op("InitializeFacebookAds", false, [](AdsManager& m, const std::string&) {
        return m.startRoutine(m.InitializeFacebookAds()) != 0;
    });
}

}  // namespace

// Puts the whole console view together on one builder that is handed from helper to helper by
// reference. The helpers are free functions, so every member they name has to be accessible from
// outside the class.
void AdsManager::registerClass() {
    // The lambda reads Instance whenever it is called instead of storing the pointer now.
    // Registration can therefore run before a manager exists, and a later change of Instance is
    // picked up.
    auto b = engine::registerClass<AdsManager>("AdsManager").instance([] { return Instance; });
    // None of the five helpers looks at what another has registered, so a new group can be added
    // anywhere in this sequence.
    addSettings(b);
    addFlags(b);
    addViews(b);
    addLedger(b);
    addOperations(b);
}

}  // namespace game
