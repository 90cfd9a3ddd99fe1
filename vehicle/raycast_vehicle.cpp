/*
 * Steps the Bullet vehicle only while its chassis can move, and copies each wheel's contact flag
 * afterwards.
 */
#include "vehicle/raycast_vehicle.h"

namespace vehicle {

void RaycastVehicle::updateAction(btCollisionWorld*, btScalar step) {
    const btRigidBody* chassis = getRigidBody();
    // Cleared before the early return, so a frozen car reports no wheel on the ground instead of
    // its last contacts.
    grounded_.assign(static_cast<std::size_t>(getNumWheels()), false);
    if (chassis->isStaticOrKinematicObject() || chassis->getInvMass() == btScalar(0)) return;
    updateVehicle(step);
    for (int i = 0; i < getNumWheels(); ++i)
        grounded_[static_cast<std::size_t>(i)] = getWheelInfo(i).m_raycastInfo.m_isInContact;
}

bool RaycastVehicle::grounded(int wheel) const {
    // An index out of range, or a call before the first update, gives false.
    return wheel >= 0 && static_cast<std::size_t>(wheel) < grounded_.size() &&
           grounded_[static_cast<std::size_t>(wheel)];
}

}  // namespace vehicle
