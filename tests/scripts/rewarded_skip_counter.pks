# A pending level skip (rewardCounter 1). A completed Orvex view skips the level whatever the
# reward type and clears the counter. On AdMob only a fixed-coins reward skips; a revive left
# pending from an earlier request revives the car instead and the counter stays 1.
fps 30
scene 0
wait 7
set field FirebaseManager.adsPriority 3
expect field AdsManager.IsOrvexRewardedVideoLoaded true
pref string thisModeSelected Modern
set field MenuManager.levelselectionnumber 3
scene Gameplay
frames 2

# Orvex, with a revive pending.
set field AdsManager.currentRewardAdType reviveme
set field AdsManager.rewardCounter 1
call AdsManager.ShowRewardedAdPriority
expect showing videoads rewarded yes
expect field AdsManager.rewardCounter 1
wait 1.5
expect showing videoads rewarded no
expect field AdsManager.rewardCounter 0
expect field MenuManager.levelselectionnumber 4
expect pref unlockModernlevels 1
expect scene Gameplay
expect field GameManager.revive false

# AdMob, with fixed coins pending: the skip, and no coins.
frames 2
set field FirebaseManager.adsPriority 1
expect field AdsManager.IsAdmobRewardedVideoLoaded true
pref int Winscore 500
set field AdsManager.currentRewardAdType FixedCoins
set field AdsManager.rewardCounter 1
call AdsManager.ShowRewardedAdPriority
expect showing mobileads rewarded yes
wait 1.5
expect field AdsManager.rewardCounter 0
expect field MenuManager.levelselectionnumber 5
expect pref unlockModernlevels 2
expect pref Winscore 500

# AdMob, with a revive still pending: the car is revived, no skip, the counter stays.
frames 2
wait 2
expect field AdsManager.IsAdmobRewardedVideoLoaded true
set field AdsManager.currentRewardAdType reviveme
set field AdsManager.rewardCounter 1
call AdsManager.ShowRewardedAdPriority
wait 1.5
expect field GameManager.revive true
expect field AdsManager.rewardCounter 1
expect field MenuManager.levelselectionnumber 5
expect pref unlockModernlevels 2

# A skip asked for and the video skipped: the level stays, the counter stays 1.
wait 2
ads view skip
set field AdsManager.currentRewardAdType FixedCoins
call AdsManager.ShowRewardedAdPriority
expect showing mobileads rewarded yes
wait 1.5
expect field AdsManager.rewardCounter 1
expect field MenuManager.levelselectionnumber 5
expect pref unlockModernlevels 2
