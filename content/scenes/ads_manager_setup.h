#pragma once
// The ad manager's scene values: its unit ids and switches.

#include "game/ads/AdsManager.h"

namespace content {

void configureAdsManager(game::AdsManager& ads);

}  // namespace content
