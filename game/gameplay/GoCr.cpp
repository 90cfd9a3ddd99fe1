#include "game/gameplay/GoCr.h"

#include "engine/core/class_registry.h"
#include "engine/core/entity.h"

namespace game {
namespace {
constexpr float kStepSeconds = 1.f;
}  // namespace

// Taken when the object is created, so that whatever starts the countdown as the scene
// starts finds it, whichever of them starts first.
void GoCr::onCreate() {
    _Instance = this;
}

void GoCr::onStart() {
    _Instance = this;
}

void GoCr::onDestroy() {
    if (_Instance == this) _Instance = nullptr;
}

void GoCr::Image3() {
    showAlone(1);
    invokeLater("Image2", kStepSeconds, [this] { Image2(); });
}

void GoCr::Image2() {
    showAlone(2);
    invokeLater("Image1", kStepSeconds, [this] { Image1(); });
}

void GoCr::Image1() {
    showAlone(3);
    invokeLater("Image0", kStepSeconds, [this] { Image0(); });
}

void GoCr::Image0() {
    entity().setActive(false);
}

void GoCr::showAlone(std::size_t index) {
    for (std::size_t i = 0; i < gopanelk.size(); ++i)
        if (engine::Entity* image = gopanelk[i].get()) image->setActive(i == index);
}

void GoCr::registerClass() {
    engine::registerClass<GoCr>("GoCr")
        .instance([] { return _Instance; })
        .staticField("_Instance", &_Instance)
        .field("gopanelk", &GoCr::gopanelk)
        .field("uibut", &GoCr::uibut)
        .op("Image3", &GoCr::Image3)
        .op("Image2", &GoCr::Image2)
        .op("Image1", &GoCr::Image1)
        .op("Image0", &GoCr::Image0);
}

}  // namespace game
