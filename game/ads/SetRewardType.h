#pragma once
// SetRewardType: sits on a reward button and names what the rewarded view it asks for pays
// out (a car unlock step, coins, …). The value is scene content.

#include "engine/core/component.h"
#include "game/ads/AdTypes.h"

namespace game {

class SetRewardType : public engine::Component {
  public:
    RewardAdType currentRewardAdType = RewardAdType::FixedCoins;

    /// Starts a fresh reward: clears the skip counter, hands this button's reward to the ad
    /// manager and asks for a rewarded view. Does nothing without a live ad manager.
    void SetCurrentRewardAdType();

    static void registerClass();
};

}  // namespace game
