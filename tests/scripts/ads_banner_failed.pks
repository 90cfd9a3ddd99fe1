# A small banner whose load failed keeps its hidden view: ShowBanner still asks it to show,
# DestroyBanner keeps it, and the next load reuses it.
ads fill mobileads banner no
# The splash's own banner stays off: only the manager's banners are counted here.
remote SplashBanner false
scene 0
wait 3
expect log "HandleOnBannerAdFailedToLoad event received with message: "
expect field AdsManager.bannerAd true
expect field AdsManager.bannerAdLoaded false
expect field AdsManager.isBannerLoaded false
expect field AdsManager.isLoadingAdmobBanner false
expect field AdsManager.bannerAdVisible false
call AdsManager.ShowBanner
expect field AdsManager.bannerAdVisible true
# Nothing is on screen: the view holds no ad.
expect showing mobileads banner no
call AdsManager.HideBanner
expect field AdsManager.bannerAdVisible false
call AdsManager.DestroyBanner
expect field AdsManager.bannerAd true

# No timed retry: the set stays unloaded until its first load runs again.
wait 5
expect field AdsManager.requestsBanner 2
ads fill mobileads banner yes
net offline
frames 1
expect field AdsManager.bannerAd true
net online
frames 1
expect field AdsManager.requestsBanner 4
wait 2
expect field AdsManager.isBannerLoaded true
expect field AdsManager.bannerAdLoaded true
call AdsManager.ShowBanner
expect showing mobileads banner yes
