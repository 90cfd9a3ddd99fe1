#include "content/scenes/ads_manager_setup.h"

namespace content {

// The placements' unit ids join here with the ad manager's placements.
void configureAdsManager(game::AdsManager&) {}

}  // namespace content
