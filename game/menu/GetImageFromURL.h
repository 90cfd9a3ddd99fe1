#pragma once
// GetImageFromURL: the two remotely configured promotion tiles. When the scene starts both
// tiles are hidden and two downloads begin, side by side, with the picture addresses the
// remote flags hold at that moment: each waits until the remote-configuration client is
// initialised, takes its link, downloads the picture and shows it. A failed in-game download
// shows the built-in defaultImage instead; a failed main-menu download leaves its tile hidden.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace game {

class FirebaseManager;

class GetImageFromURL : public engine::Component {
  public:
    engine::Ref<engine::RawImage> rawImageMainMenu;  // picture of the main-menu tile
    engine::Ref<engine::RawImage> rawImage;          // picture of the in-game tile
    std::string crossPromoLinkMainMenu;              // link of the main-menu tile
    std::string crossPromoLink;                      // link of the in-game tile
    engine::Ref<engine::Entity> defaultImage;        // shown when the in-game picture fails

    /// Opens the main-menu tile's link (bound to the tile).
    void OpenStoreMainMenu();
    /// Opens the in-game tile's link (bound to the tile).
    void OpenStore();

    static void registerClass();

  protected:
    void onStart() override;

  private:
    // One tile: the remote link it opens, where that link is kept, its picture, and whether
    // a failed download shows defaultImage.
    struct Tile {
        std::optional<std::string> FirebaseManager::*remoteLink;
        std::string GetImageFromURL::*link;
        engine::Ref<engine::RawImage> GetImageFromURL::*image;
        bool fallsBackToDefault;
    };
    static Tile inGameTile();
    static Tile mainMenuTile();
    engine::Routine download(std::string address, Tile tile);
};

}  // namespace game
