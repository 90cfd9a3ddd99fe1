/*
 * Supplies fixed texts and generated pictures for a native ad, and ties its presence on screen to
 * a scene object. Registering a body adds a sandbox panel whose visibility test watches that
 * object. panelId_ holds the current panel, with 0 for none, and is swapped atomically so that
 * each id is taken out for removal once.
 */
#include "sdk/mobileads/native_ad.h"

#include <cstdint>

#include "engine/core/entity.h"
#include "sdk/mobileads/ad_loader.h"
#include "sdk/sandbox/ad_sandbox.h"

namespace sdk::mobileads {
namespace {

// A square of one colour with a darker border: enough to see where the picture goes.
engine::ImageData square(int size, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    engine::ImageData image;
    image.width = image.height = size;
    // Four bytes per pixel: size 64 needs 64 * 64 * 4 = 16384.
    image.rgba.resize(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The border is two pixels wide: at size 64, columns and rows 0, 1, 62 and 63.
            const bool edge = x < 2 || y < 2 || x >= size - 2 || y >= size - 2;
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            // Integer halving darkens the border, so 230 becomes 115.
            p[0] = edge ? r / 2 : r;
            p[1] = edge ? g / 2 : g;
            p[2] = edge ? b / 2 : b;
            p[3] = 255;
        }
    return image;
}

}  // namespace

void NativeAd::Load(const std::string& adUnitId, const AdRequest& request,
                    LoadCallback completion) {
    AdLoader::loadAd<NativeAd>(AdFormat::Native, adUnitId, request, std::move(completion));
}

NativeAd::NativeAd(std::string unit, ResponseInfo info)
    : unit_(std::move(unit)), info_(std::move(info)) {}

NativeAd::~NativeAd() {
    // After Destroy the id is already 0, so nothing is removed twice.
    if (const int id = panelId_.exchange(0)) AdSandbox::instance().screen().removePanel(id);
}

std::string NativeAd::GetHeadlineText() const {
    return info_.IsTestAd() ? "Test Ad: Sandbox Racer" : "Sandbox Racer";
}
std::string NativeAd::GetBodyText() const {
    return "Race the city at night. Free to play.";
}
std::string NativeAd::GetCallToActionText() const {
    return "Install";
}
std::string NativeAd::GetAdvertiserText() const {
    return "Sandbox Games";
}
engine::ImageData NativeAd::GetIconTexture() const {
    return square(64, 230, 120, 40);
}
engine::ImageData NativeAd::GetAdChoicesLogoTexture() const {
    return square(16, 40, 160, 230);
}

bool NativeAd::RegisterBodyTextGameObject(engine::Entity& object) {
    if (destroyed_ || object.isDestroyed()) return false;
    // The panel mustn't keep the object alive; once it is gone, lock gives null and the test
    // reports not visible.
    std::weak_ptr<engine::Entity> weak = object.weak_from_this();
    AdSandbox& sandbox = AdSandbox::instance();
    const int id = sandbox.screen().addPanel(AdNetwork::MobileAds, unit_, [weak] {
        auto e = weak.lock();
        return e && !e->isDestroyed() && e->activeInHierarchy();
    });
    // Registering again replaces the body: the new panel is in place before the old one goes.
    if (const int old = panelId_.exchange(id)) sandbox.screen().removePanel(old);
    auto self = shared_from_this();
    // Each successful registration schedules its own impression. The closure holds the ad until
    // then, so the ad must be owned by a shared_ptr.
    sandbox.schedule(0, [self] {
        if (!self->destroyed_) self->OnAdImpressionRecorded.raise();
    });
    return true;
}

void NativeAd::Destroy() {
    // Set first, so an impression still waiting in the schedule is dropped.
    destroyed_ = true;
    if (const int id = panelId_.exchange(0)) AdSandbox::instance().screen().removePanel(id);
}

}  // namespace sdk::mobileads
