/*
 * Waits until the remote flags and the AdMob client allow a banner, then creates and loads one
 * view, which the component holds until it is destroyed. Showing, hiding and destroying act on
 * that view and do nothing while there is none, so a hide that comes before the view exists is not
 * remembered. The registration exposes the scene fields, the view's state and the same operations
 * by name.
 */
#include "game/ads/AdmobBanner.h"

#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "game/ads/AdsManager.h"
#include "game/services/FirebaseManager.h"
#include "sdk/mobileads/banner_view.h"
#include "sdk/mobileads/test_units.h"

namespace game {

namespace mobileads = sdk::mobileads;

mobileads::AdPosition AdmobBanner::adPosition(BannerPos position) {
    switch (position) {
        case BannerPos::TopLeft:
            return mobileads::AdPosition::TopLeft;
        case BannerPos::TopCenter:
            return mobileads::AdPosition::Top;
        case BannerPos::TopRight:
            return mobileads::AdPosition::TopRight;
        case BannerPos::BottomLeft:
            return mobileads::AdPosition::BottomLeft;
        case BannerPos::BottomCenter:
            return mobileads::AdPosition::Bottom;
        case BannerPos::BottomRight:
            return mobileads::AdPosition::BottomRight;
    }
    // Reached only by a number outside the enumeration, such as 9 read from scene data; it falls
    // back to the field's default place.
    return mobileads::AdPosition::Bottom;
}

void AdmobBanner::onStart() {
    startRoutine(showWhenAllowed());
}

void AdmobBanner::onDestroy() {
    DestroyBanner();
}

// Every condition is read again each frame, so a flag that turns off meanwhile holds it back.
engine::Routine AdmobBanner::showWhenAllowed() {
    co_await engine::Wait::until([] {
        // A missing FirebaseManager just prolongs the wait, so the two components may be created
        // in either order.
        const FirebaseManager* flags = FirebaseManager::Instance;
        return flags && flags->SplashBanner && AdsManager::admobReadyOutsideAdFreePeriod();
    });
    // Looked up after the wait, so the test switches count as they stand when the banner is made,
    // not when the scene started.
    const AdsManager* ads = AdsManager::Instance;
    const bool testIds = ads && (ads->testMode || AdsManager::testModeAtStart);
    initAdmobBanner(testIds ? mobileads::TestUnits::Banner : BannerID);
}

void AdmobBanner::initAdmobBanner(const std::string& unitId) {
    engine::Log::error("in initBanner");
    // The assignment below only drops this component's pointer, so the earlier view is destroyed
    // explicitly before a new one takes its place.
    if (bannerView) bannerView->Destroy();
    // BannerPOS is read only at creation; changing it later does not move an existing view.
    bannerView = std::make_shared<mobileads::BannerView>(
        unitId, mobileads::AdSize::AnchoredAdaptive(mobileads::AdSize::FullWidth),
        adPosition(BannerPOS));
    engine::Log::info("Loading banner ad.");
    bannerView->LoadAd(mobileads::AdRequest());
}

void AdmobBanner::showBanner() {
    if (bannerView) bannerView->Show();
}

void AdmobBanner::hideBanner() {
    if (bannerView) bannerView->Hide();
}

void AdmobBanner::DestroyBanner() {
    if (!bannerView) return;
    // Others may share ownership through view(), so resetting the pointer alone might not end the
    // banner.
    bannerView->Destroy();
    bannerView.reset();
}

void AdmobBanner::registerClass() {
    // Written out by hand, so these numbers must stay equal to the BannerPos values.
    static const std::vector<std::pair<std::string, long long>> positions = {
        {"TopLeft", 0},    {"TopCenter", 1},    {"TopRight", 2},
        {"BottomLeft", 3}, {"BottomCenter", 4}, {"BottomRight", 5}};
    engine::registerClass<AdmobBanner>("AdmobBanner")
        .field("BannerID", &AdmobBanner::BannerID)
        .field("BannerPOS", &AdmobBanner::BannerPOS)
        .enumNames("BannerPOS", positions)
        .computed("bannerView", engine::FieldKind::Bool,
                  [](AdmobBanner& b) { return engine::FieldValue(b.bannerView != nullptr); })
        .computed("bannerViewUnit", engine::FieldKind::String,
                  [](AdmobBanner& b) -> engine::FieldValue {
                      // No view reads as no value, which keeps it apart from a view whose unit id
                      // is empty.
                      if (!b.bannerView) return std::monostate{};
                      return b.bannerView->GetAdUnitID();
                  })
        .computed("bannerViewPosition", engine::FieldKind::String,
                  [](AdmobBanner& b) -> engine::FieldValue {
                      if (!b.bannerView) return std::monostate{};
                      return std::string(sdk::screenPositionName(b.bannerView->GetPosition()));
                  })
        .computed("bannerViewVisible", engine::FieldKind::Bool,
                  [](AdmobBanner& b) {
                      // Unlike the two fields above, a missing view gives a definite false here.
                      return engine::FieldValue(b.bannerView && b.bannerView->IsVisible());
                  })
        .op("initAdmobBanner", &AdmobBanner::initAdmobBanner)
        .op("showBanner", &AdmobBanner::showBanner)
        .op("hideBanner", &AdmobBanner::hideBanner)
        .op("DestroyBanner", &AdmobBanner::DestroyBanner);
}

}  // namespace game
