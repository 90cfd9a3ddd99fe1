/*
 * Flattens the canvases' entity trees into a list of screen-pixel quads, back to front. paint()
 * orders the root canvases, and paintEntity() walks each tree depth first: the entity's own
 * graphics, a slider's fill, the children, then the slider's knob. The clip rectangle is handed
 * down the tree and narrows at each ScrollView; quads are cut to it on their way into the list.
 * toScreen() turns canvas rectangles, whose y points up, into screen ones, and the sizes and
 * positions after it are in pixels.
 */
#include "engine/ui/ui_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_library.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

const Rect kNoClip{Vec2(-1e9f), Vec2(1e9f)};

// Rectangles that do not meet give one with min past max; clipQuad() then finds nothing left, so
// the contents vanish as they should.
Rect intersect(const Rect& a, const Rect& b) {
    return Rect{glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

void addClipped(UiQuad q, const Rect& clip, UiDrawList& out) {
    if (clipQuad(q, clip)) out.add(q);
}

// Nine pieces: corners keep the sprite's `slice` texels (`scale` pixels each), edges
// stretch one way, the middle both.
void addNineSliced(const Rect& r, int slice, float scale, const UiQuad& base, const Rect& clip,
                   UiDrawList& out) {
    const Vec2 size = r.size();
    // Limited to half of each side so that opposite corners cannot overlap. A slice of 31 at scale
    // 2 asks for 62 pixels, but a rect 200 x 80 allows 40; the middle row then has no height and
    // is skipped below.
    const float b = std::min({static_cast<float>(slice) * scale, size.x * 0.5f, size.y * 0.5f});
    // Texture coordinates keep the full slice even when the border was limited, so small corners
    // are scaled down, not cropped.
    const float uvB = static_cast<float>(slice) / static_cast<float>(SpriteLibrary::kSize);
    const float xs[4] = {r.min.x, r.min.x + b, r.max.x - b, r.max.x};
    const float ys[4] = {r.min.y, r.min.y + b, r.max.y - b, r.max.y};
    // One table serves both axes, as the sprite is square and its border equal on all sides.
    const float us[4] = {0.f, uvB, 1.f - uvB, 1.f};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            UiQuad q = base;
            q.rect = Rect{{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}};
            q.uvMin = {us[i], us[j]};
            q.uvMax = {us[i + 1], us[j + 1]};
            if (q.rect.size().x > 0.f && q.rect.size().y > 0.f) addClipped(q, clip, out);
        }
}

// How far the widget is turned about the axis out of the screen, clockwise as seen, in
// radians (0 for the unturned widgets that are nearly all of them).
float screenTurn(const Entity& e) {
    const Quat q = e.transform().rotation();
    // Returns an exact 0 for tiny turns: UiOcclusion::isOpaque() compares the rotation with 0
    // exactly, and a plain quad with a trace of rotation would no longer count as a cover.
    if (std::abs(q.x) < 1e-6f && std::abs(q.y) < 1e-6f && std::abs(q.z) < 1e-6f) return 0.f;
    const Vec3 x = q * Vec3(1.f, 0.f, 0.f);
    return -std::atan2(x.y, x.x);  // canvas y points up, the screen's down
}

}  // namespace

std::vector<const Canvas*> UiPainter::rootCanvasesBottomUp(const Engine& engine) {
    auto all = engine.findComponents<Canvas>();
    std::vector<const Canvas*> roots;
    for (Canvas* c : all) {
        // A canvas below another is left out here because paintEntity() reaches it through its
        // parent's tree; listing it as well would draw it twice.
        Entity* parent = c->entity().parent();
        if (c->isActiveAndEnabled() && !(parent && parent->getComponentInParent<Canvas>()))
            roots.push_back(c);
    }
    // The same stable order as in UiEvents, so that what is drawn on top also gets the press.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

void UiPainter::paint(const Engine& engine, UiDrawList& out) {
    for (const Canvas* c : rootCanvasesBottomUp(engine)) paintCanvas(*c, out);
}

void UiPainter::paintCanvas(const Canvas& canvas, UiDrawList& out) {
    paintEntity(canvas, canvas.entity(), kNoClip, out);
}

Rect UiPainter::toScreen(const Canvas& canvas, const Rect& r) {
    // The top edge is max.y on the canvas but min.y on the screen, so the corners are taken
    // crosswise to keep min at the top left.
    const Vec2 topLeft = canvas.canvasToScreen({r.min.x, r.max.y});
    const Vec2 bottomRight = canvas.canvasToScreen({r.max.x, r.min.y});
    return Rect{topLeft, bottomRight};
}

Vec4 UiPainter::tintedColor(const Graphic& g) {
    Vec4 c = g.color;
    for (auto* s : g.entity().getComponents<Selectable>()) {
        // A Selectable tints only the graphic it names as its target; others on the same entity
        // keep their colour.
        if (s->targetGraphic() != &g) continue;
        // Being disabled takes precedence over being pressed and also halves the alpha: opaque
        // white becomes 0.78 grey at alpha 0.5.
        if (!s->interactable)
            c *= Vec4(0.78f, 0.78f, 0.78f, 0.5f);
        else if (s->pressed())
            c *= Vec4(0.78f, 0.78f, 0.78f, 1.f);
    }
    return c;
}

void UiPainter::paintEntity(const Canvas& canvas, const Entity& e, const Rect& clipIn,
                            UiDrawList& out) {
    if (!e.activeInHierarchy()) return;
    // Graphics on one entity are drawn in component order, the later over the earlier. A Graphic
    // that is none of the three kinds below adds nothing.
    for (auto& comp : e.components()) {
        auto* g = dynamic_cast<const Graphic*>(comp.get());
        if (!g || !g->isActiveAndEnabled() || !g->rect()) continue;
        if (auto* text = dynamic_cast<const Text*>(g))
            paintText(canvas, *text, clipIn, out);
        else if (auto* raw = dynamic_cast<const RawImage*>(g))
            paintRawImage(canvas, *raw, clipIn, out);
        else if (auto* img = dynamic_cast<const Image*>(g))
            paintImage(canvas, *img, clipIn, out);
    }
    const Slider* slider = e.getComponent<Slider>();
    // A disabled slider loses its built-in fill and knob, while its children are still painted.
    if (slider && !slider->isActiveAndEnabled()) slider = nullptr;
    if (slider) paintSliderParts(canvas, *slider, false, clipIn, out);
    // Narrowed for the children only: the entity's own graphics and the slider parts use the clip
    // that came in.
    Rect clip = clipIn;
    if (e.getComponent<ScrollView>())
        if (auto* rt = e.getComponent<RectTransform>())
            clip = intersect(clip, toScreen(canvas, rt->canvasRect()));
    for (auto& child : e.children()) paintEntity(canvas, *child, clip, out);
    if (slider) paintSliderParts(canvas, *slider, true, clipIn, out);
}

void UiPainter::paintSliderParts(const Canvas& canvas, const Slider& slider, bool knob,
                                 const Rect& clip, UiDrawList& out) {
    const RectTransform* rt = slider.entity().getComponent<RectTransform>();
    if (!rt) return;
    const Rect r = toScreen(canvas, rt->canvasRect());
    const float t = std::clamp(slider.normalizedValue(), 0.f, 1.f);
    // On a track from 100 to 300 a value a quarter of the way along gives 100 + 200 * 0.25 = 150.
    const float x = r.min.x + r.size().x * t;
    const float shade = slider.pressed() ? 0.78f : 1.f;
    if (!knob) {
        // Under the children: a fill from the left edge to the value.
        if (slider.fillRect.get() || t <= 0.f) return;
        // Reached only without a fillRect: a slider that has one shows its value through it, and
        // this fill would double it.
        UiQuad q;
        q.rect = Rect{r.min, {x, r.max.y}};
        q.color = Vec4(Vec3(0.2f, 0.55f, 0.95f) * shade, slider.interactable ? 1.f : 0.5f);
        addClipped(q, clip, out);
        return;
    }
    // Over the children: a light knob with a dark rim, a little taller than the track.
    if (slider.handleRect.get() || !slider.interactable) return;
    // A track 10 pixels high gets a knob of 15; one 4 high would get 6 and is raised to 8.
    const float d = std::max(r.size().y * 1.5f, 8.f);
    const Vec2 c(x, r.center().y);
    UiQuad q;
    q.texture = SpriteLibrary::get("Circle");
    // The rim is the same circle, two pixels larger on each side, and must be added first to lie
    // under the knob.
    q.rect = Rect{c - Vec2(d * 0.5f + 2.f), c + Vec2(d * 0.5f + 2.f)};
    q.color = {0.f, 0.f, 0.f, 0.45f};
    addClipped(q, clip, out);
    q.rect = Rect{c - Vec2(d * 0.5f), c + Vec2(d * 0.5f)};
    q.color = Vec4(Vec3(0.97f) * shade, 1.f);
    addClipped(q, clip, out);
}

void UiPainter::paintImage(const Canvas& canvas, const Image& image, const Rect& clip,
                           UiDrawList& out) {
    Rect r = toScreen(canvas, image.rect()->canvasRect());
    const Vec4 color = tintedColor(image);
    if (color.a <= 0.f) return;
    UiQuad q;
    q.color = color;
    q.texture = SpriteLibrary::get(image.sprite);
    // The sprites are square, so keeping the aspect means the largest centred square. A plain
    // rectangle has no picture to distort and keeps its full size.
    if (image.preserveAspect && q.texture) {
        const float side = std::min(r.size().x, r.size().y);
        const Vec2 c = r.center();
        r = Rect{c - Vec2(side * 0.5f), c + Vec2(side * 0.5f)};
    }
    const float fill = std::clamp(image.fillAmount, 0.f, 1.f);
    if (fill <= 0.f) return;
    const int slice = q.texture ? SpriteLibrary::sliceBorder(image.sprite) : 0;
    // Only a full image is nine-sliced; a partly filled one is stretched whole, so that one cut at
    // the right edge is enough.
    if (slice > 0 && fill >= 1.f) {
        addNineSliced(r, slice, canvas.scaleFactor(), q, clip, out);
        return;
    }
    q.rect = r;
    if (fill < 1.f) {
        q.rect.max.x = r.min.x + r.size().x * fill;
        // Cuts the texture along with the rect: a fill of 0.25 on 200 pixels shows the sprite's
        // left quarter in 50 pixels instead of squeezing all of it in.
        q.uvMax.x = fill;
    }
    q.rotation = screenTurn(image.entity());
    addClipped(q, clip, out);
}

void UiPainter::paintRawImage(const Canvas& canvas, const RawImage& image, const Rect& clip,
                              UiDrawList& out) {
    const Vec4 color = tintedColor(image);
    if (color.a <= 0.f) return;
    UiQuad q;
    q.rect = toScreen(canvas, image.rect()->canvasRect());
    q.color = color;
    // A missing or invalid picture becomes null, which draws as a plain rectangle in the image's
    // colour.
    q.texture = image.texture && image.texture->valid() ? image.texture : nullptr;
    addClipped(q, clip, out);
}

void UiPainter::paintText(const Canvas& canvas, const Text& text, const Rect& clip,
                          UiDrawList& out) {
    if (text.text.empty() || text.color.a <= 0.f) return;
    Font* font = FontLibrary::get(text.bold ? FontStyle::Bold : FontStyle::Regular);
    if (!font) return;
    TextStyle style;
    // Font sizes are in canvas units; scaling before the layout has the glyphs made at their size
    // on the screen.
    style.pixelSize = text.fontSize * canvas.scaleFactor();
    style.color = tintedColor(text);
    style.align = text.alignment;
    // layout() appends its glyphs unclipped, so they go to a list of their own first. Each is then
    // cut separately, and a letter at the edge of a scroll view shows in part.
    UiDrawList glyphs;
    TextLayout::layout(*font, text.text, toScreen(canvas, text.rect()->canvasRect()), style,
                       glyphs);
    for (const UiQuad& q : glyphs.quads) addClipped(q, clip, out);
}

}  // namespace engine
