/*
 * Turns a UTF-8 string into positioned glyph quads. layout() decodes the text once, breaks it into
 * lines, may shrink the size and break again, and then places the glyphs line by line from the
 * top. Wrapping, shrinking and aligning all measure with lineWidth(), which adds up the same
 * advances and kerning as the drawing loop; the two must stay in step or aligned text drifts. No
 * state is kept here between calls: the Font supplies the glyphs and the caller's list receives
 * the quads.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// TextAlign holds both axes in one value and these four helpers split it; a value that matches
// neither side of an axis is centred along it.
bool isLeft(TextAlign a) {
    return a == TextAlign::UpperLeft || a == TextAlign::MiddleLeft || a == TextAlign::LowerLeft;
}
bool isRight(TextAlign a) {
    return a == TextAlign::UpperRight || a == TextAlign::MiddleRight || a == TextAlign::LowerRight;
}
bool isUpper(TextAlign a) {
    return a == TextAlign::UpperLeft || a == TextAlign::UpperCenter || a == TextAlign::UpperRight;
}
bool isLower(TextAlign a) {
    return a == TextAlign::LowerLeft || a == TextAlign::LowerCenter || a == TextAlign::LowerRight;
}

// Appends a paragraph (no '\n') wrapped at maxWidth between words.
void wrapParagraph(Font& font, std::u32string_view para, float px, float maxWidth,
                   std::vector<std::u32string>& out) {
    // A paragraph that fits is kept as it is, spaces included. An empty one has width 0 and gives
    // an empty line, so blank lines keep their height.
    if (maxWidth <= 0.f || TextLayout::lineWidth(font, para, px) <= maxWidth) {
        out.emplace_back(para);
        return;
    }
    std::u32string line;
    std::size_t i = 0;
    while (i < para.size()) {
        std::size_t j = para.find(U' ', i);
        if (j == std::u32string_view::npos) j = para.size();
        std::u32string_view word = para.substr(i, j - i);
        std::u32string candidate =
            line.empty() ? std::u32string(word) : line + U" " + std::u32string(word);
        // The test for an empty line lets a word wider than the box stand alone instead of pushing
        // an empty line before it. With room for two words, "aa bb cc" grows to "aa bb", finds "aa
        // bb cc" too wide, pushes "aa bb" and goes on with "cc".
        if (!line.empty() && TextLayout::lineWidth(font, candidate, px) > maxWidth) {
            out.push_back(line);
            line = std::u32string(word);
        } else {
            line = std::move(candidate);
        }
        i = j + 1;
    }
    // The loop pushes a line only when the next word overflows it, so the last one is still
    // pending.
    out.push_back(line);
}

}  // namespace

// The lead byte tells how many continuation bytes follow, and each of those adds six bits: 0xC3
// 0xA9 gives (3 << 6) | 0x29 = 0xE9.
std::u32string TextLayout::decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        char32_t cp = c;
        if (c >= 0x80) {
            if ((c & 0xE0) == 0xC0) {
                extra = 1;
                cp = c & 0x1F;
            } else if ((c & 0xF0) == 0xE0) {
                extra = 2;
                cp = c & 0x0F;
            } else if ((c & 0xF8) == 0xF0) {
                extra = 3;
                cp = c & 0x07;
            } else {
                extra = 99;  // a stray continuation byte or an invalid lead byte
            }
        }
        // A sequence cut off by the end of the string fails here, before a byte past the end is
        // read.
        bool ok = i + extra < s.size();
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : U'?');
        // After a failure only one byte is skipped, so the character after a broken one survives:
        // 0xC3 followed by 'A' gives "?A".
        i += ok ? extra + 1 : 1;
    }
    return out;
}

float TextLayout::lineWidth(Font& font, std::u32string_view line, float px) {
    float w = 0.f;
    for (std::size_t i = 0; i < line.size(); ++i) {
        w += font.glyph(line[i], px).advance;
        // Kerning belongs to a pair, so the last glyph adds none.
        if (i + 1 < line.size()) w += font.kerning(line[i], line[i + 1], px);
    }
    return w;
}

std::vector<std::u32string> TextLayout::breakLines(Font& font, std::u32string_view text, float px,
                                                   float maxWidth) {
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find(U'\n', start);
        wrapParagraph(font,
                      text.substr(start, nl == std::u32string_view::npos ? text.npos : nl - start),
                      px, maxWidth, lines);
        if (nl == std::u32string_view::npos) break;
        // After a trailing '\n' start equals the text's size, which find() and substr() accept;
        // the last pass then adds an empty line, so "a\n" takes two lines.
        start = nl + 1;
    }
    return lines;
}

Rect TextLayout::layout(Font& font, std::string_view text, const Rect& box, const TextStyle& style,
                        UiDrawList& out) {
    float px = style.pixelSize;
    if (px <= 0.5f || text.empty()) return {};
    const std::u32string codepoints = decode(text);
    // Half a pixel of slack keeps a line that is over the width by rounding alone from wrapping or
    // shrinking.
    const float width = box.size().x + 0.5f;
    auto lines = breakLines(font, codepoints, px, style.wrap ? width : 0.f);
    if (style.shrinkToFit && box.size().x > 0.f) {
        // Whole pixel sizes, so that the glyph atlases stay few; wrapping changes with the
        // size, so measure again after each step.
        const float smallest = std::max(6.f, std::floor(style.pixelSize * 0.4f));
        for (int step = 0; step < 6; ++step) {
            float widest = 0.f;
            for (const auto& l : lines) widest = std::max(widest, lineWidth(font, l, px));
            if (widest <= width) break;
            // Scales by the overflow, but by at least one pixel so that each step makes progress:
            // at size 24, a width of 100 and a widest line of 150 give 16.
            const float next =
                std::max(smallest, std::min(px - 1.f, std::floor(px * width / widest)));
            // Reached at the smallest size, or when the style's own size is already below it; the
            // text then stays too wide rather than growing.
            if (next >= px) break;
            px = next;
            lines = breakLines(font, codepoints, px, style.wrap ? width : 0.f);
        }
    }
    const float lineH = font.lineHeight(px);
    const float blockH = lineH * static_cast<float>(lines.size());
    // A block taller than the box overflows away from the side it is aligned to, or both ways when
    // centred.
    float top = isUpper(style.align)   ? box.min.y
                : isLower(style.align) ? box.max.y - blockH
                                       : box.center().y - blockH * 0.5f;
    std::shared_ptr<const ImageData> pages[Font::kPages];  // fetched as glyphs need them
    // Starts inside out, so the first visible glyph sets both corners; if it is still so at the
    // end, nothing was drawn.
    Rect covered{Vec2(1e9f), Vec2(-1e9f)};
    for (const auto& line : lines) {
        const float w = lineWidth(font, line, px);
        float x = isLeft(style.align)    ? box.min.x
                  : isRight(style.align) ? box.max.x - w
                                         : box.center().x - w * 0.5f;
        // Only the line's start and its baseline snap to whole pixels; advances add up unrounded,
        // as they were measured.
        x = std::round(x);
        const float baseline = std::round(top + font.ascent(px));
        for (std::size_t i = 0; i < line.size(); ++i) {
            const PlacedGlyph g = font.glyph(line[i], px);
            if (g.visible) {
                UiQuad q;
                q.rect = Rect{Vec2(x, baseline) + g.quad.min, Vec2(x, baseline) + g.quad.max};
                q.uvMin = g.uvMin;
                q.uvMax = g.uvMax;
                q.color = style.color;
                auto& page = pages[g.page];
                if (!page) page = font.atlas(px, g.page);
                q.texture = page;
                covered.min = glm::min(covered.min, q.rect.min);
                covered.max = glm::max(covered.max, q.rect.max);
                out.add(q);
            }
            // Glyphs with nothing to draw move the pen too.
            x += g.advance;
            if (i + 1 < line.size()) x += font.kerning(line[i], line[i + 1], px);
        }
        top += lineH;
    }
    return covered.min.x <= covered.max.x ? covered : Rect{};
}

}  // namespace engine
