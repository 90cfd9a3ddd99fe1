/*
 * Switches the garage's visible car and publishes the showroom to the class registry. A browse
 * step first changes currentVehicleNumber, then showVehicleAtMenuIndex picks the model by the
 * menu's nextprevbtncounter; the two numbers are separate, and the menu's index is only read here.
 * Scripts reach the live object through _Instance, so it is set at scene start and cleared on
 * destruction. Computed values are worked out on each read, and those for paint and doors go
 * through currentRecord, which gives null when the index has no record.
 */
#include "game/menu/MainMenu.h"

#include "engine/core/class_registry.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "game/menu/MenuManager.h"

namespace game {
namespace {
// The browse position stops counting on the last reachable car.
constexpr int kLastCountedIndex = 12;
}  // namespace

void MainMenu::onStart() {
    _Instance = this;
    // A picker below this object wins over the colorPicker field; with neither, _script stays as
    // it was. changecolour paints from colorPicker, not from _script.
    if (auto* picker = entity().getComponentInChildren<sdk::widgets::ColorPicker>(true))
        _script = engine::Ref<sdk::widgets::ColorPicker>(picker);
    else if (colorPicker)
        _script = colorPicker;
}

void MainMenu::onDestroy() {
    // Another showroom may have taken _Instance since; clearing it unconditionally would drop that
    // live one.
    if (_Instance == this) _Instance = nullptr;
}

void MainMenu::NextVehicle() {
    const MenuManager* menu = MenuManager::_instance;
    const int index = menu ? menu->nextprevbtncounter : 0;
    if (currentVehicleNumber > kLastCountedIndex) return;  // past the last: counts no more
    // The count and the menu's index are tested apart: at index 13 the count stays, yet the models
    // are still switched below.
    if (index <= kLastCountedIndex) currentVehicleNumber += 1;
    if (currentVehicleNumber > kLastCountedIndex) return;
    showVehicleAtMenuIndex();
}

void MainMenu::PreviousVehicle() {
    // At 0 the step ends at once, so stepping back cannot make the count negative.
    if (currentVehicleNumber <= 0) return;
    currentVehicleNumber -= 1;
    if (currentVehicleNumber == 0) return;
    showVehicleAtMenuIndex();
}

void MainMenu::showVehicleAtMenuIndex() {
    const MenuManager* menu = MenuManager::_instance;
    const int index = menu ? menu->nextprevbtncounter : 0;
    // The loop visits all records because it hides as well as shows. An index outside the list
    // hides every model and leaves currentVehicle unchanged; without a menu the index is 0.
    for (std::size_t i = 0; i < vehicleSetting.size(); ++i) {
        engine::Entity* model = vehicleSetting[i].vehicle.get();
        const bool shown = static_cast<int>(i) == index;
        if (model) model->setActive(shown);
        // Taken even when the record has no model. The menu's index moves afterwards, so after a
        // step from index 3 this is still record 3 while currentRecord follows the new index.
        if (shown) currentVehicle = vehicleSetting[i];
    }
}

namespace {

// A marker operation's argument: the path of the marker image's object in the scene.
void withMarker(MainMenu& m, const std::string& path, void (MainMenu::*handler)(engine::Image*)) {
    // An unknown path, or an object without an image, still calls the handler with null: its own
    // marker reference is then emptied and the other three markers are hidden.
    engine::Entity* e = m.entity().scene().findPath(path);
    (m.*handler)(e ? e->getComponent<engine::Image>() : nullptr);
}

std::string colorText(const std::shared_ptr<engine::Material>& material) {
    if (!material) return {};
    const engine::Vec4 c = material->color();
    return engine::colorToString(c.r, c.g, c.b, c.a);
}

}  // namespace

void MainMenu::registerClass() {
    using M = MainMenu;
    // Turns a marker handler into the registry's form, object plus path. The result is true even
    // when the path finds nothing.
    auto marker = [](void (M::*handler)(engine::Image*)) {
        return [handler](M& m, const std::string& path) {
            withMarker(m, path, handler);
            return true;
        };
    };
    auto record = [](M& m, auto read) {
        VehicleSetting* r = m.currentRecord();
        return engine::FieldValue(r ? read(*r) : std::string());
    };
    engine::registerClass<M>("MainMenu")
        .instance([] { return _Instance; })
        .staticField("_Instance", &_Instance)
        .field("currentVehicleNumber", &M::currentVehicleNumber)
        .field("cameraRotateSpeed", &M::cameraRotateSpeed)
        .field("x", &M::x)
        .field("DoorsMode", &M::DoorsMode)
        .field("LightsMode", &M::LightsMode)
        .field("vehicleRoot", &M::vehicleRoot)
        .field("colorPicker", &M::colorPicker)
        .field("_script", &M::_script)
        .field("carNameUI", &M::carNameUI)
        .field("bodyActiveUI", &M::bodyActiveUI)
        .field("wheelActiveUI", &M::wheelActiveUI)
        .field("lightActiveUI", &M::lightActiveUI)
        .field("doorActiveUI", &M::doorActiveUI)
        .computed("currentVehicle", engine::FieldKind::Object,
                  [](M& m) { return engine::FieldValue(m.currentVehicle.vehicle.get()); })
        .computed("vehicleSetting", engine::FieldKind::ObjectList,
                  [](M& m) {
                      std::vector<engine::Entity*> models;
                      // A record without a model adds a null entry, so positions in this list stay
                      // equal to car indices.
                      for (auto& r : m.vehicleSetting) models.push_back(r.vehicle.get());
                      return engine::FieldValue(std::move(models));
                  })
        // The current record's paint, doors and lights, for scripts.
        .computed("bodyColor", engine::FieldKind::String,
                  [record](M& m) {
                      return record(m, [](VehicleSetting& r) { return colorText(r.bodyMat); });
                  })
        .computed("rimColor", engine::FieldKind::String,
                  [record](M& m) {
                      return record(m, [](VehicleSetting& r) { return colorText(r.ringMat); });
                  })
        .computed("leftDoorAngle", engine::FieldKind::Float,
                  [](M& m) {
                      VehicleSetting* r = m.currentRecord();
                      engine::Entity* d = r ? r->leftDoor.get() : nullptr;
                      // A quaternion's angle carries no sign, so a door turned by -60 degrees
                      // reads as 60. A closed or absent door reads as 0.
                      return engine::FieldValue(d ? static_cast<double>(glm::degrees(
                                                        glm::angle(d->transform().localRotation())))
                                                  : 0.0);
                  })
        .computed("fieldOfView", engine::FieldKind::Float,
                  [](M&) {
                      engine::Camera* cam = engine::Camera::main();
                      return engine::FieldValue(cam ? static_cast<double>(cam->fieldOfView) : 0.0);
                  })
        .op("NextVehicle", &M::NextVehicle)
        .op("PreviousVehicle", &M::PreviousVehicle)
        .op("CarDoors", &M::CarDoors)
        .op("CarLights", &M::CarLights)
        .op("changecolour", &M::changecolour)
        .op("ActiveWheelColor", true, marker(&M::ActiveWheelColor))
        .op("ActiveBodyColor", true, marker(&M::ActiveBodyColor))
        .op("ActiveLightColor", true, marker(&M::ActiveLightColor))
        .op("ActiveDoorColor", true, marker(&M::ActiveDoorColor));
}

}  // namespace game
