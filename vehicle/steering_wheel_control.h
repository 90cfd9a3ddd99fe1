#pragma once
// SteeringWheelControl: the on-screen steering wheel. Dragging a finger around its centre
// turns it (clockwise steers right) up to maxSteeringAngle either way; its input is the
// turn over that angle, -1..1, and exactly 0 while nobody touches it. Released, its input is
// 0 at once and the wheel is seen turning back to the centre at returnSpeed. Canvas units
// have y pointing up.

#include "engine/ui/selectable.h"

namespace vehicle {

class SteeringWheelControl : public engine::Selectable {
  public:
    float maxSteeringAngle = 270.f;  // degrees of wheel turn for a full lock
    float returnSpeed = 720.f;       // degrees per second back to the centre once released

    /// -1 (full left) .. 1 (full right); 0 when not touched.
    float input() const;
    /// Degrees the wheel is turned, clockwise positive.
    float wheelAngle() const { return angle_; }

    void pointerDown(const engine::Vec2& canvasPoint) override;
    void pointerDrag(const engine::Vec2& canvasPoint) override;
    void pointerUp(const engine::Vec2& canvasPoint, bool inside) override;

  protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

  private:
    engine::Vec2 centre() const;
    void showAngle();

    float angle_ = 0.f;
    float lastPointerAngle_ = 0.f;  // degrees, counter-clockwise from +x
};

}  // namespace vehicle
