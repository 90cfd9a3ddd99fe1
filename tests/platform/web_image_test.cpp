// Web image download against a local server: pictures, HTTP errors, caps and bad bodies.

#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "engine/platform/web_image.h"
#include "test_http_server.h"

namespace {

using testhttp::Route;

// Serves canned responses from a local HTTP server and checks what the image downloader makes of
// them. A test registers a route, if it needs one, and calls fetch(), which starts the download
// and blocks until the downloader is idle, so results can then be read without further waiting.
// The scheme test skips fetch() because those requests must be finished on return.
class WebImageTest : public ::testing::Test {
  protected:
    testhttp::TestHttpServer server;

    // A function that returns a value can't use ASSERT_*, so a wait that runs out is recorded and
    // the request is still returned.
    std::shared_ptr<engine::WebImageRequest> fetch(const std::string& path,
                                                   engine::WebImageDef def = {}) {
        auto request = engine::Platform::downloadImage(server.url(path), def);
        EXPECT_TRUE(engine::WebImage::waitIdle(20));
        EXPECT_TRUE(request->isDone());
        return request;
    }
};

// Unequal sides and three different colour values expose swapped dimensions or channels. makePng()
// gets no alpha, yet the result must have 255 there.
TEST_F(WebImageTest, DecodesAPngIntoRgbaPixels) {
    server.route("/tile.png", Route{200, testhttp::makePng(3, 2, 10, 200, 30)});
    auto request = fetch("/tile.png");
    ASSERT_TRUE(request->succeeded()) << request->error();
    const engine::ImageData image = request->image();
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    ASSERT_TRUE(image.valid());
    EXPECT_EQ(image.rgba[0], 10);
    EXPECT_EQ(image.rgba[1], 200);
    EXPECT_EQ(image.rgba[2], 30);
    EXPECT_EQ(image.rgba[3], 255);
    EXPECT_TRUE(request->error().empty());
}

TEST_F(WebImageTest, AMissingPictureFailsWithTheHttpStatus) {
    auto request = fetch("/nothing-here.png");
    EXPECT_FALSE(request->succeeded());
    EXPECT_EQ(request->httpStatus(), 404);
    EXPECT_NE(request->error().find("404"), std::string::npos) << request->error();
    EXPECT_FALSE(request->image().valid());
}

TEST_F(WebImageTest, ABodyOverTheSizeCapFails) {
    // This body is no picture either, so only the error text shows that the cap of 4096, not the
    // decoder, refused the 5000 bytes.
    server.route("/big.png", Route{200, std::string(5000, 'x')});
    engine::WebImageDef def;
    def.maxBytes = 4096;
    auto request = fetch("/big.png", def);
    EXPECT_FALSE(request->succeeded());
    EXPECT_NE(request->error().find("larger than 4096 bytes"), std::string::npos)
        << request->error();
}

TEST_F(WebImageTest, ABodyThatIsNotAPictureFails) {
    server.route("/page.png", Route{200, "<html>not a picture</html>"});
    auto request = fetch("/page.png");
    EXPECT_FALSE(request->succeeded());
    EXPECT_NE(request->error().find("not an image"), std::string::npos) << request->error();
}

TEST_F(WebImageTest, APictureOverThePixelCapFailsBeforeDecoding) {
    server.route("/wide.png", Route{200, testhttp::makePng(64, 64, 1, 2, 3)});
    engine::WebImageDef def;
    // The picture has 64 * 64 = 4096 pixels and the cap is 4032, exactly one row too few.
    def.maxPixels = 64 * 63;
    auto request = fetch("/wide.png", def);
    EXPECT_FALSE(request->succeeded());
    EXPECT_NE(request->error().find("64 x 64 pixels"), std::string::npos) << request->error();
}

TEST_F(WebImageTest, ASlowServerRunsIntoTheTimeOut) {
    // The picture itself is valid, so only the delay of 3.0 against the limit of 0.5 can fail it.
    server.route("/slow.png", Route{200, testhttp::makePng(1, 1, 0, 0, 0), {}, 3.0});
    engine::WebImageDef def;
    def.timeoutSeconds = 0.5;
    auto request = fetch("/slow.png", def);
    EXPECT_FALSE(request->succeeded());
    EXPECT_FALSE(request->error().empty());
}

TEST_F(WebImageTest, OtherSchemesAndEmptyAddressesFailAtOnceWithoutTheNetwork) {
    for (const std::string url :
         {"", "file:///etc/hostname", "javascript:x", "ftp://127.0.0.1/x"}) {
        // No waitIdle() here: the request must already be done when download() returns.
        auto request = engine::WebImage::download(url);
        EXPECT_TRUE(request->isDone()) << url;
        EXPECT_FALSE(request->succeeded()) << url;
        EXPECT_NE(request->error().find("cannot download"), std::string::npos) << request->error();
    }
}

}  // namespace
