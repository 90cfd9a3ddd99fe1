/*
 * Takes one native ad from request to display. Starting launches a routine that waits for its
 * conditions and then calls the SDK's Load; the answer is posted through link_ and ends in one of
 * the two handlers. The success handler keeps the ad in nativeAd and then fills the widgets from
 * that member. link_ must exist before the request copies it, so it is made in onCreate and cut on
 * destruction.
 */
#include "game/ads/NativeAdManager.h"

#include "engine/core/class_registry.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "game/ads/AdsManager.h"
#include "game/services/FirebaseManager.h"
#include "sdk/mobileads/native_ad.h"

namespace game {

namespace mobileads = sdk::mobileads;

namespace {
// Whether an image widget shows a picture (for the console: the texture itself is no field).
bool holdsPicture(const engine::Ref<engine::RawImage>& image) {
    const engine::RawImage* widget = image.get();
    // A texture object can exist and still be empty, so its size is checked too: a 0 by 0 image
    // counts as no picture.
    return widget && widget->texture && widget->texture->width > 0 && widget->texture->height > 0;
}
}  // namespace

void NativeAdManager::onCreate() {
    link_ = std::make_shared<Link>(*this, entity().scene().engine().mainThreadShared());
}

void NativeAdManager::onStart() {
    startRoutine(RequestNativeAd());
}

// The ad belongs to this scene's panel: it goes with it.
void NativeAdManager::onDestroy() {
    // A pending request holds its own copy of link_, so the link can outlive this component;
    // cutting it here is how the component withdraws from it.
    if (link_) link_->cut();
    if (nativeAd) nativeAd->Destroy();
}

engine::Routine NativeAdManager::RequestNativeAd() {
    // The instance pointer is read again at each check and may be null, so the null test has to
    // come before AdmobNative is read.
    co_await engine::Wait::until([] {
        const FirebaseManager* flags = FirebaseManager::Instance;
        return flags && flags->AdmobNative && AdsManager::admobReadyOutsideAdFreePeriod();
    });
    engine::Log::info("Loading Native Ad");
    mobileads::NativeAd::Load(
        NativeAdUnitId, mobileads::AdRequest{},
        [link = link_](std::shared_ptr<mobileads::NativeAd> ad,
                       std::optional<mobileads::LoadAdError> error) {
            // Copies ad and error into the posted function, because the callback's own parameters
            // are gone once it returns.
            Link::post(link, [ad, error](NativeAdManager& m) {
                // An answer with neither ad nor error counts as a failure too; a default error
                // then fills in, so the handler has something to log.
                if (error || !ad)
                    m.HandleAdFailedToLoad(error ? *error : mobileads::LoadAdError{});
                else
                    m.HandleNativeAdLoaded(ad);
            });
        });
}

void NativeAdManager::HandleNativeAdLoaded(const std::shared_ptr<mobileads::NativeAd>& ad) {
    engine::Log::info("Native ad loaded.");
    NativeAdLoaded = true;
    // Stored before ShowNativeAd runs, since that method reads the ad from this member and returns
    // at once when it is null.
    nativeAd = ad;
    if (engine::Entity* panel = parent.get()) panel->setActive(true);
    ShowNativeAd(parent.get(), AdIconTexture.get(), AdHeadline.get(), AdDescription.get(),
                 CallToAction.get(), icon.get());
}

// Only logs: NativeAdLoaded and nativeAd keep their values and the panel is neither shown nor
// hidden.
void NativeAdManager::HandleAdFailedToLoad(const mobileads::LoadAdError& error) {
    engine::Log::info("Native ad failed to load: " + error.GetMessage());
}

void NativeAdManager::ShowNativeAd(engine::Entity*, engine::RawImage* iconImage,
                                   engine::Text* headline, engine::Text* description,
                                   engine::Text* callToAction, engine::RawImage* adChoices) {
    if (!nativeAd) return;
    // Each widget is optional: a missing one is skipped and the rest are still filled.
    if (iconImage)
        iconImage->texture = std::make_shared<const engine::ImageData>(nativeAd->GetIconTexture());
    if (adChoices)
        adChoices->texture =
            std::make_shared<const engine::ImageData>(nativeAd->GetAdChoicesLogoTexture());
    if (headline) headline->text = nativeAd->GetHeadlineText();
    if (description) description->text = nativeAd->GetBodyText();
    if (callToAction) callToAction->text = nativeAd->GetCallToActionText();
    // Without a panel the registration call is skipped, and the same message is logged as when the
    // SDK refuses the panel.
    engine::Entity* body = parent.get();
    if (!body || !nativeAd->RegisterBodyTextGameObject(*body))
        engine::Log::info("error registering description");
}

// The held ad is exposed as a yes/no value, as are the two pictures, through functions that
// inspect the component instead of through stored flags.
void NativeAdManager::registerClass() {
    engine::registerClass<NativeAdManager>("NativeAdManager")
        .field("NativeAdUnitId", &NativeAdManager::NativeAdUnitId)
        .field("AdIconTexture", &NativeAdManager::AdIconTexture)
        .field("icon", &NativeAdManager::icon)
        .field("AdHeadline", &NativeAdManager::AdHeadline)
        .field("AdDescription", &NativeAdManager::AdDescription)
        .field("CallToAction", &NativeAdManager::CallToAction)
        .field("parent", &NativeAdManager::parent)
        .field("NativeAdLoaded", &NativeAdManager::NativeAdLoaded)
        .computed("nativeAd", engine::FieldKind::Bool,
                  [](NativeAdManager& m) { return engine::FieldValue(m.nativeAd != nullptr); })
        .computed(
            "AdIconTextureFilled", engine::FieldKind::Bool,
            [](NativeAdManager& m) { return engine::FieldValue(holdsPicture(m.AdIconTexture)); })
        .computed("iconFilled", engine::FieldKind::Bool,
                  [](NativeAdManager& m) { return engine::FieldValue(holdsPicture(m.icon)); });
}

}  // namespace game
