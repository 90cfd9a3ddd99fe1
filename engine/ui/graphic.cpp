/*
 * Looks up the RectTransform on the graphic's own entity at each call.
 */
#include "engine/ui/graphic.h"

#include "engine/core/entity.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rect() const {
    return entity().getComponent<RectTransform>();
}

}  // namespace engine
