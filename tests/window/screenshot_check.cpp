// Checks a screenshot at 1280×720: that it shows a scene (not a blank or one-colour
// picture, the sky above the ground). For the render sample, that the panel's title text
// has its pixels where the UI layout puts the title's glyphs, and none elsewhere in the
// panel; for the test drive, that the red car stands in the middle of the picture.
//
// With console: the developer console's dark panel over the top of the picture, with its
// lines of light text, and the scene below it. With interstitial: a full-screen ad covering
// the picture with its dark backdrop, its coloured creative card in the middle and its light
// close button where the overlay layout puts them.
//
// With level: a parking level from the chase camera, the car in the middle and the blue bay
// ahead of it. With levelcomplete: the level-complete card on the right half (the rectangle
// ad's corner stays clear) with its orange title and buttons.
//
// With rewarded: a rewarded ad's dark backdrop, its yellow countdown at the top centre and
// its grey skip button in the corner, where the overlay layout puts them. With coinsdoubled:
// the coins-doubled notice in the middle with its title and button, and no ad over it.
//
//   screenshot_check SHOT.png
//       [sample|testdrive|level|levelcomplete|console|interstitial|rewarded]

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "content/build_list.h"
#include "content/samples/render_sample.h"
#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_painter.h"
#include "sdk/sandbox/ad_overlay_layout.h"

namespace {

struct Picture {
    int w = 0, h = 0;
    unsigned char* px = nullptr;
    ~Picture() { stbi_image_free(px); }
    engine::Vec3 at(int x, int y) const {
        const unsigned char* p = px + (static_cast<std::size_t>(y) * w + x) * 3;
        return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f};
    }
};

int failures = 0;
void check(bool ok, const char* what) {
    std::printf("%s: %s\n", ok ? "ok  " : "FAIL", what);
    if (!ok) ++failures;
}

bool isTitleColour(engine::Vec3 c) {
    const engine::Vec3 want(content::RenderSampleTitle::kColor);
    return glm::distance(c, want) < 0.25f;
}

// The title's glyph quads and the panel's rect, as the UI lays them out on this screen.
bool layout(engine::Rect& title, engine::Rect& panel) {
    engine::Screen::setSize(1280, 720);
    auto clock = std::make_shared<engine::SimulatedClock>();
    engine::Engine engine{{clock, 0.02f}};
    engine.setBuildList(content::buildList());
    if (!engine.loadSceneNow("RenderSample")) return false;
    engine::Entity* t = engine.findPath(content::RenderSampleTitle::kEntityPath);
    if (!t) return false;
    const auto* canvas = t->getComponentInParent<engine::Canvas>();
    panel = engine::UiPainter::toScreen(
        *canvas, t->parent()->getComponent<engine::RectTransform>()->canvasRect());
    engine::UiDrawList all;
    engine::UiPainter::paintCanvas(*canvas, all);
    title = engine::Rect{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
    for (const auto& q : all.quads)
        if (q.texture && q.color == content::RenderSampleTitle::kColor) {
            title.min = glm::min(title.min, q.rect.min);
            title.max = glm::max(title.max, q.rect.max);
        }
    return title.min.x < title.max.x;
}

bool isOrange(engine::Vec3 c) {
    return c.r > 0.85f && c.g > 0.5f && c.g < 0.72f && c.b < 0.25f;
}

// The car at its start (the roster's car 0 is red) in the middle, the bay's blue paint ahead
// of it in the upper middle, between the display's corners (the red brake pedal sits in the
// bottom-right corner, outside the middle third).
int checkLevel(const Picture& pic) {
    int car = 0, bay = 0;
    for (int y = 0; y < pic.h; ++y)
        for (int x = pic.w / 3; x < pic.w * 2 / 3; ++x) {
            const engine::Vec3 c = pic.at(x, y);
            if (y >= pic.h / 3 && y < pic.h * 3 / 4 && c.r > 0.75f && c.r - c.g > 0.4f &&
                c.r - c.b > 0.4f)
                ++car;
            if (y >= pic.h / 6 && y < pic.h / 2 && c.b > 0.55f && c.r < 0.3f && c.g > 0.25f &&
                c.g < 0.6f)
                ++bay;
        }
    std::printf("level: %d red car pixels in the middle, %d bay pixels ahead of it\n", car, bay);
    check(car > 8000, "the red car in the middle");
    check(bay > 300, "the blue bay ahead of it");
    return failures == 0 ? 0 : 1;
}

// The driving controls of a level: the steering wheel (light grey) in the bottom third of one
// side, the green gas pedal in the bottom third of the other, neither over the car.
int checkControlSides(const Picture& pic, bool wheelOnRight) {
    int wheelLeft = 0, wheelRight = 0, gasLeft = 0, gasRight = 0;
    for (int y = pic.h * 3 / 5; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x) {
            const bool left = x < pic.w / 3, right = x >= pic.w * 2 / 3;
            if (!left && !right) continue;
            const engine::Vec3 c = pic.at(x, y);
            if (c.r > 0.85f && c.g > 0.85f && c.b > 0.85f) (left ? wheelLeft : wheelRight)++;
            if (c.g > 0.5f && c.r < 0.35f && c.b < 0.45f) (left ? gasLeft : gasRight)++;
        }
    std::printf("controls: wheel %d left, %d right; gas pedal %d left, %d right\n", wheelLeft,
                wheelRight, gasLeft, gasRight);
    const int wheelThere = wheelOnRight ? wheelRight : wheelLeft;
    const int wheelAway = wheelOnRight ? wheelLeft : wheelRight;
    const int gasThere = wheelOnRight ? gasLeft : gasRight;
    const int gasAway = wheelOnRight ? gasRight : gasLeft;
    check(wheelThere > 3000 && wheelAway < wheelThere / 10, "the steering wheel on its side");
    check(gasThere > 3000 && gasAway < gasThere / 10, "the gas pedal on the other side");
    return failures == 0 ? 0 : 1;
}

// The level-complete card: the panel's dark card over most of the right half's upper part,
// its orange title at the top and its orange buttons below, and the top-left corner (where
// the rectangle ad goes) free of it.
int checkLevelComplete(const Picture& pic) {
    const engine::Vec3 cardColour(0.13f, 0.16f, 0.22f);
    int cardPixels = 0, area = 0, title = 0, buttons = 0, corner = 0;
    for (int y = 90; y < 540; ++y)
        for (int x = 680; x < 1210; ++x) {
            const engine::Vec3 c = pic.at(x, y);
            ++area;
            if (glm::distance(c, cardColour) < 0.08f) ++cardPixels;
            if (!isOrange(c)) continue;
            (y < 150 ? title : buttons)++;
        }
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 600; ++x)
            if (glm::distance(pic.at(x, y), cardColour) < 0.03f) ++corner;
    std::printf(
        "complete panel: card %.0f%% of its box, %d title and %d button pixels, %d "
        "card pixels in the rectangle's corner\n",
        100.0 * cardPixels / area, title, buttons, corner);
    check(cardPixels > area * 0.4, "the card on the right half");
    check(title > 1500, "its orange title");
    check(buttons > 20000, "its orange buttons");
    check(corner < 2000, "the rectangle's corner is clear");
    return failures == 0 ? 0 : 1;
}

// The coins-doubled notice: its dark box in the middle of the screen (900×500 reference
// pixels of the 1920×1080 canvas), its gold title at the top, its orange OK button at the
// bottom, and no ad's card colour over the box or anywhere above the bottom banner's strip
// (the rectangle stays hidden while the notice is open).
int checkCoinsDoubled(const Picture& pic) {
    const engine::Vec3 boxColour(0.12f, 0.14f, 0.2f);
    const engine::Vec3 adAccent(0.13f, 0.45f, 0.93f);
    const int left = 340, right = 940, top = 194, bottom = 527;
    int box = 0, area = 0, title = 0, ok = 0, adOverBox = 0, adAbove = 0;
    for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x) {
            const engine::Vec3 c = pic.at(x, y);
            const bool isAd = glm::distance(c, adAccent) < 0.12f;
            if (y < 600 && isAd) ++adAbove;
            if (x < left || x >= right || y < top || y >= bottom) continue;
            ++area;
            if (isAd) ++adOverBox;
            if (glm::distance(c, boxColour) < 0.06f) ++box;
            if (y < 330 && c.r > 0.9f && c.g > 0.7f && c.g < 0.9f && c.b < 0.35f) ++title;
            if (y >= 420 && isOrange(c)) ++ok;
        }
    std::printf(
        "coins doubled: box %.0f%% of its rect, %d title and %d button pixels, %d ad pixels "
        "over it, %d above the banner strip\n",
        100.0 * box / area, title, ok, adOverBox, adAbove);
    check(box > area * 0.4, "the notice's box in the middle");
    check(title > 1500, "its gold title");
    check(ok > 6000, "its orange OK button");
    check(adOverBox == 0, "no ad over the notice");
    check(adAbove < 200, "no ad above the bottom banner's strip");
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[2] : "sample";
    const std::set<std::string> modes{"sample",       "testdrive",     "level",
                                      "levelleft",    "levelcomplete", "console",
                                      "interstitial", "rewarded",      "coinsdoubled"};
    if ((argc != 2 && argc != 3) || !modes.count(mode)) {
        std::fprintf(
            stderr,
            "usage: screenshot_check SHOT.png "
            "[sample|testdrive|level|levelleft|levelcomplete|console|interstitial|rewarded|"
            "coinsdoubled]\n");
        return 2;
    }
    Picture pic;
    int n = 0;
    pic.px = stbi_load(argv[1], &pic.w, &pic.h, &n, 3);
    check(pic.px && pic.w == 1280 && pic.h == 720, "a 1280x720 PNG");
    if (!pic.px) return 1;

    if (mode == "coinsdoubled") return checkCoinsDoubled(pic);
    if (mode == "rewarded") {
        const engine::Vec2 screen(1280.f, 720.f);
        const float k = sdk::AdOverlayLayout::pixelsPerPoint(screen);
        const engine::Rect corner = sdk::AdOverlayLayout::cornerButton(screen);
        const engine::Rect skip{{corner.max.x - 64.f * k, corner.min.y}, corner.max};
        const engine::Rect countdown{{screen.x * 0.5f - 70.f * k, corner.min.y},
                                     {screen.x * 0.5f + 70.f * k, corner.min.y + 18.f * k}};
        auto inside = [](const engine::Rect& r, int x, int y) {
            return x >= r.min.x && x < r.max.x && y >= r.min.y && y < r.max.y;
        };
        int grey = 0, skipArea = 0, yellow = 0, edges = 0, dark = 0;
        for (int y = 0; y < pic.h; ++y)
            for (int x = 0; x < pic.w; ++x) {
                const engine::Vec3 c = pic.at(x, y);
                if (inside(skip, x, y)) {
                    ++skipArea;
                    if (std::abs(c.r - 0.32f) < 0.06f && std::abs(c.b - 0.38f) < 0.06f) ++grey;
                } else if (inside(countdown, x, y)) {
                    if (c.r > 0.8f && c.g > 0.65f && c.b < 0.5f) ++yellow;
                } else if (x < 40 || y > pic.h - 40) {
                    ++edges;
                    if (c.r < 0.15f && c.g < 0.15f && c.b < 0.2f) ++dark;
                }
            }
        std::printf(
            "rewarded: %d of %d skip pixels grey, %d countdown pixels yellow, %d of %d "
            "edge pixels dark\n",
            grey, skipArea, yellow, dark, edges);
        check(grey > skipArea / 2, "its grey skip button in the corner");
        check(yellow > 60, "its yellow countdown at the top");
        check(dark > edges * 0.85, "the ad's dark backdrop covers the game");
        return failures == 0 ? 0 : 1;
    }

    if (mode == "interstitial") {
        const engine::Vec2 screen(1280.f, 720.f);
        const engine::Rect close = sdk::AdOverlayLayout::cornerButton(screen);
        const engine::Rect card = sdk::AdOverlayLayout::card(screen);
        auto inside = [](const engine::Rect& r, int x, int y) {
            return x >= r.min.x && x < r.max.x && y >= r.min.y && y < r.max.y;
        };
        int backdrop = 0, around = 0, button = 0, cardDark = 0;
        std::map<int, int> cardColours;
        for (int y = 0; y < pic.h; ++y)
            for (int x = 0; x < pic.w; ++x) {
                const engine::Vec3 c = pic.at(x, y);
                const bool dark = c.r < 0.15f && c.g < 0.15f && c.b < 0.2f;
                if (inside(close, x, y)) {
                    if (c.r > 0.75f && c.g > 0.75f && c.b > 0.75f) ++button;
                } else if (inside(card, x, y)) {
                    if (dark) ++cardDark;
                    ++cardColours[static_cast<int>(c.r * 15.f) << 8 |
                                  static_cast<int>(c.g * 15.f) << 4 | static_cast<int>(c.b * 15.f)];
                } else {
                    ++around;
                    if (dark) ++backdrop;
                }
            }
        // The card's own colour: the most common one in it, and a saturated one.
        const auto top = std::max_element(cardColours.begin(), cardColours.end(),
                                          [](auto& a, auto& b) { return a.second < b.second; });
        const double cardArea = static_cast<double>(card.size().x) * card.size().y;
        const int bucket = top == cardColours.end() ? 0 : top->first;
        const int hi = std::max({bucket >> 8, bucket >> 4 & 15, bucket & 15});
        const int lo = std::min({bucket >> 8, bucket >> 4 & 15, bucket & 15});
        const double share = top == cardColours.end() ? 0.0 : top->second / cardArea;
        std::printf(
            "ad: %.0f%% dark around the card, card %.0f%% one colour (%03x), %.0f%% "
            "dark; %d close-button pixels\n",
            100.0 * backdrop / std::max(around, 1), 100.0 * share, bucket,
            100.0 * cardDark / cardArea, button);
        check(backdrop > around * 0.85, "the ad's dark backdrop covers the game");
        check(share > 0.3 && hi - lo >= 6 && cardDark < cardArea * 0.1,
              "its coloured card in the middle");
        check(button > close.size().x * close.size().y * 0.5, "its close button in the corner");
        return failures == 0 ? 0 : 1;
    }

    // A scene: many colours, light and dark.
    std::set<int> colours;
    double sum = 0, sum2 = 0;
    for (int y = 0; y < pic.h; y += 4)
        for (int x = 0; x < pic.w; x += 4) {
            const engine::Vec3 c = pic.at(x, y);
            colours.insert(static_cast<int>(c.r * 31) << 10 | static_cast<int>(c.g * 31) << 5 |
                           static_cast<int>(c.b * 31));
            const double l = 0.3 * c.r + 0.6 * c.g + 0.1 * c.b;
            sum += l;
            sum2 += l * l;
        }
    const double count = static_cast<double>((pic.w / 4) * (pic.h / 4));
    const double spread = std::sqrt(std::max(0.0, sum2 / count - (sum / count) * (sum / count)));
    check(colours.size() > 60, "not blank: many colours");
    check(spread > 0.05, "not flat: light and dark areas");
    const engine::Vec3 ground = pic.at(640, 700);
    if (mode == "levelcomplete") return checkLevelComplete(pic);
    if (mode == "console") {
        int dark = 0, text = 0;
        const int panelBottom = pic.h * 2 / 5;
        for (int y = 0; y < panelBottom; ++y)
            for (int x = 0; x < pic.w; ++x) {
                const engine::Vec3 c = pic.at(x, y);
                const float l = 0.3f * c.r + 0.6f * c.g + 0.1f * c.b;
                if (l < 0.2f) ++dark;
            }
        // The console's text colour, counted in rows that are mostly the dark panel.
        for (int y = 0; y < panelBottom; ++y) {
            int rowDark = 0, rowText = 0;
            for (int x = 0; x < pic.w; ++x) {
                const engine::Vec3 c = pic.at(x, y);
                if (0.3f * c.r + 0.6f * c.g + 0.1f * c.b < 0.2f) ++rowDark;
                if (c.g > 0.6f && c.g >= c.r && c.g >= c.b && std::abs(c.r - c.b) < 0.08f)
                    ++rowText;
            }
            if (rowDark > pic.w / 2) text += rowText;
        }
        const double area = static_cast<double>(pic.w) * panelBottom;
        std::printf("console panel: %.0f%% dark, %d text pixels\n", 100.0 * dark / area, text);
        check(dark > area * 0.6, "the console's dark panel over the top");
        check(text > 2000, "lines of text in the panel");
        check(std::abs(ground.r - ground.b) < 0.15f && ground.r > 0.2f, "the scene below it");
        return failures == 0 ? 0 : 1;
    }
    const engine::Vec3 sky = pic.at(900, 10);
    check(sky.b > sky.r + 0.1f, "blue sky at the top");
    check(std::abs(ground.r - ground.b) < 0.15f && ground.r < 0.8f, "grey ground at the bottom");

    if (mode == "level") return checkLevel(pic) | checkControlSides(pic, false);
    if (mode == "levelleft") return checkLevel(pic) | checkControlSides(pic, true);
    if (mode == "testdrive") {
        // The car: saturated red in the middle third, not anywhere near the edges.
        int middle = 0, edges = 0;
        for (int y = 0; y < pic.h; ++y)
            for (int x = 0; x < pic.w; ++x) {
                const engine::Vec3 c = pic.at(x, y);
                if (c.r < 0.6f || c.g > 0.25f || c.b > 0.25f) continue;
                const bool inMiddle =
                    x >= pic.w / 3 && x < pic.w * 2 / 3 && y >= pic.h / 3 && y < pic.h * 3 / 4;
                (inMiddle ? middle : edges)++;
            }
        std::printf("car: %d red pixels in the middle, %d elsewhere\n", middle, edges);
        check(middle > 5000, "the red car in the middle");
        check(edges < middle / 10, "and nowhere else");
        return failures == 0 ? 0 : 1;
    }

    engine::Rect title, panel;
    check(layout(title, panel), "the title is laid out");
    int inside = 0, elsewhere = 0;
    for (int y = static_cast<int>(panel.min.y); y < static_cast<int>(panel.max.y); ++y)
        for (int x = static_cast<int>(panel.min.x); x < static_cast<int>(panel.max.x); ++x) {
            if (x < 0 || y < 0 || x >= pic.w || y >= pic.h || !isTitleColour(pic.at(x, y)))
                continue;
            const bool inTitle = x >= title.min.x - 1 && x <= title.max.x + 1 &&
                                 y >= title.min.y - 1 && y <= title.max.y + 1;
            (inTitle ? inside : elsewhere)++;
        }
    const double area = (title.max.x - title.min.x) * (title.max.y - title.min.y);
    std::printf(
        "title box (%.0f,%.0f)-(%.0f,%.0f): %d title pixels inside, %d elsewhere in the panel\n",
        title.min.x, title.min.y, title.max.x, title.max.y, inside, elsewhere);
    check(inside > area * 0.1, "the title's pixels fill its glyph box");
    check(elsewhere < 20, "no title-coloured pixels elsewhere in the panel");
    return failures == 0 ? 0 : 1;
}
