// The showroom's per-frame steps: doors, live paint, lights, the car's label, the orbit.

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MenuManager.h"

namespace game {
namespace {

bool shown(const engine::Ref<engine::Image>& marker) {
    const engine::Image* img = marker.get();
    return img && img->entity().activeInHierarchy();
}

void setShown(engine::Ref<engine::Image>& marker, bool on) {
    if (engine::Image* img = marker.get()) img->entity().setActive(on);
}

float clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

// The primary pointer is held: a touch, or the left mouse button.
bool pointerHeld() {
    return engine::Input::touchCount() > 0 || engine::Input::getMouseButton(0);
}

// "Mouse X": the pointer's horizontal movement this frame; a finger on a touch screen moves
// it as the mouse would.
float pointerX() {
    const float mouse = engine::Input::getAxis("Mouse X");
    if (mouse != 0.f || engine::Input::touchCount() == 0) return mouse;
    return engine::Input::getTouch(0).deltaPosition.x * 0.1f;
}

}  // namespace

void MainMenu::markActive(engine::Ref<engine::Image>& own, engine::Image* activeImage) {
    if (activeImage) activeImage->entity().setActive(true);
    own = engine::Ref<engine::Image>(activeImage);
    for (engine::Ref<engine::Image>* other :
         {&wheelActiveUI, &bodyActiveUI, &lightActiveUI, &doorActiveUI})
        if (other != &own) setShown(*other, false);
}

void MainMenu::ActiveWheelColor(engine::Image* activeImage) {
    markActive(wheelActiveUI, activeImage);
}
void MainMenu::ActiveBodyColor(engine::Image* activeImage) {
    markActive(bodyActiveUI, activeImage);
}
void MainMenu::ActiveLightColor(engine::Image* activeImage) {
    markActive(lightActiveUI, activeImage);
}
void MainMenu::ActiveDoorColor(engine::Image* activeImage) {
    markActive(doorActiveUI, activeImage);
}

VehicleSetting* MainMenu::currentRecord() {
    const MenuManager* menu = MenuManager::_instance;
    const int index = menu ? menu->nextprevbtncounter : 0;
    if (index < 0 || index >= static_cast<int>(vehicleSetting.size())) return nullptr;
    return &vehicleSetting[static_cast<std::size_t>(index)];
}

void MainMenu::changecolour() {
    VehicleSetting* r = currentRecord();
    const sdk::widgets::ColorPicker* picker = colorPicker.get();
    if (!r || !picker) return;
    if (shown(wheelActiveUI)) {
        if (r->ringMat) r->ringMat->setColor("_Color", picker->color());
    } else if (shown(bodyActiveUI)) {
        if (r->bodyMat) r->bodyMat->setColor("_Color", picker->color());
    }
}

// The doors turn in the car's own frame: a world rotation would fight the turntable and the
// showroom's three-quarter view, and the closed doors must sit flush whichever way the car
// faces.
void MainMenu::turnDoors(VehicleSetting& r, float dt) {
    const bool open = DoorsMode == 1;
    const engine::Quat left = engine::quatFromEulerDegrees(open ? r.doorAxle : engine::Vec3(0.f));
    const engine::Quat right = engine::quatFromEulerDegrees(open ? -r.doorAxle : engine::Vec3(0.f));
    const float t = clamp01(5.f * dt);
    if (engine::Entity* d = r.leftDoor.get())
        d->transform().setLocalRotation(glm::slerp(d->transform().localRotation(), left, t));
    if (engine::Entity* d = r.rightDoor.get())
        d->transform().setLocalRotation(glm::slerp(d->transform().localRotation(), right, t));
}

void MainMenu::orbit(float dt) {
    engine::Camera* cam = engine::Camera::main();
    float zoomTarget = 90.f;
    if (pointerHeld()) {
        const float a = std::clamp(pointerX(), -2.f, 2.f);
        x += (cameraRotateSpeed * a - x) * clamp01(5.f * dt);
        if (cam) cam->fieldOfView = std::clamp(cam->fieldOfView, 50.f, 90.f);
        zoomTarget = 50.f;
    } else {
        x += (cameraRotateSpeed * 0.02f - x) * clamp01(10.f * dt);
    }
    if (cam) cam->fieldOfView += (zoomTarget - cam->fieldOfView) * clamp01(dt);
    if (const engine::Entity* pivot = vehicleRoot.get()) {
        // Around the pivot's position, about the world's vertical axis, by x degrees.
        engine::Transform& t = entity().transform();
        const engine::Vec3 centre = pivot->transform().position();
        const engine::Quat turn = glm::angleAxis(glm::radians(x), engine::Vec3(0.f, 1.f, 0.f));
        t.setPositionAndRotation(centre + turn * (t.position() - centre), turn * t.rotation());
    }
}

void MainMenu::onUpdate() {
    const float dt = engine::Time::deltaTime();
    VehicleSetting* r = currentRecord();
    if (r) turnDoors(*r, dt);
    changecolour();
    if (r)
        if (engine::Entity* lights = r->lights.get()) lights->setActive(LightsMode != 0);
    if (engine::Text* label = carNameUI.get())
        label->text = engine::cat("CAR ", currentVehicleNumber + 1);
    orbit(dt);
}

}  // namespace game
