#pragma once
// UiPainter: turns the canvases of the loaded scenes into quads in screen pixels. Canvases
// are drawn in sortingOrder; inside one, in hierarchy order, later on top (the order the
// pointer hit-testing uses). Buttons and sliders tint their target graphic when pressed
// (darker) or not interactable (faded); a ScrollView clips what lies below it to its rect.
// A slider built without a fill or a handle still shows its value: the painter draws a
// fill up to the value and, when it can be dragged, a round knob at the value.

#include <vector>

#include "engine/ui/ui_draw_list.h"

namespace engine {

class Engine;
class Canvas;
class Entity;
class Graphic;
class Image;
class RawImage;
class Slider;
class Text;

class UiPainter {
  public:
    /// Every canvas of the loaded scenes, bottom first.
    static void paint(const Engine& engine, UiDrawList& out);
    /// The active canvases that are not nested in another, in the order they are drawn.
    static std::vector<const Canvas*> rootCanvasesBottomUp(const Engine& engine);
    static void paintCanvas(const Canvas& canvas, UiDrawList& out);
    /// A canvas rect in screen pixels (min top left).
    static Rect toScreen(const Canvas& canvas, const Rect& canvasRect);
    /// The colour a graphic is drawn with, its selectable's state applied.
    static Vec4 tintedColor(const Graphic& graphic);

  private:
    static void paintEntity(const Canvas& canvas, const Entity& e, const Rect& clip,
                            UiDrawList& out);
    static void paintImage(const Canvas& canvas, const Image& image, const Rect& clip,
                           UiDrawList& out);
    static void paintRawImage(const Canvas& canvas, const RawImage& image, const Rect& clip,
                              UiDrawList& out);
    static void paintSliderParts(const Canvas& canvas, const Slider& slider, bool knob,
                                 const Rect& clip, UiDrawList& out);
    static void paintText(const Canvas& canvas, const Text& text, const Rect& clip,
                          UiDrawList& out);
};

}  // namespace engine
