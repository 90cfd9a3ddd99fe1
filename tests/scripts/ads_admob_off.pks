# With admobAds off in the remote configuration the start-up loads no AdMob ad and never
# initialises the client; a connectivity drop and return still runs the banner and rectangle
# loaders, which keep their own conditions.
remote admobAds false
scene 0
wait 5
expect field FirebaseManager.isVariablesFetched true
expect field FirebaseManager.admobAds false
expect field AdsManager.isAdsInitialized false
expect field AdsManager.requestsBanner 0
expect field AdsManager.requestsRectangle 0
expect field AdsManager.requestsInterstitial 0
expect field AdsManager.requestsRewarded 0
expect field AdsManager.oncecall false
expect no-log "Initializing Admob Banner Ad..."
# The video network does not wait for AdMob.
expect field AdsManager.isOrvexInterstitialReady true

net offline
frames 1
expect field AdsManager.oncecall true
expect field AdsManager.isNetConnected false
expect field AdsManager.requestsBanner 0
net online
frames 1
expect field AdsManager.oncecall false
expect field AdsManager.isNetConnected true
expect log "Initializing Admob Banner Ad..."
expect log "Initializing Gameplay Admob Banner Ad..."
expect log "Initializing Admob MediumRect Banner Ad..."
expect log "Initializing New Admob MediumRect Banner Ad..."
expect field AdsManager.requestsBanner 2
expect field AdsManager.requestsRectangle 2
expect field AdsManager.isLoadingAdmobBanner true
expect field AdsManager.isLoadingAdmobBannerGameplay true
expect field AdsManager.bannerAd true
expect field AdsManager.GameplaybannerAd true
expect field AdsManager.mediumBannerAd true
expect field AdsManager.newmediumBannerAd true
# Interstitials are not part of the reconnect burst, and a second online frame loads nothing.
expect field AdsManager.requestsInterstitial 0
frames 1
expect field AdsManager.requestsBanner 2
