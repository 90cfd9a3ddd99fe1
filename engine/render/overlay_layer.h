#pragma once
// OverlayLayer: the overlay sources of the process, drawn in order of their layer (higher
// on top), and the press routing to their buttons. Main thread only.

#include <vector>

#include "engine/render/overlay.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {

class OverlayLayer {
  public:
    static OverlayLayer& global();

    /// Adds a source (not owned) at a layer; the source removes itself before it dies.
    void add(OverlaySource* source, int layer = 0);
    void remove(OverlaySource* source);
    bool empty() const { return sources_.empty(); }

    /// Every source's items, bottom first.
    std::vector<OverlayItem> collect() const;
    /// A press at a screen pixel: true when an overlay took it (a button's source is told).
    bool press(Vec2 screenPixel);
    /// Appends the quads and texts of every item.
    void paint(UiDrawList& out) const;

  private:
    struct Entry {
        OverlaySource* source;
        int layer;
    };
    std::vector<Entry> sources_;
};

}  // namespace engine
