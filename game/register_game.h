#pragma once
// Registers every game class's operations and inspectable fields with the class registry.

namespace game {

void registerGameClasses();

}  // namespace game
