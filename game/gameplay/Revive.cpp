/*
 * Ties the banner and the close button to the time the panel is enabled: enabling hides the banner
 * and starts the button's delay, disabling may bring the banner back. A missing ads manager or
 * button is passed over.
 */
#include "game/gameplay/Revive.h"

#include "engine/core/class_registry.h"
#include "engine/core/entity.h"
#include "game/ads/AdsManager.h"
#include "game/services/FirebaseManager.h"

namespace game {
namespace {
constexpr float kCloseButtonDelay = 2.f;
}  // namespace

void Revive::onEnable() {
    if (AdsManager* ads = AdsManager::Instance) ads->HideBannerNew();
    invokeLater("Active_Closebtn", kCloseButtonDelay, [this] { Active_Closebtn(); });
}

void Revive::onDisable() {
    // A panel taken down with its scene was not closed by the player.
    if (entity().isDestroying()) return;
    const FirebaseManager* remote = FirebaseManager::Instance;
    // Without a remote configuration the banner stays hidden, just as when the flag is off.
    if (!remote || !remote->dancescreenadoptivead) return;
    if (AdsManager* ads = AdsManager::Instance) ads->ShowBannerNew();
}

void Revive::Active_Closebtn() {
    if (engine::Entity* button = Closebtn.get()) button->setActive(true);
}

void Revive::registerClass() {
    engine::registerClass<Revive>("Revive")
        .field("Closebtn", &Revive::Closebtn)
        .op("Active_Closebtn", &Revive::Active_Closebtn);
}

}  // namespace game
