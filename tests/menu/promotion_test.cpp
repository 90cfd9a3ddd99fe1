// Cross-promotion: the promotion buttons, the plain links and the two downloaded tiles.

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "content/menu/menu_links.h"
#include "engine/platform/web_image.h"
#include "engine/render/png_file.h"
#include "engine/ui/graphic.h"
#include "game/menu/GetImageFromURL.h"
#include "local_http_server.h"
#include "menu_fixture.h"

namespace menutest {
namespace {

using Promotion = MenuFixture;

// A small picture as PNG file bytes.
std::string pngBytes(const std::filesystem::path& folder, int width, int height) {
    // Builds a one-colour picture and sends it through the engine's own PNG writer, so the
    // download is decoded from a real file. The file goes into the given folder under a fixed
    // name, and a second call there overwrites it.
    engine::ImageData image;
    image.width = width;
    image.height = height;
    // Four bytes per pixel: an 8 by 6 picture takes 192.
    image.rgba.assign(static_cast<std::size_t>(width * height * 4), 200);
    const std::string path = (folder / "promo.png").string();
    std::string error;
    EXPECT_TRUE(engine::PngFile::write(path, image, error)) << error;
    // Binary mode keeps the bytes as they are; in text mode some platforms would translate line
    // ends and spoil the picture.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(Promotion, EachHandlerLogsItsEventBeforeItOpensItsGamesPage) {
    std::vector<std::size_t> eventsWhenOpened;
    // Takes the place of the launcher that fills opened, so it has to fill that list itself. It
    // also notes how many events exist at the moment of opening, which is what reveals the order.
    // The address is the last argument of the launch command.
    engine::LinkOpener::setLauncher([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        eventsWhenOpened.push_back(events().size());
        return true;
    });
    game::MenuManager& menu = startMenu();
    struct Case {
        void (game::MenuManager::*handler)();
        const char* event;
        const std::string* link;
    };
    // The two Brannoc handlers open the same page but log different events, so the source of a
    // visit can be told apart. The links are pointers into the menu, which must stay alive while
    // the table is used.
    const Case cases[] = {
        {&game::MenuManager::AD_BrannocModeSelection, "Cross_Promo_Brannoc_Mode_Selection",
         &menu.links.brannoc},
        {&game::MenuManager::AD_Brannoc, "Cross_Promo_Brannoc", &menu.links.brannoc},
        {&game::MenuManager::AD_Yarrowind, "Cross_Promo_Yarrowind", &menu.links.yarrowind},
        {&game::MenuManager::AD_Pellinor, "Cross_Promo_Pellinor", &menu.links.pellinor},
        {&game::MenuManager::AD_Quenstead, "Cross_Promo_Quenstead", &menu.links.quenstead},
        {&game::MenuManager::AD_Haldrum, "Cross_Promo_Haldrum", &menu.links.haldrum},
        {&game::MenuManager::AD_Corvessa, "Cross_Promo_Corvessa", &menu.links.corvessa},
    };
    for (const Case& c : cases) {
        // All three records start empty for each handler. One event must then exist when the page
        // opens; a handler that opened first would have recorded 0.
        engine::EventJournal::clear();
        opened.clear();
        eventsWhenOpened.clear();
        (menu.*c.handler)();
        EXPECT_EQ(events(), std::vector<std::string>{c.event});
        ASSERT_EQ(opened.size(), 1u) << c.event;
        EXPECT_EQ(opened[0], *c.link);
        EXPECT_EQ(eventsWhenOpened[0], 1u) << c.event << " was not logged before the page opened";
        EXPECT_FALSE(c.link->empty());
    }
    EXPECT_EQ(menu.links.brannoc.find("brannoc") != std::string::npos, true);
}

// Compares the whole list, so the order of presses, an extra opening and a missing one all count.
TEST_F(Promotion, ThePlainLinksOpenTheirConfiguredPages) {
    game::MenuManager& menu = startMenu();
    press("RateUs");
    press("MoreGames");
    press("Privcypolicy");
    EXPECT_EQ(opened, (std::vector<std::string>{menu.links.rateUs, menu.links.moreGames,
                                                menu.links.privacyPolicy}));
}

TEST_F(Promotion, ALinkThatIsNotAWebAddressIsNeverHandedOver) {
    game::MenuManager& menu = startMenu();
    // Changed after the start, which works because the handler reads the link when it is called.
    menu.links.haldrum = "file:///etc/passwd";
    menu.AD_Haldrum();
    EXPECT_TRUE(opened.empty());
    // The event is logged before the link is checked, so a refused link still leaves its entry.
    EXPECT_TRUE(hasEvent("Cross_Promo_Haldrum"));
}

// Adds to the menu fixture what the two picture tiles need: access to the component that downloads
// them and a way to wait for real network transfers, which running frames alone does not cover.
class PromotionTiles : public MenuFixture {
  public:
    // Looks the component up anew on each call and uses it without a null test, so the menu has to
    // be started first.
    game::GetImageFromURL& tiles() { return *engine->findComponent<game::GetImageFromURL>(); }
    // Runs frames until the downloads are over and their results are shown.
    void settle() {
        // The first frame lets the component start its requests, the wait covers the transfers,
        // and the frames after it hand the results over and show them. A fatal failure of the wait
        // leaves this helper alone; the calling test goes on.
        frame();
        ASSERT_TRUE(engine::WebImage::waitIdle(10));
        frame();
        frame();
    }
    // An unset reference counts as not shown. The tile's own flag is read, not that of its
    // parents.
    static bool tileShown(const engine::Ref<engine::RawImage>& tile) {
        return tile && tile->entity().activeSelf();
    }
};

TEST_F(PromotionTiles, ADownloadedPictureFillsItsTileAndTheTileOpensItsLink) {
    // Width and height differ, so a picture decoded with the two swapped would be noticed.
    LocalHttpServer server("200 OK", "image/png", pngBytes(dataDir, 8, 6));
    remote->crossPromoImgMainMenu = server.url("/menu.png");
    remote->crossPromoImg = server.url("/ingame.png");
    remote->imgLinkMainMenu = "https://example.com/from-the-menu";
    remote->imgLink = "https://example.com/in-game";
    // The client is marked ready before the start, so nothing holds the downloads back. The remote
    // values have to be in place by then too.
    game::FirebaseManager::isInitialized = true;
    startMenu();
    settle();
    game::GetImageFromURL& promo = tiles();
    ASSERT_TRUE(tileShown(promo.rawImageMainMenu));
    ASSERT_TRUE(promo.rawImageMainMenu->texture);
    EXPECT_EQ(promo.rawImageMainMenu->texture->width, 8);
    EXPECT_EQ(promo.rawImageMainMenu->texture->height, 6);
    EXPECT_TRUE(tileShown(promo.rawImage));
    EXPECT_FALSE(promo.defaultImage->activeSelf());
    // One request for each tile, with no repeats.
    EXPECT_EQ(server.requests(), 2);
    EXPECT_EQ(promo.crossPromoLinkMainMenu, "https://example.com/from-the-menu");
    pressOp("GetImageFromURL", "OpenStoreMainMenu");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/from-the-menu"});
}

// The two tiles fail differently: the in-game one is replaced by the default picture, while the
// menu one just stays hidden.
TEST_F(PromotionTiles, AnEmptyAddressShowsTheDefaultPictureAndKeepsTheMenuTileHidden) {
    remote->crossPromoImgMainMenu = "";
    remote->crossPromoImg = "";
    game::FirebaseManager::isInitialized = true;
    startMenu();
    settle();
    game::GetImageFromURL& promo = tiles();
    EXPECT_TRUE(promo.defaultImage->activeSelf());
    EXPECT_FALSE(tileShown(promo.rawImage));
    EXPECT_FALSE(tileShown(promo.rawImageMainMenu));
    EXPECT_TRUE(logged("cannot download"));
}

// The server answers, so the transfer itself succeeds; the status alone has to turn it into a
// failure. The status code must reach the log.
TEST_F(PromotionTiles, AServerErrorEndsLikeAFailedDownload) {
    LocalHttpServer server("404 Not Found", "text/plain", "gone");
    remote->crossPromoImg = server.url();
    remote->crossPromoImgMainMenu = server.url();
    game::FirebaseManager::isInitialized = true;
    startMenu();
    settle();
    EXPECT_TRUE(tiles().defaultImage->activeSelf());
    EXPECT_FALSE(tileShown(tiles().rawImageMainMenu));
    EXPECT_TRUE(logged("404"));
}

// Addresses and server are ready, but the client is not, and that alone must hold the downloads
// back. The link stays empty during the wait as well.
TEST_F(PromotionTiles, BeforeTheRemoteClientIsReadyNothingIsDownloaded) {
    LocalHttpServer server("200 OK", "image/png", pngBytes(dataDir, 4, 4));
    remote->crossPromoImg = server.url();
    remote->crossPromoImgMainMenu = server.url();
    remote->imgLink = "https://example.com/in-game";
    startMenu();
    runFor(1.0);
    // Lets any request that was started too early reach the server before the count is read.
    engine::WebImage::waitIdle(5);
    EXPECT_EQ(server.requests(), 0);
    EXPECT_FALSE(tileShown(tiles().rawImage));
    EXPECT_FALSE(tiles().defaultImage->activeSelf()) << "it keeps its scene state";
    EXPECT_TRUE(tiles().crossPromoLink.empty());
    // The addresses were read at the start; the client becoming ready lets them go.
    remote->crossPromoImg = "";
    game::FirebaseManager::isInitialized = true;
    settle();
    // Had the address been read again it would now be empty, leaving one request; two show that
    // both addresses from the start were used.
    EXPECT_EQ(server.requests(), 2);
    EXPECT_TRUE(tileShown(tiles().rawImage));
    EXPECT_EQ(tiles().crossPromoLink, "https://example.com/in-game");
}

// The parser does not stop at the first fault. It gathers a wrong type, a link of the wrong kind
// and a missing game in one pass, naming the file and the entry each time, and still delivers the
// entries that were good.
TEST(MenuLinksFile, FaultsNameTheFileAndTheEntry) {
    const auto file = content::parseMenuLinks(
        R"json({"RateUs": "https://a.example/x", "MoreGames": 5, "Privcypolicy": "javascript:alert(1)",
            "promotedGames": {"Brannoc": "https://b.example/", "Haldrum": "https://h.example/"}})json",
        "links.json");
    EXPECT_FALSE(file.ok());
    // A substring match, so the exact wording after the entry's name may change.
    auto has = [&](const std::string& text) {
        for (auto& e : file.errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("links.json: MoreGames must be a text"));
    EXPECT_TRUE(has("links.json: Privcypolicy"));
    EXPECT_TRUE(has("links.json: promotedGames.Yarrowind is missing"));
    // Brannoc is present and well formed, so no message may mention it.
    EXPECT_FALSE(has("Brannoc"));
    EXPECT_EQ(file.links.rateUs, "https://a.example/x");
}

// Parses the links shipped with the game, so a faulty entry fails here with the parser's first
// message. That message is read only if there is one.
TEST(MenuLinksFile, TheBundledLinksAreAllWebAddresses) {
    const auto& file = content::bundledMenuLinks();
    EXPECT_TRUE(file.ok()) << (file.errors.empty() ? "" : file.errors[0]);
}

}  // namespace
}  // namespace menutest
