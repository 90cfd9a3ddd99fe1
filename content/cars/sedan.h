#pragma once
// The sedan: a small front-wheel-drive car tuned for parking (sure grip, full lock below
// walking pace, 60 km/h top speed).

#include "content/cars/car_definition.h"

namespace content {

CarDefinition sedanDefinition();

}  // namespace content
