#pragma once
// CarShape: the surfaces of a car's body in metres (nose along +Z, ground at y = 0), worked
// out once from its roster entry and its body style. The body, glass, doors and decals are
// all laid on these surfaces, so they fit together.

#include "content/cars/car_body_style.h"
#include "content/cars/car_roster.h"

namespace content {

class CarShape {
  public:
    explicit CarShape(const CarSpec& car);

    const CarSpec& car() const { return car_; }
    const BodyProfile& profile() const { return profile_; }
    float length() const { return car_.size.z; }
    float height() const { return car_.size.y; }
    float halfWidth() const { return car_.size.x * 0.5f; }

    /// z of a length fraction (0 the nose, 1 the tail).
    float zAt(float f) const { return length() * (0.5f - f); }
    /// The length fraction of z.
    float fAt(float z) const { return 0.5f - z / length(); }
    /// Top of the lower body (bonnet, waist, boot) at z.
    float top(float z) const;
    /// Bottom edge of the lower body's side at z: the sill, raised over the wheel arches.
    float bottom(float z) const;
    /// Half the lower body's width at z (narrower at the nose and the tail).
    float sideX(float z) const;
    /// Where the shoulder turns in toward the top, on the side.
    float shoulder(float z) const;
    /// The roof's height, and the glass house's stations (z) and waist heights.
    float roof() const { return roof_; }
    float screenFootZ() const { return zAt(profile_.screenFoot); }
    float roofFrontZ() const { return zAt(profile_.roofFront); }
    float roofRearZ() const { return zAt(profile_.roofRear); }
    float rearFootZ() const { return zAt(profile_.rearFoot); }
    /// The glass house's side at height y and z: x of its (right-hand) face.
    float cabinX(float y, float z) const;
    /// The waist line under the glass house at z.
    float waist(float z) const;
    /// The front door: hinge z, rear edge z, bottom and top heights.
    float doorFrontZ() const;
    /// The right front door's hinge (the left one is mirrored), on the body's side.
    engine::Vec3 doorHinge() const;
    /// The centre of the right headlamp (the left one is mirrored), on the nose.
    engine::Vec3 headLamp() const;
    float doorRearZ() const;
    float doorBottom() const;
    float doorTop() const;

  private:
    CarSpec car_;
    BodyProfile profile_;
    float roof_;
};

}  // namespace content
