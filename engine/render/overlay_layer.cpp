/*
 * Keeps the overlay sources sorted from bottom to top and asks them for their items afresh for
 * each paint and each press, so both follow what a source shows at that moment. Painting walks the
 * items forwards and presses walk them backwards, which makes the item drawn last the first to be
 * hit. Sources are held as plain pointers, so one must be removed before it is destroyed.
 */
#include "engine/render/overlay_layer.h"

#include <algorithm>

#include "engine/ui/font_library.h"
#include "engine/ui/text_layout.h"

namespace engine {

OverlayLayer& OverlayLayer::global() {
    static OverlayLayer layer;
    return layer;
}

void OverlayLayer::add(OverlaySource* source, int layer) {
    // Adding a source again moves it to the new layer instead of listing it twice.
    remove(source);
    // upper_bound lands after equal layers: with layers 0, 0 and 5, a new 0 goes in at index 2,
    // above the other zeros.
    auto at = std::upper_bound(sources_.begin(), sources_.end(), layer,
                               [](int l, const Entry& e) { return l < e.layer; });
    sources_.insert(at, Entry{source, layer});
}

void OverlayLayer::remove(OverlaySource* source) {
    std::erase_if(sources_, [&](const Entry& e) { return e.source == source; });
}

std::vector<OverlayItem> OverlayLayer::collect() const {
    std::vector<OverlayItem> items;
    for (const Entry& e : sources_) e.source->collectOverlay(items);
    return items;
}

// Walks a copy of the list, because overlayPressed may add or remove sources. The walk ends right
// after that call and does not touch the source again.
bool OverlayLayer::press(Vec2 p) {
    // Top-most first: the last source's last item.
    auto sources = sources_;
    for (auto s = sources.rbegin(); s != sources.rend(); ++s) {
        std::vector<OverlayItem> items;
        s->source->collectOverlay(items);
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            // Labels let a press through to what lies below them; a panel swallows it without
            // telling its source.
            if (it->kind == OverlayItem::Kind::Label || !it->rect.contains(p)) continue;
            if (it->kind == OverlayItem::Kind::Button) s->source->overlayPressed(it->action);
            return true;
        }
    }
    return false;
}

void OverlayLayer::paint(UiDrawList& out) const {
    for (const OverlayItem& item : collect()) {
        if (item.color.a > 0.f) out.addRect(item.rect, item.color);
        if (item.text.empty()) continue;
        const bool bold = item.bold || item.kind == OverlayItem::Kind::Button;
        Font* font = FontLibrary::get(item.monospace ? FontStyle::Mono
                                      : bold         ? FontStyle::Bold
                                                     : FontStyle::Regular);
        // Without a font the fill is still drawn and only the text is left out.
        if (!font) continue;
        TextStyle style;
        style.pixelSize = item.textSize;
        style.color = item.textColor;
        style.align = item.align;
        // The console's lines keep one size: a long one wraps instead.
        style.shrinkToFit = !item.monospace;
        const Rect inset{item.rect.min + Vec2(6.f, 2.f), item.rect.max - Vec2(6.f, 2.f)};
        TextLayout::layout(*font, item.text, inset, style, out);
    }
}

}  // namespace engine
