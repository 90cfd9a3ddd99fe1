# With test mode on, every AdMob placement but the New medium rectangle asks for the network's
# public test unit; the New rectangle keeps the unit the scene gives it.
set field AdsManager.testModeAtStart true
scene 0
call AdsManager.InitilizeAdGameplay
wait 3
expect field AdsManager.bannerAdUnit ca-app-pub-3940256099942544/6300978111
expect field AdsManager.GameplaybannerAdUnit ca-app-pub-3940256099942544/6300978111
expect field AdsManager.newbannerAdUnit ca-app-pub-3940256099942544/6300978111
expect field AdsManager.mediumBannerAdUnit ca-app-pub-3940256099942544/6300978111
expect field AdsManager.newmediumBannerAdUnit ca-app-pub-7400219500000001/2000000002
expect field AdsManager.admobInterstitialAdNewUnit ca-app-pub-3940256099942544/1033173712
expect field AdsManager.admobInterstitialAdSplashUnit ca-app-pub-3940256099942544/1033173712
expect field AdsManager.admobInterstitialAdMainMenuUnit ca-app-pub-3940256099942544/1033173712

# The sizes and placements that did not load here take the test ids all the same.
expect field AdsManager.admobAdaptiveBannerId ca-app-pub-3940256099942544/6300978111
expect field AdsManager.admobSmartBannerId ca-app-pub-3940256099942544/6300978111
expect field AdsManager.admobNormalBannerId ca-app-pub-3940256099942544/6300978111
expect field AdsManager.admobAdaptiveBannerIdNew ca-app-pub-3940256099942544/6300978111
expect field AdsManager.admobSmartBannerIdNew ca-app-pub-3940256099942544/6300978111
expect field AdsManager.admobNormalBannerIdNew ca-app-pub-3940256099942544/6300978111
expect field AdsManager.admobAdaptiveBannerIdGameplay ca-app-pub-3940256099942544/6300978111
expect field AdsManager.admobSmartBannerIdGameplay ca-app-pub-3940256099942544/6300978111
expect field AdsManager.admobNormalBannerIdGameplay ca-app-pub-3940256099942544/6300978111
expect field AdsManager.admobInterstitialId ca-app-pub-3940256099942544/1033173712
expect field AdsManager.admobAppOpenId ca-app-pub-3940256099942544/3419835294
expect field AdsManager.admobRewardedVideoId ca-app-pub-3940256099942544/5224354917
expect field AdsManager.admobMediumRectBannerIdNew ca-app-pub-7400219500000001/2000000002
# The other networks' ids are not AdMob's and stay.
expect field AdsManager.fbInterstitialId 740021950000001_100000002
expect field AdsManager.OrvexAdId 5740021
