/*
 * Reflects a camera by turning its position, forward and up into the plane's local space, negating
 * y and turning them back. The plane stored in the mirror camera is in the form showsInMirror
 * expects, with a unit normal, so its test reads in world units.
 */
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
    const Vec3 normal = glm::normalize(plane.rotation() * Vec3(0.f, 1.f, 0.f));
    // The dot product of the normal with a point, plus w, is the signed distance: for a level
    // plane at height 2, w is -2 and a point at height 5 gives 3.
    mirror.mirrorPlane = Vec4(normal, -glm::dot(normal, plane.position()));
}

bool showsInMirror(const Bounds& local, const Mat4& model, const Vec4& mirrorPlane) {
    constexpr float kOnTheMirror = 0.02f;  // metres
    for (int i = 0; i < 8; ++i) {
        const Vec3 world(model * Vec4(local.corner(i), 1.f));
        // One corner in front is enough to show the box.
        if (glm::dot(Vec3(mirrorPlane), world) + mirrorPlane.w > kOnTheMirror) return true;
    }
    return false;
}

}  // namespace engine
