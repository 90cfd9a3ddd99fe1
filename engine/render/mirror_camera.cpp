#include "engine/render/mirror_camera.h"

namespace engine {

void placeMirroredCamera(const Camera& main, const Transform& plane, Camera& mirror) {
    const Transform& ct = main.transform();
    auto mirrorDir = [&](Vec3 world) {
        Vec3 local = glm::inverse(plane.rotation()) * world;
        local.y = -local.y;
        return plane.rotation() * local;
    };
    Vec3 localPos = plane.inverseTransformPoint(ct.position());
    localPos.y = -localPos.y;
    const Vec3 pos = plane.transformPoint(localPos);
    Transform& mt = mirror.transform();
    mt.setPosition(pos);
    mt.lookAt(pos + mirrorDir(ct.forward()), mirrorDir(ct.up()));
}

}  // namespace engine
