/*
 * Settles day or night once at level start, from the stored marker and the manager's level number,
 * then applies that one flag to the headlights, the sun and the shared render settings.
 * GameManager::_instance must be set before onStart runs: without it the level counts as 0 and the
 * car and sun are left alone.
 */
#include "game/gameplay/DayAndNightHandler.h"

#include "engine/core/class_registry.h"
#include "engine/core/entity.h"
#include "engine/core/strings.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "game/gameplay/GameManager.h"
#include "game/shell/PlayerState.h"
#include "vehicle/vehicle_controller.h"

namespace game {
namespace {

// The sky and ambient light of a day and of a night level.
void applySky(bool night) {
    engine::RenderSettings& r = engine::RenderSettings::get();
    // Copied on the first call only, before this function has changed anything, so a call made
    // after a night level still restores the daylight values.
    static const engine::RenderSettings day = r;  // the look the game starts with
    if (!night) {
        r = day;
        return;
    }
    r.skyTop = {0.01f, 0.015f, 0.04f};
    r.skyHorizon = {0.05f, 0.07f, 0.13f};
    r.ambientSky = {0.12f, 0.13f, 0.2f};  // moonlight: the cars still read by colour
    r.ambientGround = {0.04f, 0.04f, 0.05f};
    r.fogStart = 30.f;
    r.fogEnd = 160.f;
}

}  // namespace

void DayAndNightHandler::onStart() {
    if (!PlayerState::has(keys::CurrentLevelNumber)) PlayerState::set(keys::CurrentLevelNumber, 0);
    GameManager* manager = GameManager::_instance;
    const int level = manager ? manager->levelNumber() : 0;
    // Lowering comes before the night test: with marker 5 and level 4 the marker becomes 4, and 4
    // + 3 is not 4, so the level is a day one.
    if (level < PlayerState::get(keys::CurrentLevelNumber))
        PlayerState::set(keys::CurrentLevelNumber, level);
    // With the marker at 4, level 7 is night while 6 and 8 are day.
    night = isNightLevel(PlayerState::get(keys::CurrentLevelNumber), level);
    if (manager) {
        if (engine::Entity* car = manager->car.get())
            if (auto* controller = car->getComponent<vehicle::VehicleController>())
                controller->setLowBeamHeadlights(night);
        if (engine::Entity* sun = manager->directionalLight.get())
            if (auto* light = sun->getComponent<engine::Light>())
                light->color = night ? engine::Vec4(0.f, 0.f, 0.f, 1.f) : engine::Vec4(1.f);
    }
    applySky(night);
}

void DayAndNightHandler::onDestroy() {
    applySky(false);  // the sky is the process's: the next scene starts in daylight
}

void DayAndNightHandler::registerClass() {
    engine::registerClass<DayAndNightHandler>("DayAndNightHandler")
        .field("night", &DayAndNightHandler::night)
        .computed("sunColor", engine::FieldKind::String, [](DayAndNightHandler&) {
            GameManager* manager = GameManager::_instance;
            engine::Entity* sun = manager ? manager->directionalLight.get() : nullptr;
            auto* light = sun ? sun->getComponent<engine::Light>() : nullptr;
            // An empty string tells scripts that the manager, the sun object or its light is
            // absent.
            if (!light) return engine::FieldValue(std::string());
            const engine::Vec4 c = light->color;
            return engine::FieldValue(engine::colorToString(c.r, c.g, c.b, c.a));
        });
}

}  // namespace game
