/*
 * Walks the root canvases bottom first and depth first, giving each active entity a draw position
 * and gathering two lists: the items a player can press or read, and the nearly opaque rectangles
 * that may hide them. One Collector serves all canvases, so positions stay comparable between
 * them. Items are tested against covers only after the whole walk, because a later canvas can hide
 * something on an earlier one.
 */
#include "engine/ui/ui_screen_items.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_library.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_painter.h"

namespace engine {
namespace {

const Rect kNoClip{Vec2(-1e9f), Vec2(1e9f)};
// Within this many pixels a cover counts as covering the whole widget.
constexpr float kCoverSlack = 0.5f;

// Rects that do not meet give a max below the min: x ranges 0 to 10 and 20 to 30 give min 20, max
// 10. Check isEmpty before using the size.
Rect intersect(const Rect& a, const Rect& b) {
    return Rect{glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool isEmpty(const Rect& r) {
    return r.max.x <= r.min.x || r.max.y <= r.min.y;
}

// The slack absorbs rounding: a cover from 0.4 to 99.6 still covers a widget from 0 to 100.
bool covers(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x + kCoverSlack && outer.min.y <= inner.min.y + kCoverSlack &&
           outer.max.x >= inner.max.x - kCoverSlack && outer.max.y >= inner.max.y - kCoverSlack;
}

// The rectangle a text's glyphs take; its whole box when no font can be read.
Rect textRect(const Canvas& canvas, const Text& text) {
    const Rect box = UiPainter::toScreen(canvas, text.rect()->canvasRect());
    Font* font = FontLibrary::get(text.bold ? FontStyle::Bold : FontStyle::Regular);
    if (!font) return box;
    TextStyle style;
    style.pixelSize = text.fontSize * canvas.scaleFactor();
    style.align = text.alignment;
    // The glyph quads are discarded; only the rectangle that layout returns is wanted.
    UiDrawList glyphs;
    return TextLayout::layout(*font, text.text, box, style, glyphs);
}

struct Found {
    UiScreenItem item;
    int subtreeEnd = 0;  // draw positions below this one belong to the item's own widget
};
struct Cover {
    Rect screen;
    int order = 0;
};

class Collector {
  public:
    std::vector<Found> found;
    std::vector<Cover> covers;

    void visit(const Canvas& canvas, const Entity& e, const Rect& clipIn) {
        if (!e.activeInHierarchy()) return;
        // Taken before the children are visited, so a parent's position is lower than those of its
        // descendants, which are drawn over it.
        const int first = order_++;
        const std::size_t foundBefore = found.size();
        const auto* rt = e.getComponent<RectTransform>();
        if (rt) visitOwn(canvas, e, *rt, clipIn, first);
        // Only the children get the narrowed clip; the scroll view's own graphics were already
        // handled with the incoming one.
        Rect clip = clipIn;
        if (rt && e.getComponent<ScrollView>())
            clip = intersect(clip, UiPainter::toScreen(canvas, rt->canvasRect()));
        for (auto& child : e.children()) visit(canvas, *child, clip);
        // An entity at position 4 with two childless children leaves order_ at 7, so its widget
        // owns 4 to 6 and only covers from 7 on can hide it. Without this a button's own label
        // background could count as hiding it.
        for (std::size_t i = foundBefore; i < found.size(); ++i)
            if (found[i].item.entity == &e) found[i].subtreeEnd = order_;
    }

  private:
    void visitOwn(const Canvas& canvas, const Entity& e, const RectTransform& rt, const Rect& clip,
                  int order) {
        const Rect own = intersect(UiPainter::toScreen(canvas, rt.canvasRect()), clip);
        for (auto* s : e.getComponents<Selectable>())
            if (s->pressable() && !isEmpty(own)) {
                found.push_back({{UiScreenItem::Kind::Control, &e, own}, order});
                // One Control item per entity, even when it carries several selectables.
                break;
            }
        for (auto* g : e.getComponents<Graphic>()) {
            if (!g->isActiveAndEnabled()) continue;
            if (auto* text = dynamic_cast<const Text*>(g)) {
                if (text->text.empty() || text->color.a <= 0.f) continue;
                const Rect drawn = intersect(textRect(canvas, *text), clip);
                if (!isEmpty(drawn))
                    found.push_back({{UiScreenItem::Kind::Text, &e, drawn}, order});
            } else if (UiPainter::tintedColor(*g).a >= 0.99f && !isEmpty(own)) {
                covers.push_back({own, order});
            }
        }
    }

    int order_ = 0;
};

}  // namespace

std::vector<UiScreenItem> uiScreenItems(const Engine& engine) {
    Collector collector;
    for (const Canvas* canvas : UiPainter::rootCanvasesBottomUp(engine))
        collector.visit(*canvas, canvas->entity(), kNoClip);
    std::vector<UiScreenItem> items;
    for (const Found& f : collector.found) {
        const bool hidden =
            std::any_of(collector.covers.begin(), collector.covers.end(), [&](const Cover& c) {
                // One cover must hide the item alone; two that each hide half leave it listed.
                return c.order >= f.subtreeEnd && covers(c.screen, f.item.screen);
            });
        if (!hidden) items.push_back(f.item);
    }
    return items;
}

float overlapArea(const Rect& a, const Rect& b) {
    const Rect shared = intersect(a, b);
    // Without this test, rects apart on both axes would multiply two negative sides into a
    // positive area.
    return isEmpty(shared) ? 0.f : shared.size().x * shared.size().y;
}

}  // namespace engine
