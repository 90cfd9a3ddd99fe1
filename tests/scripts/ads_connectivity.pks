# Going offline destroys the loaded small banners and rectangles; coming back online reloads
# the menu and Gameplay banners and both rectangles, but not the New banner, which waits for
# the next gameplay scene.
# The splash's own banner stays off: only the manager's banners are counted here.
remote SplashBanner false
scene 0
call AdsManager.InitilizeAdGameplay
wait 3
expect field AdsManager.isBannerLoaded true
expect field AdsManager.isBannerLoadedGameplay true
expect field AdsManager.isBannerLoadedNew true
expect field AdsManager.isMediumBannerLoaded true
expect field AdsManager.isMediumBannerLoadedNew true
expect field AdsManager.oncecall false
# Steady online frames load nothing more.
expect field AdsManager.requestsBanner 3
expect field AdsManager.requestsRectangle 2
wait 1
expect field AdsManager.requestsBanner 3
expect field AdsManager.requestsRectangle 2

net offline
frames 1
expect field AdsManager.isNetConnected false
expect field AdsManager.oncecall true
expect field AdsManager.bannerAd false
expect field AdsManager.GameplaybannerAd false
expect field AdsManager.newbannerAd false
expect field AdsManager.mediumBannerAd false
expect field AdsManager.newmediumBannerAd false
expect field AdsManager.isBannerLoaded false
expect field AdsManager.isLoadingAdmobBanner false
expect field AdsManager.isBannerLoadedGameplay false
expect field AdsManager.isBannerLoadedNew false
expect field AdsManager.isMediumBannerLoaded false
expect field AdsManager.isMediumBannerLoadedNew false
# Offline frames keep it so, and load nothing.
wait 1
expect field AdsManager.requestsBanner 3
expect field AdsManager.oncecall true

log clear
net online
frames 1
expect field AdsManager.oncecall false
expect field AdsManager.requestsBanner 5
expect field AdsManager.requestsRectangle 4
expect field AdsManager.bannerAd true
expect field AdsManager.GameplaybannerAd true
expect field AdsManager.mediumBannerAd true
expect field AdsManager.newmediumBannerAd true
expect field AdsManager.newbannerAd false
expect no-log "Initializing New Admob Banner Ad..."
wait 2
expect field AdsManager.isBannerLoaded true
expect field AdsManager.isBannerLoadedGameplay true
expect field AdsManager.isMediumBannerLoaded true
expect field AdsManager.isMediumBannerLoadedNew true
expect field AdsManager.isBannerLoadedNew false
expect field AdsManager.requestsBanner 5

# The next gameplay scene brings the New banner back.
call AdsManager.InitilizeAdGameplay
wait 2
expect field AdsManager.isBannerLoadedNew true
expect field AdsManager.requestsBanner 6
