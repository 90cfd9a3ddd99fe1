# The app starts 23 h 59 min after the view that began the period: ads stay off. No banner,
# rectangle or interstitial loads or shows in any scene, while rewarded videos still load and
# the rewarded buttons still pay.
fps 30
pref int WatchAds 4
pref int Year 2026
pref int Month 3
pref int Day 10
pref int Hour 18
pref int Min 45
pref int Sec 7
clock 2026-03-11 18:44:07
scene 0
expect log "prev date : 2026-03-10 18:45:07"
expect log "current date : 2026-03-11 18:44:07"
expect log "Keep Ads Off"
expect field AdsManager.isAdsRemovedByReward true
wait 5
expect field AdsManager.requestsBanner 0
expect field AdsManager.requestsRectangle 0
expect field AdsManager.requestsInterstitial 0
expect field AdsManager.requestsRewarded 1
expect field AdmobBanner.bannerView false
expect field AdsManager.IsAdmobRewardedVideoLoaded true

scene MainMenu
frames 2
call AdsManager.ShowBanner
call AdsManager.ShowInterstitialAdPriorityMainMenu
call AdsManager.ShowMediumRectAdPriority
expect showing mobileads * no
# The garage's watch-video button pays as ever.
press MenuManager.MainMenubtn CarSetting
press MenuManager.MainMenubtn Next
press SetRewardType.SetCurrentRewardAdType
expect showing mobileads rewarded yes
wait 1.5
expect pref videosLeftToUnlockCar5 1

pref string thisModeSelected Modern
set field MenuManager.levelselectionnumber 3
scene Gameplay
frames 2
wait 3
expect field AdsManager.isAdsRemovedByReward true
expect field AdsManager.requestsBanner 0
expect field AdsManager.requestsInterstitial 0
expect field AdsManager.newbannerAd false
# A won level: the end panel opens without an interstitial or a rectangle; its double-coins
# button still doubles.
set field FirebaseManager.danceobj false
set field GameManager.iswin true
frames 1
wait 4.2
expect active GameManager.GameManagerpanels[0] true
expect showing mobileads interstitial no
expect showing mobileads rectangle no
pref int Winscore 1000
press GameManager.gamemanagerbtn Rewarded
expect showing mobileads rewarded yes
wait 1.5
expect pref Winscore 2000
expect active /AdsManager/AdsCanvas/CoinsDoubled true
expect text GameManager.CompleteTotalReward "2000"
press AdsManager.closeBtn double
expect active /AdsManager/AdsCanvas/CoinsDoubled false
expect showing mobileads rectangle no
expect field AdsManager.requestsBanner 0
expect field AdsManager.requestsRectangle 0
