#include "engine/ui/font.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "engine/core/whole_file.h"

namespace engine {
namespace {

constexpr int kFirstAscii = 32;
constexpr int kAsciiCount = 95;  // 32..126
constexpr int kFirstLatin = 160;
constexpr int kLatinCount = 96;      // 160..255
constexpr int kFirstPunct = 0x2010;  // dashes, quotes, bullet, ellipsis: U+2010..U+2027
constexpr int kPunctCount = 24;
constexpr int kEuro = 0x20AC;
constexpr int kGlyphCount = kAsciiCount + kLatinCount + kPunctCount + 1;
constexpr std::array<int, 18> kBuckets{10, 12, 14, 16, 18, 20, 22, 24, 28,
                                       32, 36, 40, 48, 56, 64, 80, 96, 128};

int glyphIndex(char32_t c) {
    if (c >= kFirstAscii && c < kFirstAscii + kAsciiCount) return static_cast<int>(c) - kFirstAscii;
    if (c >= kFirstLatin && c < kFirstLatin + kLatinCount)
        return kAsciiCount + static_cast<int>(c) - kFirstLatin;
    if (c >= kFirstPunct && c < kFirstPunct + kPunctCount)
        return kAsciiCount + kLatinCount + static_cast<int>(c) - kFirstPunct;
    if (c == kEuro) return kGlyphCount - 1;
    return '?' - kFirstAscii;
}

}  // namespace

struct Font::Info {
    stbtt_fontinfo font;
};

struct Font::Atlas {
    int size = 0;
    std::uint64_t lastUse = 0;  // the font's frame count when a text last used it
    std::shared_ptr<ImageData> image;
    std::vector<stbtt_packedchar> chars;
};

Font::~Font() = default;

std::unique_ptr<Font> Font::load(const std::string& path, std::string& error) {
    std::unique_ptr<Font> f(new Font());
    f->path_ = path;
    // Mapped, only the outlines and tables a run reads become resident (a font file is
    // most of a megabyte; the menu reads a small part of it).
    f->mapped_ = MappedFile::open(path);
    if (!f->mapped_) {
        const std::optional<std::string> bytes = readWholeFile(path);
        if (!bytes) {
            error = "no font file at " + path;
            return nullptr;
        }
        f->data_.assign(bytes->begin(), bytes->end());
    }
    f->info_ = std::make_unique<Info>();
    const bool empty = f->mapped_ ? f->mapped_->size() == 0 : f->data_.empty();
    const int offset = empty ? -1 : stbtt_GetFontOffsetForIndex(f->bytes(), 0);
    if (offset < 0 || !stbtt_InitFont(&f->info_->font, f->bytes(), offset)) {
        error = path + " is not a TrueType font";
        return nullptr;
    }
    return f;
}

int Font::bucketFor(float px) {
    for (int b : kBuckets)
        if (static_cast<float>(b) >= px - 0.01f) return b;
    return kBuckets.back();
}

float Font::scaleFor(float px) const {
    return stbtt_ScaleForPixelHeight(&info_->font, px);
}

float Font::ascent(float px) const {
    int a, d, g;
    stbtt_GetFontVMetrics(&info_->font, &a, &d, &g);
    return static_cast<float>(a) * scaleFor(px);
}

float Font::descent(float px) const {
    int a, d, g;
    stbtt_GetFontVMetrics(&info_->font, &a, &d, &g);
    return -static_cast<float>(d) * scaleFor(px);
}

float Font::lineHeight(float px) const {
    int a, d, g;
    stbtt_GetFontVMetrics(&info_->font, &a, &d, &g);
    return static_cast<float>(a - d + g) * scaleFor(px);
}

float Font::kerning(char32_t a, char32_t b, float px) const {
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&info_->font, static_cast<int>(a),
                                                            static_cast<int>(b))) *
           scaleFor(px);
}

void Font::endFrame(int keepFrames) {
    ++frames_;
    for (auto it = atlases_.begin(); it != atlases_.end();)
        if (frames_ - it->second->lastUse > static_cast<std::uint64_t>(keepFrames))
            it = atlases_.erase(it);
        else
            ++it;
}

std::size_t Font::atlasBytes() const {
    std::size_t n = 0;
    for (const auto& [size, a] : atlases_) n += a->image ? a->image->rgba.size() : 0;
    return n;
}

Font::Atlas& Font::atlasFor(float px) {
    const int size = bucketFor(px);
    auto it = atlases_.find(size);
    if (it != atlases_.end()) {
        it->second->lastUse = frames_;
        return *it->second;
    }
    auto atlas = std::make_unique<Atlas>();
    atlas->size = size;
    atlas->lastUse = frames_;
    atlas->chars.resize(kGlyphCount);
    // Start small and grow until every glyph fits.
    for (int side = 256;; side *= 2) {
        std::vector<unsigned char> alpha(static_cast<std::size_t>(side) * side);
        stbtt_pack_context ctx;
        stbtt_PackBegin(&ctx, alpha.data(), side, side, 0, 1, nullptr);
        stbtt_pack_range ranges[4] = {};
        ranges[0].font_size = static_cast<float>(size);
        ranges[0].first_unicode_codepoint_in_range = kFirstAscii;
        ranges[0].num_chars = kAsciiCount;
        ranges[0].chardata_for_range = atlas->chars.data();
        ranges[1].font_size = static_cast<float>(size);
        ranges[1].first_unicode_codepoint_in_range = kFirstLatin;
        ranges[1].num_chars = kLatinCount;
        ranges[1].chardata_for_range = atlas->chars.data() + kAsciiCount;
        ranges[2].font_size = static_cast<float>(size);
        ranges[2].first_unicode_codepoint_in_range = kFirstPunct;
        ranges[2].num_chars = kPunctCount;
        ranges[2].chardata_for_range = atlas->chars.data() + kAsciiCount + kLatinCount;
        ranges[3].font_size = static_cast<float>(size);
        ranges[3].first_unicode_codepoint_in_range = kEuro;
        ranges[3].num_chars = 1;
        ranges[3].chardata_for_range = atlas->chars.data() + kGlyphCount - 1;
        const int ok = stbtt_PackFontRanges(&ctx, bytes(), 0, ranges, 4);
        stbtt_PackEnd(&ctx);
        if (ok || side >= 4096) {
            // The picture ends under the lowest glyph (and its padding row): the rows below
            // would be empty, in memory and on the GPU.
            int rows = 1;
            for (const stbtt_packedchar& c : atlas->chars) rows = std::max(rows, c.y1 + 1);
            rows = std::min(rows, side);
            alpha.resize(static_cast<std::size_t>(side) * static_cast<std::size_t>(rows));
            alpha.shrink_to_fit();
            auto img = std::make_shared<ImageData>();
            img->width = side;
            img->height = rows;
            img->channels = 1;
            img->rgba = std::move(alpha);
            atlas->image = std::move(img);
            break;
        }
    }
    return *atlases_.emplace(size, std::move(atlas)).first->second;
}

std::shared_ptr<const ImageData> Font::atlas(float px) {
    return atlasFor(px).image;
}

PlacedGlyph Font::glyph(char32_t c, float px) {
    Atlas& a = atlasFor(px);
    const float k = px / static_cast<float>(a.size);
    float x = 0.f, y = 0.f;
    stbtt_aligned_quad q;
    stbtt_GetPackedQuad(a.chars.data(), a.image->width, a.image->height, glyphIndex(c), &x, &y, &q,
                        0);
    PlacedGlyph g;
    g.advance = x * k;
    g.quad = Rect{Vec2(q.x0, q.y0) * k, Vec2(q.x1, q.y1) * k};
    g.uvMin = Vec2(q.s0, q.t0);
    g.uvMax = Vec2(q.s1, q.t1);
    g.visible = c != U' ' && q.x1 > q.x0 && q.y1 > q.y0;
    return g;
}

}  // namespace engine
