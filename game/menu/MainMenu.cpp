#include "game/menu/MainMenu.h"

#include "engine/core/class_registry.h"
#include "game/menu/MenuManager.h"

namespace game {
namespace {
// The browse position stops counting on the last reachable car.
constexpr int kLastCountedIndex = 12;
}  // namespace

void MainMenu::onStart() {
    _Instance = this;
}

void MainMenu::onDestroy() {
    if (_Instance == this) _Instance = nullptr;
}

void MainMenu::NextVehicle() {
    const MenuManager* menu = MenuManager::_instance;
    const int index = menu ? menu->nextprevbtncounter : 0;
    if (currentVehicleNumber > kLastCountedIndex) return;  // past the last: counts no more
    if (index <= kLastCountedIndex) currentVehicleNumber += 1;
    if (currentVehicleNumber > kLastCountedIndex) return;
    showVehicleAtMenuIndex();
}

void MainMenu::PreviousVehicle() {
    if (currentVehicleNumber <= 0) return;
    currentVehicleNumber -= 1;
    if (currentVehicleNumber == 0) return;
    showVehicleAtMenuIndex();
}

void MainMenu::showVehicleAtMenuIndex() {
    const MenuManager* menu = MenuManager::_instance;
    const int index = menu ? menu->nextprevbtncounter : 0;
    for (std::size_t i = 0; i < vehicleSetting.size(); ++i) {
        engine::Entity* model = vehicleSetting[i].vehicle.get();
        const bool shown = static_cast<int>(i) == index;
        if (model) model->setActive(shown);
        if (shown) currentVehicle = vehicleSetting[i];
    }
}

void MainMenu::registerClass() {
    engine::registerClass<MainMenu>("MainMenu")
        .instance([] { return _Instance; })
        .staticField("_Instance", &_Instance)
        .field("currentVehicleNumber", &MainMenu::currentVehicleNumber)
        .computed("currentVehicle", engine::FieldKind::Object,
                  [](MainMenu& m) { return engine::FieldValue(m.currentVehicle.vehicle.get()); })
        .computed("vehicleSetting", engine::FieldKind::ObjectList,
                  [](MainMenu& m) {
                      std::vector<engine::Entity*> models;
                      for (auto& record : m.vehicleSetting) models.push_back(record.vehicle.get());
                      return engine::FieldValue(std::move(models));
                  })
        .op("NextVehicle", &MainMenu::NextVehicle)
        .op("PreviousVehicle", &MainMenu::PreviousVehicle);
}

}  // namespace game
