// AdsManager, the ad-free period's dates. The period arrives with its own issue; until then
// the start-up check keeps isAdsRemovedByReward as it is and nothing is stored.

#include "game/ads/AdsManager.h"

namespace game {

void AdsManager::SaveDate() {}
void AdsManager::CompareDate() {}

}  // namespace game
