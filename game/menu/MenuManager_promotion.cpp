// MenuManager: the plain links of the main panel and the cross-promotion buttons. Each
// promotion logs its event first, then opens the promoted game's store page. Links open
// through the platform, which hands only http and https addresses to the system.

#include "engine/platform/platform.h"
#include "game/menu/MenuManager.h"

namespace game {

void MenuManager::onRateUs() {
    click();
    engine::Platform::openURL(links.rateUs);
}

void MenuManager::onMoreGames() {
    click();
    engine::Platform::openURL(links.moreGames);
}

void MenuManager::onPrivcypolicy() {
    click();
    engine::Platform::openURL(links.privacyPolicy);
}

void MenuManager::promote(const char* event, const std::string& link) {
    logEvent(event);
    engine::Platform::openURL(link);
}

void MenuManager::AD_BrannocModeSelection() {
    promote("Cross_Promo_Brannoc_Mode_Selection", links.brannoc);
}
void MenuManager::AD_Brannoc() {
    promote("Cross_Promo_Brannoc", links.brannoc);
}
void MenuManager::AD_Yarrowind() {
    promote("Cross_Promo_Yarrowind", links.yarrowind);
}
void MenuManager::AD_Pellinor() {
    promote("Cross_Promo_Pellinor", links.pellinor);
}
void MenuManager::AD_Quenstead() {
    promote("Cross_Promo_Quenstead", links.quenstead);
}
void MenuManager::AD_Haldrum() {
    promote("Cross_Promo_Haldrum", links.haldrum);
}
void MenuManager::AD_Corvessa() {
    promote("Cross_Promo_Corvessa", links.corvessa);
}

}  // namespace game
