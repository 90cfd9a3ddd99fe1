#pragma once
// Font: a TrueType font read with stb_truetype, with glyph atlases per pixel size (sizes
// are rounded up to a few steps and scaled down a little). Latin-1 is baked, in two pages:
// ASCII, and the rest with the typographic punctuation and the euro sign, each baked when a
// text first needs one of its glyphs (most texts are ASCII only); other characters draw as
// '?'. Atlases are pictures in memory; the renderer uploads them.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/image_data.h"
#include "engine/core/mapped_file.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// One glyph placed on a baseline: its quad relative to the pen (pixels, y down) and its
/// texture coordinates in the atlas.
struct PlacedGlyph {
    Rect quad;
    Vec2 uvMin{0.f};
    Vec2 uvMax{0.f};
    float advance = 0.f;
    bool visible = false;  // spaces advance without a quad
    int page = 0;          // the atlas page holding it (Font::atlas)
};

class Font {
  public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Maps the file (read if it cannot be mapped); nullptr (and the reason in error) when
    /// it is missing or not a font.
    static std::unique_ptr<Font> load(const std::string& path, std::string& error);

    const std::string& path() const { return path_; }
    /// Distances in pixels for a font drawn at px pixels.
    float ascent(float px) const;
    float descent(float px) const;  // below the baseline, positive
    float lineHeight(float px) const;
    /// The glyph of a codepoint at px pixels (missing ones become '?').
    PlacedGlyph glyph(char32_t codepoint, float px);
    float kerning(char32_t a, char32_t b, float px) const;
    static constexpr int kPages = 2;
    /// The atlas picture of a page of the size bucket px falls in.
    std::shared_ptr<const ImageData> atlas(float px, int page = 0);

    /// Pixel size baked for a requested size.
    static int bucketFor(float px);

    /// Counts a frame and releases the atlases no text used in the last keepFrames frames
    /// (they are baked again when a text needs them).
    void endFrame(int keepFrames);
    /// Bytes held by the atlases baked now.
    std::size_t atlasBytes() const;

  private:
    Font() = default;
    struct Atlas;
    Atlas& atlasFor(float px, int page);
    float scaleFor(float px) const;

    std::string path_;
    const unsigned char* bytes() const { return mapped_ ? mapped_->data() : data_.data(); }

    std::unique_ptr<MappedFile> mapped_;
    std::vector<unsigned char> data_;  // the file's bytes where it could not be mapped
    struct Info;
    std::unique_ptr<Info> info_;
    std::map<int, std::unique_ptr<Atlas>> atlases_;
    std::uint64_t frames_ = 0;
};

}  // namespace engine
