/*
 * Routes a pointer's press, moves and release to one widget. pointerDown() hit-tests the screen
 * and stores the widget under the pointer's id; later moves and the release go to that widget even
 * when the pointer has left it. Hit-testing visits root canvases and their trees in draw order and
 * overwrites its answer at each hit, so the top-most wins.
 */
#include "engine/ui/ui_events.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Depth-first draw order below a canvas: the last hit is the top-most.
void collectHit(const Entity& e, const Vec2& canvasPoint, Graphic*& top) {
    // An inactive entity takes its whole subtree out of the test.
    if (!e.activeInHierarchy()) return;
    for (auto* g : e.getComponents<Graphic>()) {
        if (!g->isActiveAndEnabled() || !g->raycastTarget || g->color.a <= 0.f) continue;
        auto* rt = g->rect();
        if (rt && rt->canvasRect().contains(canvasPoint)) top = g;
    }
    for (auto& c : e.children()) collectHit(*c, canvasPoint, top);
}

std::vector<Canvas*> canvasesBottomUp(Engine& engine) {
    auto canvases = engine.findComponents<Canvas>();
    std::erase_if(canvases, [](Canvas* c) {
        // Nested canvases are drawn as part of their parent.
        return c->entity().parent() && c->entity().parent()->getComponentInParent<Canvas>();
    });
    // Stable, so canvases with equal sortingOrder keep the order in which they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

}  // namespace

Graphic* UiEvents::raycast(Vec2 screenPixel) const {
    Graphic* top = nullptr;
    for (Canvas* c : canvasesBottomUp(engine_)) {
        Graphic* hit = nullptr;
        collectHit(c->entity(), c->screenToCanvas(screenPixel), hit);
        if (hit) top = hit;
    }
    return top;
}

Selectable* UiEvents::pick(Vec2 screenPixel) const {
    Graphic* g = raycast(screenPixel);
    if (!g) return nullptr;
    auto* s = g->entity().getComponentInParent<Selectable>();
    // The nearest Selectable decides: when it is not pressable, the press is not offered to one
    // further up.
    return s && s->pressable() ? s : nullptr;
}

Vec2 UiEvents::toCanvas(const Selectable& s, Vec2 screenPixel) const {
    auto* canvas = s.entity().getComponentInParent<Canvas>();
    return canvas ? canvas->screenToCanvas(screenPixel) : screenPixel;
}

void UiEvents::pointerDown(int id, Vec2 screenPixel) {
    Selectable* s = pick(screenPixel);
    if (!s) {
        // A press on a non-interactive graphic still belongs to the UI.
        captured_[id] = Ref<Selectable>();
        // The empty Ref makes captured() true while moves and the release reach no widget. With no
        // graphic under the press the entry is taken back, and the game gets the pointer.
        if (!raycast(screenPixel)) captured_.erase(id);
        return;
    }
    captured_[id] = Ref<Selectable>(s);
    s->pointerDown(toCanvas(*s, screenPixel));
}

void UiEvents::pointerMove(int id, Vec2 screenPixel) {
    auto it = captured_.find(id);
    if (it == captured_.end()) return;
    if (Selectable* s = it->second.get()) s->pointerDrag(toCanvas(*s, screenPixel));
}

void UiEvents::pointerUp(int id, Vec2 screenPixel) {
    auto it = captured_.find(id);
    if (it == captured_.end()) return;
    Ref<Selectable> ref = it->second;
    // Erased before the widget is called, so captured(id) is already false while it handles the
    // release.
    captured_.erase(it);
    Selectable* s = ref.get();
    if (!s) return;
    auto* rt = s->entity().getComponent<RectTransform>();
    // The point must lie in the widget's own rectangle and the widget must still be the one picked
    // there, so a release over another widget on top of it counts as outside.
    const bool inside =
        rt && rt->canvasRect().contains(toCanvas(*s, screenPixel)) && pick(screenPixel) == s;
    s->pointerUp(toCanvas(*s, screenPixel), inside);
}

bool UiEvents::captured(int id) const {
    return captured_.count(id) > 0;
}

}  // namespace engine
