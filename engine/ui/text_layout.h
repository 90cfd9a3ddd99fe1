#pragma once
// TextLayout: places a text's glyphs in a box: lines broken at '\n' and wrapped at the
// box's width between words, aligned as asked. A word wider than the box (it cannot wrap)
// shrinks the whole text until it fits the width, down to 40% of its size; lines that do
// not fit the box's height are still drawn (they overflow it).

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {

struct TextStyle {
    float pixelSize = 24.f;
    Vec4 color{1.f};
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    bool shrinkToFit = true;  // a line that stays wider than the box makes the text smaller
};

class TextLayout {
  public:
    /// UTF-8 → codepoints; invalid bytes become '?'.
    static std::u32string decode(std::string_view utf8);
    /// The lines the text takes in a box maxWidth pixels wide (0: no wrapping).
    static std::vector<std::u32string> breakLines(Font& font, std::u32string_view text, float px,
                                                  float maxWidth);
    static float lineWidth(Font& font, std::u32string_view line, float px);
    /// Appends the glyph quads; box is in screen pixels (min top left). Returns the
    /// rectangle the drawn glyphs cover (empty when none).
    static Rect layout(Font& font, std::string_view text, const Rect& box, const TextStyle& style,
                       UiDrawList& out);
};

}  // namespace engine
