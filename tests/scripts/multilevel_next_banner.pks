# "Next" in the multi-storey car park hides the menu small banner only when it could be
# showing: online and not ad-free. Offline, or while the ads are off, it is left as it is.
remote SplashBanner false
fps 30
scene 0
call AdsManager.InitilizeAdGameplay
wait 3
expect field AdsManager.isBannerLoaded true
pref string thisModeSelected multiLevel
set field MenuManager.multilevelselectionnumber 2
scene multiLevel
frames 2
call AdsManager.ShowBanner
expect field AdsManager.bannerAdVisible true

# Seen offline (the banner view itself is still there): left showing.
set field AdsManager.isNetConnected false
call GameManagerMultiLevel.gamemanagerbtn Next
expect field GameManagerMultiLevel.btnPressed Next
expect field GameManagerMultiLevel.loadingTimerBool true
expect field AdsManager.bannerAdVisible true

# Ad-free: left as well.
scene multiLevel
frames 2
call AdsManager.ShowBanner
expect field AdsManager.bannerAdVisible true
set field AdsManager.isAdsRemovedByReward true
call GameManagerMultiLevel.gamemanagerbtn Next
expect field AdsManager.bannerAdVisible true
set field AdsManager.isAdsRemovedByReward false

# Online: hidden.
scene multiLevel
frames 2
call AdsManager.ShowBanner
expect field AdsManager.bannerAdVisible true
call GameManagerMultiLevel.gamemanagerbtn Next
expect field AdsManager.bannerAdVisible false
