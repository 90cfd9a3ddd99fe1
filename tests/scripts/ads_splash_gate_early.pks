# The splash gate opens early, here at 4 s, once the remote flags allow it (TapToStart on), the
# splash interstitial is held and the menu banner's request is still outstanding; the tap then
# shows that interstitial and loads the menu.
fps 30
scene 0
ads latency 30
call AdsManager.sandboxLatency "mobileads interstitial 3.7"
wait 3.8
expect field FirebaseManager.taptostart true
expect field AdsManager.isLoadingAdmobBanner true
expect field AdsManager.isSplashAdLoaded false
expect field AdsManager.isLoadingAdmobInterstitialSplash false
expect interactable /SplashCanvas/TapToStart/Loadbtn false
expect active /SplashCanvas/TapToStart false
wait 0.3
expect field AdsManager.isLoadingAdmobInterstitialSplash true
expect field AdsManager.isLoadingAdmobBanner true
expect interactable /SplashCanvas/TapToStart/Loadbtn true
expect active /SplashCanvas/TapToStart true
expect active /SplashCanvas/LoadingImg false
expect shown * interstitial 0
press LoadScene.LoadScene1
frames 1
expect shown mobileads interstitial 1
expect showing mobileads interstitial yes
expect scene MainMenu
