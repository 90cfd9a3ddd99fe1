# Rewards watched in free drive reach the free-drive manager and no manager that is not
# loaded: doubled coins show "600" on its panel, ad-free views count on its ad-control
# counter; a revive (there is no revive here) grants nothing and names the skipped hook.
# Once the scene has gone, its hooks are gone with it.
fps 30
net offline
scene 0
frames 2
pref string thisModeSelected Modern
pref int Winscore 1000
set field MenuManager.levelselectionnumber 6
scene FreeDrive
frames 2
set field FreeModeManager.iswin true
frames 1
expect pref Winscore 1300
wait 23.2
expect active FreeModeManager.doubleBtn true

log clear
set field AdsManager.currentRewardAdType DoubleCoins
call AdsManager.HandleUserEarnedReward
expect pref Winscore 2600
expect text FreeModeManager.completeCoins "600"
expect text FreeModeManager.CompleteTotalReward "2600"
expect active FreeModeManager.doubleBtn false
expect active AdsManager.coinsDoublePanel true
expect no-log "skipped"

set field AdsManager.currentRewardAdType removeAdsForOneDay
call AdsManager.HandleUserEarnedReward
expect pref WatchAds 1
expect text FreeModeManager.noOfAdsLeft "WATCH ADS 1/5"

log clear
pref int Winscore 2600
set field AdsManager.currentRewardAdType reviveme
call AdsManager.HandleUserEarnedReward
expect log "Reward hook revived skipped: no GameManager is loaded"
expect field GameManager._instance null
expect pref Winscore 2600

# The fixed coins need no manager.
set field AdsManager.currentRewardAdType FixedCoins
set field AdsManager.rewardCounter 0
call AdsManager.HandleUserEarnedReward
expect pref Winscore 2900

# The skip button's handler arms the skip and asks for the video at once (offline: the
# no-internet panel).
set field AdsManager.rewardCounter 0
call FreeModeManager.SkipLevel
expect field AdsManager.rewardCounter 1
expect active AdsManager.noInternetPanel true
set field AdsManager.rewardCounter 0

# The "Rewarded" button records the level manager's name as the level scenes do; back in the
# menu an ad-free view addressed to it finds no manager loaded, counts nothing and says so.
call FreeModeManager.gamemanagerbtn Rewarded
expect pref scriptName gameManager
scene MainMenu
frames 2
expect field FreeModeManager._instance null
log clear
set field AdsManager.currentRewardAdType removeAdsForOneDay
call AdsManager.HandleUserEarnedReward
expect log "Reward hook RemoveAdsOnWatchAds skipped: no GameManager is loaded"
expect pref WatchAds 1
set field AdsManager.currentRewardAdType DoubleCoins
call AdsManager.HandleUserEarnedReward
expect pref Winscore 5800
