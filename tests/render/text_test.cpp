/*
 * Lays text out into quads with a real font and checks placement, line breaking, shrinking and the
 * life of the baked glyph atlases. Most cases measure the quads or the covered rectangle that the
 * layout returns. The font comes from FontLibrary and outlives a single test, so tests that count
 * atlas bytes first release what is already baked. The last tests need no installed font: they
 * cover decoding, a missing font folder and files that cannot be loaded.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/font_library.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_painter.h"
#include "render_fixture.h"

using namespace engine;

namespace {

// Starts inside out, so the first quad sets both corners. An empty list gives back that inverted
// rectangle.
Rect boundsOf(const UiDrawList& l) {
    Rect r{Vec2(1e9f), Vec2(-1e9f)};
    for (const UiQuad& q : l.quads) {
        r.min = glm::min(r.min, q.rect.min);
        r.max = glm::max(r.max, q.rect.max);
    }
    return r;
}

class TextTest : public ::testing::Test {
  protected:
    Font* font = nullptr;
    void SetUp() override {
        font = FontLibrary::get(FontStyle::Regular);
        // Skipping here also skips the test body, so the tests can use the font pointer without
        // checking it.
        if (!font) GTEST_SKIP() << "no DejaVu font here (fonts-dejavu-core)";
    }
};

TEST_F(TextTest, AlignmentPlacesTheGlyphsInsideTheBox) {
    const Rect box{{100.f, 100.f}, {500.f, 300.f}};
    struct Case {
        TextAlign align;
        int horizontal;  // -1 left, 0 centre, 1 right
        int vertical;    // -1 top, 0 middle, 1 bottom
    };
    const Case cases[] = {{TextAlign::UpperLeft, -1, -1},  {TextAlign::UpperCenter, 0, -1},
                          {TextAlign::MiddleCenter, 0, 0}, {TextAlign::MiddleRight, 1, 0},
                          {TextAlign::LowerLeft, -1, 1},   {TextAlign::LowerRight, 1, 1}};
    for (const Case& c : cases) {
        UiDrawList out;
        TextStyle style;
        style.pixelSize = 32.f;
        style.align = c.align;
        const Rect covered = TextLayout::layout(*font, "Park here", box, style, out);
        // "Park here" has nine characters, and the space makes no quad.
        ASSERT_EQ(out.quads.size(), 8u) << "one quad per visible glyph";
        EXPECT_EQ(boundsOf(out).min, covered.min);
        // Two pixels are allowed because a glyph's quad may reach slightly past the position the
        // text is aligned to.
        EXPECT_GE(covered.min.x, box.min.x - 2.f);
        EXPECT_LE(covered.max.x, box.max.x + 2.f);
        const float left = covered.min.x - box.min.x, right = box.max.x - covered.max.x;
        const float top = covered.min.y - box.min.y, bottom = box.max.y - covered.max.y;
        // The gap on the aligned side is small; centred, both gaps match.
        const float hGap = c.horizontal < 0   ? left
                           : c.horizontal > 0 ? right
                                              : std::abs(left - right);
        const float vGap = c.vertical < 0 ? top : c.vertical > 0 ? bottom : std::abs(top - bottom);
        // Across, 5 px is tight. Down, the limit is looser because the covered rectangle hugs the
        // glyphs while the alignment works with whole lines, which have room above and below them.
        EXPECT_LT(hGap, 5.f) << static_cast<int>(c.align);
        EXPECT_LT(vGap, 16.f) << static_cast<int>(c.align);
    }
}

TEST_F(TextTest, LongLinesWrapBetweenWordsAndNewlinesBreak) {
    const auto text = TextLayout::decode("one two three four five six seven");
    const auto lines = TextLayout::breakLines(*font, text, 24.f, 150.f);
    EXPECT_GT(lines.size(), 2u);
    for (const auto& l : lines) EXPECT_LE(TextLayout::lineWidth(*font, l, 24.f), 150.f + 1e-3f);
    // The newline at the end opens a third, empty line after "a" and "b".
    EXPECT_EQ(TextLayout::breakLines(*font, TextLayout::decode("a\nb\n"), 24.f, 0.f).size(), 3u);
    // A single word wider than the box stays whole.
    EXPECT_EQ(TextLayout::breakLines(*font, TextLayout::decode("Supercalifragilistic"), 24.f, 20.f)
                  .size(),
              1u);
}

TEST_F(TextTest, AWordWiderThanItsBoxShrinksTheTextToFit) {
    const Rect box{{10.f, 10.f}, {90.f, 50.f}};  // 80 px wide
    struct Case {
        const char* text;
        bool shrink;
        bool fits;
    };
    // The second case shows that the word really is too wide at 32 px, so the first one fits
    // because of the shrinking. The last word is so long that shrinking stops before it fits: text
    // has a smallest size and then sticks out.
    for (const Case c : {Case{"Quenstead", true, true}, Case{"Quenstead", false, false},
                         Case{"Big Quenstead Harbour", true, true}, Case{"ok", true, true},
                         Case{"Supercalifragilisticexpialidocious", true, false}}) {
        UiDrawList out;
        TextStyle style;
        style.pixelSize = 32.f;
        style.shrinkToFit = c.shrink;
        const Rect covered = TextLayout::layout(*font, c.text, box, style, out);
        ASSERT_FALSE(out.quads.empty()) << c.text;
        const bool inside = covered.min.x >= box.min.x - 1.f && covered.max.x <= box.max.x + 1.f;
        EXPECT_EQ(inside, c.fits) << c.text << " shrink " << c.shrink;
    }
    // A text that fits keeps its size.
    UiDrawList small, plain;
    TextStyle style;
    style.pixelSize = 20.f;
    const Rect a = TextLayout::layout(*font, "ok", box, style, small);
    style.shrinkToFit = false;
    const Rect b = TextLayout::layout(*font, "ok", box, style, plain);
    EXPECT_FLOAT_EQ(a.size().x, b.size().x);
}

TEST_F(TextTest, BiggerTextIsWiderAndGlyphsComeFromOneAtlas) {
    // Twice the pixel size should give about twice the width; the factor 1.8 leaves room for
    // rounding.
    EXPECT_GT(TextLayout::lineWidth(*font, U"Parking", 48.f),
              1.8f * TextLayout::lineWidth(*font, U"Parking", 24.f));
    UiDrawList out;
    TextStyle style;
    style.pixelSize = 20.f;
    TextLayout::layout(*font, "ab", {{0.f, 0.f}, {100.f, 40.f}}, style, out);
    ASSERT_EQ(out.quads.size(), 2u);
    EXPECT_EQ(out.quads[0].texture, out.quads[1].texture);
    EXPECT_TRUE(out.quads[0].texture->valid());
    // Glyphs are baked at a limited set of sizes: 19 goes up to 20, and a size beyond the largest
    // is held at 128.
    EXPECT_EQ(Font::bucketFor(19.f), 20);
    EXPECT_EQ(Font::bucketFor(500.f), 128);
}

TEST_F(TextTest, AtlasesHoldCoverageOnlyAndGoWhenNoTextUsesTheirSize) {
    font->endFrame(0);  // from a clean slate: what other tests baked goes
    EXPECT_EQ(font->atlasBytes(), 0u);
    const auto atlas = font->atlas(96.f);
    ASSERT_TRUE(atlas->valid());
    EXPECT_EQ(atlas->channels, 1);
    // One byte per pixel, so the size in bytes is just width times height.
    EXPECT_EQ(font->atlasBytes(), static_cast<std::size_t>(atlas->width) * atlas->height);
    // The picture ends under its lowest glyph: no empty rows are kept.
    float lowest = 0.f;
    // Takes the largest bottom edge over the printable ASCII characters. Times the atlas height it
    // is a pixel row, which may lie at most 2 px above the end of the picture.
    for (char32_t c = 32; c < 127; ++c) lowest = std::max(lowest, font->glyph(c, 96.f).uvMax.y);
    EXPECT_GE(lowest * static_cast<float>(atlas->height), static_cast<float>(atlas->height) - 2.f);
    EXPECT_LE(lowest, 1.f);
    const PlacedGlyph before = font->glyph(U'P', 96.f);
    // The 96 px atlas goes unused for ten frames, more than the five that endFrame is told to keep
    // it, while the 20 px one is asked for in each frame and stays.
    for (int i = 0; i < 10; ++i) {
        font->glyph(U'P', 20.f);  // only the small size is in use
        font->endFrame(5);
    }
    EXPECT_LT(font->atlasBytes(), static_cast<std::size_t>(atlas->width) * atlas->height)
        << "the unused large atlas was released";
    // The font has dropped its own reference, so the one held by this test is the last. Quads that
    // still point at a released atlas keep it alive in the same way.
    EXPECT_EQ(atlas.use_count(), 1) << "what still draws with it keeps it";
    const PlacedGlyph again = font->glyph(U'P', 96.f);
    // Baking has to be repeatable: the same size must put the glyph at the same place in the
    // picture.
    EXPECT_EQ(again.uvMin, before.uvMin) << "baked again the same";
    EXPECT_EQ(again.quad.max, before.quad.max);
}

TEST_F(TextTest, PunctuationAndTheEuroSignHaveTheirOwnGlyphs) {
    // A character without a picture of its own is drawn as '?', so that glyph is the one to differ
    // from. Two glyphs are the same picture when both page and uvMin match.
    const PlacedGlyph question = font->glyph(U'?', 24.f);
    for (const char32_t c : {U'\u2026', U'\u2013', U'\u201C', U'\u2022', U'\u20AC', U'\u00E9'}) {
        const PlacedGlyph g = font->glyph(c, 24.f);
        EXPECT_TRUE(g.visible) << static_cast<int>(c);
        EXPECT_TRUE(g.page != question.page || g.uvMin != question.uvMin) << static_cast<int>(c);
    }
    const PlacedGlyph other = font->glyph(U'\u2603', 24.f);
    EXPECT_EQ(other.page, question.page) << "others are drawn as '?'";
    EXPECT_EQ(other.uvMin, question.uvMin);
}

// Most texts are ASCII: the page with the rest of Latin-1 and the punctuation is baked only
// when a text needs one of its glyphs, and such a text draws from both pages.
TEST_F(TextTest, TheSecondAtlasPageIsBakedOnlyWhenATextNeedsIt) {
    // Pages baked by earlier tests would otherwise count in the byte totals below.
    font->endFrame(0);
    UiDrawList out;
    TextStyle style;
    style.pixelSize = 40.f;
    TextLayout::layout(*font, "Parking 123", {{0.f, 0.f}, {600.f, 60.f}}, style, out);
    const std::size_t ascii = font->atlasBytes();
    const auto first = font->atlas(40.f, 0);
    EXPECT_EQ(ascii, static_cast<std::size_t>(first->width) * first->height)
        << "one page for an ASCII text";
    out.quads.clear();
    TextLayout::layout(*font, "Caf\u00e9 \u20ac5", {{0.f, 0.f}, {600.f, 60.f}}, style, out);
    EXPECT_GT(font->atlasBytes(), ascii);
    // Seven characters less the space make six quads: C, a, f, é, €, 5. That puts the accented
    // letter at index 3 and the euro sign at 4.
    ASSERT_EQ(out.quads.size(), 6u);
    EXPECT_EQ(out.quads[0].texture, first) << "'C' from the ASCII page";
    EXPECT_NE(out.quads[3].texture, first) << "'\u00e9' from the other";
    EXPECT_EQ(out.quads[3].texture, font->atlas(40.f, 1));
    EXPECT_EQ(out.quads[4].texture, out.quads[3].texture) << "the euro sign too";
}

TEST(TextDecode, Utf8AndBrokenBytes) {
    EXPECT_EQ(TextLayout::decode("Aé€"), (std::u32string{U'A', U'é', U'€'}));
    // The byte 0xff cannot occur in UTF-8, so it becomes one '?' and decoding goes on with the
    // next byte. The literal is split because "b" would otherwise be read as another hex digit of
    // the escape.
    EXPECT_EQ(TextLayout::decode("a\xff"
                                 "b"),
              (std::u32string{U'a', U'?', U'b'}));
    // 0xc3 opens a two-byte sequence whose second byte is absent; the decoder must not read past
    // the end for it.
    EXPECT_EQ(TextLayout::decode("\xc3"), std::u32string{U'?'}) << "cut short";
}

TEST(FontLibraryMissing, ReportsOnceAndTextsAreSkipped) {
    const std::string dir = FontLibrary::fontDir();
    // The folder is shared by the whole process, so the old one is put back at the end. The checks
    // in between are EXPECTs, which do not return early and skip that step.
    FontLibrary::setFontDir("/nonexistent-font-dir");
    LogCapture log;
    EXPECT_EQ(FontLibrary::get(FontStyle::Bold), nullptr);
    EXPECT_EQ(FontLibrary::get(FontStyle::Bold), nullptr);
    EXPECT_EQ(log.count("Font missing"), 1u);
    EXPECT_TRUE(log.contains("fonts-dejavu-core"));

    auto clock = std::make_shared<SimulatedClock>();
    Engine engine{{clock, 0.02f}};
    engine.setBuildList({{0, "T", [](Scene&) {}}});
    engine.loadSceneNow("T");
    Entity& canvas = engine.activeScene()->createEntity("Canvas");
    canvas.addComponent<Canvas>();
    Entity& t = engine.activeScene()->createEntity("Text", &canvas);
    t.addComponent<RectTransform>().place({0.5f, 0.5f}, {400.f, 100.f});
    t.addComponent<Text>().text = "Hello";
    UiDrawList list;
    UiPainter::paint(engine, list);
    // Painting a Text whose font cannot be found must leave the list empty rather than use the
    // null font.
    EXPECT_TRUE(list.quads.empty());
    FontLibrary::setFontDir(dir);
}

TEST(FontLoad, RejectsWhatIsNotAFont) {
    std::string error;
    EXPECT_EQ(Font::load("/nonexistent.ttf", error), nullptr);
    EXPECT_NE(error.find("no font file"), std::string::npos);
    // This file exists and can be read on Linux, so loading gets past the missing-file check and
    // has to fail on the contents.
    EXPECT_EQ(Font::load("/proc/self/status", error), nullptr);
    EXPECT_NE(error.find("not a TrueType font"), std::string::npos);
}

}  // namespace
