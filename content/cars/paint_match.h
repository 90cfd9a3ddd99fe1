#pragma once
// PaintMatch: keeps a part painted like the body it belongs to (the showroom's doors, which
// swing on their own renderers). The body may be painted through its shared material or its
// own copy (a stored paint); each late frame the part takes whatever colour the body shows.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"

namespace content {

class PaintMatch : public engine::Component {
  public:
    engine::Ref<engine::MeshRenderer> body;

  protected:
    void onLateUpdate() override;
};

}  // namespace content
