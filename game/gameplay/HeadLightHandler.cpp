/*
 * Once, at start, follows the multi-level manager to its car and the car's VehicleController to
 * switch the low beams off; a null at any step ends the chain with nothing changed.
 */
#include "game/gameplay/HeadLightHandler.h"

#include "engine/core/class_registry.h"
#include "engine/core/entity.h"
#include "game/gameplay/ActiveLevelManager.h"
#include "game/gameplay/LevelManagerCore.h"
#include "vehicle/vehicle_controller.h"

namespace game {

void HeadLightHandler::onStart() {
    LevelManagerCore* manager = levelManagerForMode("multiLevel");
    engine::Entity* car = manager ? manager->car.get() : nullptr;
    if (auto* controller = car ? car->getComponent<vehicle::VehicleController>() : nullptr)
        controller->setLowBeamHeadlights(false);
}

void HeadLightHandler::registerClass() {
    engine::registerClass<HeadLightHandler>("HeadLightHandler");
}

}  // namespace game
