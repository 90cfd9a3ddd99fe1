#pragma once
// The game's fonts, from the Debian package fonts-dejavu-core (or $PARKADE_FONT_DIR).
// A missing font is reported once as an error line; texts are then not drawn and the game
// goes on.

#include <string>

namespace engine {

class Font;

enum class FontStyle { Regular, Bold, Mono };

class FontLibrary {
  public:
    /// The font of a style, loaded on first use; nullptr when it cannot be read.
    static Font* get(FontStyle style);
    /// Where the font files are looked for (tests); forgets fonts loaded so far.
    static void setFontDir(std::string dir);
    static std::string fontDir();
    static std::string fileName(FontStyle style);
    /// Once a frame, after the texts are laid out: glyph atlases of sizes no text used for
    /// a few seconds are released (the splash's large title, the headings of a closed panel).
    static void endFrame();
    /// Bytes held by the glyph atlases of every loaded font.
    static std::size_t atlasBytes();
    /// Frames an unused atlas is kept.
    static constexpr int kKeepFrames = 300;
};

}  // namespace engine
