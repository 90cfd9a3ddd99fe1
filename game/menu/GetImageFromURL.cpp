/*
 * Fills two promotion tiles, one in the game and one in the main menu, with downloaded pictures
 * and opens their links on a press. onStart hides both tiles and starts one download routine for
 * each, and the two run independently. A Tile tells the shared routine which remote flag, link
 * field and image to use through member pointers, and whether the default picture stands in on
 * failure. The store methods open the link that the routine has saved.
 */
#include "game/menu/GetImageFromURL.h"

#include <memory>

#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "game/services/FirebaseManager.h"

namespace game {
namespace {

// A remote text flag as it reads now: none (no fetch yet) reads as empty.
std::string remoteText(std::optional<std::string> FirebaseManager::*flag) {
    // With no manager alive the result is empty too. The text is returned as a copy, so later
    // changes to the flag do not reach the caller.
    const FirebaseManager* remote = FirebaseManager::Instance;
    return remote && (remote->*flag) ? *(remote->*flag) : std::string();
}

bool remoteReady() {
    // The acquire load pairs with a release store of the flag: what was written before that store
    // is then visible here.
    return FirebaseManager::isInitialized.load(std::memory_order_acquire);
}

void setShown(engine::Entity* object, bool shown) {
    if (object) object->setActive(shown);
}

// An image missing from the scene gives null, which setShown ignores.
engine::Entity* objectOf(const engine::Ref<engine::RawImage>& image) {
    return image ? &image->entity() : nullptr;
}

}  // namespace

void GetImageFromURL::onStart() {
    setShown(objectOf(rawImageMainMenu), false);
    setShown(objectOf(rawImage), false);
    startRoutine(download(remoteText(&FirebaseManager::crossPromoImg), inGameTile()));
    startRoutine(download(remoteText(&FirebaseManager::crossPromoImgMainMenu), mainMenuTile()));
}

GetImageFromURL::Tile GetImageFromURL::inGameTile() {
    // The final true gives this tile the default picture as its fallback; the main-menu tile
    // passes false and simply stays hidden on failure.
    return {&FirebaseManager::imgLink, &GetImageFromURL::crossPromoLink, &GetImageFromURL::rawImage,
            true};
}

GetImageFromURL::Tile GetImageFromURL::mainMenuTile() {
    return {&FirebaseManager::imgLinkMainMenu, &GetImageFromURL::crossPromoLinkMainMenu,
            &GetImageFromURL::rawImageMainMenu, false};
}

// The link is taken before the download starts, so a shown tile always has its link. The
// picture is decoded under the platform's byte and pixel caps.
engine::Routine GetImageFromURL::download(std::string address, Tile tile) {
    co_await engine::Wait::until(remoteReady);
    this->*tile.link = remoteText(tile.remoteLink);
    const auto request = engine::Platform::downloadImage(address);
    // The wait holds a plain pointer: the request lives in this routine's frame.
    const engine::WebImageRequest* pending = request.get();
    co_await engine::Wait::until([pending] { return pending->isDone(); });
    // The link is already saved at this point, so a failed picture still leaves OpenStore or
    // OpenStoreMainMenu with a link to open.
    if (!request->succeeded()) {
        engine::Log::error(request->error());
        if (tile.fallsBackToDefault) setShown(defaultImage.get(), true);
        co_return;
    }
    const engine::Ref<engine::RawImage>& image = this->*tile.image;
    if (auto* picture = image.get())
        picture->texture = std::make_shared<engine::ImageData>(request->image());
    // Shown only after the texture is set, so the tile does not appear without its picture.
    setShown(objectOf(image), true);
    if (tile.fallsBackToDefault) setShown(defaultImage.get(), false);
}

void GetImageFromURL::OpenStoreMainMenu() {
    engine::Platform::openURL(crossPromoLinkMainMenu);
}

void GetImageFromURL::OpenStore() {
    engine::Platform::openURL(crossPromoLink);
}

void GetImageFromURL::registerClass() {
    using G = GetImageFromURL;
    engine::registerClass<G>("GetImageFromURL")
        .field("rawImageMainMenu", &G::rawImageMainMenu)
        .field("rawImage", &G::rawImage)
        .field("crossPromoLinkMainMenu", &G::crossPromoLinkMainMenu)
        .field("crossPromoLink", &G::crossPromoLink)
        .field("defaultImage", &G::defaultImage)
        .op("OpenStoreMainMenu", &G::OpenStoreMainMenu)
        .op("OpenStore", &G::OpenStore);
}

}  // namespace game
