# The adaptive menu banner with no adaptive unit id logs it and never creates a view, even with
# the other two ids set and after a reconnect.
# The splash's own banner stays off: only the manager's banners are counted here.
remote SplashBanner false
scene 0
set field AdsManager.admobAdaptiveBannerId ""
expect field AdsManager.selectedBannerType AdaptiveBanner
wait 3
expect log "Initializing Admob Banner Ad..."
expect log "Loading Admob Banner Ad..."
expect log "Admob Adaptive Banner ID Cannot Be Empty..."
expect field AdsManager.bannerAd false
expect field AdsManager.isLoadingAdmobBanner false
expect field AdsManager.isBannerLoaded false
# Only the Gameplay set asked the network for a small banner.
expect field AdsManager.requestsBanner 1
log clear
net offline
frames 1
net online
frames 1
expect log "Admob Adaptive Banner ID Cannot Be Empty..."
wait 2
expect field AdsManager.bannerAd false
expect field AdsManager.requestsBanner 2
# Showing a set that has no view does nothing.
call AdsManager.ShowBanner
expect field AdsManager.bannerAdVisible false
expect showing mobileads banner no
call AdsManager.ShowBannerGameplay
expect field AdsManager.GameplaybannerAdVisible true
expect showing mobileads banner yes
