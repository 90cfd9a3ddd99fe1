#pragma once
// Shared advertising vocabulary: the reward a rewarded view grants and the network arguments
// of the show operations. The numbers are stored and compared, so they never change.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game {

enum class RewardAdType : std::int32_t {
    FixedCoins = 0,
    DoubleCoins = 1,
    SkipLevel = 2,
    removeAdsForOneDay = 3,
    unlockCar = 4,
    reviveme = 5,
};

/// The reward kinds by name, for the console and the scene fields that show them.
inline const std::vector<std::pair<std::string, long long>>& rewardAdTypeNames() {
    static const std::vector<std::pair<std::string, long long>> names = {
        {"FixedCoins", 0},         {"DoubleCoins", 1}, {"SkipLevel", 2},
        {"removeAdsForOneDay", 3}, {"unlockCar", 4},   {"reviveme", 5}};
    return names;
}

enum class InterstitialAdnetwork : std::int32_t {
    AdmobInterstitial = 0,
    OrvexInterstitial = 1,
    FacebookInterstitial = 2,
    OrvexVideoOrAdmobInterstitial = 3,
};

enum class RewardedAdnetwork : std::int32_t {
    AdmobRewardedVideo = 0,
    AdmobRewardedInterstitial = 1,
    OrvexRewardedVideo = 2,
    FacebookRewardedVideo = 3,
    OrvexRewardedVideoOrAdmobRewardedVideoOrRewardedInterstitial = 4,
};

}  // namespace game
