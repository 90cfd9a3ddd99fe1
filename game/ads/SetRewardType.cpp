/*
 * Passes a button's reward type to the ad manager. Both methods zero the static skip counter
 * first, even when no ad manager is alive, and differ in whether they then ask for a view.
 */
#include "game/ads/SetRewardType.h"

#include "engine/core/class_registry.h"
#include "game/ads/AdsManager.h"

namespace game {

void SetRewardType::SetCurrentRewardAdType() {
    AdsManager::rewardCounter = 0;
    AdsManager* ads = AdsManager::Instance;
    if (!ads) return;
    // Set before the request, so this reward is already in place when the request runs.
    ads->currentRewardAdType = currentRewardAdType;
    ads->ShowRewardedAdPriority();
}

void SetRewardType::SetPendingRewardType() {
    AdsManager::rewardCounter = 0;
    if (AdsManager* ads = AdsManager::Instance) ads->currentRewardAdType = currentRewardAdType;
}

void SetRewardType::registerClass() {
    engine::registerClass<SetRewardType>("SetRewardType")
        .field("currentRewardAdType", &SetRewardType::currentRewardAdType)
        .enumNames("currentRewardAdType", rewardAdTypeNames())
        .op("SetCurrentRewardAdType", &SetRewardType::SetCurrentRewardAdType)
        .op("SetPendingRewardType", &SetRewardType::SetPendingRewardType);
}

}  // namespace game
