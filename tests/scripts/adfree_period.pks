# Five rewarded views of the ad-control panel switch the ads off for a day. The fourth leaves
# them on; the fifth stores the moment (one clock reading) and starts the period; a sixth
# during the period (after a trip to the menu and back, where the ads stay off and the
# garage's video still pays) stores a new moment. The start check then keeps the ads off 23 h 59 min
# later, also with the clock set back, and ends the period 24 h later.
fps 30
clock 2026-03-10 18:30:00
scene 0
wait 4
set field FirebaseManager.danceobj true
pref string thisModeSelected Modern
set field MenuManager.levelselectionnumber 4
scene Gameplay
frames 2
set field GameManager.iswin true
frames 1
wait 7.1
press GameManager.StopCouroutineComplete
expect active GameManager.adsControlPanel true
expect text GameManager.noOfAdsLeft "WATCH ADS 0/5"
# Each view below is asked for as the panel's watch button asks (its SetRewardType), and
# plays to its end in the sandbox.

# Four views: counted, ads still on.
set field AdsManager.currentRewardAdType removeAdsForOneDay
call AdsManager.ShowRewardedAdPriority
expect showing mobileads rewarded yes
wait 1.5
expect pref scriptName gameManager
expect pref WatchAds 1
expect text GameManager.noOfAdsLeft "WATCH ADS 1/5"
wait 1.5
set field AdsManager.currentRewardAdType removeAdsForOneDay
call AdsManager.ShowRewardedAdPriority
wait 3
set field AdsManager.currentRewardAdType removeAdsForOneDay
call AdsManager.ShowRewardedAdPriority
wait 3
set field AdsManager.currentRewardAdType removeAdsForOneDay
call AdsManager.ShowRewardedAdPriority
wait 1.5
expect pref WatchAds 4
expect text GameManager.noOfAdsLeft "WATCH ADS 4/5"
expect field AdsManager.isAdsRemovedByReward false
expect pref Year absent
expect no-event Remove_Ads_For_24_Hours

# The fifth: the period starts at this moment.
wait 1.5
clock 2026-03-10 18:45:07
set field AdsManager.currentRewardAdType removeAdsForOneDay
call AdsManager.ShowRewardedAdPriority
wait 1.5
expect event Remove_Ads_For_24_Hours
expect field AdsManager.isAdsRemovedByReward true
expect pref WatchAds 4
expect pref Year 2026
expect pref Month 3
expect pref Day 10
expect pref Hour 18
expect pref Min 45
expect pref Sec 7
expect active GameManager.adsControlPanel false
expect active GameManager.confirmationPanel true
expect text GameManager.confirmationText "Enjoy Ads Free Game Now For 24 Hrs"
expect field AdsManager.bannerAd false
press GameManager.confirmationClose
# Interstitials and banners refuse now.
call AdsManager.ShowInterstitialAdPriorityNewAds
expect showing mobileads interstitial no
call AdsManager.ShowBanner
expect showing mobileads banner no

# The period holds across scene changes: the menu shows no banner, rectangle or
# interstitial, while its garage's watch-video button still pays.
scene MainMenu
frames 2
wait 2
call AdsManager.ShowBanner
call AdsManager.ShowInterstitialAdPriorityMainMenu
call AdsManager.ShowMediumRectAdPriority
expect showing mobileads * no
press MenuManager.MainMenubtn CarSetting
press MenuManager.MainMenubtn Next
press SetRewardType.SetCurrentRewardAdType
expect showing mobileads rewarded yes
wait 1.5
expect pref videosLeftToUnlockCar5 1
expect field AdsManager.isAdsRemovedByReward true
# Back in a level: no gameplay banner loads.
scene Gameplay
frames 2
wait 2
expect field AdsManager.newbannerAd false
expect showing mobileads banner no
expect showing mobileads interstitial no

# A sixth view an hour later restarts the 24 hours.
clock advance 1h
set field AdsManager.currentRewardAdType removeAdsForOneDay
call AdsManager.ShowRewardedAdPriority
expect showing mobileads rewarded yes
wait 1.5
expect pref WatchAds 4
expect pref Hour 19
expect pref Min 45
expect pref Sec 7

# The start check, 23 h 59 min after the sixth view: ads stay off.
log clear
clock advance 23h59m
call AdsManager.CompareDate
expect log "prev date : 2026-03-10 19:45:07"
expect log "current date : 2026-03-11 19:44:07"
expect log "Difference: 23:59:00"
expect log "Keep Ads Off"
expect field AdsManager.isAdsRemovedByReward true
expect pref WatchAds 4
# The clock set back before the stored moment: ads stay off.
log clear
clock 2026-03-09 08:00:00
call AdsManager.CompareDate
expect log "Keep Ads Off"
expect field AdsManager.isAdsRemovedByReward true
# 24 h after it: ads come back and the counter starts again.
log clear
clock 2026-03-11 19:45:07
call AdsManager.CompareDate
expect log "Difference: 1.00:00:00"
expect log "Re-enable ADS"
expect field AdsManager.isAdsRemovedByReward false
expect pref WatchAds 0
expect pref Year 0
expect pref Sec 0
