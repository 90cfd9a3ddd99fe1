#pragma once
// MainMenu: the garage showroom. It steps the shown vehicle when the garage browses
// ("Next" and "Prev" call NextVehicle and PreviousVehicle before the menu's index moves).
// Painting, doors, lights and the camera orbit of the showroom join this class in files of
// their own.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "game/menu/VehicleSetting.h"

namespace game {

class MainMenu : public engine::Component {
  public:
    /// The live showroom, set when the scene starts.
    static inline MainMenu* _Instance = nullptr;

    std::vector<VehicleSetting> vehicleSetting;  // one record per car index (scene content)
    VehicleSetting currentVehicle;               // record last shown by the vehicle step
    std::int32_t currentVehicleNumber = 0;       // browse position 0..8

    /// Counts one step forward and shows the record at the menu's (not yet moved) index.
    void NextVehicle();
    /// Counts one step back and shows the record at the menu's (not yet moved) index.
    void PreviousVehicle();

    static void registerClass();

  protected:
    void onStart() override;
    void onDestroy() override;

  private:
    /// Shows the vehicle of the record at the menu's index, hides every other one.
    void showVehicleAtMenuIndex();
};

}  // namespace game
