/*
 * Moves the object from point to point by a fraction of the remaining way per frame, until a timer
 * set at the start hands over to the follow camera. lerpTime has two roles, so raising it makes
 * the motion quicker and the flight longer.
 */
#include "game/gameplay/VectorLerp.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"

namespace game {

void VectorLerp::onStart() {
    // onUpdate checks PosIndex against this count, so the points must be filled in before the
    // start and not shortened later.
    Length = static_cast<std::int32_t>(MyPositions.size());
    invokeLater("Disable_script", lerpTime, [this] { Disable_script(); });
}

void VectorLerp::onUpdate() {
    if (Length <= 0 || PosIndex < 0 || PosIndex >= Length) return;
    const float step = std::clamp(lerpTime * engine::Time::deltaTime(), 0.f, 1.f);
    engine::Transform& tr = entity().transform();
    const engine::Vec3 target = MyPositions[static_cast<std::size_t>(PosIndex)];
    tr.setPosition(tr.position() + (target - tr.position()) * step);
    // t closes on 1 by the same fraction as the object on its target. With lerpTime 2 and frames
    // of 0.02 s, step is 0.04, and t passes 0.9 after 57 frames.
    t += (1.f - t) * step;
    if (t > 0.9f) {
        t = 0.f;
        PosIndex = PosIndex + 1 < Length ? PosIndex + 1 : 0;
    }
}

void VectorLerp::Disable_script() {
    setEnabled(false);
    if (engine::Component* follow = followCamera.get()) follow->setEnabled(true);
}

void VectorLerp::registerClass() {
    engine::registerClass<VectorLerp>("VectorLerp")
        .field("lerpTime", &VectorLerp::lerpTime)
        .field("PosIndex", &VectorLerp::PosIndex)
        .field("Length", &VectorLerp::Length)
        .field("t", &VectorLerp::t)
        // Whether it still flies, and whether the follow camera has taken over (for scripts).
        .computed("flying", engine::FieldKind::Bool,
                  [](VectorLerp& v) { return engine::FieldValue(v.enabled()); })
        .computed("followOn", engine::FieldKind::Bool,
                  [](VectorLerp& v) {
                      engine::Component* follow = v.followCamera.get();
                      return engine::FieldValue(follow && follow->enabled());
                  })
        .op("Disable_script", &VectorLerp::Disable_script);
}

}  // namespace game
