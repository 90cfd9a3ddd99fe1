#pragma once
// MainMenu: the garage showroom. It steps the shown vehicle when the garage browses
// ("Next" and "Prev" call NextVehicle and PreviousVehicle before the menu's index moves),
// and every frame opens or closes the shown car's doors, paints its body or rims live from
// the colour picker, switches its lights, labels it and orbits the camera rig (the object
// carrying this component) around vehicleRoot, zooming in while the player drags.
// The paint, doors and lights are not stored.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "game/menu/VehicleSetting.h"
#include "sdk/widgets/color_picker.h"

namespace game {

class MainMenu : public engine::Component {
  public:
    /// The live showroom, set when the scene starts.
    static inline MainMenu* _Instance = nullptr;

    engine::Ref<engine::Entity> vehicleRoot;                 // pivot of the camera orbit
    engine::Ref<sdk::widgets::ColorPicker> colorPicker;      // source of the live paint
    float cameraRotateSpeed = 5.f;                           // orbit speed factor
    engine::Ref<engine::Text> carNameUI;                     // "CAR " + browse position + 1
    engine::Ref<engine::Image> bodyActiveUI, wheelActiveUI;  // which part the picker paints
    engine::Ref<engine::Image> lightActiveUI, doorActiveUI;
    std::vector<VehicleSetting> vehicleSetting;      // one record per car index (scene content)
    float x = 0.f;                                   // orbit step, degrees per frame
    VehicleSetting currentVehicle;                   // record last shown by the vehicle step
    std::int32_t currentVehicleNumber = 0;           // browse position 0..8
    engine::Ref<sdk::widgets::ColorPicker> _script;  // the picker found at scene start
    std::int32_t DoorsMode = 0;                      // 1: doors open
    std::int32_t LightsMode = 0;                     // 1: lights on

    /// Counts one step forward and shows the record at the menu's (not yet moved) index.
    void NextVehicle();
    /// Counts one step back and shows the record at the menu's (not yet moved) index.
    void PreviousVehicle();

    /// Show activeImage's object as the marker of the wheels (body, lights, doors) and hide
    /// the other three markers.
    void ActiveWheelColor(engine::Image* activeImage);
    void ActiveBodyColor(engine::Image* activeImage);
    void ActiveLightColor(engine::Image* activeImage);
    void ActiveDoorColor(engine::Image* activeImage);
    void CarDoors() { DoorsMode = 1 - DoorsMode; }
    void CarLights() { LightsMode = 1 - LightsMode; }
    /// Paints the current record's rims or body (whichever marker shows) with the picker's
    /// colour; nothing while neither shows.
    void changecolour();

    /// The record the per-frame steps act on: the one at the garage's current index.
    VehicleSetting* currentRecord();

    static void registerClass();

  protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

  private:
    /// Shows the vehicle of the record at the menu's index, hides every other one.
    void showVehicleAtMenuIndex();
    void markActive(engine::Ref<engine::Image>& own, engine::Image* activeImage);
    void turnDoors(VehicleSetting& r, float dt);
    void orbit(float dt);
};

}  // namespace game
