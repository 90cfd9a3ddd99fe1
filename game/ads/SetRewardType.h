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
    /// Names this button's reward as the pending one and clears the skip counter, without
    /// asking for a view: for a button whose next action asks for it itself (a level's
    /// double-coins button goes on to its manager's "Rewarded"), so one press asks once.
    void SetPendingRewardType();

    static void registerClass();
};

}  // namespace game
