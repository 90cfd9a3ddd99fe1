// AdsManager, banners: the three AdMob small-banner sets (menu, New, Gameplay), the two
// AdMob medium rectangles, the rectangle of the preferred network and the Facebook
// rectangle. Every view is created hidden; callers decide when it shows.

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "game/ads/AdsManager.h"
#include "game/services/FirebaseManager.h"
#include "sdk/audience/ad_view.h"
#include "sdk/mobileads/banner_view.h"

namespace game {

namespace mobileads = sdk::mobileads;
using mobileads::AdPosition;

// --- The small-banner family --------------------------------------------------------------

struct AdsManager::SmallBannerSet {
    // The fields here are pointers to members, so one static table serves the manager without
    // holding any of its state: for the Gameplay set, this->*set.view is GameplaybannerAd and
    // this->*set.loaded is isBannerLoadedGameplay.
    std::shared_ptr<mobileads::BannerView> AdsManager::*view;
    // True from a successful load until a failed one or destroySmallBanner; while it holds,
    // loadSmallBanner sends no further request.
    bool AdsManager::*loaded;
    // Raised once a request is out and lowered by either load handler. It blocks a new load only
    // in sets that have refusesWhileLoading.
    bool AdsManager::*loading;
    // Of the three ids only the one matching the chosen type is read, so the other two may stay
    // empty.
    std::string AdsManager::*adaptiveId;
    std::string AdsManager::*smartId;
    std::string AdsManager::*normalId;
    // A function, not a stored value: the manager's setting is read at the moment a view is
    // created.
    BannerType (*type)(const AdsManager&);
    // Takes the type already chosen, because in the New set the position depends on it.
    AdPosition (*position)(const AdsManager&, BannerType);
    bool (*remoteGate)();      // the remote flag the load needs, if any
    bool refusesWhileLoading;  // a request under way stops a new one
    const char* initializing;
    const char* loadingText;
    const char* emptyAdaptive;
    const char* emptySmart;
    const char* emptyNormal;
    const char* loadedText;
    engine::LogLevel loadedLevel;
    engine::LogLevel failedLevel;
    // These name the set's own handlers and not smallBannerLoaded, since an SDK event carries no
    // SmallBanner; each handler adds it.
    void (AdsManager::*onLoaded)();  // the set's own load handlers
    void (AdsManager::*onFailed)(const mobileads::LoadAdError&);
};

namespace {
constexpr const char* kFailedText = "HandleOnBannerAdFailedToLoad event received with message: ";
// Fills remoteGate for sets without a flag, so loadSmallBanner can call the gate without a null
// test.
bool noGate() {
    return true;
}
}  // namespace

// The tables are function-local statics, built on the first call and alive until the program ends,
// so callers may keep the returned reference.
const AdsManager::SmallBannerSet& AdsManager::smallBanner(SmallBanner which) {
    using L = engine::LogLevel;
    // The only small set with a remote flag. Its gate is also closed while remote() is null, so no
    // menu banner is requested before the configuration object exists.
    static const SmallBannerSet menu{
        .view = &AdsManager::bannerAd,
        .loaded = &AdsManager::isBannerLoaded,
        .loading = &AdsManager::isLoadingAdmobBanner,
        .adaptiveId = &AdsManager::admobAdaptiveBannerId,
        .smartId = &AdsManager::admobSmartBannerId,
        .normalId = &AdsManager::admobNormalBannerId,
        .type = [](const AdsManager& m) { return m.selectedBannerType; },
        .position = [](const AdsManager&, BannerType) { return AdPosition::Bottom; },
        .remoteGate = [] { return remote() && remote()->MainMenuBanner; },
        .refusesWhileLoading = false,
        .initializing = "Initializing Admob Banner Ad...",
        .loadingText = "Loading Admob Banner Ad...",
        .emptyAdaptive = "Admob Adaptive Banner ID Cannot Be Empty...",
        .emptySmart = "Admob Smart Banner ID Cannot Be Empty...",
        .emptyNormal = "Admob Normal Banner ID Cannot Be Empty...",
        .loadedText = "HandleOnBannerAdLoaded event received... Banner Is Loaded...",
        .loadedLevel = L::Info,
        .failedLevel = L::Info,
        .onLoaded = &AdsManager::HandleOnBannerAdLoaded,
        .onFailed = &AdsManager::HandleOnBannerAdFailedToLoad};
    // The setting is converted to BannerType by value, so its numbers have to line up with that
    // enum. The same holds for the Gameplay set.
    static const SmallBannerSet fresh{
        .view = &AdsManager::newbannerAd,
        .loaded = &AdsManager::isBannerLoadedNew,
        .loading = &AdsManager::isLoadingAdmobBannerNew,
        .adaptiveId = &AdsManager::admobAdaptiveBannerIdNew,
        .smartId = &AdsManager::admobSmartBannerIdNew,
        .normalId = &AdsManager::admobNormalBannerIdNew,
        .type =
            [](const AdsManager& m) { return static_cast<BannerType>(m.selectedBannerTypeNew); },
        .position =
            [](const AdsManager& m, BannerType t) {
                // An adaptive banner spans the full width, so the chosen corner is ignored for it:
                // with TopRight selected, a smart or normal banner is created at TopRight and an
                // adaptive one at Bottom.
                return t == BannerType::AdaptiveBanner ? AdPosition::Bottom
                                                       : m.selectedBannerPositionnew;
            },
        .remoteGate = noGate,
        .refusesWhileLoading = true,
        .initializing = "Initializing New Admob Banner Ad...",
        .loadingText = "Loading Admob Banner Ad...",
        .emptyAdaptive = "Admob Adaptive Banner ID Cannot Be Empty...",
        .emptySmart = "Admob Smart Banner ID Cannot Be Empty...",
        .emptyNormal = "Admob Normal Banner ID Cannot Be Empty...",
        .loadedText = "HandleOnBannerAdLoaded event received... New Banner Is Loaded...",
        .loadedLevel = L::Error,
        .failedLevel = L::Error,
        .onLoaded = &AdsManager::HandleOnBannerAdLoadedNew,
        .onFailed = &AdsManager::HandleOnBannerAdFailedToLoadNew};
    // Created at TopRight whatever its type; only ChangeSmallBannerPositionGameplay moves it
    // afterwards.
    static const SmallBannerSet gameplay{
        .view = &AdsManager::GameplaybannerAd,
        .loaded = &AdsManager::isBannerLoadedGameplay,
        .loading = &AdsManager::isLoadingAdmobBannerGameplay,
        .adaptiveId = &AdsManager::admobAdaptiveBannerIdGameplay,
        .smartId = &AdsManager::admobSmartBannerIdGameplay,
        .normalId = &AdsManager::admobNormalBannerIdGameplay,
        .type =
            [](const AdsManager& m) {
                return static_cast<BannerType>(m.selectedBannerTypeGameplay);
            },
        .position = [](const AdsManager&, BannerType) { return AdPosition::TopRight; },
        .remoteGate = noGate,
        .refusesWhileLoading = true,
        .initializing = "Initializing Gameplay Admob Banner Ad...",
        .loadingText = "Loading Gameplay Admob Banner Ad...",
        .emptyAdaptive = "Admob Gameplay Adaptive Banner ID Cannot Be Empty...",
        .emptySmart = "Admob Gameplay Smart Banner ID Cannot Be Empty...",
        .emptyNormal = "Admob Gameplay Normal Banner ID Cannot Be Empty...",
        .loadedText = "HandleOnBannerAdLoaded event received... Gameplay Banner Is Loaded...",
        .loadedLevel = L::Error,
        .failedLevel = L::Error,
        .onLoaded = &AdsManager::HandleOnBannerAdLoadedGameplay,
        .onFailed = &AdsManager::HandleOnBannerAdFailedToLoadGameplay};
    // Indexed by the enumerator's number, so a new SmallBanner value needs its set at the same
    // place in this array.
    static const SmallBannerSet* const sets[] = {&menu, &fresh, &gameplay};  // SmallBanner order
    return *sets[static_cast<int>(which)];
}

// The initializing text is logged before the network, loaded and remote gates are tested, so it
// does not prove that a request went out. The loading text, written after those gates, comes
// closer.
void AdsManager::initializeSmallBanner(SmallBanner which) {
    if (isAdsRemovedByReward) return;
    engine::Log::info(smallBanner(which).initializing);
    loadSmallBanner(which);
}

// Runs the gates, makes sure there is a view, attaches the handlers, requests an ad and hides the
// view. The outcome comes later, through smallBannerLoaded or smallBannerFailed.
void AdsManager::loadSmallBanner(SmallBanner which) {
    const SmallBannerSet& set = smallBanner(which);
    // For New and Gameplay, a second call before the answer would otherwise send another request
    // and attach another pair of handlers.
    if (set.refusesWhileLoading && this->*set.loading) return;
    // An ad already held is kept: asking again does nothing until the view is destroyed. The
    // remote gate is asked on each call, so a flag that changes counts from the next load.
    if (isAdsRemovedByReward || !isNetConnected || this->*set.loaded || !set.remoteGate()) return;
    engine::Log::info(set.loadingText);
    // The view is created only when there is none. One left by a failed load is used again with
    // the id, size and position it was made with.
    if (!(this->*set.view) && !createSmallBannerView(which)) return;
    auto& view = this->*set.view;
    // A view that already existed takes a further pair of handlers; both pairs then run.
    view->OnBannerAdLoaded += onMainThread(set.onLoaded);
    // Both handlers are attached before LoadAd, so the answer cannot arrive with nobody listening.
    view->OnBannerAdLoadFailed += onMainThread(set.onFailed);
    view->LoadAd(mobileads::AdRequest());
    // Keeps the ad off the screen until showSmallBanner. A kept view that was on show is hidden as
    // well, so its caller has to show it again after a reload.
    view->Hide();
    this->*set.loading = true;
}

// The view the set's type asks for; false (logged) when that type has no unit id.
bool AdsManager::createSmallBannerView(SmallBanner which) {
    const SmallBannerSet& set = smallBanner(which);
    const BannerType type = set.type(*this);
    // Adaptive is the starting choice, so any type other than normal or smart ends up with the
    // adaptive id and size. It is a pointer because the branches below aim it at another string.
    const std::string* id = &(this->*set.adaptiveId);
    const char* emptyText = set.emptyAdaptive;
    mobileads::AdSize size = mobileads::AdSize::AnchoredAdaptive(mobileads::AdSize::FullWidth);
    if (type == BannerType::NormalBanner) {
        id = &(this->*set.normalId);
        emptyText = set.emptyNormal;
        size = mobileads::AdSize::Banner();
    } else if (type == BannerType::SmartBanner) {
        id = &(this->*set.smartId);
        emptyText = set.emptySmart;
        size = mobileads::AdSize::SmartBanner();
    }
    // There is no fallback to another type: a smart banner with an empty smart id stops here even
    // when the adaptive id is filled in. The view stays null and the loading flag stays down, so
    // the next load tries again.
    if (id->empty()) {
        engine::Log::info(emptyText);
        return false;
    }
    // Type, id and size are fixed from here on. A later change of the selected type counts only
    // after destroySmallBanner has dropped this view.
    this->*set.view = std::make_shared<mobileads::BannerView>(*id, size, set.position(*this, type));
    return true;
}

// Changes flags only, not visibility: a view shown while its request was under way stays shown,
// and a hidden one waits for showSmallBanner.
void AdsManager::smallBannerLoaded(SmallBanner which) {
    const SmallBannerSet& set = smallBanner(which);
    this->*set.loaded = true;
    this->*set.loading = false;
    engine::Log::write(set.loadedLevel, set.loadedText);
}

// The view is kept for the next attempt. Nothing is retried here; lowering both flags just lets a
// later loadSmallBanner through.
void AdsManager::smallBannerFailed(SmallBanner which, const mobileads::LoadAdError& error) {
    const SmallBannerSet& set = smallBanner(which);
    this->*set.loaded = false;
    this->*set.loading = false;
    engine::Log::write(set.failedLevel, kFailedText + error.ToString());
}

// Shows the view whether or not it holds an ad.
void AdsManager::showSmallBanner(SmallBanner which) {
    // The ad-free period blocks showing but not hiding, so a banner already on screen when the
    // period starts can still be taken down.
    if (isAdsRemovedByReward) return;
    if (auto& view = this->*smallBanner(which).view) view->Show();
}

void AdsManager::hideSmallBanner(SmallBanner which) {
    if (auto& view = this->*smallBanner(which).view) view->Hide();
}

// Without a view the request is lost, not remembered: the view created later starts at the
// position its set gives.
void AdsManager::moveSmallBanner(SmallBanner which, AdPosition position) {
    if (auto& view = this->*smallBanner(which).view) view->SetPosition(position);
}

// Only a loaded view goes; one that never loaded stays, hidden, for the next load.
void AdsManager::destroySmallBanner(SmallBanner which) {
    const SmallBannerSet& set = smallBanner(which);
    if (!(this->*set.loaded)) return;
    // Destroy takes down the SDK's own banner; the reset after it only lets go of this reference,
    // so the order matters.
    if (auto& view = this->*set.view) view->Destroy();
    (this->*set.view).reset();
    // With the view gone and both flags down, the next load builds a new view from the ids and
    // type in force then.
    this->*set.loaded = false;
    this->*set.loading = false;
}

// This and the named calls after it only pick the set; the behaviour is in the shared functions
// above, and a change there reaches all three banners.
void AdsManager::InitialzeAdmobBannerAd() {
    initializeSmallBanner(SmallBanner::Menu);
}
void AdsManager::InitialzeAdmobBannerAdNew() {
    initializeSmallBanner(SmallBanner::New);
}
void AdsManager::InitialzeAdmobBannerAdGameplay() {
    initializeSmallBanner(SmallBanner::Gameplay);
}
// Differs from InitialzeAdmobBannerAd only in leaving out the initializing log line, because
// loadSmallBanner tests the ad-free flag itself.
void AdsManager::LoadBannerAd() {
    loadSmallBanner(SmallBanner::Menu);
}
void AdsManager::LoadBannerAdNew() {
    loadSmallBanner(SmallBanner::New);
}
void AdsManager::LoadBannerAdGameplay() {
    loadSmallBanner(SmallBanner::Gameplay);
}
// Called through the onLoaded field of the menu set, so its signature has to match that field.
void AdsManager::HandleOnBannerAdLoaded() {
    smallBannerLoaded(SmallBanner::Menu);
}
void AdsManager::HandleOnBannerAdLoadedNew() {
    smallBannerLoaded(SmallBanner::New);
}
void AdsManager::HandleOnBannerAdLoadedGameplay() {
    smallBannerLoaded(SmallBanner::Gameplay);
}
void AdsManager::HandleOnBannerAdFailedToLoad(const mobileads::LoadAdError& error) {
    smallBannerFailed(SmallBanner::Menu, error);
}
void AdsManager::HandleOnBannerAdFailedToLoadNew(const mobileads::LoadAdError& error) {
    smallBannerFailed(SmallBanner::New, error);
}
void AdsManager::HandleOnBannerAdFailedToLoadGameplay(const mobileads::LoadAdError& error) {
    smallBannerFailed(SmallBanner::Gameplay, error);
}
void AdsManager::ShowBanner() {
    showSmallBanner(SmallBanner::Menu);
}
void AdsManager::HideBanner() {
    hideSmallBanner(SmallBanner::Menu);
}
// Does nothing while the first load is still under way; HideBanner is the call that takes such a
// view off the screen.
void AdsManager::DestroyBanner() {
    destroySmallBanner(SmallBanner::Menu);
}
void AdsManager::ShowBannerNew() {
    showSmallBanner(SmallBanner::New);
}
void AdsManager::HideBannerNew() {
    hideSmallBanner(SmallBanner::New);
}
void AdsManager::DestroyBannerNew() {
    destroySmallBanner(SmallBanner::New);
}
void AdsManager::ShowBannerGameplay() {
    showSmallBanner(SmallBanner::Gameplay);
}
void AdsManager::HideBannerGameplay() {
    hideSmallBanner(SmallBanner::Gameplay);
}
void AdsManager::DestroyBannerGameplay() {
    destroySmallBanner(SmallBanner::Gameplay);
}
void AdsManager::ChangeSmallBannerPosition(AdPosition bannerPosition) {
    moveSmallBanner(SmallBanner::Menu, bannerPosition);
}
// Also moves an adaptive banner away from Bottom, but only for the life of this view.
void AdsManager::ChangeSmallBannerPositionNew(AdPosition bannerPosition) {
    moveSmallBanner(SmallBanner::New, bannerPosition);
}
void AdsManager::ChangeSmallBannerPositionGameplay(AdPosition bannerPosition) {
    moveSmallBanner(SmallBanner::Gameplay, bannerPosition);
}

// --- The medium rectangles ----------------------------------------------------------------

struct AdsManager::RectangleSet {
    // The same member-pointer scheme as SmallBannerSet, but with a single id, since a rectangle
    // has one size and no type to choose.
    std::shared_ptr<mobileads::BannerView> AdsManager::*view;
    bool AdsManager::*loaded;
    // Not among the gates of loadRectangle, so a caller that wants one request at a time has to
    // test this flag first.
    bool AdsManager::*loading;
    std::string AdsManager::*unitId;
    bool (*remoteGate)();
    bool hideWhenLoaded;  // hidden when its load completes, not right after the request
    const char* emptyId;
    const char* initializing;
    const char* loadingText;
    void (AdsManager::*onLoaded)();  // the rectangle's own load handlers
    void (AdsManager::*onFailed)(const mobileads::LoadAdError&);
};

namespace {
// Shared by both rectangles, so these two lines in the log do not tell which one answered; the
// initializing and loading texts do.
constexpr const char* kRectLoaded =
    "HandleOnMediumRectBannerAdLoaded event received... Banner Is Loaded...";
constexpr const char* kRectFailed =
    "HandleOnMediumRectBannerAdFailedToLoad event received with message: ";
}  // namespace

const AdsManager::RectangleSet& AdsManager::rectangle(Rectangle which) {
    // Each rectangle has its own remote flag, AdmobRect here and AdmobRectGamePlay for the New
    // one. A null remote() closes both gates.
    static const RectangleSet medium{
        .view = &AdsManager::mediumBannerAd,
        .loaded = &AdsManager::isMediumBannerLoaded,
        .loading = &AdsManager::isAdmobRectBannerLoading,
        .unitId = &AdsManager::admobMediumRectBannerId,
        .remoteGate = [] { return remote() && remote()->AdmobRect; },
        .hideWhenLoaded = false,
        .emptyId = "Admob MediumRect Banner ID Cannot Be Empty...",
        .initializing = "Initializing Admob MediumRect Banner Ad...",
        .loadingText = "Loading Medium Rect Banner.",
        .onLoaded = &AdsManager::HandleOnMediumRectBannerAdLoaded,
        .onFailed = &AdsManager::HandleOnMediumRectBannerAdFailedToLoad};
    static const RectangleSet fresh{
        .view = &AdsManager::newmediumBannerAd,
        .loaded = &AdsManager::isMediumBannerLoadedNew,
        .loading = &AdsManager::isAdmobRectBannerLoadingNew,
        .unitId = &AdsManager::admobMediumRectBannerIdNew,
        .remoteGate = [] { return remote() && remote()->AdmobRectGamePlay; },
        .hideWhenLoaded = true,
        .emptyId = "Admob New MediumRect Banner ID Cannot Be Empty...",
        .initializing = "Initializing New Admob MediumRect Banner Ad...",
        .loadingText = "Loading new Medium Rect Banner.",
        .onLoaded = &AdsManager::HandleOnMediumRectBannerAdLoadedNew,
        .onFailed = &AdsManager::HandleOnMediumRectBannerAdFailedToLoadNew};
    // Anything but Medium gets the New set, so a third Rectangle value would need its own branch
    // here.
    return which == Rectangle::Medium ? medium : fresh;
}

void AdsManager::initializeRectangle(Rectangle which) {
    if (isAdsRemovedByReward) return;
    const RectangleSet& set = rectangle(which);
    // loadRectangle does not repeat this test, so whoever calls it directly must have the unit id
    // filled in.
    if ((this->*set.unitId).empty()) {
        engine::Log::info(set.emptyId);
        return;
    }
    engine::Log::info(set.initializing);
    loadRectangle(which);
}

void AdsManager::loadRectangle(Rectangle which) {
    const RectangleSet& set = rectangle(which);
    if (isAdsRemovedByReward || !isNetConnected || this->*set.loaded || !set.remoteGate()) return;
    engine::Log::info(set.loadingText);
    auto& view = this->*set.view;
    // Created once at TopLeft and kept after a failed load; moveRectangle can place it elsewhere,
    // and a reload does not move it back.
    if (!view)
        view = std::make_shared<mobileads::BannerView>(
            this->*set.unitId, mobileads::AdSize::MediumRectangle(), AdPosition::TopLeft);
    // Added on each request, to a kept view too. A handler that runs twice writes the same flags
    // again and one more log line.
    view->OnBannerAdLoaded += onMainThread(set.onLoaded);
    view->OnBannerAdLoadFailed += onMainThread(set.onFailed);
    view->LoadAd(mobileads::AdRequest());
    this->*set.loading = true;
    // The moment of hiding decides what happens to a show call made before the ad arrives: the
    // Medium rectangle stays visible, while the New one is hidden again by rectangleLoaded.
    if (!set.hideWhenLoaded) view->Hide();
}

void AdsManager::rectangleLoaded(Rectangle which) {
    const RectangleSet& set = rectangle(which);
    engine::Log::info(kRectLoaded);
    // For the New rectangle this undoes any earlier show, so it has to be shown after
    // isMediumBannerLoadedNew has become true.
    if (set.hideWhenLoaded)
        if (auto& view = this->*set.view) view->Hide();
    this->*set.loading = false;
    this->*set.loaded = true;
}

// The view survives for the next loadRectangle, which goes through because loaded is false.
void AdsManager::rectangleFailed(Rectangle which, const mobileads::LoadAdError& error) {
    const RectangleSet& set = rectangle(which);
    engine::Log::info(kRectFailed + error.ToString());
    this->*set.loading = false;
    this->*set.loaded = false;
}

// Needs a view but not a loaded ad; the loaded flag is not consulted.
void AdsManager::showRectangle(Rectangle which) {
    if (isAdsRemovedByReward) return;
    if (auto& view = this->*rectangle(which).view) view->Show();
}

void AdsManager::hideRectangle(Rectangle which) {
    if (auto& view = this->*rectangle(which).view) view->Hide();
}

void AdsManager::moveRectangle(Rectangle which, AdPosition position) {
    if (auto& view = this->*rectangle(which).view) view->SetPosition(position);
}

void AdsManager::destroyRectangle(Rectangle which) {
    const RectangleSet& set = rectangle(which);
    // Lowered even when nothing has loaded, unlike in destroySmallBanner. A view still waiting for
    // its ad stays, and its handlers still set the flags when the answer comes.
    this->*set.loading = false;
    if (!(this->*set.loaded)) return;
    if (auto& view = this->*set.view) view->Destroy();
    (this->*set.view).reset();
    this->*set.loaded = false;
}

void AdsManager::InitialzeAdmobMediumRectBannerAd() {
    initializeRectangle(Rectangle::Medium);
}
void AdsManager::InitialzeAdmobMediumRectBannerAdNew() {
    initializeRectangle(Rectangle::New);
}
void AdsManager::LoadAdmobMediumRectBannerAd() {
    loadRectangle(Rectangle::Medium);
}
void AdsManager::LoadAdmobMediumRectBannerAdNew() {
    loadRectangle(Rectangle::New);
}
void AdsManager::HandleOnMediumRectBannerAdLoaded() {
    rectangleLoaded(Rectangle::Medium);
}
void AdsManager::HandleOnMediumRectBannerAdLoadedNew() {
    rectangleLoaded(Rectangle::New);
}
void AdsManager::HandleOnMediumRectBannerAdFailedToLoad(const mobileads::LoadAdError& error) {
    rectangleFailed(Rectangle::Medium, error);
}
void AdsManager::HandleOnMediumRectBannerAdFailedToLoadNew(const mobileads::LoadAdError& error) {
    rectangleFailed(Rectangle::New, error);
}
void AdsManager::ShowMediumRectBanner() {
    showRectangle(Rectangle::Medium);
}
void AdsManager::ShowMediumRectBannerNew() {
    showRectangle(Rectangle::New);
}
void AdsManager::HideMediumRectBanner() {
    hideRectangle(Rectangle::Medium);
}
void AdsManager::HideMediumRectBannerNew() {
    hideRectangle(Rectangle::New);
}
void AdsManager::ChangeMediumRectBannerPosition(AdPosition bannerPosition) {
    moveRectangle(Rectangle::Medium, bannerPosition);
}
void AdsManager::ChangeMediumRectBannerPositionNew(AdPosition bannerPosition) {
    moveRectangle(Rectangle::New, bannerPosition);
}
// Covers both rectangles, while the show and hide calls take one each. Each is judged by its own
// loaded flag, so one may go and the other stay.
void AdsManager::DestroyMediumRectBanner() {
    destroyRectangle(Rectangle::Medium);
    destroyRectangle(Rectangle::New);
}

// --- The rectangle of the preferred network -----------------------------------------------

void AdsManager::ShowMediumRectAdPriority() {
    // Without the remote configuration neither network is chosen and nothing is shown.
    FirebaseManager* flags = remote();
    if (!flags) return;
    const bool admob = flags->admobAds, facebook = flags->fbAds;
    // The remote flags choose the network, not what has loaded. With priority 1 and both flags on,
    // AdMob is taken even if its rectangle has no ad yet; with admobAds off and fbAds on, the
    // Facebook step runs instead.
    switch (flags->adsPriority) {
        case 1:
        case 3:
            if (admob)
                ShowMediumRectBanner();
            else if (facebook)
                showFacebookStep();
            break;
        case 2:
            // AdMob gets its turn only when fbAds is off. With both flags on and no Facebook ad
            // loaded, priority 2 shows nothing.
            if (facebook)
                showFacebookStep();  // no AdMob fallback
            else if (admob)
                ShowMediumRectBanner();
            break;
        // Any priority other than 1, 2 or 3 shows no rectangle.
        default:
            break;
    }
}

void AdsManager::showFacebookStep() {
    if (isFbBannerLoaded) ShowFacebookBanner();
}

// Which network was shown is not recorded, so both are hidden. The AdMob view is kept and can be
// shown again at once, but the Facebook one is disposed of and needs a new load. The New rectangle
// is not touched.
void AdsManager::hideMediumRectAdPriority() {
    HideFacebookBanner();
    HideMediumRectBanner();
}

// --- The Facebook rectangle ---------------------------------------------------------------

void AdsManager::InitializeAndLoadFacebookBannerAd() {
    if (isFbBannerLoading) return;
    // A loaded ad is kept until HideFacebookBanner, so repeated calls do not replace it.
    if (!isNetConnected || isAdsRemovedByReward || isFbBannerLoaded) return;
    if (fbBannerId.empty()) {
        engine::Log::info("Facebook Banner Id Can't Be Empty..");
    } else {
        // Assigning here also destroys the view that a failed load left behind; unlike the AdMob
        // banners, a Facebook view is not used for a second request.
        fbBannerAd = std::make_unique<sdk::audience::AdView>(
            fbBannerId, sdk::audience::AdSize::RECTANGLE_HEIGHT_250);
        fbBannerAd->Register(entity());
        // Both callbacks are in place before LoadAd, since they alone report the outcome and lower
        // isFbBannerLoading.
        fbBannerAd->AdViewDidLoad = onMainThread(&AdsManager::FacebookBannerAdLoaded);
        fbBannerAd->AdViewDidFailWithError =
            onMainThread(&AdsManager::FacebookBannerAdFailedToLoad);
        fbBannerAd->LoadAd();
    }
    isFbBannerLoading = true;  // an empty id stops the loader for good
}

// Only records that the ad is ready; it appears when ShowFacebookBanner is called.
void AdsManager::FacebookBannerAdLoaded() {
    engine::Log::info("Facebook Banner Loaded.");
    isFbBannerLoading = false;
    isFbBannerLoaded = true;
}

// The failed view stays in fbBannerAd until the next load replaces it, but ShowFacebookBanner
// passes over it because the loaded flag is false.
void AdsManager::FacebookBannerAdFailedToLoad(const std::string& error) {
    engine::Log::info("Facebook Banner Failed To Load With Error: " + error);
    isFbBannerLoading = false;
    isFbBannerLoaded = false;
}

// The pointer alone is not enough, as it is already set while the request is under way; the loaded
// flag tells that an ad has arrived.
void AdsManager::ShowFacebookBanner() {
    if (isFbBannerLoaded && fbBannerAd) fbBannerAd->Show(sdk::audience::AdPosition::TOP);
}

// Dropped for good: the loader asks for a fresh one at its next tick.
void AdsManager::HideFacebookBanner() {
    // Lowering this flag too means that hiding during a request gives the request up, and the next
    // load is not held back by it.
    isFbBannerLoading = false;
    isFbBannerLoaded = false;
    // Dispose comes before the reset because it needs the object; afterwards the null pointer
    // makes a second hide harmless.
    if (fbBannerAd) fbBannerAd->Dispose();
    fbBannerAd.reset();
}

}  // namespace game
