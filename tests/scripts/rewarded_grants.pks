# What a rewarded view grants outside the level scenes, and the priority chain's edges.
fps 30
scene 0
wait 4
scene MainMenu
frames 2

# Fixed coins: exactly 300 more, "GetReward" recorded, the coins-earned panel open.
pref int Winscore 1234
set field AdsManager.currentRewardAdType FixedCoins
call AdsManager.ShowRewardedAdPriority
expect showing mobileads rewarded yes
expect pref Winscore 1234
wait 1.5
expect pref Winscore 1534
expect pref GetReward "true"
expect active /AdsManager/AdsCanvas/CoinsEarned true
press AdsManager.closeBtn earn
expect active /AdsManager/AdsCanvas/CoinsEarned false

# Doubled coins in the menu: the balance doubles and the panel opens; no level manager's hook
# is called.
log clear
pref int Winscore 700
set field AdsManager.currentRewardAdType DoubleCoins
call AdsManager.HandleUserEarnedReward
expect pref Winscore 1400
expect active /AdsManager/AdsCanvas/CoinsDoubled true
expect no-log "updateCoinsAfterReward"
press AdsManager.closeBtn double
expect active /AdsManager/AdsCanvas/CoinsDoubled false
# At the top of the 32-bit range the balance stays there.
pref int Winscore 2147483000
call AdsManager.HandleUserEarnedReward
expect pref Winscore 2147483647
set field AdsManager.currentRewardAdType FixedCoins
call AdsManager.HandleUserEarnedReward
expect pref Winscore 2147483647

# The ad-free step with no manager ever recorded grants nothing.
log clear
set field AdsManager.currentRewardAdType removeAdsForOneDay
call AdsManager.HandleUserEarnedReward
expect pref scriptName absent
expect log "Ad-free view not counted: no level manager recorded"
expect pref WatchAds absent
# With one recorded (as by an earlier run) it goes to that manager, which is not loaded in
# the menu: nothing is counted, and the log names the skipped hook.
pref string scriptName gameManagerMultiLevel
call AdsManager.HandleUserEarnedReward
expect log "RemoveAdsOnWatchAds skipped: no GameManagerMultiLevel is loaded"
pref string scriptName gameManager
call AdsManager.HandleUserEarnedReward
expect log "RemoveAdsOnWatchAds skipped: no GameManager is loaded"
expect pref WatchAds absent
expect pref scriptName gameManager

# A car-unlock view counts for the car on show in the garage.
press MenuManager.MainMenubtn CarSetting
press MenuManager.MainMenubtn Next
set field AdsManager.currentRewardAdType unlockCar
call AdsManager.HandleUserEarnedReward
expect pref videosLeftToUnlockCar5 1

# The level skip in "City": one more unlocked, the next level, its scene.
pref string thisModeSelected City
pref int unlockCitylevels 6
set field MenuManager.levelselectionnumber 6
call AdsManager.reward2
frames 2
expect scene GameplayCity
expect pref unlockCitylevels 7
expect field MenuManager.levelselectionnumber 7

# Priority 0: nothing, no panel, even offline.
scene MainMenu
frames 2
set field FirebaseManager.adsPriority 0
net offline
frames 1
call AdsManager.ShowRewardedAdPriority
expect active /AdsManager/AdsCanvas/NoInternet false
expect active /AdsManager/AdsCanvas/NoAds false
expect showing mobileads rewarded no
# Priority 1 offline: the no-internet panel, no ad.
set field FirebaseManager.adsPriority 1
call AdsManager.ShowRewardedAdPriority
expect active /AdsManager/AdsCanvas/NoInternet true
expect showing mobileads rewarded no
press AdsManager.closeBtn noInternet
# Online with nothing ready: the no-ads panel. The held AdMob video shows once; the next
# request finds no fill, and the video network has none ready.
net online
ads fill mobileads rewarded no
frames 1
set field AdsManager.currentRewardAdType FixedCoins
call AdsManager.ShowRewardedAdPriority
expect showing mobileads rewarded yes
wait 2.5
expect field AdsManager.rewardVideoAd true
expect field AdsManager.IsAdmobRewardedVideoLoaded false
set field AdsManager.isOrvexRewardedReady false
call AdsManager.ShowRewardedAdPriority
expect active /AdsManager/AdsCanvas/NoAds true
expect showing mobileads rewarded no
expect showing videoads * no
press AdsManager.closeBtn noAds
expect active /AdsManager/AdsCanvas/NoAds false
