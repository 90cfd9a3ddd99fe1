# The reward hooks and reward buttons of a level: doubled coins, the ad-free count, the
# revive, the level skip.
fps 30
net offline
scene 0
frames 2
pref string thisModeSelected Modern
pref int Winscore 1000
set field MenuManager.levelselectionnumber 3
scene Gameplay
frames 2
set field GameManager.iswin true
frames 1
wait 4.2
expect text GameManager.completeCoins "200"
expect active GameManager.doubleBtn true
# The double-coins reward doubles the balance, then calls the hook.
pref int Winscore 2400
call GameManager.updateCoinsAfterReward
expect text GameManager.completeCoins "400"
expect text GameManager.CompleteTotalReward "2400"
expect active GameManager.doubleBtn false

# The double-coins button names its reward and asks for a video for this manager.
scene Gameplay
frames 2
set field GameManager.iswin true
frames 1
wait 4.2
press GameManager.gamemanagerbtn Rewarded
expect pref scriptName gameManager
expect field GameManager.removeMediumBanner true
expect field AdsManager.currentRewardAdType DoubleCoins

# Five views towards the ad-free period.
events clear
call GameManager.RemoveAdsOnWatchAds
expect pref WatchAds 1
expect text GameManager.noOfAdsLeft "WATCH ADS 1/5"
call GameManager.RemoveAdsOnWatchAds
call GameManager.RemoveAdsOnWatchAds
call GameManager.RemoveAdsOnWatchAds
expect pref WatchAds 4
expect text GameManager.noOfAdsLeft "WATCH ADS 4/5"
expect field AdsManager.isAdsRemovedByReward false
expect no-event Remove_Ads_For_24_Hours
call GameManager.RemoveAdsOnWatchAds
expect event Remove_Ads_For_24_Hours
expect pref WatchAds 4
expect field AdsManager.isAdsRemovedByReward true
expect active GameManager.adsControlPanel false
expect active GameManager.confirmationPanel true
expect text GameManager.confirmationText "Enjoy Ads Free Game Now For 24 Hrs"
press GameManager.confirmationClose
expect active GameManager.confirmationPanel false
set field AdsManager.isAdsRemovedByReward false

# The revive: the revive button asks for a revive video; the reward puts the car back.
scene Gameplay
frames 2
call GameManager.reviveme
expect field AdsManager.currentRewardAdType reviveme
set field VehicleController.gearSelection Reverse
call GameManager.revived
expect text GameManager.CrashText "0/03"
expect active GameManager.GameManagerpanels[3] true
expect active GameManager.GameManagerpanels[5] false
expect field GameManager.revive true
# The gearbox goes back to its first position 0.1 s later.
expect field VehicleController.gearSelection Reverse
wait 0.15
expect field VehicleController.gearSelection Drive

# The skip button arms the skip and asks for a fixed-coins video.
set field AdsManager.rewardCounter 0
set field AdsManager.currentRewardAdType reviveme
press GameManager.SkipLevel
expect field AdsManager.rewardCounter 1
expect field AdsManager.currentRewardAdType FixedCoins

# Without a connection the notice opens; with one it closes.
call GameManager.noInternetAvailable
expect active GameManager.noInternetPanel true
press GameManager.noInternetExit
expect active GameManager.noInternetPanel false
net online
frames 1
call GameManager.noInternetAvailable
expect active GameManager.noInternetPanel false
