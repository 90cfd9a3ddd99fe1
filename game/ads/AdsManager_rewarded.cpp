// AdsManager, rewarded videos. The placement arrives with its own issue; until then a show
// shows nothing and the Facebook loader asks for nothing.

#include "game/ads/AdsManager.h"

namespace game {

void AdsManager::InitializeAndLoadFacebookRewardedVideoAd() {}
void AdsManager::ShowRewardedAdPriority() {}
void AdsManager::ShowRewardedVideoAd(RewardedAdnetwork) {}

}  // namespace game
