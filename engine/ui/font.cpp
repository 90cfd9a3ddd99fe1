/*
 * Loads a TrueType font and bakes its glyphs into one-channel atlas pictures on demand. A
 * character is first mapped to a page and an index; the requested size is then rounded to a
 * bucket, and the two together select an atlas, baked on first use. Glyph quads and advances are
 * scaled from the bucket back to the requested size, while the vertical metrics and kerning come
 * straight from the outlines. Each lookup stamps the atlas with the frame counter, which endFrame
 * advances and uses to drop atlases left idle.
 */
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

struct Range {
    int first = 0;
    int count = 0;
};
// The pages: ASCII; the rest of Latin-1, dashes, quotes, bullet and ellipsis
// (U+2010..U+2027) and the euro sign.
struct Page {
    std::array<Range, 3> ranges;
    int glyphs = 0;
};
// Each glyph total must equal the sum of its ranges, as it sizes the array the packer fills: 96 +
// 24 + 1 = 121. Ranges left out stay at count 0 and match no character.
constexpr std::array<Page, Font::kPages> kPageRanges{
    Page{{Range{32, 95}}, 95},
    Page{{Range{160, 96}, Range{0x2010, 24}, Range{0x20AC, 1}}, 121},
};
constexpr std::array<int, 18> kBuckets{10, 12, 14, 16, 18, 20, 22, 24, 28,
                                       32, 36, 40, 48, 56, 64, 80, 96, 128};

struct Slot {
    int page = 0;
    int index = 0;
};

// Finds a character's page and its position in that page's packed glyphs, counting the ranges
// before it. U+2019 is the tenth of the second range on page 1, so its index is 96 + 9 = 105.
Slot slotOf(char32_t c) {
    const int code = static_cast<int>(c);
    for (int p = 0; p < Font::kPages; ++p) {
        int index = 0;
        for (const Range& r : kPageRanges[static_cast<std::size_t>(p)].ranges) {
            if (code >= r.first && code < r.first + r.count) return {p, index + code - r.first};
            index += r.count;
        }
    }
    // Index of '?' in the ASCII page, which starts at 32: 63 - 32 = 31.
    return {0, '?' - 32};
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

// Defined here because Info and Atlas are incomplete in the header, and the unique_ptr members
// need the full types to destroy them.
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
    // An empty file has no bytes to look at, so it takes the error path without a call into
    // stb_truetype.
    const int offset = empty ? -1 : stbtt_GetFontOffsetForIndex(f->bytes(), 0);
    // stb_truetype keeps a pointer to these bytes rather than a copy, so mapped_ or data_ must
    // stay unchanged as long as info_ is in use.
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
    // The font stores its descent as a negative number below the baseline; the sign is turned to
    // return a positive distance.
    return -static_cast<float>(d) * scaleFor(px);
}

float Font::lineHeight(float px) const {
    int a, d, g;
    stbtt_GetFontVMetrics(&info_->font, &a, &d, &g);
    // Subtracting the negative descent adds it, so the sum is ascent plus depth plus line gap.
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

Font::Atlas& Font::atlasFor(float px, int page) {
    const int size = bucketFor(px);
    // Page is below kPages, so size and page cannot collide: bucket 24 gives keys 48 and 49.
    const int key = size * kPages + page;
    auto it = atlases_.find(key);
    if (it != atlases_.end()) {
        it->second->lastUse = frames_;
        return *it->second;
    }
    auto atlas = std::make_unique<Atlas>();
    atlas->size = size;
    atlas->lastUse = frames_;
    const Page& wanted = kPageRanges[static_cast<std::size_t>(page)];
    // Sized before packing, because the ranges below point into this array and it must not
    // reallocate meanwhile.
    atlas->chars.resize(static_cast<std::size_t>(wanted.glyphs));
    // Start small and grow until every glyph fits.
    for (int side = 256;; side *= 2) {
        // A fresh zeroed buffer for each attempt, so nothing from a smaller try remains.
        std::vector<unsigned char> alpha(static_cast<std::size_t>(side) * side);
        stbtt_pack_context ctx;
        stbtt_PackBegin(&ctx, alpha.data(), side, side, 0, 1, nullptr);
        std::array<stbtt_pack_range, 3> ranges{};
        int count = 0, packed = 0;
        for (const Range& r : wanted.ranges) {
            if (r.count == 0) continue;
            stbtt_pack_range& out = ranges[static_cast<std::size_t>(count++)];
            out.font_size = static_cast<float>(size);
            out.first_unicode_codepoint_in_range = r.first;
            out.num_chars = r.count;
            // Ranges are written one after another, in the order slotOf counts them; both must
            // keep the same order.
            out.chardata_for_range = atlas->chars.data() + packed;
            packed += r.count;
        }
        const int ok = stbtt_PackFontRanges(&ctx, bytes(), 0, ranges.data(), count);
        stbtt_PackEnd(&ctx);
        // Growth ends at 4096 even if some glyphs did not fit, which bounds both memory and the
        // loop.
        if (ok || side >= 4096) {
            // The picture ends under the lowest glyph (and its padding row): the rows below
            // would be empty, in memory and on the GPU.
            int rows = 1;
            for (const stbtt_packedchar& c : atlas->chars) rows = std::max(rows, c.y1 + 1);
            rows = std::min(rows, side);
            // Rows are stored top to bottom, each side bytes wide, so shortening the buffer cuts
            // off the bottom rows and leaves glyph positions unchanged.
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
    return *atlases_.emplace(key, std::move(atlas)).first->second;
}

std::shared_ptr<const ImageData> Font::atlas(float px, int page) {
    // The shared pointer keeps the picture alive for its holder even after endFrame drops the
    // atlas.
    return atlasFor(px, std::clamp(page, 0, kPages - 1)).image;
}

PlacedGlyph Font::glyph(char32_t c, float px) {
    const Slot slot = slotOf(c);
    Atlas& a = atlasFor(px, slot.page);
    // At 26 px the bucket is 28, so baked distances shrink by 26/28, about 0.93.
    const float k = px / static_cast<float>(a.size);
    float x = 0.f, y = 0.f;
    stbtt_aligned_quad q;
    // The pen starts at 0, so x comes back as the advance. Texture coordinates are divided by the
    // cropped image's height, not by the square side used for packing.
    stbtt_GetPackedQuad(a.chars.data(), a.image->width, a.image->height, slot.index, &x, &y, &q, 0);
    PlacedGlyph g;
    g.advance = x * k;
    g.quad = Rect{Vec2(q.x0, q.y0) * k, Vec2(q.x1, q.y1) * k};
    g.uvMin = Vec2(q.s0, q.t0);
    g.uvMax = Vec2(q.s1, q.t1);
    g.visible = c != U' ' && q.x1 > q.x0 && q.y1 > q.y0;
    g.page = slot.page;
    return g;
}

}  // namespace engine
